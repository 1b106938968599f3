#include "GuiTestSupport.h"

#include "scl/ui/ViewStackController.h"
#include "scl/ui/widgets/Grid.h"

#include <gtest/gtest.h>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CNLSDictionary;

TEST(NLSDictionaryTest, TheTaggedKeyComesFirstThenThePlainOneThenTheKey)
{
    CNLSDictionary dictionary;
    guitest::fill(dictionary, {"k:=A", "k.ru:=B", "only-ru.ru:=R"});
    struct SCase
    {
        const char* tag;
        const char* key;
        const char* text;
        bool contained;
    };
    const SCase cases[] = {
        {"ru", "k", "B", true},
        {"", "k", "A", true},
        {"de", "k", "A", true},
        {"ru", "absent", "absent", false},
        {"", "only-ru", "only-ru", false},
        {"ru", "only-ru", "R", true},
    };
    for (const SCase& c : cases)
    {
        dictionary.setPrefix(c.tag);
        EXPECT_EQ(dictionary.getText(c.key), c.text) << c.tag << "|" << c.key;
        EXPECT_EQ(dictionary.contains(c.key), c.contained) << c.tag << "|" << c.key;
        EXPECT_EQ(dictionary.getPrefix(), c.tag);
    }
}

TEST(NLSDictionaryTest, TheProcessWideDictionaryServesTheStatics)
{
    guitest::CGlobalStrings global;
    guitest::fill(CNLSDictionary::instance(), {"model.timeout:=Time out", "model.timeout.de:=Zeit um"});
    EXPECT_TRUE(CNLSDictionary::hasText("model.timeout"));
    EXPECT_FALSE(CNLSDictionary::hasText("model.other"));
    EXPECT_EQ(CNLSDictionary::translate("model.timeout"), "Time out");
    CNLSDictionary::instance().setPrefix("de");
    EXPECT_EQ(CNLSDictionary::translate("model.timeout"), "Zeit um");
    EXPECT_EQ(CNLSDictionary::translate("model.other"), "model.other");
}

// Tag set or empty, key in the skin's strings, the global ones, both or
// neither: the skin first, the tagged text first, else the key.
TEST(SkinLSTest, TheSkinsStringsComeBeforeTheGlobalOnes)
{
    guitest::CGlobalStrings global;
    guitest::CSkinStrings strings;
    guitest::fill(strings.skinDictionary(),
                  {"skin:=S", "skin.ru:=S-ru", "both:=BS", "both.ru:=BS-ru", "skin-plain:=SP"});
    guitest::fill(CNLSDictionary::instance(),
                  {"global:=G", "global.ru:=G-ru", "both:=BG", "both.ru:=BG-ru", "skin-plain.ru:=GP-ru"});
    struct SCase
    {
        const char* tag;
        const char* key;
        const char* text;
        bool has;
    };
    const SCase cases[] = {
        {"", "skin", "S", true},
        {"ru", "skin", "S-ru", true},
        {"", "global", "G", true},
        {"ru", "global", "G-ru", true},
        {"", "both", "BS", true},
        {"ru", "both", "BS-ru", true},
        {"", "neither", "neither", false},
        {"ru", "neither", "neither", false},
        // The skin's plain text wins over the global tagged one.
        {"ru", "skin-plain", "SP", true},
    };
    for (const SCase& c : cases)
    {
        strings.skinDictionary().setPrefix(c.tag);
        CNLSDictionary::instance().setPrefix(c.tag);
        EXPECT_EQ(strings.getString(c.key), c.text) << c.tag << "|" << c.key;
        EXPECT_EQ(strings.getFormatString(c.key), c.text) << c.tag << "|" << c.key;
        EXPECT_EQ(strings.hasString(c.key), c.has) << c.tag << "|" << c.key;
    }
}

TEST(SkinLSTest, ASkinTextEqualToItsKeyIsStillTheSkinsText)
{
    guitest::CGlobalStrings global;
    guitest::CSkinStrings strings;
    guitest::fill(strings.skinDictionary(), {"OK:=OK"});
    guitest::fill(CNLSDictionary::instance(), {"OK:=Okay"});
    EXPECT_EQ(strings.getString("OK"), "OK");
    EXPECT_EQ(strings.getFormatString("OK"), "OK");
}

TEST(SkinLSTest, FormatStringsAreFilledByTheCaller)
{
    guitest::CGlobalStrings global;
    guitest::CSkinStrings strings;
    guitest::fill(CNLSDictionary::instance(), {"seconds:=%1 s left of %2"});
    EXPECT_EQ(strings.getFormatString("seconds").arg(CStringUtf8("5"), CStringUtf8("20")), "5 s left of 20");
}

// A view-stack entry given a skin's strings reads its texts skin first,
// then global, else the key.
TEST(SkinLSTest, ViewStackEntriesReadTheSkinsStrings)
{
    guitest::CGlobalStrings global;
    guitest::CSkinStrings strings;
    guitest::fill(strings.skinDictionary(), {"nav.title:=Cash & tables"});
    guitest::fill(CNLSDictionary::instance(), {"nav.title:=Global", "nav.back:=Back"});
    const Zavez::scl::CViewStackItemInfo info(&strings, "nav.title", "nav.back", "nav.none");
    EXPECT_EQ(info.title(), "Cash && tables");
    EXPECT_EQ(info.backTitle(), "Back");
    EXPECT_EQ(info.rightButtonText(), "nav.none");
}

// Column titles come from the prefix and the column's id, skin first; a
// missing key shows as itself. A grid without its Qt object keeps them for
// its creation.
TEST(SkinLSTest, GridHeadersAreTitledFromThePrefixAndTheColumnIds)
{
    guitest::CGlobalStrings global;
    guitest::CSkinStrings strings;
    guitest::fill(strings.skinDictionary(), {"lobby.col.name:=Table", "lobby.col.name.de:=Tisch"});
    guitest::fill(CNLSDictionary::instance(), {"lobby.col.name:=Global table", "lobby.col.stakes:=Stakes"});
    Zavez::scl::CGrid grid(nullptr);
    grid.addColumn("x", "name", 100, 0, 0, 0, false);
    grid.addColumn("y", "stakes", 100, 0, 0, 0, false);
    grid.addColumn("z", "seats", 100, 0, 0, 0, false);

    strings.localizeGridHeaders("lobby.col.", grid);
    std::vector<CStringUtf8> titles;
    for (const auto& column : grid.columns())
        titles.push_back(column.title);
    EXPECT_EQ(titles, (std::vector<CStringUtf8>{"Table", "Stakes", "lobby.col.seats"}));

    strings.skinDictionary().setPrefix("de");
    strings.localizeGridHeaders("lobby.col.", grid);
    EXPECT_EQ(grid.columns()[0].title, "Tisch");
    EXPECT_EQ(grid.getColumnIds().size(), 3u);
}

} // namespace
