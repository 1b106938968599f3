// The main lobby on the client's base skin as the build assembles it
// (offscreen): it is built, initialised and shown with its list grids
// titled from the strings; the skin loading stops, naming the element, when
// a temporary copy of the skin lacks one the lobby requires.

#include "client_cpp/gui/GuiTestSupport.h"
#include "client_cpp/gui/ui/PanelFixture.h"

#include "forms/MainLobby.h"
#include "gui/base/FilePaths.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinsManager.h"
#include "hol/base/Exception.h"
#include "scl/base/QtText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

using hol::base::CStringUtf8;
using Zavez::forms::CMainLobby;

const char* const kContent = ZAVEZ_CONTENT_DIR;

CStringUtf8 baseSkin()
{
    return CStringUtf8(kContent) + "/skins/client/base";
}

// The lobby with its members in reach of the checks.
class CTestLobby : public CMainLobby
{
public:
    using CMainLobby::CMainLobby;
    using CMainLobby::m_gameTableInfoGrid;
    using CMainLobby::m_gameTablesAllGrid;
    using CMainLobby::m_gameTablesGrid;
    using CMainLobby::m_gameTablesRummyGrid;
    using CMainLobby::m_lblTableDetails;
    using CMainLobby::m_lblTableName;
    using CMainLobby::m_luckyHandGrid;
    using CMainLobby::m_sitAndGoGrid;
    using CMainLobby::m_tournamentsGrid;

    void closeForm(int result) override
    {
        closes.push_back(result);
        CMainLobby::closeForm(result);
    }
    std::vector<int> closes;
};

class MainLobby : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Zavez::gui::clearDirExistsCache();
        Zavez::gui::CNLSDictionary& global = Zavez::gui::CNLSDictionary::instance();
        hol::base::system::CMutexLocker lock(global.mutex());
        global.bundle().loadFromFile(CStringUtf8(kContent) + "/strings.txt");
        Zavez::gui::CClientSkinsManager::Instance().SetSkinPath(baseSkin());
    }
    void TearDown() override { Zavez::gui::CClientSkinsManager::Instance().SetSkinPath(baseSkin()); }

    guitest::CGlobalStrings m_strings;
    guitest::CModelFixture m_models;
};

// A copy of the base skin's res.xml without the lobby's element of that
// name, in the folder.
bool writeSkinWithout(const QTemporaryDir& folder, const char* name)
{
    QFile file(QString::fromUtf8((baseSkin() + "/res.xml").c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    const int lobbyAt = text.indexOf("<mainlobby>");
    int from = text.indexOf(QString("<%1>").arg(name), lobbyAt);
    if (from < 0)
        from = text.indexOf(QString("<%1 ").arg(name), lobbyAt);
    if (lobbyAt < 0 || from < 0)
        return false;
    const QString close = QString("</%1>").arg(name);
    const int to = text.indexOf(close, from);
    if (to < 0)
        return false;
    text.remove(from, to + close.size() - from);
    QFile copy(folder.filePath("res.xml"));
    if (!copy.open(QIODevice::WriteOnly))
        return false;
    copy.write(text.toUtf8());
    return true;
}

CStringUtf8 columnTitle(const Zavez::scl::CGrid& grid, const char* id)
{
    for (const auto& column : grid.columns())
        if (column.id == id)
            return column.title;
    return "<no column>";
}

TEST_F(MainLobby, ShowsOnTheBaseSkinWithTitledGrids)
{
    CTestLobby lobby(&m_models.model, &m_models.pump);
    EXPECT_EQ(lobby.skinPath(), "/mainlobby");
    EXPECT_EQ(lobby.gameTypeIndex(), -1);
    for (int index : lobby.specialTabIndexes())
        EXPECT_EQ(index, -1);

    lobby.createTopLevelForm(nullptr);
    ASSERT_TRUE(lobby.isWindow());
    EXPECT_TRUE(lobby.closes.empty());
    lobby.setWindowVisible(true);
    m_models.deliver();

    // Grids the skin has are bound and titled; one it lacks is hidden or
    // left without a window.
    for (Zavez::scl::CGrid* grid : {&lobby.m_gameTablesGrid, &lobby.m_tournamentsGrid, &lobby.m_sitAndGoGrid,
                                    &lobby.m_gameTableInfoGrid, &lobby.m_gameTablesAllGrid})
        EXPECT_TRUE(grid->isWindow());
    EXPECT_FALSE(lobby.m_gameTablesRummyGrid.isWindow());
    EXPECT_FALSE(lobby.m_luckyHandGrid.isWindow());
    EXPECT_EQ(columnTitle(lobby.m_gameTablesGrid, "name"), "Table");
    EXPECT_EQ(columnTitle(lobby.m_gameTablesAllGrid, "stakes"), "Stakes");
    EXPECT_EQ(columnTitle(lobby.m_tournamentsGrid, "buy-in"), "Buy-in");
    EXPECT_EQ(columnTitle(lobby.m_gameTableInfoGrid, "chips"), "Chips");
    EXPECT_EQ(lobby.m_tournamentsGrid.sortColumnId(), "start");
    EXPECT_TRUE(lobby.m_tournamentsGrid.sortAscending());
    EXPECT_EQ(lobby.m_lblTableDetails.getText(), "Table details");
    EXPECT_EQ(lobby.m_gameTableInfoGrid.ctrlTag(), "T");

    // Colours the skin gives and those it leaves to their defaults.
    EXPECT_EQ(lobby.rowColors().activatedItemColor, Zavez::gui::parseColor("#c0392b"));
    EXPECT_EQ(lobby.rowColors().userTournamentItemColor, Zavez::gui::parseColor("#2e6db4"));
    EXPECT_EQ(lobby.tournamentLabelStyle().color, 0xff0000ffu);
    EXPECT_FALSE(lobby.hasTakeSeatButton());

    auto* window = dynamic_cast<Zavez::scl::CWidgetForm&>(lobby).qForm();
    ASSERT_NE(window, nullptr);
    const QImage picture = window->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 800);
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 3u);
    if (const char* shot = std::getenv("ZAVEZ_LOBBY_SHOT"))
        picture.save(QString::fromUtf8(shot));
}

// Each element the lobby requires: without it, in a copy of the skin, a
// skin load stops and names it.
TEST_F(MainLobby, AMissingRequiredElementStopsTheSkinLoad)
{
    CTestLobby lobby(&m_models.model, &m_models.pump);
    lobby.createTopLevelForm(nullptr);
    ASSERT_TRUE(lobby.isWindow());

    const char* const kRequired[] = {
        "game-tables-grid",
        "game-tables-chinese-grid",
        "game-tables-chinese-openface-grid",
        "tournaments-grid",
        "sitandgo-grid",
        "spin-and-go-grid",
        "my-tournaments-grid",
        "lbltablename",
        "lbltableinfo",
    };
    for (const char* name : kRequired)
    {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(writeSkinWithout(folder, name));
        Zavez::gui::clearDirExistsCache();
        Zavez::gui::CClientSkinsManager::Instance().SetSkinPath(
            CStringUtf8(folder.path().toUtf8().constData()));

        try
        {
            lobby.LoadSkin();
            ADD_FAILURE() << "the skin load went through";
        }
        catch (const hol::base::xml::EElementNotFound& e)
        {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
    Zavez::gui::CClientSkinsManager::Instance().SetSkinPath(baseSkin());
    lobby.LoadSkin();
    EXPECT_TRUE(lobby.m_tournamentsGrid.isWindow());
}

// Without a required element the lobby cannot start: the player is told
// why and that the program ends, and the form ends with -1.
TEST_F(MainLobby, AFailingStartTellsThePlayerAndEndsTheForm)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(writeSkinWithout(folder, "sitandgo-grid"));
    Zavez::gui::clearDirExistsCache();
    Zavez::gui::CClientSkinsManager::Instance().SetSkinPath(CStringUtf8(folder.path().toUtf8().constData()));

    QString shownText;
    QString shownTitle;
    auto* watch = new QTimer();
    watch->setInterval(2);
    QObject::connect(watch, &QTimer::timeout,
                     [&, watch]()
                     {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (box == nullptr || !box->isVisible())
                             return;
                         watch->stop();
                         watch->deleteLater();
                         shownText = box->text();
                         shownTitle = box->windowTitle();
                         box->done(QMessageBox::Ok);
                     });
    watch->start();
    CTestLobby lobby(&m_models.model, &m_models.pump);
    lobby.createTopLevelForm(nullptr);
    EXPECT_TRUE(shownText.contains("sitandgo-grid")) << shownText.toStdString();
    EXPECT_TRUE(shownText.endsWith("\nThe program will now close.")) << shownText.toStdString();
    EXPECT_EQ(shownTitle, "Solvanta Zavez");
    EXPECT_EQ(lobby.closes, std::vector<int>{-1});
}

// Closing the lobby ends the program's event loop.
TEST_F(MainLobby, ClosingEndsTheEventLoop)
{
    CTestLobby lobby(&m_models.model, &m_models.pump);
    lobby.createTopLevelForm(nullptr);
    lobby.setWindowVisible(true);
    QTimer::singleShot(0, [&lobby]() { lobby.closeForm(0); });
    // Fails the test instead of hanging when nothing quits.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, []() { QCoreApplication::exit(1); });
    guard.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(lobby.closes, std::vector<int>{0});
}

} // namespace

namespace
{

TEST(MainLobbyIndexes, GameTypeLettersRoundTripAndUnknownOnesGiveZero)
{
    const char kLetters[] = "HOPXG[]YSTRNFUILMDBECQJ#6ZKAVW";
    for (int index = 1; index <= CMainLobby::gameTypesCount(); ++index)
    {
        EXPECT_EQ(CMainLobby::gameTypeLetterByIndex(index), kLetters[index - 1]);
        EXPECT_EQ(CMainLobby::gameTypeIndexByLetter(kLetters[index - 1]), index);
    }
    for (int outside : {-1, 0, 31})
        EXPECT_EQ(CMainLobby::gameTypeLetterByIndex(outside), 0);
    EXPECT_EQ(CMainLobby::gameTypeIndexByLetter('^'), 0);
    EXPECT_EQ(CMainLobby::tournamentTypeIndex('G'), 1);
    EXPECT_EQ(CMainLobby::tournamentTypeIndex('M'), 2);
    EXPECT_EQ(CMainLobby::tournamentTypeIndex('S'), 0);
    EXPECT_EQ(CMainLobby::tournamentTypeIndex('x'), 0);
    EXPECT_EQ(CMainLobby::tournamentTypeLetter(1), 'G');
    EXPECT_EQ(CMainLobby::tournamentTypeLetter(2), 'M');
    EXPECT_EQ(CMainLobby::tournamentTypeLetter(7), 'S');
}

TEST(MainLobbyIndexes, SharedControlIdsAreToldApartByMember)
{
    int sessions = 0;
    int comments = 0;
    for (const Zavez::forms::SLobbyControlNode& node : CMainLobby::controlNodes())
    {
        if (node.controlId == 43100)
            ++sessions;
        if (node.controlId == 10950)
            ++comments;
    }
    EXPECT_EQ(sessions, 2);
    EXPECT_EQ(comments, 2);
}

} // namespace
