// One QApplication for the table scene's tests: offscreen, with the software
// scene graph, both chosen before the application exists. At the end the
// scene's engine and the control library's engine go, so that LeakSanitizer
// reads no JavaScript heap as leaked.

#include "gui/table/scene/TableSceneEngine.h"
#include "scl/private/Quick/QtQuickControl.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace
{

class CSceneTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "zavez_gui_scene_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    void TearDown() override
    {
        Zavez::gui::releaseTableSceneEngine();
        Zavez::scl::QtQuickControl::releaseEngine();
    }
};

const auto* const g_sceneTestEnvironment = ::testing::AddGlobalTestEnvironment(new CSceneTestEnvironment);

} // namespace
