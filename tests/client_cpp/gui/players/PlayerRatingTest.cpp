// Rating images from a skin's image matrix and rating names from its strings;
// the process-wide languages list.

#include "gui/PlayerRating.h"

#include "../GuiTestSupport.h"
#include "PlayerImages.h"

#include "gui/base/FilePaths.h"
#include "gui/base/Languages.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "scl/base/QtText.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez;
using namespace playertest;

// Levels run row by row through 3 columns and 2 rows; a sub-level picks the
// column in the level's row; indexes stop at the last column and row.
TEST(PlayerRatingTest, ImageOfALevel)
{
    gui::CPlayerRating rating;
    EXPECT_FALSE(rating.hasImages());
    rating.m_ratingImages.loadImage(gridImage(10, 10, {{kRed, kGreen, kBlue}, {kGrey, kYellow, kCyan}}), 3,
                                    2);
    EXPECT_TRUE(rating.hasImages());
    struct Case
    {
        uint32_t level;
        int subLevel;
        QColor colour;
    };
    const Case cases[] = {{1, -1, kRed},    {3, -1, kBlue}, {4, -1, kGrey}, {5, -1, kYellow}, {9, -1, kCyan},
                          {8, -1, kYellow}, {1, 1, kGreen}, {2, 0, kGrey},  {2, 7, kCyan},    {40, 0, kGrey}};
    for (const Case& c : cases)
        EXPECT_EQ(pixelAt(rating.getImage(c.level, c.subLevel), 5, 5), c.colour)
            << c.level << " / " << c.subLevel;
}

TEST(PlayerRatingTest, ImagesFromTheSkin)
{
    QTemporaryDir root;
    const QImage strip = gridImage(10, 10, {{kRed, kGreen}, {kBlue, kGrey}}).pixmap().toImage();
    ASSERT_TRUE(strip.save(root.filePath("ratings.png"), "PNG"));
    gui::clearDirExistsCache();
    gui::CResFSDataProvider provider;
    provider.setRootDir(scl::fromQString(root.path()));
    gui::CResLoader loader(&provider, nullptr);
    loader.loadText(
        "<res><rating><imgm cols='2' rows='2'><img src='ratings.png'/></imgm></rating><none/></res>");

    gui::CPlayerRating rating;
    EXPECT_FALSE(rating.loadImages(loader, "/none"));
    EXPECT_FALSE(rating.hasImages());
    EXPECT_TRUE(rating.loadImages(loader, "/rating"));
    EXPECT_TRUE(rating.hasImages());
    EXPECT_EQ(pixelAt(rating.getImage(3), 5, 5), kBlue);
    gui::clearDirExistsCache();
}

TEST(PlayerRatingTest, NamesUpToTheFirstMissingKey)
{
    guitest::CGlobalStrings global;
    guitest::CSkinStrings strings;
    guitest::fill(strings.skinDictionary(),
                  {"common-value.rating_1:=Bronze", "common-value.rating_2:=Silver",
                   "common-value.rating_4:=Never read", "common-value.subrating_1:=%1 (II)"});
    gui::CPlayerRating rating;
    rating.loadTexts(strings);
    const std::vector<CStringUtf8> names{"", "Bronze", "Silver"};
    EXPECT_EQ(rating.levelNames(), names);

    EXPECT_EQ(rating.ratingText(2, -1, &strings), "Silver");
    EXPECT_EQ(rating.ratingText(2, 1, &strings), "Silver (II)");
    EXPECT_EQ(rating.ratingText(2, 1, nullptr), "Silver");
    EXPECT_EQ(rating.ratingText(1, 0, &strings), "Bronze"); // no subrating_0
    EXPECT_EQ(rating.ratingText(3, -1, &strings), "");
    EXPECT_EQ(rating.ratingText(0, -1, &strings), "");
    EXPECT_EQ(gui::CPlayerRating().ratingText(1, -1, nullptr), "");
}

TEST(LanguagesTest, EnglishAlwaysComesBack)
{
    std::vector<gui::CLanguageEntry>& languages = gui::languagesList();
    ASSERT_FALSE(languages.empty());
    EXPECT_EQ(gui::languageNameKey(languages.front()), "language.english");
    EXPECT_EQ(languages.front().code, "");

    const size_t count = languages.size();
    gui::removeLanguage("language.klingon");
    EXPECT_EQ(gui::languagesList().size(), count);
    gui::removeLanguage("language.german");
    EXPECT_EQ(gui::languagesList().size(), count - 1);

    while (!languages.empty())
        gui::removeLanguage(gui::languageNameKey(languages.front()));
    ASSERT_EQ(gui::languagesList().size(), 1u);
    EXPECT_EQ(gui::languagesList().front().nameKey, "language.english");
    EXPECT_EQ(gui::languagesList().front().code, "");
}

} // namespace
