// The table skin's shared readers over real res.xml texts, real pictures and
// a real skins manager: per-game lookup, chip places and amount texts,
// shared fonts, the safe-area scope, info balloons, card pictures and the
// rummy practice pictures.

#include "TableSkinFixture.h"

#include "gui/table/scene/PlayerSeatDesc.h"
#include "gui/table/scene/RummyPracticeGraphics.h"
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"
#include "scl/ui/widgets/WidgetForm.h"
#include "valuetext/ValueTextConverters.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"

#include <string>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CCardSkinSource;
using Zavez::gui::InfoBalloonPositions;
using Zavez::scl::CPosition;
using tableskintest::CTableSkinFixture;

class TableSkinReaders : public CTableSkinFixture
{
};

TEST_F(TableSkinReaders, PerGameLookupPrefersTheQuotedLetterThenTheNumberThenThePlainName)
{
    const struct
    {
        const char* what;
        std::string chips;
        int32_t gameType;
        const char* expected;
    } rows[] = {
        {"both forms", "<chips game=\"O\"/><chips game=\"79\"/><chips/>", 'O', "chips[game=\"O\"]"},
        {"number only", "<chips game=\"79\"/><chips/>", 'O', "chips[game=79]"},
        {"neither", "<chips game=\"H\"/><chips/>", 'O', "chips"},
        {"hold'em number", "<chips game=\"72\"/><chips/>", 'H', "chips[game=72]"},
        {"letter of another game", "<chips game=\"O\"/>", 'H', "chips"},
    };
    for (const auto& row : rows)
    {
        useSkin("<seats>" + row.chips + "</seats>");
        auto ctx = context(row.gameType);
        EXPECT_EQ(Zavez::gui::perGameElementName(ctx, "/tablegraphics/seats", "chips"), row.expected) << row.what;
    }
}

TEST_F(TableSkinReaders, ChipStackPlacementReadsTheTextPlacementAfterAsciiLowering)
{
    const struct
    {
        const char* what;
        const char* seat;
        int placement;
        CPosition position;
    } rows[] = {
        {"RIGHT", "<chips x=\"30\" y=\"40\" w=\"50\" h=\"10\" text-placement=\"RIGHT\"/>", 2, CPosition(30, 40, 50, 10)},
        {"Left", "<chips x=\"1\" y=\"2\" text-placement=\"Left\"/>", 0, CPosition(1, 2, 100, 20)},
        {"center keeps", "<chips x=\"5\" y=\"6\" text-placement=\"center\"/>", 1, CPosition(5, 6, 100, 20)},
        {"absent", "", 1, CPosition(0, 0, 100, 20)},
    };
    for (const auto& row : rows)
    {
        useSkin(std::string("<seat id=\"1\">") + row.seat + "</seat>");
        CPosition position(9, 9, 9, 9);
        int placement = 1;
        Zavez::gui::loadChipStackPlacement("/tablegraphics/seat", loader(), position, placement, "chips");
        EXPECT_EQ(placement, row.placement) << row.what;
        EXPECT_EQ(position.x, row.position.x) << row.what;
        EXPECT_EQ(position.y, row.position.y) << row.what;
        EXPECT_EQ(position.width, row.position.width) << row.what;
        EXPECT_EQ(position.height, row.position.height) << row.what;
        EXPECT_EQ(position.hAnchor, 0) << row.what;
    }

    // The safe area moves a read stack, not an absent one; a per-game name
    // is read as given.
    useSkin("<seat><chips game=\"O\" x=\"10\" y=\"20\"/></seat>");
    loader().setSafeAreaMargins(7, 3, 0, 0);
    CPosition position;
    int placement = 1;
    Zavez::gui::loadChipStackPlacement("/tablegraphics/seat", loader(), position, placement,
                                       "chips[game=\"O\"]");
    EXPECT_EQ(position.x, 17);
    EXPECT_EQ(position.y, 23);
    Zavez::gui::loadChipStackPlacement("/tablegraphics/seat", loader(), position, placement, "ownchips");
    EXPECT_EQ(position.x, 0);
    loader().resetSafeArea();
}

TEST_F(TableSkinReaders, ChipTextVSpaceIsScaledAsAHeightOnAScaledLoader)
{
    const struct
    {
        const char* what;
        const char* text;
        bool scaled;
        int vSpace;
    } rows[] = {
        {"unscaled", "<text vSpace=\"-4\"/>", false, -4},
        {"scaled 2x", "<text vSpace=\"-4\"><resize h=\"K\"/></text>", true, -8},
        {"absent", "<text/>", true, 0},
    };
    for (const auto& row : rows)
    {
        useSkin(std::string("<chips><bet-chips>") + row.text + "</bet-chips></chips>");
        if (row.scaled)
            loader().setSizes(Zavez::scl::CSize(400, 300), Zavez::scl::CSize(800, 600));
        else
            loader().resetSizes();
        struct
        {
            Zavez::scl::CFont font;
            Zavez::scl::CImage img;
            int vSpace = 99;
        } settings;
        Zavez::gui::loadChipTextSettings(loader(), "/tablegraphics/chips/bet-chips/text", settings);
        EXPECT_EQ(settings.vSpace, row.vSpace) << row.what;
    }
    loader().resetSizes();
}

TEST_F(TableSkinReaders, SharedFontGoesToBothFontsOnlyWhenOneIsFound)
{
    writePicture("skins/table/base/bar.png", 30, 8);
    useSkin("<player><bar src=\"bar.png\"/><text><font face=\"Liberation Serif\" size=\"14\"/></text>"
            "<bare/></player>");
    Zavez::scl::CImage image;
    Zavez::scl::CFont font;
    Zavez::scl::CFont second;
    Zavez::gui::loadImageWithSharedFont("/tablegraphics/player", loader(), image, "bar", "text", font, second);
    EXPECT_EQ(image.width(), 30);
    EXPECT_EQ(font.face(), "Liberation Serif");
    EXPECT_EQ(second.face(), "Liberation Serif");

    Zavez::scl::CFont untouched;
    untouched.setFace("Liberation Mono");
    Zavez::scl::CFont secondUntouched = untouched;
    Zavez::gui::loadImageWithSharedFont("/tablegraphics/player", loader(), image, "none", "bare", untouched,
                                        secondUntouched);
    EXPECT_EQ(untouched.face(), "Liberation Mono");
    EXPECT_EQ(secondUntouched.face(), "Liberation Mono");
    EXPECT_EQ(image.width(), 30);
}

TEST_F(TableSkinReaders, ImageFontPositionNeedsItsElement)
{
    useSkin("<info><positive><hand><pos x=\"3\" y=\"4\"/><font size=\"12\"/></hand></positive></info>");
    Zavez::gui::CImageFontPosition item;
    Zavez::gui::loadImageFontPosition("/tablegraphics/info", loader(), item, "positive/hand");
    EXPECT_EQ(item.position.x, 3);
    EXPECT_EQ(item.position.y, 4);
    EXPECT_DOUBLE_EQ(item.font.pointSize(), 12);
    EXPECT_THROW(Zavez::gui::loadImageFontPosition("/tablegraphics/info", loader(), item, "negative/hand"),
                 hol::base::xml::EElementNotFound);
}

TEST_F(TableSkinReaders, CapitalizeOnlyForTrue)
{
    useSkin("<player><nick capitalize=\"true\"/><money capitalize=\"TRUE\"/><action/></player>");
    EXPECT_TRUE(loader().loadCapitalize("/tablegraphics/player", "nick"));
    EXPECT_FALSE(loader().loadCapitalize("/tablegraphics/player", "money"));
    EXPECT_FALSE(loader().loadCapitalize("/tablegraphics/player", "action"));
    EXPECT_FALSE(loader().loadCapitalize("/tablegraphics/player", "missing"));
    EXPECT_THROW(loader().loadCapitalize("/tablegraphics/nobody", "nick"), hol::base::xml::EElementNotFound);
}

TEST_F(TableSkinReaders, SafeAreaScopeAppliesAndTakesBackTheFormsMargins)
{
    useSkin("");
    Zavez::scl::CWidgetForm plain;
    plain.createTopLevelForm(nullptr);
    {
        Zavez::gui::CSafeAreaScope scope(plain, loader());
        EXPECT_FALSE(loader().isScaled());
    }
    EXPECT_EQ(loader().safeAreaMargins(), Zavez::scl::CSafeAreaMargins());

    Zavez::scl::CWidgetForm notched;
    notched.createTopLevelForm(nullptr);
    notched.setSafeAreaMargins({44, 10, 30, 0});
    {
        Zavez::gui::CSafeAreaScope scope(notched, loader());
        EXPECT_EQ(loader().safeAreaMargins(), (Zavez::scl::CSafeAreaMargins{44, 10, 30, 0}));
        EXPECT_TRUE(loader().isScaled());
    }
    EXPECT_EQ(loader().safeAreaMargins(), Zavez::scl::CSafeAreaMargins());
    EXPECT_FALSE(loader().isScaled());
}

class InfoBalloons : public CTableSkinFixture
{
protected:
    void SetUp() override { Zavez::registerValueTextConverters(); }

    InfoBalloonPositions read(int32_t gameType, const char* player, bool inherits)
    {
        auto ctx = context(gameType);
        CPosition scratch;
        InfoBalloonPositions positions;
        positions[99] = CPosition();
        Zavez::gui::loadInfoBalloonPositions(loader(), player, inherits, "/tablegraphics/players/player[id=1]",
                                             "infoballoons", "infoballoon", ctx, scratch, positions);
        return positions;
    }
};

TEST_F(InfoBalloons, ListFormTypesInheritanceAndGameVariants)
{
    useSkin("<players>"
            "<player id=\"1\"><infoballoons><balloon type=\"pa.call\" x=\"1\" y=\"1\"/></infoballoons></player>"
            "<player id=\"2\"><infoballoon x=\"5\" y=\"6\"/>"
            "<infoballoons><balloon type=\"pa.fold\" x=\"10\" y=\"11\"/><balloon type=\"pa.fold\" x=\"20\" y=\"21\"/>"
            "<balloon x=\"30\" y=\"31\"/><balloon type=\"pa.none\" x=\"40\" y=\"41\"/>"
            "<balloon type=\"pa.unknown\" x=\"50\" y=\"51\"/></infoballoons></player>"
            "<player id=\"3\"><infoballoon x=\"7\" y=\"8\"/></player>"
            "<player id=\"4\"/>"
            "<player id=\"5\"><infoballoons><balloon type=\"pa.bet\" x=\"1\" y=\"2\"/></infoballoons>"
            "<infoballoons game=\"O\"><balloon type=\"pa.raise\" x=\"3\" y=\"4\"/></infoballoons></player>"
            "</players>");
    const struct
    {
        const char* what;
        const char* player;
        bool inherits;
        int32_t gameType;
        std::vector<std::pair<int32_t, int>> expected; // action, x
    } rows[] = {
        {"list beats single; later fold wins; none, absent and unknown land on 0", "/tablegraphics/players/player[id=2]",
         false, 'H', {{1, 20}, {0, 50}}},
        {"single form", "/tablegraphics/players/player[id=3]", false, 'H', {{0, 7}}},
        {"inheriting single defers to the template's list", "/tablegraphics/players/player[id=3]", true, 'H',
         {{3, 1}}},
        {"inheriting player without either reads the template's list", "/tablegraphics/players/player[id=4]", true,
         'H', {{3, 1}}},
        {"neither form", "/tablegraphics/players/player[id=4]", false, 'H', {}},
        {"O variant", "/tablegraphics/players/player[id=5]", false, 'O', {{9, 3}}},
        {"plain list elsewhere", "/tablegraphics/players/player[id=5]", false, 'H', {{8, 1}}},
    };
    for (const auto& row : rows)
    {
        const InfoBalloonPositions positions = read(row.gameType, row.player, row.inherits);
        ASSERT_EQ(positions.size(), row.expected.size()) << row.what;
        for (const auto& [action, x] : row.expected)
        {
            ASSERT_EQ(positions.count(action), 1u) << row.what << " action " << action;
            EXPECT_EQ(positions.at(action).x, x) << row.what << " action " << action;
        }
    }
}

class CardPictures : public CTableSkinFixture
{
protected:
    CCardSkinSource source()
    {
        return CCardSkinSource{loader(), "/tablegraphics/cards", "../../../cards", "base", "blue",
                               {Zavez::scl::fromQString(m_root.path())}};
    }
};

TEST_F(CardPictures, FacePathsBackCellAndPathsOutsideTheCardFolders)
{
    writePicture("cards/face/base/set.png", 14 * 4, 4 * 6, QColor(0, 0, 200));
    writePicture("cards/back/blue/back.png", 4, 6, QColor(0, 200, 0));
    writePicture("skins/table/base/evil.png", 14 * 4, 4 * 6);
    useSkin("<cards>"
            "<set cols=\"14\" rows=\"4\"><img src=\"set.png\"/><card_back_img src=\"back.png\"/></set>"
            "<plain cols=\"14\" rows=\"4\"><img src=\"/set.png\"/></plain>"
            "<nested><rpath src=\"deep/\"/><img src=\"set.png\"/></nested>"
            "<skinned/>"
            "<outside cols=\"14\" rows=\"4\"><img src=\"../../../skins/table/base/evil.png\"/></outside>"
            "</cards>");
    const CCardSkinSource src = source();
    EXPECT_EQ(Zavez::gui::cardFaceImagePath(src, "set"), "../../../cards/face/base/set.png");
    EXPECT_EQ(Zavez::gui::cardFaceImagePath(src, "plain"), "../../../cards/face/base/set.png");
    EXPECT_EQ(Zavez::gui::cardFaceImagePath(src, "nested"), "../../../cards/face/base/deep/set.png");
    EXPECT_EQ(Zavez::gui::cardFaceImagePath(src, "skinned"), "");
    EXPECT_THROW(Zavez::gui::cardFaceImagePath(src, "missing"), hol::base::xml::EElementNotFound);

    Zavez::scl::CImageMatrix matrix;
    ASSERT_TRUE(Zavez::gui::loadCardSet(src, matrix, "set"));
    EXPECT_EQ(matrix.cols(), 14);
    EXPECT_EQ(matrix.rows(), 4);
    EXPECT_EQ(matrix.imageAt(13, 0).pixmap().toImage().pixelColor(1, 1), QColor(0, 200, 0));
    EXPECT_EQ(matrix.imageAt(12, 0).pixmap().toImage().pixelColor(1, 1), QColor(0, 0, 200));

    Zavez::scl::CImageMatrix withoutBack;
    ASSERT_TRUE(Zavez::gui::loadCardSet(src, withoutBack, "plain"));
    EXPECT_EQ(withoutBack.imageAt(13, 0).pixmap().toImage().pixelColor(1, 1), QColor(0, 0, 200));

    Zavez::scl::CImageMatrix refused;
    EXPECT_FALSE(Zavez::gui::loadCardSet(src, refused, "missing"));
    // The face folder is left through ".." and the file lies in the table
    // skin: inside the content folder, so it is read...
    EXPECT_TRUE(Zavez::gui::loadCardSet(src, refused, "outside"));
    // ...but not when only the card folders are allowed.
    CCardSkinSource strict = src;
    strict.allowedRoots.clear();
    EXPECT_EQ(Zavez::gui::cardFaceImagePath(strict, "outside"), "");
    Zavez::scl::CImageMatrix strictMatrix;
    EXPECT_FALSE(Zavez::gui::loadCardSet(strict, strictMatrix, "outside"));
    EXPECT_TRUE(strictMatrix.isEmpty());
}

TEST_F(CardPictures, MiniCardChain)
{
    writePicture("cards/back/blue/mini.png", 9, 12, QColor(0, 200, 0));
    writePicture("cards/face/base/set.png", 14 * 4, 4 * 6, QColor(0, 0, 200));
    Zavez::scl::CImageMatrix set;
    set.loadImage(Zavez::scl::CImage(14 * 4, 4 * 6, 0xffc80000u), 14, 4);

    const struct
    {
        const char* what;
        const char* cards;
        int width;
    } rows[] = {
        {"minicard", "<minicard src=\"mini.png\"/><card type=\"S\" src=\"none.png\"/>", 9},
        {"card of type S", "<card type=\"S\" src=\"mini.png\"/>", 9},
        {"the set's back cell", "<card type=\"X\" src=\"mini.png\"/>", 4},
    };
    for (const auto& row : rows)
    {
        useSkin(std::string("<cards>") + row.cards + "</cards>");
        Zavez::scl::CImage mini;
        Zavez::gui::loadMiniCard(source(), set, mini);
        EXPECT_EQ(mini.width(), row.width) << row.what;
    }

    useSkin("<cards/>");
    Zavez::scl::CImage empty;
    Zavez::gui::loadMiniCard(source(), Zavez::scl::CImageMatrix(), empty);
    EXPECT_TRUE(empty.isNull());

    useSkin("<cards><minicard/></cards>");
    EXPECT_THROW(Zavez::gui::loadMiniCard(source(), set, empty), hol::base::xml::EAttributeNotFound);
}

class RummyPractice : public CTableSkinFixture
{
protected:
    static std::string practiceElement(const char* leaveOut = "")
    {
        std::string xml = "<practice>";
        for (const char* name : {"joker-bg", "closed-deck-bg", "opened-deck-bg", "finish-slot-bg"})
            if (std::string(name) != leaveOut)
                xml += std::string("<") + name + "><img src=\"hint.png\"/><pos x=\"10\" y=\"20\"/></" + name + ">";
        for (const char* name : {"joker-text", "closed-deck-text", "opened-deck-text", "finish-slot-text"})
            if (std::string(name) != leaveOut)
                xml += std::string("<") + name + "><pos x=\"1\" y=\"2\"/><font size=\"10\"/></" + name + ">";
        for (const char* name : {"valid-group", "invalid-group"})
            if (std::string(name) != leaveOut)
                xml += std::string("<") + name + "><img src=\"hint.png\"/><pos x=\"5\" y=\"6\"/>"
                       "<card-group-text><pos x=\"7\" y=\"8\"/><font/></card-group-text></" + name + ">";
        return xml + "</practice>";
    }
};

// A layout model of another kind than rummy.
struct CPokerLikeModel
{
    virtual ~CPokerLikeModel() = default;
};
struct CRummyLikeModel : CPokerLikeModel, Zavez::gui::CRummyPracticeGraphics
{
};

TEST_F(RummyPractice, ReadOnlyIntoARummyModelWithThePracticeElement)
{
    writePicture("skins/table/base/hint.png", 16, 8);
    useSkin(practiceElement());
    auto ctx = context('A');
    loader().setSafeAreaMargins(4, 2, 0, 0);

    CRummyLikeModel rummy;
    CPokerLikeModel& asBase = rummy;
    Zavez::gui::loadRummyPracticeGraphics(ctx, asBase, "/tablegraphics/practice");
    EXPECT_EQ(rummy.m_practiceJokerBg.width(), 16);
    EXPECT_EQ(rummy.m_practiceJokerBg.x, 14);
    EXPECT_EQ(rummy.m_practiceJokerBg.y, 22);
    EXPECT_EQ(rummy.m_practiceJokerText.getText(), "Joker");
    EXPECT_EQ(rummy.m_practiceFinishSlotText.getText(), "Finish");
    EXPECT_EQ(rummy.m_practiceJokerText.position().x, 5);
    // 7 within the group's place at 5, then the margin.
    EXPECT_EQ(rummy.m_practiceValidGroupText.position().x, 16);
    EXPECT_EQ(rummy.m_practiceValidGroupText.getText(), "");
    EXPECT_EQ(rummy.m_practiceInvalidGroupPos.x, 9);
    EXPECT_EQ(rummy.m_practiceValidGroupImage.width(), 16);

    CPokerLikeModel poker;
    Zavez::gui::loadRummyPracticeGraphics(ctx, poker, "/tablegraphics/practice");
    CRummyLikeModel withoutElement;
    Zavez::gui::loadRummyPracticeGraphics(ctx, withoutElement, "/tablegraphics/nothing");
    EXPECT_TRUE(withoutElement.m_practiceJokerBg.isNull());
    loader().resetSafeArea();

    for (const char* missing : {"closed-deck-bg", "opened-deck-text", "invalid-group"})
    {
        useSkin(practiceElement(missing));
        CRummyLikeModel broken;
        EXPECT_THROW(Zavez::gui::loadRummyPracticeGraphics(ctx, broken, "/tablegraphics/practice"),
                     hol::base::xml::EElementNotFound)
            << missing;
    }
}

} // namespace
