// One QGuiApplication for the whole test program (offscreen), and the
// process in UTC unless a test says otherwise: date texts are local times.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>
#include <ctime>

namespace
{

class CQtEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!qgetenv("QT_QPA_PLATFORM").size())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        static int argc = 1;
        static char name[] = "zavez_gui_tests";
        static char* argv[] = {name, nullptr};
        // Kept to the end of the process: the image caches may hold pixmaps.
        new QGuiApplication(argc, argv);
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CQtEnvironment);

} // namespace
