// The connection-lost panel end to end: a real data model on the loopback
// room, the pump on the model's thread, and a top-level form of a skin
// fixture whose element has "disconnect_panel" (offscreen).
#include "forms/DisconnectPanel.h"

#include "cdm/ClientDataModel.h"
#include "cdm/ModelClock.h"
#include "cdm/Notification.h"
#include "cdm/ServerAddress.h"
#include "client_cpp/clientcore/ClientProfile.h"
#include "client_cpp/gui/ui/RoomLoop.h"
#include "clientcore/AnalyticsTracker.h"
#include "clientcore/AppManager.h"
#include "cdm/Servers.h"
#include "clientcore/NotificationPump.h"
#include "gui/base/SkinsManager.h"
#include "support/RoomServer.h"
#include "support/TestPki.h"
#include "valuetext/ValueTextConverters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRect>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::forms::IDisconnectPanel;
using Zavez::gui::IZavezDialog;
using Zavez::gui::IZavezPanel;

CStringUtf8 text(const std::string& value)
{
    return CStringUtf8(value.c_str());
}

class CLobbyForm final : public Zavez::gui::CWidgetZavezDialog
{
public:
    CLobbyForm(Zavez::cdm::CClientDataModel* model, Zavez::cc::CNotificationPump* pump)
        : CWidgetZavezDialog(model, pump, nullptr, false)
    {
        setDeleteOnClose(false);
    }
    ~CLobbyForm() override
    {
        if (isWindow())
            destroyWindow();
    }

    CStringUtf8 skinPath() const override { return "/test"; }
    CStringUtf8 dialogName() const override { return "lobby"; }
    void processNotification(const Zavez::cdm::CNotification* n) override
    {
        if (n->kind == Zavez::cdm::ntConnected && n->getTag() == "lobby")
            ++connects;
        CWidgetZavezDialog::processNotification(n);
    }

    IZavezPanel* panel() const { return m_disconnectPanel; }
    int connects = 0;
};

using guitest::roomLoopUntil;

// The screens the manager reports, in order.
class CScreenViews final : public Zavez::cc::IAnalyticsTracker
{
public:
    explicit CScreenViews(std::vector<std::string>& views) : m_views(views) {}
    void trackScreenView(const CStringUtf8&, const CStringUtf8& screenName) override
    {
        m_views.push_back(screenName.c_str());
    }
    void trackChatSent(const CStringUtf8&) override {}
    void trackCashierClick(const CStringUtf8&) override {}
    void trackOpenAccountClick(const CStringUtf8&) override {}
    void trackSitToTableClick(const CStringUtf8&) override {}

private:
    std::vector<std::string>& m_views;
};

TEST(DisconnectPanel, CreatedOncePerLossAndGoneWithTheConnectionOrTheForm)
{
    Zavez::registerValueTextConverters();
    Zavez::forms::installDisconnectPanel();
    Zavez::gui::CClientSkinsManager::Instance().SetSkinPath(CStringUtf8(ZAVEZ_TEST_DATA_DIR) +
                                                            "/gui/disconnect");
    zavez::test::CLoopbackRoom room;
    room.lobby.answerPings();
    Zavez::cdm::CClientDataModel model{text(zavez::test::testPki().client.combined),
                                       text(zavez::test::testPki().ca.certificate)};
    Zavez::cc::CNotificationPump pump(&model, false);
    // A logged-in application manager reports the screens the player sees.
    zavez::test::CClientProfile profile;
    Zavez::cc::CAppManager manager(nullptr);
    manager.createDataModel(false);
    manager.getDataModel()->servers().setLoggedIn(true);
    std::vector<std::string> screens;
    manager.setAnalyticsTracker(std::make_unique<CScreenViews>(screens));
    Zavez::cc::CAppManager::instance = &manager;
    const std::unique_ptr<Zavez::cc::CAppManager, void (*)(Zavez::cc::CAppManager*)> unset(
        &manager, [](Zavez::cc::CAppManager*) { Zavez::cc::CAppManager::instance = nullptr; });

    auto form = std::make_unique<CLobbyForm>(&model, &pump);
    form->createTopLevelForm(nullptr);
    form->setWindowVisible(true);
    pump.releaseDelivery();
    model.setLobbyServer(Zavez::cdm::CServerAddress("127.0.0.1", static_cast<uint32_t>(room.lobby.port())));
    ASSERT_TRUE(roomLoopUntil([&] { return form->connects == 1; }, false));
    EXPECT_EQ(form->panel(), nullptr);

    // The room drops the lobby: one panel, placed from the form's element,
    // with the translated label, shown over the form.
    room.lobby.closeConnections();
    ASSERT_TRUE(roomLoopUntil([&] { return form->panel() != nullptr; }, false));
    IZavezPanel* first = form->panel();
    auto* panelForm = dynamic_cast<IZavezDialog*>(first);
    ASSERT_NE(panelForm, nullptr);
    EXPECT_EQ(panelForm->skinPath(), "/test/disconnect_panel");
    auto* asDisconnect = dynamic_cast<IDisconnectPanel*>(first);
    ASSERT_NE(asDisconnect, nullptr);
    auto* label = qobject_cast<QWidget*>(Zavez::scl::WIN(asDisconnect->label())->qObject());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Zavez::scl::WIN(asDisconnect->label())->getText(), "Verbindung verloren");
    auto* window = Zavez::scl::WIN(first);
    EXPECT_EQ(window->parentWindow(true), static_cast<Zavez::scl::IWindow*>(form.get()));
    ASSERT_TRUE(
        roomLoopUntil([&] { return window->isVisible() && !panelForm->isViewStackAnimating(); }, false));
    EXPECT_EQ(window->getFrameRect().y, 260);
    qobject_cast<QWidget*>(form->qObject())->grab().save("/tmp/i72-disconnect-panel.png");
    // The label sits inside the panel (its skin position is the panel's own).
    EXPECT_EQ(label->geometry(), QRect(12, 10, 376, 20));
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "dlg_testdisconnect_panel"), 1);

    // A second loss while it shows brings the same panel.
    auto again = std::make_unique<Zavez::cdm::CNotification>(Zavez::cdm::ntDisconnected);
    again->setTag("lobby");
    again->setParamAsInt("firstDisconnect", 1);
    form->processNotification(again.get());
    EXPECT_EQ(form->panel(), first);

    // The connection returns: the panel goes.
    ASSERT_TRUE(roomLoopUntil([&] { return form->connects == 2; }, true));
    EXPECT_EQ(form->panel(), nullptr);
    EXPECT_FALSE(IZavezDialog::isZavezDialog(panelForm));

    // Closing the form while a panel shows deletes the panel first.
    room.lobby.closeConnections();
    ASSERT_TRUE(roomLoopUntil([&] { return form->panel() != nullptr; }, false));
    auto* second = dynamic_cast<IZavezDialog*>(form->panel());
    form->closeForm(0);
    EXPECT_EQ(form->panel(), nullptr);
    EXPECT_FALSE(IZavezDialog::isZavezDialog(second));
    form.reset();

    model.setExternalWorker(nullptr);
    manager.getDataModel()->servers().setLoggedIn(false);
    Zavez::gui::IZavezDialog::setDisconnectPanelFactory({});
}

TEST(DisconnectPanel, KindsAndTheDefaultPath)
{
    Zavez::registerValueTextConverters();
    Zavez::cdm::CClientDataModel model{text(zavez::test::testPki().client.combined),
                                       text(zavez::test::testPki().ca.certificate)};
    Zavez::cc::CNotificationPump pump(&model, false);
    EXPECT_EQ(
        IDisconnectPanel::createInstance(static_cast<Zavez::scl::WindowingSubsystem>(2), &model, &pump, ""),
        nullptr);
    std::unique_ptr<IDisconnectPanel> panel(
        IDisconnectPanel::createInstance(Zavez::scl::WindowingSubsystem::wsWidgets, &model, &pump, ""));
    ASSERT_NE(panel, nullptr);
    auto* dialog = dynamic_cast<IZavezDialog*>(panel.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->skinPath(), "/disconnect_panel");
    EXPECT_EQ(dialog->dialogName(), "/disconnect_panel");
    EXPECT_FALSE(dynamic_cast<Zavez::scl::IForm*>(panel.get())->deleteOnClose());
}

} // namespace
