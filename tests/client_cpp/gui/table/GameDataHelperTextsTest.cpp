// The helper's texts, form names and skin images on temporary table skins,
// and chip amounts in big blinds under the player's game options.

#include "HelperFixture.h"

#include "GuiTestSupport.h"
#include "cdm/Currencies.h"
#include "cdm/CurrencySource.h"
#include "cdm/Tournaments.h"
#include "gui/GameOptionsHolder.h"
#include "gui/base/FilePaths.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "scl/base/ImageWithPoint.h"
#include "scl/base/QtText.h"
#include "utils/ZavezFormatter.h"
#include "wire/CurrencyInfo.h"
#include "wire/CurrencyInfoSource.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

using hol::base::CStringUtf8;
using Zavez::CTableInfoPermanent;
using Zavez::gui::CGameDataHelperBase;
using helpertest::CHelperModel;
using helpertest::tableRecord;

namespace
{

Zavez::CCurrencyInfo textCurrency(uint32_t id, int mt, const char* format, int32_t prec)
{
    Zavez::CCurrencyInfo info;
    info.id = id;
    info.mt = mt;
    info.flags = 1u << Zavez::CCurrencyInfo::ActiveFlag;
    info.format = CStringUtf8(format);
    info.prec = prec;
    info.precShow = prec;
    info.digitGroupSep = CStringUtf8(",");
    info.digitGroupType = 'A';
    return info;
}

// A temporary table skin, the room's currencies ('E' dollars with cents, 'Y'
// whole units), empty global strings and no game options.
class GameDataHelperTexts : public ::testing::Test
{
protected:
    GameDataHelperTexts() : m_loader(&m_provider, nullptr)
    {
        Zavez::gui::clearDirExistsCache();
        m_provider.setRootDir(Zavez::scl::fromQString(m_root.path()));
    }

    void SetUp() override
    {
        m_currencies.updateCurrency(textCurrency(1, 'E', "$%1", 2));
        m_currencies.updateCurrency(textCurrency(2, 'Y', "%1", 0));
        Zavez::currencyInfoSourceHolder().reset();
        Zavez::currencyInfoSourceHolder().setSource(std::make_shared<Zavez::cdm::CCClientDataModelCurrencySource>(
            m_currencies, m_rates, [] { return false; }));
        Zavez::utils::ZavezFormatter::setDisplayMoneyTypeSource(nullptr);
    }

    void TearDown() override
    {
        CGameDataHelperBase::setGameOptionsSource(nullptr);
        Zavez::currencyInfoSourceHolder().reset();
        Zavez::gui::clearDirExistsCache();
    }

    void png(const QString& name, int width, int height, const QColor& colour)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = m_root.filePath(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(image.save(path, "PNG"));
    }

    void useOptions(bool cash, bool tournament)
    {
        m_options.setConvertTableFundsToBBOption(cash);
        m_options.setConvertTournamentTableFundsToBBOption(tournament);
        CGameDataHelperBase::setGameOptionsSource([this] { return &m_options; });
    }

    QTemporaryDir m_root;
    Zavez::gui::CResFSDataProvider m_provider;
    Zavez::gui::CResLoader m_loader;
    guitest::CGlobalStrings m_globalStrings;
    Zavez::cdm::CCurrencies m_currencies;
    Zavez::cdm::CCurrencyExchangeRates m_rates;
    Zavez::gui::CGameOptionsHolder m_options;
    CHelperModel m_store;
};

TEST_F(GameDataHelperTexts, FormNamesTakeTheVerticalFormOnlyWithATableOfTheSeatCount)
{
    struct SCase
    {
        const char* name;
        const char* skin;
        unsigned long long seats;
        bool preview;
        bool phone;
        int orientation;
        const char* expected;
        bool verticalAvailable;
    };
    const char* full = R"(<res><table/><table_xphone/>
        <table_vertical><tablegraphics><tables><table seats="6"/></tables></tablegraphics></table_vertical>
        <table_vertical_xphone><tablegraphics><tables><table seats="9"/></tables></tablegraphics>
        </table_vertical_xphone>
        <table_preview_vertical><tablegraphics><tables><table seats="6"/></tables></tablegraphics>
        </table_preview_vertical></res>)";
    const char* noPreview = R"(<res><table/>
        <table_vertical><tablegraphics><tables><table seats="6"/></tables></tablegraphics></table_vertical>
        </res>)";
    const std::vector<SCase> cases = {
        {"landscape", full, 6, false, false, 2, "/table", true},
        {"portrait with a 6-seat vertical table", full, 6, false, false, 1, "/table_vertical", true},
        {"portrait, no 9-seat vertical table", full, 9, false, false, 1, "/table", false},
        {"phone portrait, 9 seats", full, 9, false, true, 1, "/table_vertical_xphone", true},
        {"phone portrait, 6 seats", full, 6, false, true, 1, "/table_xphone", false},
        {"preview portrait", full, 6, true, false, 1, "/table_preview_vertical", true},
        {"preview without its form falls back", noPreview, 6, true, false, 1, "/table_vertical", true},
        {"preview without its form, landscape", noPreview, 6, true, false, 2, "/table", true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_loader.loadText(c.skin);
        CGameDataHelperBase helper(tableRecord(40, c.seats), 0, m_store.model.get(), false, c.preview);
        helper.m_isPhoneLayout = c.phone;
        bool vertical = !c.verticalAvailable;
        EXPECT_EQ(helper.formName(m_loader, c.orientation, &vertical), c.expected);
        EXPECT_EQ(vertical, c.verticalAvailable);
        EXPECT_EQ(helper.formName(m_loader, c.orientation, nullptr), c.expected);
    }
}

TEST_F(GameDataHelperTexts, StakesAndHandNumberFillTheSkinsPatterns)
{
    guitest::CSkinStrings skin;
    guitest::fill(skin.skinDictionary(), {"common-string.table-stakes-fmt:=%1/%2",
                                          "dlg.table.tablegraphics.hand-current-val:=Hand #%1"});
    guitest::fill(Zavez::gui::CNLSDictionary::instance(),
                  {"common-string.table-stakes-ante-only-fmt:=Ante %1 (%2)",
                   "common-string.table-stakes-fmt:=global %1 %2"});
    CTableInfoPermanent table = tableRecord(41, 6);
    table.MT = 'E';
    table.smallBlind = 100;
    table.bigBlind = 250;
    CGameDataHelperBase holdem(table, 0, m_store.model.get(), false, false);
    EXPECT_EQ(holdem.stakesText(skin), "$1/$2.50");
    table.GT = 'K';
    CGameDataHelperBase turkish(table, 0, m_store.model.get(), false, false);
    EXPECT_EQ(turkish.stakesText(skin), "Ante $1 ($2.50)");

    auto state = std::make_shared<Zavez::CClientGameState>(6);
    state->gameId = 4711;
    holdem.setGameState(state, 0, 0);
    EXPECT_EQ(holdem.handNumberText(skin), "Hand #4711");
    EXPECT_EQ(holdem.mixedTableCaption(skin, "Mix"), "Mix");
    CStringUtf8 high("h");
    CStringUtf8 low("l");
    holdem.combinationTexts(high, low);
    EXPECT_TRUE(high.isEmpty());
    EXPECT_TRUE(low.isEmpty());
    EXPECT_FALSE(holdem.hasCardsInPlay());
    EXPECT_FALSE(holdem.showsAbsentAsDisconnected());
}

TEST_F(GameDataHelperTexts, FundsInBigBlindsTruncateToTenths)
{
    struct SCase
    {
        int64_t amount;
        int64_t bigBlind;
        const char* expected;
    };
    const std::vector<SCase> cases = {
        {250, 100, "2.5"},   {200, 100, "2"},      {-250, 100, "-2.5"}, {-5, 100, "0"},
        {199, 100, "1.9"},   {1, 3, "0.3"},        {5, 0, "5"},         {INT64_MAX, 1, "922337203685477580.7"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.amount);
        const std::string text = CGameDataHelperBase::formatFundsInBB(c.amount, c.bigBlind, false).c_str();
        // Digits only: the record's default separators group nothing.
        EXPECT_EQ(text, c.expected);
    }
    EXPECT_EQ(CGameDataHelperBase::formatFundsInBB(250, 100, true), "2.5");
    guitest::fill(Zavez::gui::CNLSDictionary::instance(), {"dlg.table.funds-in-bb-format:=%1 BB"});
    EXPECT_EQ(CGameDataHelperBase::formatFundsInBB(250, 100, true), "2.5 BB");
    EXPECT_EQ(CGameDataHelperBase::formatFundsInBB(250, 100, false), "2.5");
}

TEST_F(GameDataHelperTexts, BigBlindModeNeedsTheOptionAHoldemOmahaOrDrawGameAndNoDealerAnte)
{
    struct SCase
    {
        const char* name;
        bool cashOption;
        bool tournamentOption;
        int gameType;
        int moneyType;
        unsigned int tournamentId;
        int anteType;
        bool expected;
    };
    const std::vector<SCase> cases = {
        {"hold'em tournament, only the table option", true, false, 'H', 'T', 9, '_', true},
        {"hold'em tournament, only the tournament option", false, true, 'H', 'T', 9, '_', true},
        {"cash hold'em, only the tournament option", false, true, 'H', 'E', 0, '_', false},
        {"cash Omaha", true, false, 'O', 'E', 0, '_', true},
        {"draw game", true, true, 'D', 'E', 0, '_', true},
        {"stud", true, true, 'S', 'T', 9, '_', false},
        {"Turkish poker", true, true, 'K', 'E', 0, '_', false},
        {"rummy", true, true, 'A', 'E', 0, '_', false},
        {"mixed", true, true, '#', 'E', 0, '_', false},
        {"dealer ante", true, true, 'H', 'E', 0, 'D', false},
        {"no option", false, false, 'H', 'T', 9, '_', false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        useOptions(c.cashOption, c.tournamentOption);
        CTableInfoPermanent table = tableRecord(42, 6, c.gameType, c.tournamentId);
        table.MT = c.moneyType;
        table.gameAnteType = c.anteType;
        EXPECT_EQ(CGameDataHelperBase::isFundsInBBMode(table), c.expected);
    }
    // Without the application's options nothing converts.
    CGameDataHelperBase::setGameOptionsSource(nullptr);
    EXPECT_FALSE(CGameDataHelperBase::isFundsInBBMode(tableRecord(42, 6)));
}

TEST_F(GameDataHelperTexts, TableFundsShowBigBlindsInThatModeElseMoney)
{
    guitest::fill(Zavez::gui::CNLSDictionary::instance(), {"dlg.table.funds-in-bb-format:=%1 BB"});
    CTableInfoPermanent table = tableRecord(43, 6);
    // No limit: the helper's big blind is the record's.
    table.PType = 'U';
    table.MT = 'E';
    table.bigBlind = 200;
    CGameDataHelperBase helper(table, 0, m_store.model.get(), false, false);

    useOptions(false, false);
    EXPECT_EQ(CGameDataHelperBase::formatTableFunds(1050, table, 0, true), "$10.50");
    EXPECT_EQ(CGameDataHelperBase::formatTableFunds(1050, table, 0, false), "10.50");
    EXPECT_EQ(Zavez::utils::ZavezFormatter::formatTableFundsForEdit(1050, helper, 0), "10.50");
    EXPECT_EQ(Zavez::utils::ZavezFormatter::formatTableFundsWithoutPattern(105000, helper, 0), "1,050");

    useOptions(true, false);
    // The big blind given, else the table's, else 1.
    EXPECT_EQ(CGameDataHelperBase::formatTableFunds(1050, table, 100, false), "10.5 BB");
    EXPECT_EQ(CGameDataHelperBase::formatTableFunds(1050, table, 0, false), "5.2 BB");
    CTableInfoPermanent noBlind = table;
    noBlind.bigBlind = 0;
    EXPECT_EQ(CGameDataHelperBase::formatTableFunds(35, noBlind, 0, true), "35 BB");
    // The editor's texts carry no pattern.
    EXPECT_EQ(Zavez::utils::ZavezFormatter::formatTableFundsForEdit(1050, helper, 0), "5.2");
    EXPECT_EQ(Zavez::utils::ZavezFormatter::formatTableFundsWithoutPattern(1050, helper, 100), "10.5");
}

TEST_F(GameDataHelperTexts, BountyInfoSplitsTheKnockoutRewardAndAddsTheBounties)
{
    constexpr uint32_t kTournament = 800;
    constexpr uint32_t kTable = 44;
    guitest::fill(Zavez::gui::CNLSDictionary::instance(),
                  {"dlg.table.tablegraphics.bounty-progressive-knockout-info:=Knockout %1 + %2",
                   "dlg.table.tablegraphics.bounty-info:=Bounty %1"});
    struct SCase
    {
        const char* name;
        bool progressive;
        bool playerBounty;
        bool useBounty;
        const char* expected;
        int64_t amount;
    };
    const std::vector<SCase> cases = {
        {"progressive knockout", true, false, false, "Knockout 500 + 500", 0},
        {"bounty only: one line", false, true, true, "Bounty 300", 300},
        {"both", true, true, true, "Knockout 500 + 500\nBounty 300", 300},
        {"bounty the tournament does not pay", false, true, false, "", 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CHelperModel store;
        Zavez::CTournamentInfoEx tournament;
        tournament.id = kTournament;
        tournament.bnty_MoneyType = 'Y';
        tournament.bnty_useProgressiveKnockout = c.progressive;
        tournament.bnty_progressiveKnockoutPart = 0.5;
        tournament.bnty_useBounty = c.useBounty;
        tournament.bnty_bountyValue = 300;
        store.model->tournaments().storeTournamentInfo(tournament);
        Zavez::CTablePlayerInfo player;
        player.playerId = 5001;
        player.bounty = c.playerBounty;
        player.bntyKnockoutReward = 1001;
        store.model->tables().setTablePlayers(kTable, {player});

        CGameDataHelperBase helper(tableRecord(kTable, 6, 'H', kTournament), 0, store.model.get(), false, false);
        EXPECT_EQ(helper.bountyInfoText(5001), c.expected);
        EXPECT_EQ(helper.bountyAmount(5001), c.amount);
        EXPECT_EQ(helper.hasBounty(5001), c.progressive || (c.playerBounty && c.useBounty));
        EXPECT_EQ(helper.bountyInfoText(5002), "");
        EXPECT_FALSE(helper.hasBounty(5002));
    }
}

TEST_F(GameDataHelperTexts, GameLetterPatternsWriteTextLetterAndDropStrayPercents)
{
    struct SCase
    {
        const char* pattern;
        int letter;
        const char* expected;
    };
    const std::vector<SCase> cases = {
        {"%1[game=\"%2\"]", 'H', "bg[game=\"H\"]"},
        {"%1-%2", 0, "bg-\\0"},
        {"100%% %x%1", 'O', "100% xbg"},
        {"%2%1%", '[', "[bg"},
        {"", 'H', ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CGameDataHelperBase::formatWithGameLetter(c.pattern, "bg", c.letter), c.expected) << c.pattern;
}

TEST_F(GameDataHelperTexts, SpinAndGoBackgroundPrefersTheGamesOwnElement)
{
    png("bg/plain.png", 10, 10, Qt::red);
    png("bg/code.png", 20, 10, Qt::green);
    png("abs/quoted.png", 30, 10, Qt::blue);
    struct SCase
    {
        const char* name;
        const char* skin;
        int width;
    };
    const std::vector<SCase> cases = {
        {"quoted letter", R"(<res><table><tablegraphics><rpath src="bg/"/>
            <spin_and_go_table_bg0 game="H"><img src="/abs/quoted.png"/></spin_and_go_table_bg0>
            <spin_and_go_table_bg0 game="72"><img src="code.png"/></spin_and_go_table_bg0>
            <spin_and_go_table_bg0><img src="plain.png"/></spin_and_go_table_bg0>
            </tablegraphics></table></res>)",
         30},
        {"character code", R"(<res><table><tablegraphics><rpath src="bg/"/>
            <spin_and_go_table_bg0 game="79"><img src="plain.png"/></spin_and_go_table_bg0>
            <spin_and_go_table_bg0 game="72"><img src="code.png"/></spin_and_go_table_bg0>
            </tablegraphics></table></res>)",
         20},
        {"plain", R"(<res><table><tablegraphics><rpath src="bg/"/>
            <spin_and_go_table_bg0><img src="plain.png"/></spin_and_go_table_bg0>
            </tablegraphics></table></res>)",
         10},
        {"none", R"(<res><table><tablegraphics/></table></res>)", 0},
        {"no img", R"(<res><table><tablegraphics><spin_and_go_table_bg0/></tablegraphics></table></res>)", 0},
    };
    CGameDataHelperBase helper(tableRecord(45, 6), 0, m_store.model.get(), false, false);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_loader.loadText(c.skin);
        Zavez::scl::CImage background;
        helper.loadSpinAndGoTableBackgroundImage("/table", m_loader, 45, background);
        EXPECT_EQ(background.width(), c.width);
    }
}

class GameDataHelperPrizePool : public GameDataHelperTexts
{
protected:
    static constexpr uint32_t kTournament = 900;

    void SetUp() override
    {
        GameDataHelperTexts::SetUp();
        guitest::fill(m_skin.skinDictionary(), {"dlg.table.tablegraphics.prize-pool:=%1"});
        // One glyph per character the caption uses, 6 pixels wide each.
        const char* glyphs = "$ 0123456789.,";
        for (const char* at = glyphs; *at != '\0'; ++at)
            png(QString("chars/c%1.png").arg(static_cast<int>(*at)), 6, 10, QColor(0, 40 + 10 * (at - glyphs), 0));
        Zavez::CTournamentInfoEx tournament;
        tournament.id = kTournament;
        tournament.MT = 'E';
        tournament.prizeDistribution = 'P';
        tournament.spinTotalPrizeAmount = 250000;
        m_store.model->tournaments().storeTournamentInfo(tournament);
    }

    std::string characters() const
    {
        std::string xml;
        for (const char* at = "$ 0123456789.,"; *at != '\0'; ++at)
        {
            const std::string code = std::to_string(static_cast<int>(*at));
            xml += "<img char=\"" + std::string(1, *at) + "\" src=\"chars/c" + code + ".png\"/>";
        }
        return "<characters>" + xml + "</characters>";
    }

    std::string skinWith(const std::string& ownImage) const
    {
        return "<res><table><tablegraphics><table_info><pos x=\"100\" y=\"50\" align=\"right\"/>" + ownImage +
               characters() + "</table_info></tablegraphics></table></res>";
    }

    guitest::CSkinStrings m_skin;
};

TEST_F(GameDataHelperPrizePool, PrizePoolCaptionIsDrawnWithTheSkinsCharacters)
{
    m_loader.loadText(CStringUtf8(skinWith("").c_str()));
    CGameDataHelperBase helper(tableRecord(46, 3, 'H', kTournament), 0, m_store.model.get(), false, false);
    Zavez::scl::CImageWithPoint image;
    helper.loadPrizePoolImageInto("/table", m_loader, m_skin, image);
    // "$ 2,500": seven glyphs of 6 pixels.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 7 * 6);
    EXPECT_EQ(image.height(), 10);
    // Anchored at its right side: the point is the image's top-left corner.
    EXPECT_EQ(image.y, 50);
    EXPECT_EQ(image.x + image.width(), 100);

    const QByteArray shots = qgetenv("ZAVEZ_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        image.pixmap().save(QDir(QString::fromUtf8(shots)).filePath("prize-pool-caption.png"), "PNG");

    struct SCase
    {
        const char* name;
        std::function<void(CGameDataHelperBase&)> change;
    };
    const std::vector<SCase> nothing = {
        {"reveal pending", [](CGameDataHelperBase& h) { h.m_prizeRevealPending = true; }},
        {"cash table", [](CGameDataHelperBase& h) { h.m_tableInfo.tour = 0; }},
        {"not a drawn prize pool",
         [this](CGameDataHelperBase&)
         {
             Zavez::CTournamentInfoEx other = m_store.model->tournaments().getTournamentInfo(kTournament);
             other.prizeDistribution = 'T';
             m_store.model->tournaments().storeTournamentInfo(other);
         }},
    };
    for (const SCase& c : nothing)
    {
        SCOPED_TRACE(c.name);
        CGameDataHelperBase quiet(tableRecord(46, 3, 'H', kTournament), 0, m_store.model.get(), false, false);
        c.change(quiet);
        Zavez::scl::CImageWithPoint none;
        quiet.loadPrizePoolImageInto("/table", m_loader, m_skin, none);
        EXPECT_TRUE(none.isNull());
    }
}

TEST_F(GameDataHelperPrizePool, SkinsOwnTableInfoImageIsKept)
{
    png("own.png", 33, 12, Qt::blue);
    m_loader.loadText(CStringUtf8(skinWith("<img src=\"own.png\"/>").c_str()));
    CGameDataHelperBase helper(tableRecord(46, 3, 'H', kTournament), 0, m_store.model.get(), false, false);
    Zavez::scl::CImageWithPoint image;
    helper.loadPrizePoolImageInto("/table", m_loader, m_skin, image);
    EXPECT_EQ(image.width(), 33);
    EXPECT_EQ(image.height(), 12);
    EXPECT_EQ(image.x + image.width(), 100);
}

TEST_F(GameDataHelperPrizePool, SkinErrorsLeaveTheImageAsFarAsItGot)
{
    CGameDataHelperBase helper(tableRecord(46, 3, 'H', kTournament), 0, m_store.model.get(), false, false);
    struct SCase
    {
        const char* name;
        const char* skin;
    };
    const std::vector<SCase> cases = {
        {"no characters", "<res><table><tablegraphics><table_info/></tablegraphics></table></res>"},
        {"no table graphics", "<res><table/></res>"},
        {"characters but broken position",
         R"(<res><table><tablegraphics><table_info><pos x="wide"/><characters/></table_info>
            </tablegraphics></table></res>)"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_loader.loadText(c.skin);
        Zavez::scl::CImageWithPoint image;
        EXPECT_NO_THROW(helper.loadPrizePoolImageInto("/table", m_loader, m_skin, image));
    }
}

} // namespace
