// The client run in this process against the demo room on the loopback
// address: start, install, log, connect, list the tables, stop in order.

#include "client_cpp/clientcore/ClientProfile.h"

#include "DemoRoom.h"
#include "support/TestPki.h"

#include "clientcore/MessageBoxes.h"
#include "hol/base/Exception.h"
#include "main/StandInLobby.h"
#include "main/StartUp.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{

using zavez::test::CClientProfile;
using zavez::test::CRecordingBoxes;

struct ClientRunTest : ::testing::Test
{
    void SetUp() override
    {
        setenv("SSL_CERT_FILE", zavez::test::testPki().ca.certificateFile.c_str(), 1);
        Zavez::cc::setMessageBoxes(boxes);
    }
    void TearDown() override { Zavez::cc::setMessageBoxes(nullptr); }

    int run(const Zavez::main::CStartOptions& options)
    {
        static char program[] = "solvanta-zavez";
        static char* argv[] = {program, nullptr};
        int argc = 1;
        return Zavez::main::runClient(argc, argv, options);
    }

    // The event loop ends by itself after this long, with code 99.
    static void watchdog(QWidget* lobby)
    {
        QTimer::singleShot(60000, lobby, [] { QCoreApplication::exit(99); });
    }

    std::shared_ptr<CRecordingBoxes> boxes = std::make_shared<CRecordingBoxes>();
};

bool inOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted)
{
    auto at = seen.begin();
    for (const std::string& name : wanted)
    {
        at = std::find(at, seen.end(), name);
        if (at == seen.end())
            return false;
        ++at;
    }
    return true;
}

TEST_F(ClientRunTest, ListsTheRoomsTablesAndStopsInOrder)
{
    Zavez::demo::CDemoRoom room(0, ZAVEZ_DEMO_DATA_DIR "/mini-config.xml");
    CClientProfile profile(room.lobbyPort());

    int rows = -1;
    QImage picture;
    QStringList names;
    QString status;
    Zavez::main::CStartOptions options;
    options.onLobbyShown = [&](QWidget* window)
    {
        watchdog(window);
        auto* lobby = qobject_cast<Zavez::main::CStandInLobby*>(window);
        ASSERT_NE(lobby, nullptr);
        QObject::connect(lobby, &Zavez::main::CStandInLobby::tablesShown, lobby,
                         [&, lobby](int shown)
                         {
                             rows = shown;
                             for (int row = 0; row < shown; ++row)
                                 names << lobby->tablesView()->item(row, 0)->text();
                             status = lobby->statusText();
                             picture = lobby->grab().toImage();
                             QCoreApplication::quit();
                         });
    };
    const int exitCode = run(options);

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(names, (QStringList{"Aurora", "Borealis", "Cassiopeia"}));
    EXPECT_EQ(status, QString("Connected to the room"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 300);
    // Something is drawn: the picture is not one flat colour.
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 3u);

    EXPECT_TRUE(inOrder(room.received(), {"ClientVersion", "GetTablesList", "AppWillBeClosed"}))
        << ::testing::PrintToString(room.received());
    const std::string log = profile.logText();
    EXPECT_NE(log.find("The simple app manager has been started."), std::string::npos) << log;
    EXPECT_NE(log.find("The app manager has been started."), std::string::npos) << log;
    EXPECT_NE(log.find("The app manager is being stopped"), std::string::npos) << log;
    EXPECT_NE(log.find("The simple app manager is being stopped"), std::string::npos) << log;
    EXPECT_TRUE(boxes->boxes.empty());

    // The content was installed from the bundle, revision noted.
    EXPECT_EQ(CClientProfile::readFile(profile.content() + "Loader.ini"),
              CClientProfile::readFile(profile.bundleContent() + "Loader.ini"));
    EXPECT_EQ(QSettings().value("LastRunningRevision").toString(), QString("156571"));
}

TEST_F(ClientRunTest, ContentWithoutLoaderIniAsksToInstallAndEndsWithOne)
{
    CClientProfile profile(1);
    QFile::remove(QString::fromStdString(profile.bundleContent() + "Loader.ini"));
    for (const bool answer : {false, true})
    {
        boxes->boxes.clear();
        boxes->answer = answer;
        bool lobbyMade = false;
        Zavez::main::CStartOptions options;
        options.makeLobby = [&](Zavez::cdm::CClientDataModel*, Zavez::cc::CNotificationPump*)
        {
            lobbyMade = true;
            return std::unique_ptr<QWidget>();
        };
        EXPECT_EQ(run(options), 1) << answer;
        EXPECT_FALSE(lobbyMade);
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->boxes[0].kind, "question");
        EXPECT_EQ(boxes->boxes[0].caption, "Solvanta Zavez");
        EXPECT_EQ(boxes->boxes[0].text,
                  "A new version of Solvanta Zavez is needed. Do you want to download and install it now?");
        // Stopped in order all the same.
        EXPECT_NE(profile.logText().find("The app manager is being stopped"), std::string::npos);
    }
}

TEST_F(ClientRunTest, AnXmlErrorIsShownAndEndsWithOne)
{
    CClientProfile profile(1);
    Zavez::main::CStartOptions options;
    options.makeLobby = [](Zavez::cdm::CClientDataModel*,
                           Zavez::cc::CNotificationPump*) -> std::unique_ptr<QWidget>
    { throw hol::base::xml::EXmlException("Error reading end tag. at row 3 col 7"); };
    EXPECT_EQ(run(options), 1);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].kind, "critical");
    EXPECT_EQ(boxes->boxes[0].caption, "Solvanta Zavez");
    EXPECT_EQ(boxes->boxes[0].text, "Error reading end tag. at row 3 col 7");
    EXPECT_NE(profile.logText().find("The app manager is being stopped"), std::string::npos);
}

} // namespace
