// The dialog base on real Widgets forms, offscreen: the live set, deferred
// calls from the window's timers, closing over modal windows, the stored
// callback and the notification dispatch.

#include "TestDialog.h"

#include "gui/ui/ZavezPanel.h"

#include "cdm/Notification.h"
#include "support/LogLines.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using guitest::CTestDialog;
using guitest::CTestSkin;
using Zavez::gui::IZavezDialog;
using Strings = std::vector<std::string>;

// Runs the event loop until the condition holds or two seconds pass.
template <typename Condition> bool dialogLoopUntil(Condition condition)
{
    for (int i = 0; i < 200 && !condition(); ++i)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}

// One event-loop pass: the zero-interval timers due now fire once.
void dialogLoopPass()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::unique_ptr<Zavez::cdm::CNotification> dialogNotification(uint32_t kind, const char* tag = "",
                                                              int32_t intParam = 0)
{
    auto n = std::make_unique<Zavez::cdm::CNotification>(kind);
    if (*tag != 0)
        n->setTag(tag);
    if (intParam != 0)
        n->setIntParam(intParam);
    return n;
}

// A panel whose show calls and deletion the tests see.
class CRecordingPanel final : public Zavez::scl::CWidgetForm, public Zavez::gui::IZavezPanel
{
public:
    explicit CRecordingPanel(Strings& log) : m_log(log) {}
    ~CRecordingPanel() override { m_log.push_back("panel deleted"); }
    void updateGeometry() override {}
    void onPanelShown() override
    {
        m_log.push_back("panel shown");
        IZavezPanel::onPanelShown();
    }
    void onClose(int result) override
    {
        m_log.push_back("panel closed " + std::to_string(result));
        CWidgetForm::onClose(result);
    }

private:
    Strings& m_log;
};

TEST(ZavezDialogLife, LiveSetAndSerialNumbersFollowConstruction)
{
    uint64_t serial = 0;
    const void* address = nullptr;
    {
        CTestDialog dialog;
        address = static_cast<IZavezDialog*>(&dialog);
        serial = dialog.serialNumber();
        EXPECT_TRUE(IZavezDialog::isZavezDialog(address));
        EXPECT_EQ(IZavezDialog::findBySerial(serial), &dialog);
        EXPECT_EQ(dialog.getNotificationMask(), 1024u);
    }
    EXPECT_FALSE(IZavezDialog::isZavezDialog(address));
    EXPECT_EQ(IZavezDialog::findBySerial(serial), nullptr);
    EXPECT_EQ(IZavezDialog::findBySerial(0), nullptr);
    CTestDialog next;
    EXPECT_GT(next.serialNumber(), serial);
    EXPECT_EQ(IZavezDialog::serialText(0xAB12), "AB12");
}

struct SDeferredCase
{
    const char* name;
    std::function<void(CTestDialog*&, Strings&)> scenario;
    Strings expected;
};

TEST(ZavezDialogDeferredCalls, RunsFromOneTimerInPostingOrder)
{
    const std::vector<SDeferredCase> cases = {
        {"three posts run once, in order, in one run",
         [](CTestDialog*& d, Strings& log)
         {
             for (const char* name : {"a", "b", "c"})
                 d->postDeferredCall([&log, name] { log.push_back(name); }, false);
             EXPECT_TRUE(log.empty()) << "posting never runs a call";
             dialogLoopPass();
             log.push_back("pass");
             dialogLoopPass();
         },
         {"a", "b", "c", "pass"}},
        {"a re-post runs on a later pass",
         [](CTestDialog*& d, Strings& log)
         {
             d->postDeferredCall(
                 [d, &log]
                 {
                     log.push_back("first");
                     d->postDeferredCall([&log] { log.push_back("re-posted"); }, false);
                 },
                 false);
             d->postDeferredCall([&log] { log.push_back("second"); }, false);
             dialogLoopPass();
             log.push_back("pass");
             dialogLoopPass();
         },
         {"first", "second", "pass", "re-posted"}},
        {"a self-deleting call ends the run",
         [](CTestDialog*& d, Strings& log)
         {
             d->postDeferredCall([&log] { log.push_back("before"); }, false);
             d->postDeferredCall(
                 [&d, &log]
                 {
                     log.push_back("deleting");
                     delete d;
                     d = nullptr;
                 },
                 false);
             d->postDeferredCall([&log] { log.push_back("after"); }, false);
             dialogLoopPass();
             dialogLoopPass();
         },
         {"before", "deleting"}},
        {"a destroyed dialog drops its calls",
         [](CTestDialog*& d, Strings& log)
         {
             d->postDeferredCall([&log] { log.push_back("never"); }, false);
             delete d;
             d = nullptr;
             dialogLoopPass();
             dialogLoopPass();
         },
         {}},
        {"window-bound calls skipped once the window is gone",
         [](CTestDialog*& d, Strings& log)
         {
             d->destroyWindow();
             d->postDeferredCall([&log] { log.push_back("bound"); }, true);
             d->postDeferredCall([&log] { log.push_back("unbound"); }, false);
             dialogLoopPass();
         },
         {"unbound"}},
        {"a throwing call is logged, the rest of its run dropped, the next post runs",
         [](CTestDialog*& d, Strings& log)
         {
             zavez::test::CLogLines lines;
             d->postDeferredCall([] { throw std::runtime_error("table gone"); }, false);
             d->postDeferredCall([&log] { log.push_back("dropped"); }, false);
             dialogLoopPass();
             EXPECT_EQ(lines.count("Exception in deferred call: table gone"), 1u);
             d->postDeferredCall([&log] { log.push_back("next"); }, false);
             dialogLoopPass();
         },
         {"next"}},
    };
    for (const SDeferredCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* dialog = new CTestDialog;
        dialog->createShown();
        Strings log;
        c.scenario(dialog, log);
        EXPECT_EQ(log, c.expected);
        delete dialog;
    }
}

// However many calls are posted, one timer carries them; the window's own
// timers still reach its timer holder.
TEST(ZavezDialogDeferredCalls, OneTimerForManyPosts)
{
    CTestDialog dialog;
    dialog.createShown();
    int ran = 0;
    for (int i = 0; i < 50; ++i)
        dialog.postDeferredCall([&ran] { ++ran; }, true);
    dialog.startTimer(7, 0, false);
    EXPECT_TRUE(dialogLoopUntil([&] { return ran == 50 && dialog.findTimer(7) == nullptr; }));
    EXPECT_EQ(ran, 50);
    EXPECT_EQ(dialog.deferredTimerFires, 1);
    EXPECT_FALSE(dialog.hasDeferredCalls());
}

TEST(ZavezDialogClose, ModalBoxIsClosedAndTheCloseRetried)
{
    auto* dialog = new CTestDialog;
    dialog->setDeleteOnClose(false);
    dialog->createShown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->widget()));
    int boxResult = -1;
    dialog->showInformationMessage("Seat taken", "Table 7", [&](int result, bool) { boxResult = result; });
    ASSERT_TRUE(dialog->hasModalWindows());
    // With ZAVEZ_GRAB_DIR set (under xvfb-run, QT_QPA_PLATFORM=xcb) the
    // screen before and after the close is written there.
    auto grabScreen = [](const char* name)
    {
        const QByteArray folder = qgetenv("ZAVEZ_GRAB_DIR");
        if (folder.isEmpty())
            return;
        QTest::qWait(200);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(folder) + "/" + name);
    };
    grabScreen("dialog-close-before.png");

    dialog->closeDialog(3);
    EXPECT_TRUE(dialog->isWindow()) << "closing always waits for the event loop";
    EXPECT_FALSE(dialog->hasModalWindows());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(boxResult, 0);
    EXPECT_TRUE(dialogLoopUntil([&] { return !dialog->isWindow(); }));
    EXPECT_EQ(dialog->calls, Strings{"closeForm(3)"});
    grabScreen("dialog-close-after.png");
    delete dialog;
}

TEST(ZavezDialogClose, ModalQtDialogChildIsFinishedWithZero)
{
    CTestDialog dialog;
    dialog.createShown();
    auto* child = new QDialog(dialog.widget());
    int finished = -1;
    QObject::connect(child, &QDialog::finished, [&](int result) { finished = result; });
    child->setModal(true);
    child->show();
    dialog.closeDialog(5);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_TRUE(dialogLoopUntil([&] { return !dialog.isWindow(); }));
    EXPECT_EQ(dialog.calls, Strings{"closeForm(5)"});
}

TEST(ZavezDialogClose, PanelIsClosedAndDeletedOnce)
{
    Strings log;
    CTestDialog owner;
    owner.createShown();
    Zavez::gui::IZavezPanel* panel = new CRecordingPanel(log);
    static_cast<CRecordingPanel*>(panel)->createPanel(&owner);
    IZavezDialog::closeAndDeletePanel(panel);
    EXPECT_EQ(panel, nullptr);
    EXPECT_EQ(log, (Strings{"panel closed -1", "panel deleted"}));
    IZavezDialog::closeAndDeletePanel(panel);
    EXPECT_EQ(log.size(), 2u);
}

TEST(ZavezDialogStoredCall, RunsOnceFromACopy)
{
    CTestDialog dialog;
    int first = 0;
    int second = 0;
    EXPECT_FALSE(dialog.hasStoredCall());
    dialog.invokeStoredCall();
    dialog.setStoredCallback([&] { ++first; });
    dialog.setStoredCallback([&] { ++second; });
    ASSERT_TRUE(dialog.hasStoredCall());
    dialog.invokeStoredCall();
    dialog.invokeStoredCall();
    EXPECT_EQ(first, 0) << "a replaced action never runs";
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(dialog.hasStoredCall());

    // An action that stores the next one keeps it.
    dialog.setStoredCallback([&] { dialog.setStoredCallback([&] { ++first; }); });
    dialog.invokeStoredCall();
    EXPECT_TRUE(dialog.hasStoredCall());
    dialog.clearStoredCall();
    EXPECT_FALSE(dialog.hasStoredCall());
    EXPECT_EQ(first, 0);
}

TEST(ZavezDialogStoredCall, RequestPendingRefreshesControls)
{
    CTestDialog dialog;
    dialog.onRequestPendingChanged(true);
    dialog.onRequestPendingChanged(false);
    EXPECT_EQ(dialog.calls, (Strings{"EnableControls", "EnableControls"}));
}

struct SDispatchCase
{
    const char* name;
    uint32_t kind;
    const char* tag;
    int32_t intParam;
    Strings calls;
};

TEST(ZavezDialogDispatch, KindsReachTheirHandlersThenEnableControls)
{
    CTestSkin skin("<res><testdlg><bg-theme/><disconnect_panel/></testdlg></res>");
    CTestSkin bareSkin("<res><testdlg/></res>");
    CTestDialog other;
    other.createShown();
    const std::string otherTag = IZavezDialog::serialText(other.serialNumber()).c_str();
    const std::string otherSerial = std::to_string(other.serialNumber());

    const std::vector<SDispatchCase> cases = {
        {"connected", Zavez::cdm::ntConnected, "lobby", 0, {"EnableControls"}},
        // The panel is placed inside the layout bracket (no panel factory is
        // installed here, so none results).
        {"first disconnect",
         Zavez::cdm::ntDisconnected,
         "lobby",
         0,
         {"isDisconnectPanelWanted(1)", "adjustLayout", "updateLayout", "EnableControls"}},
        {"disconnect of a game server",
         Zavez::cdm::ntDisconnected,
         "game",
         0,
         {"isDisconnectPanelWanted(0)", "EnableControls"}},
        {"locale", Zavez::cdm::ntLocaleChanged, "", 0, {"ReloadSkin(relayout)", "EnableControls"}},
        {"skin, every form",
         Zavez::cdm::ntSkinChanged,
         "",
         0,
         {"updateLayout", "LoadMinSize", "LoadFormSize", "ReloadSkin(relayout)", "updateLayout",
          "EnableControls"}},
        {"skin, aspect ratio",
         Zavez::cdm::ntSkinChanged,
         "screen_aspect_ratio_changed",
         0,
         {"updateLayout", "LoadMinSize", "LoadFormSize", "ReloadSkin", "updateLayout", "EnableControls"}},
        {"skin, background theme",
         Zavez::cdm::ntSkinChanged,
         "",
         1,
         {"updateLayout", "LoadMinSize", "LoadFormSize", "ReloadSkin(relayout)", "updateLayout",
          "EnableControls"}},
        {"skin, unknown scope", Zavez::cdm::ntSkinChanged, "", 2, {"EnableControls"}},
        {"shown",
         Zavez::cdm::ntDialogShown,
         otherTag.c_str(),
         1,
         {"WillShowHide(shown,top,root=none,dialog=" + otherSerial + ")", "EnableControls"}},
        {"hidden",
         Zavez::cdm::ntDialogHidden,
         otherTag.c_str(),
         0,
         {"WillShowHide(hidden,root=none,dialog=" + otherSerial + ")", "EnableControls"}},
        {"shown, no subject", Zavez::cdm::ntDialogShown, "", 0, {"EnableControls"}},
        {"shown, tag not a number", Zavez::cdm::ntDialogShown, "HOLxyz", 0, {"EnableControls"}},
        {"hidden, subject gone",
         Zavez::cdm::ntDialogHidden,
         "FFFFFFFFFFFF",
         0,
         {"WillShowHide(hidden,root=none,dialog=none)", "EnableControls"}},
        {"orientation",
         Zavez::cdm::ntOrientationChanged,
         "",
         0,
         {"setDeviceOrientation(2)", "EnableControls"}},
        {"any other kind", Zavez::cdm::ntTablesListUpdated, "", 0, {"EnableControls"}},
    };
    for (const SDispatchCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestDialog dialog;
        dialog.skin = &skin;
        dialog.createShown();
        auto n = dialogNotification(c.kind, c.tag, c.intParam);
        if (c.kind == Zavez::cdm::ntDisconnected)
            n->setParamAsInt("firstDisconnect", 1);
        dialog.processNotification(n.get());
        EXPECT_EQ(dialog.calls, c.calls);
    }

    // A background-theme change passes forms whose skin has no theme.
    CTestDialog bare;
    bare.skin = &bareSkin;
    bare.createShown();
    bare.processNotification(dialogNotification(Zavez::cdm::ntSkinChanged, "", 1).get());
    EXPECT_EQ(bare.calls, Strings{"EnableControls"});
}

TEST(ZavezDialogDispatch, WindowStateDecidesWhetherAnythingRuns)
{
    CTestDialog uncreated;
    uncreated.processNotification(dialogNotification(Zavez::cdm::ntOrientationChanged).get());
    EXPECT_TRUE(uncreated.calls.empty()) << "a form without a window ignores everything";

    // A handler that destroys the form's Qt object: no EnableControls.
    CTestDialog dialog;
    dialog.createShown();
    CTestSkin skin;
    dialog.skin = &skin;
    auto n = dialogNotification(Zavez::cdm::ntSkinChanged);
    dialog.onEnableControls = nullptr;
    struct CDestroyingDialog : CTestDialog
    {
        void LoadMinSize() override
        {
            record("LoadMinSize");
            delete widget();
        }
    } destroying;
    destroying.skin = &skin;
    destroying.createShown();
    destroying.processNotification(n.get());
    EXPECT_EQ(destroying.calls, (Strings{"updateLayout", "LoadMinSize", "LoadFormSize",
                                         "ReloadSkin(relayout)", "updateLayout"}));
}

TEST(ZavezDialogDispatch, ShowReportsResolveSerialsThroughTheLiveSet)
{
    CTestDialog receiver;
    receiver.createShown();
    CTestDialog subject;
    subject.createShown();
    auto root = std::make_unique<CTestDialog>();
    root->createShown();
    const uint64_t rootSerial = root->serialNumber();
    auto report = [&](uint32_t kind, uint64_t rootOf)
    {
        auto n = dialogNotification(kind, IZavezDialog::serialText(subject.serialNumber()).c_str(), 1);
        n->setParam(IZavezDialog::kRootDialogParam, IZavezDialog::serialText(rootOf));
        receiver.calls.clear();
        receiver.processNotification(n.get());
        return receiver.calls.front();
    };
    EXPECT_EQ(report(Zavez::cdm::ntDialogShown, rootSerial),
              "WillShowHide(shown,top,root=" + std::to_string(rootSerial) +
                  ",dialog=" + std::to_string(subject.serialNumber()) + ")");
    root.reset();
    // A root that died meanwhile ends the handling, even though a new
    // dialog may live at its old address.
    auto newcomer = std::make_unique<CTestDialog>();
    EXPECT_EQ(report(Zavez::cdm::ntDialogShown, rootSerial), "EnableControls");
    EXPECT_EQ(report(Zavez::cdm::ntDialogHidden, rootSerial), "EnableControls");

    // A shown report about a dialog whose window is gone is dropped.
    subject.destroyWindow();
    EXPECT_EQ(report(Zavez::cdm::ntDialogShown, 0), "EnableControls");
}

TEST(ZavezDialogDispatch, DisconnectPanelWantsLobbyTopLevelAndSkin)
{
    CTestSkin skin("<res><testdlg><disconnect_panel/></testdlg></res>");
    CTestSkin bare("<res><testdlg/></res>");
    CTestDialog top;
    top.skin = &skin;
    top.createShown();
    auto lobby = dialogNotification(Zavez::cdm::ntDisconnected, "lobby");
    auto game = dialogNotification(Zavez::cdm::ntDisconnected, "game");
    EXPECT_TRUE(top.isDisconnectPanelWanted(lobby.get()));
    EXPECT_FALSE(top.isDisconnectPanelWanted(game.get()));
    top.skin = &bare;
    EXPECT_FALSE(top.isDisconnectPanelWanted(lobby.get()));

    CTestDialog panelForm;
    panelForm.skin = &skin;
    panelForm.createPanel(&top);
    EXPECT_FALSE(panelForm.isDisconnectPanelWanted(lobby.get()));

    // "firstDisconnect" 0 does not even ask.
    top.skin = &skin;
    top.calls.clear();
    top.processNotification(lobby.get());
    EXPECT_EQ(top.calls, Strings{"EnableControls"});
}

TEST(ZavezDialogDispatch, LobbyBackClosesTheConnectionLostPanel)
{
    Strings log;
    CTestSkin skin("<res><testdlg><disconnect_panel/></testdlg></res>");
    CTestDialog top;
    top.skin = &skin;
    top.createShown();
    auto* panel = new CRecordingPanel(log);
    panel->createPanel(&top);
    top.setDisconnectPanel(panel);

    auto down = dialogNotification(Zavez::cdm::ntDisconnected, "lobby");
    down->setParamAsInt("firstDisconnect", 1);
    top.processNotification(down.get());
    top.processNotification(down.get());
    EXPECT_EQ(log, (Strings{"panel shown", "panel shown"})) << "the same panel shows again";

    top.processNotification(dialogNotification(Zavez::cdm::ntConnected, "game").get());
    EXPECT_EQ(top.disconnectPanel(), panel);
    top.processNotification(dialogNotification(Zavez::cdm::ntConnected, "lobby").get());
    EXPECT_EQ(top.disconnectPanel(), nullptr);
    EXPECT_EQ(log, (Strings{"panel shown", "panel shown", "panel closed -1", "panel deleted"}));
}

TEST(ZavezDialogDispatch, SkinErrorsShowACriticalBoxAndLeaveTheFormWhole)
{
    zavez::test::CLogLines lines;
    CTestSkin skin;
    CTestDialog dialog;
    dialog.skin = &skin;
    dialog.throwOnReload = true;
    dialog.createShown();
    QString shownText;
    QString shownCaption;
    Zavez::scl::IForm::setSkinnedMessageBoxes(false);
    QTimer::singleShot(0,
                       [&]
                       {
                           for (QWidget* w : QApplication::topLevelWidgets())
                               if (auto* box = qobject_cast<QMessageBox*>(w);
                                   box != nullptr && box->isVisible())
                               {
                                   shownText = box->text();
                                   shownCaption = box->windowTitle();
                                   box->reject();
                               }
                       });
    dialog.processNotification(dialogNotification(Zavez::cdm::ntSkinChanged).get());
    EXPECT_EQ(dialog.calls, (Strings{"updateLayout", "LoadMinSize", "LoadFormSize", "ReloadSkin(relayout)",
                                     "updateLayout", "EnableControls"}));
    EXPECT_TRUE(dialogLoopUntil([&] { return !shownText.isEmpty(); }));
    // The wait cursor is gone with the box's own.
    EXPECT_TRUE(dialogLoopUntil([&] { return QApplication::overrideCursor() == nullptr; }));
    EXPECT_EQ(shownText, "err.skin-broken") << "a key found nowhere shows as itself";
    EXPECT_EQ(shownCaption, "Solvanta Zavez");
}

} // namespace
