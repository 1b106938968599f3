// One QApplication for the whole test program: forms are real Qt widgets
// (offscreen unless the environment names another platform).

#include "scl/base/Image.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace
{

class CFormsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!qgetenv("QT_QPA_PLATFORM").size())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "zavez_scl_forms_tests";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
    }

    void TearDown() override
    {
        Zavez::scl::CImage::clearCaches();
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CFormsEnvironment);

} // namespace
