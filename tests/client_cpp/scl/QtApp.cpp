// One QGuiApplication for the whole test program (offscreen; a scale
// factor given in the environment applies).

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace
{

class CQtEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!qgetenv("QT_QPA_PLATFORM").size())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "zavez_scl_tests";
        static char* argv[] = {name, nullptr};
        // Kept to the end of the process: the caches may hold pixmaps.
        new QGuiApplication(argc, argv);
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CQtEnvironment);

} // namespace
