// The demo form over the client skins manager on a temporary content folder
// (offscreen): German texts by the language tag, the skin's pixels, a locale
// change and a skin change reaching the form through its notifications, and,
// on the loopback room, a player level that drops the additional space.
#include "SkinDemoForm.h"

#include "catalogue/MessageTypeIds.h"
#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "cdm/ModelClock.h"
#include "cdm/Notification.h"
#include "cdm/ServerAddress.h"
#include "client_cpp/gui/ui/RoomLoop.h"
#include "clientcore/NotificationPump.h"
#include "clientcore/SoundPlayer.h"
#include "clientcore/SoundProvider.h"
#include "clientcore/SoundSettings.h"
#include "gui/GameOptionsHolder.h"
#include "gui/base/FilePaths.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinsManager.h"
#include "scl/base/QtText.h"
#include "scl/ui/Button.h"
#include "scl/ui/Static.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "support/RoomServer.h"
#include "support/TestPki.h"
#include "valuetext/ValueTextConverters.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Zavez::demo::CSkinDemoForm;
using Zavez::scl::CSize;

const QRgb kDemoBlue = qRgb(0x20, 0x40, 0xc0);
const QRgb kButtonNormal = qRgb(0xe0, 0x90, 0x10);

const char* const kDemoRes = R"(<res>
  <icon><img src="icon.png"/></icon>
  <sounds><sound type="click" sound="click.wav"/></sounds>
  <demo>
    <original-size w="320" h="160"/>
    <additional_space w="40" h="20"/>
    <img w="320" h="160" color="#2040c0"/>
    <st-caption><pos x="10" y="8" w="200" h="20"/><font face="DejaVu Sans" size="12" bold="true"/></st-caption>
    <btn-ok><pos x="230" y="120" w="80" h="28"/><img src="btn.png" hasHot="false" hasDisabled="true"/>
      <font face="DejaVu Sans" size="10"/></btn-ok>
  </demo>
</res>)";

const char* const kDemoStrings = "dlg.demo.caption:=Demo\n"
                                 "dlg.demo.caption.de:=Vorf\xC3\xBChrung\n"
                                 "dlg.demo.btn-ok:=OK\n"
                                 "dlg.demo.btn-ok.de:=Gut\n";

void writeDemoFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// Three rows of 80 x 28: normal, pressed, disabled.
void writeButtonStrip(const QString& path)
{
    QImage strip(80, 84, QImage::Format_ARGB32);
    const QRgb rows[] = {kButtonNormal, qRgb(0x90, 0x50, 0x00), qRgb(0x80, 0x80, 0x80)};
    for (int y = 0; y < 84; ++y)
        for (int x = 0; x < 80; ++x)
            strip.setPixel(x, y, rows[y / 28]);
    ASSERT_TRUE(strip.save(path, "PNG"));
}

std::string utf8(const hol::base::CStringUtf8& text)
{
    return text.c_str();
}

using guitest::roomLoopUntil;

class SkinDemo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Zavez::registerValueTextConverters();
        Zavez::gui::clearDirExistsCache();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_profile.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_profile.path());
        m_folder = m_root.filePath("skins/client/demo");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        writeDemoFile(m_folder + "/res.xml", kDemoRes);
        writeDemoFile(m_folder + "/strings.txt", kDemoStrings);
        writeButtonStrip(m_folder + "/btn.png");
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(qRgb(0xff, 0, 0));
        ASSERT_TRUE(icon.save(m_folder + "/icon.png", "PNG"));
        writeDemoFile(m_folder + "/click.wav", "RIFF");
        skins().SetSkinPath(Zavez::scl::fromQString(m_folder));
        setTag("de");
    }
    void TearDown() override { setTag(""); }

    static Zavez::gui::CClientSkinsManager& skins() { return Zavez::gui::CClientSkinsManager::Instance(); }
    static void setTag(const char* tag)
    {
        Zavez::gui::CNLSDictionary::instance().setPrefix(tag);
        skins().skinStrings().setPrefix(tag);
    }
    static hol::base::CStringUtf8 pki(const std::string& value) { return value.c_str(); }

    std::unique_ptr<CSkinDemoForm> shownForm(Zavez::cdm::CClientDataModel& model,
                                             Zavez::cc::CNotificationPump& pump)
    {
        auto form = std::make_unique<CSkinDemoForm>(&model, &pump, nullptr, "/demo");
        form->setDeleteOnClose(false);
        form->createTopLevelForm(nullptr);
        form->setWindowVisible(true);
        return form;
    }

    QTemporaryDir m_root;
    QTemporaryDir m_profile;
    QString m_folder;
};

TEST_F(SkinDemo, GermanTextsSkinPixelsAndTheLocaleChange)
{
    Zavez::cdm::CClientDataModel model{pki(zavez::test::testPki().client.combined),
                                       pki(zavez::test::testPki().ca.certificate)};
    Zavez::cc::CNotificationPump pump{&model, false};
    std::unique_ptr<CSkinDemoForm> form = shownForm(model, pump);

    // Nobody logged in: the additional space is added around the design.
    EXPECT_TRUE(form->additionalSpaceAdded());
    EXPECT_EQ(CSize(form->getClientRect()), CSize(360, 180));
    Zavez::scl::IWindow* button = Zavez::scl::WIN(form->okButton());
    ASSERT_TRUE(button->isWindow());
    EXPECT_EQ(utf8(button->getText()), "Gut");
    EXPECT_EQ(button->getWindowRect(), Zavez::scl::CPosition(230, 120, 80, 28, 0, 0));
    Zavez::scl::IWindow* caption = Zavez::scl::WIN(form->captionStatic());
    ASSERT_TRUE(caption->isWindow());
    EXPECT_EQ(utf8(caption->getText()), "Vorf\xC3\xBChrung");
    EXPECT_EQ(utf8(form->getText()), "Vorf\xC3\xBChrung");
    EXPECT_TRUE(caption->font().bold());
    EXPECT_EQ(caption->font().pointSize(), 12.0);
    // The skin's "/icon" becomes the window's icon.
    auto* widget = qobject_cast<QWidget*>(form->qObject());
    EXPECT_FALSE(widget->windowIcon().isNull());

    const QImage shot = widget->grab().toImage();
    EXPECT_EQ(shot.pixel(300, 60), kDemoBlue);
    EXPECT_EQ(shot.pixel(233, 123), kButtonNormal);

    // The language tag goes; the locale notification reloads skin and texts.
    setTag("");
    Zavez::cdm::CNotification changed(Zavez::cdm::ntLocaleChanged);
    form->processNotification(&changed);
    EXPECT_EQ(utf8(Zavez::scl::WIN(form->okButton())->getText()), "OK");
    EXPECT_EQ(utf8(Zavez::scl::WIN(form->captionStatic())->getText()), "Demo");
}

TEST_F(SkinDemo, SkinChangeReloadsTheForm)
{
    Zavez::cdm::CClientDataModel model{pki(zavez::test::testPki().client.combined),
                                       pki(zavez::test::testPki().ca.certificate)};
    Zavez::cc::CNotificationPump pump{&model, false};
    std::unique_ptr<CSkinDemoForm> form = shownForm(model, pump);
    pump.releaseDelivery();

    // Another skin folder with a green background, activated as the
    // options page does; the notification travels through the pump.
    QByteArray green(kDemoRes);
    green.replace("#2040c0", "#20c040");
    const QString other = m_root.filePath("skins/client/green");
    ASSERT_TRUE(QDir().mkpath(other));
    writeDemoFile(other + "/res.xml", green);
    writeDemoFile(other + "/strings.txt", kDemoStrings);
    writeButtonStrip(other + "/btn.png");
    skins().SetSkinPath(Zavez::scl::fromQString(other));
    auto notification = std::make_unique<Zavez::cdm::CNotification>(Zavez::cdm::ntSkinChanged);
    notification->setIntParam(0);
    model.notifications().push(std::move(notification));

    auto* widget = qobject_cast<QWidget*>(form->qObject());
    EXPECT_TRUE(
        roomLoopUntil([&] { return widget->grab().toImage().pixel(300, 60) == qRgb(0x20, 0xc0, 0x40); }));
    EXPECT_EQ(utf8(Zavez::scl::WIN(form->okButton())->getText()), "Gut");
    model.setExternalWorker(nullptr);
}

TEST_F(SkinDemo, PlayerLevelOnTheRoomDropsTheAdditionalSpace)
{
    zavez::test::CLoopbackRoom room;
    room.lobby.answerPings();
    Zavez::cdm::CClientDataModel model{pki(zavez::test::testPki().client.combined),
                                       pki(zavez::test::testPki().ca.certificate)};
    Zavez::cc::CNotificationPump pump{&model, false};
    std::unique_ptr<CSkinDemoForm> form = shownForm(model, pump);
    EXPECT_TRUE(form->additionalSpaceAdded());
    pump.releaseDelivery();

    model.setLobbyServer(Zavez::cdm::CServerAddress("127.0.0.1", static_cast<uint32_t>(room.lobby.port())));
    ASSERT_TRUE(room.lobby.waitForHandshakes(1));
    zavez::test::MessagePtr details = zavez::test::CRoomServer::create(Zavez::msg::kUserDetails);
    details->getHolder<Zavez::CVHolder<hol::base::CStringUtf8>>("nickName").setValue("anna");
    details->getHolder<Zavez::CVHolder<int>>("playerLevel").setValue(3);
    room.lobby.push(std::move(details));
    ASSERT_TRUE(roomLoopUntil([&] { return model.accountData().getPlayerProfile().playerLevel == 3; }));

    // The next reload reads the level: the form keeps to its design size.
    form->ReloadSkin(true);
    EXPECT_FALSE(form->additionalSpaceAdded());
    EXPECT_EQ(CSize(form->getClientRect()), CSize(320, 160));
    model.setExternalWorker(nullptr);
}

// A player of the test's own: what it was asked to play, and whether a box
// was already on screen then.
class CRecordingPlayer final : public Zavez::cc::ISoundPlayer
{
public:
    explicit CRecordingPlayer(std::vector<std::string>& plays) : m_plays(plays) {}
    void play(const hol::base::CStringUtf8& path, int) override
    {
        m_plays.push_back(QFileInfo(QString::fromUtf8(path.c_str())).fileName().toStdString() +
                          (QApplication::activeModalWidget() != nullptr ? " over a box" : ""));
    }
    bool isStopped() const override { return true; }
    bool isPlaying() const override { return false; }
    bool isFinished() const override { return true; }
    void stop() override {}

private:
    std::vector<std::string>& m_plays;
};

TEST_F(SkinDemo, EveryMessageBoxPlaysTheClickOnceWhenSoundIsOn)
{
    std::vector<std::string> plays;
    Zavez::cc::setSoundPlayerFactory([&plays] { return std::make_unique<CRecordingPlayer>(plays); });
    Zavez::cc::setSoundsMuted(false);
    Zavez::cc::setMasterVolume(100);
    Zavez::cc::getSoundProvider().loadSounds();
    Zavez::gui::CGameOptionsHolder options;
    options.setSoundOption(true);
    Zavez::gui::CGameOptionsHolder::setApplicationOptions(&options);

    Zavez::cdm::CClientDataModel model{pki(zavez::test::testPki().client.combined),
                                       pki(zavez::test::testPki().ca.certificate)};
    Zavez::cc::CNotificationPump pump{&model, false};
    std::unique_ptr<CSkinDemoForm> form = shownForm(model, pump);
    auto answerBox = []
    {
        QTimer::singleShot(0,
                           []
                           {
                               if (QWidget* box = QApplication::activeModalWidget())
                                   box->close();
                           });
    };

    // Blocking, then with a result callback: one click each, before the box.
    answerBox();
    form->showInformationMessageBox("text", "caption");
    EXPECT_EQ(plays, std::vector<std::string>{"click.wav"});
    form->showWarningMessage("text", "caption", Zavez::scl::IForm::doNothingCallback());
    EXPECT_EQ(plays, (std::vector<std::string>{"click.wav", "click.wav"}));
    form->closeModalForms();

    // Sound off: boxes come silently.
    options.setSoundOption(false);
    answerBox();
    form->showCriticalMessageBox("text", "caption");
    EXPECT_EQ(plays.size(), 2u);

    Zavez::gui::CGameOptionsHolder::setApplicationOptions(nullptr);
    Zavez::cc::setSoundPlayerFactory(nullptr);
    model.setExternalWorker(nullptr);
}

} // namespace
