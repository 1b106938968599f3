// One QApplication for the whole Quick test program: offscreen, with the
// software scene graph (no GPU here), set before the application exists.
// Every message Qt writes is recorded for the tests to read.

#include "QuickFixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QQuickWindow>
#include <QtGlobal>

namespace
{

QtMessageHandler g_previousHandler = nullptr;

void recordMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Zavez::scl::test::CQmlMessages::record(type, message);
    if (g_previousHandler != nullptr)
        g_previousHandler(type, context, message);
}

class CQuickEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
        static int argc = 1;
        static char name[] = "zavez_scl_quick_tests";
        static char* argv[] = {name, nullptr};
        // Kept to the end of the process, as the shared QML engine is.
        new QApplication(argc, argv);
        g_previousHandler = qInstallMessageHandler(recordMessages);
    }
    // Every test's hosts and items are gone by now.
    void TearDown() override { Zavez::scl::QtQuickControl::releaseEngine(); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CQuickEnvironment);

} // namespace
