// One QApplication for the loader tests that create Qt Quick controls:
// offscreen, with the software scene graph set before the application
// exists, and the shared QML engine released once every test's items are
// gone (its JavaScript heap would otherwise show as leaked).

#include "scl/private/Quick/QtQuickControl.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <QApplication>

namespace
{

class CQuickLoaderEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "zavez_gui_picker_loader_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    void TearDown() override { Zavez::scl::QtQuickControl::releaseEngine(); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CQuickLoaderEnvironment);

} // namespace
