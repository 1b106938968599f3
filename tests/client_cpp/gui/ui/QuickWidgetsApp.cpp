// One QApplication for a test program that shows Widgets and Quick forms
// side by side: offscreen, with the software scene graph (no GPU here), both
// chosen before the application exists.

#include "scl/private/Quick/QtQuickControl.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace
{

class CQuickWidgetsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "zavez_gui_quick_tests";
        static char* argv[] = {name, nullptr};
        // Kept to the end of the process, as the shared QML engine is.
        new QApplication(argc, argv);
    }
    // Every test's forms and items are gone by now.
    void TearDown() override { Zavez::scl::QtQuickControl::releaseEngine(); }
};

const auto* const g_quickWidgetsEnvironment =
    ::testing::AddGlobalTestEnvironment(new CQuickWidgetsEnvironment);

} // namespace
