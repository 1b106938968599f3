// One QApplication for a whole test program of the control library, so that
// windows, controls, menus and forms are real Qt widgets that can be shown,
// grabbed and clicked (offscreen unless the environment names another platform).

#include "scl/base/Image.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace
{

class CQtWidgetsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!qgetenv("QT_QPA_PLATFORM").size())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "zavez_scl_widgets_tests";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
    }

    // The application goes last, with what it keeps for the widgets (gesture
    // recognizers among them); the image caches are emptied before it.
    void TearDown() override
    {
        Zavez::scl::CImage::clearCaches();
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CQtWidgetsEnvironment);

} // namespace
