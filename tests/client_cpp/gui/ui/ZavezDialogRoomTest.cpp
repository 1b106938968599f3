// The dialog base end to end: a real data model on the loopback room, the
// notification pump run by the model's thread, and dialogs that receive
// what the model raises on the GUI thread.

#include "TestDialog.h"

#include "cdm/ClientDataModel.h"
#include "cdm/ModelClock.h"
#include "cdm/Notification.h"
#include "cdm/ServerAddress.h"
#include "client_cpp/gui/ui/RoomLoop.h"
#include "clientcore/NotificationPump.h"
#include "support/RoomServer.h"
#include "support/TestPki.h"
#include "valuetext/ValueTextConverters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using guitest::CTestDialog;

// Records every notification the base receives, with the thread it came on.
class CRoomDialog final : public CTestDialog
{
public:
    using CTestDialog::CTestDialog;

    void processNotification(const Zavez::cdm::CNotification* n) override
    {
        if (n->kind == Zavez::cdm::ntConnected || n->kind == Zavez::cdm::ntDisconnected)
        {
            std::string line = n->kind == Zavez::cdm::ntConnected ? "connected " : "disconnected ";
            line += n->getTag().c_str();
            if (n->kind == Zavez::cdm::ntDisconnected)
                line += " first=" + std::to_string(n->getParamAsInt("firstDisconnect"));
            received.push_back(line);
            onGuiThread = onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        }
        CTestDialog::processNotification(n);
    }

    std::vector<std::string> received;
    bool onGuiThread = true;
};

std::string roomJoined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "; ";
    return text;
}

hol::base::CStringUtf8 roomText(const std::string& value)
{
    return hol::base::CStringUtf8(value.c_str());
}

using guitest::roomLoopUntil;

TEST(ZavezDialogRoom, LobbyLossAndReturnReachLiveDialogsOnly)
{
    Zavez::registerValueTextConverters();
    zavez::test::CLoopbackRoom room;
    room.lobby.answerPings();
    Zavez::cdm::CClientDataModel model{roomText(zavez::test::testPki().client.combined),
                                       roomText(zavez::test::testPki().ca.certificate)};
    Zavez::cc::CNotificationPump pump(&model, false);

    guitest::CTestSkin skin("<res><testdlg><disconnect_panel/></testdlg></res>");
    CRoomDialog dialog(nullptr, "lobby", &model, &pump);
    dialog.skin = &skin;
    dialog.createShown();
    dialog.notificationSink().attachNotifications(&dialog);
    // A dialog destroyed while its notifications are on their way.
    auto doomed = std::make_unique<CRoomDialog>(nullptr, "doomed", &model, &pump);
    doomed->skin = &skin;
    doomed->createShown();
    doomed->notificationSink().attachNotifications(doomed.get());
    pump.releaseDelivery();

    model.setLobbyServer(Zavez::cdm::CServerAddress("127.0.0.1", static_cast<uint32_t>(room.lobby.port())));
    ASSERT_TRUE(roomLoopUntil([&] { return !dialog.received.empty(); }, false));
    EXPECT_EQ(dialog.received.front(), "connected lobby") << roomJoined(dialog.received);

    // The loss is raised on the model's thread; the pump queues it for both
    // dialogs; one dies before the GUI loop runs again.
    dialog.received.clear();
    dialog.calls.clear();
    room.lobby.closeConnections();
    QThread::msleep(300);
    doomed.reset();
    ASSERT_TRUE(roomLoopUntil([&] { return !dialog.received.empty(); }, false));
    ASSERT_TRUE(roomLoopUntil([&] { return dialog.received.back() == "connected lobby"; }, true))
        << roomJoined(dialog.received);
    EXPECT_EQ(dialog.received.front(), "disconnected lobby first=1") << roomJoined(dialog.received);
    EXPECT_TRUE(dialog.onGuiThread);
    // The top-level lobby form wants its connection-lost panel; each
    // notification ends with a refresh of the controls.
    EXPECT_NE(std::find(dialog.calls.begin(), dialog.calls.end(), "isDisconnectPanelWanted(1)"),
              dialog.calls.end());
    EXPECT_EQ(dialog.calls.back(), "EnableControls");

    dialog.notificationSink().detach();
    model.setExternalWorker(nullptr);
}

} // namespace
