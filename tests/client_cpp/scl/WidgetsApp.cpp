// One QApplication for the whole test program (offscreen), so that real
// widgets can be created, shown, grabbed and clicked.

#include <gtest/gtest.h>

#include <QApplication>

namespace
{

class CWidgetsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!qgetenv("QT_QPA_PLATFORM").size())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "zavez_scl_controls_tests";
        static char* argv[] = {name, nullptr};
        // Kept to the end of the process: the image caches may hold pixmaps.
        new QApplication(argc, argv);
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CWidgetsEnvironment);

} // namespace
