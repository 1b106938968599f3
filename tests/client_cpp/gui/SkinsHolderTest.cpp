#include "gui/base/SkinsHolder.h"
#include "gui/base/FilePaths.h"
#include "hol/base/Exception.h"
#include "scl/base/QtText.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CSkinsHolder;
using Zavez::gui::CSkinsList;

const char* const kDescription = "<skin><title value=\"%1\"/><setup src=\"setup-%1.xml\"/></skin>";

// An application data folder with skins of one kind.
class SkinsHolderTest : public ::testing::Test
{
protected:
    SkinsHolderTest() { Zavez::gui::clearDirExistsCache(); }

    // Makes skins/<kind>/<name>/ and writes the file into it (none for an
    // empty file name).
    void addSkin(const QString& kind, const QString& name, const QString& file, const QByteArray& bytes) const
    {
        const QString folder = QStringLiteral("skins/%1/%2").arg(kind, name);
        ASSERT_TRUE(QDir(m_root.path()).mkpath(folder));
        if (file.isEmpty())
            return;
        QFile out(m_root.filePath(folder + "/" + file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    void addDescribedSkin(const QString& kind, const QString& name) const
    {
        addSkin(kind, name, "description.xml", QString(kDescription).arg(name).toUtf8());
    }
    CStringUtf8 root() const { return Zavez::scl::fromQString(m_root.path()); }
    CStringUtf8 skinPath(const char* kind, const char* name) const
    {
        return root() + "/skins/" + kind + "/" + name;
    }
    static std::vector<CStringUtf8> titles(const CSkinsList& list)
    {
        std::vector<CStringUtf8> result;
        for (const auto& skin : list.skins())
            result.push_back(skin.title);
        return result;
    }

    QTemporaryDir m_root;
};

TEST_F(SkinsHolderTest, TheDefaultSkinComesFirstThenByteOrder)
{
    addDescribedSkin("table", "alpha");
    addDescribedSkin("table", "Zed");
    addDescribedSkin("table", "base");
    addSkin("table", "undescribed", "res.xml", "<res/>");
    addSkin("table", "", "stray-file.xml", "<x/>"); // a file in the kind folder: no skin

    CSkinsList& list = CSkinsHolder::GetTableSkins();
    CSkinsHolder::ScanSkinFolders(list, root());
    EXPECT_EQ(titles(list), (std::vector<CStringUtf8>{"base", "Zed", "alpha"}));
    EXPECT_EQ(list.rootFolder(), root());
    ASSERT_EQ(list.skins().size(), 3u);
    EXPECT_EQ(list.skins()[0].path, skinPath("table", "base"));
    EXPECT_EQ(list.skins()[1].setup, "setup-Zed.xml");
    EXPECT_EQ(list.defaultSkinPath(), skinPath("table", "base"));

    // A second scan replaces the content.
    CSkinsHolder::ScanSkinFolders(list, root() + "/nowhere");
    EXPECT_TRUE(list.skins().empty());
    EXPECT_EQ(CSkinsHolder::FindSkin(list, skinPath("table", "base")), -1);
}

TEST_F(SkinsHolderTest, BrokenDescriptionsSkipOnlyTheirSkin)
{
    addDescribedSkin("felt", "green");
    addDescribedSkin("felt", "base");
    addSkin("felt", "unclosed", "description.xml", "<skin><title value=\"x\"/>");
    addSkin("felt", "no-title", "description.xml", "<skin><setup src=\"s\"/></skin>");
    addSkin("felt", "no-value", "description.xml", "<skin><title/><setup src=\"s\"/></skin>");
    addSkin("felt", "no-src", "description.xml", "<skin><title value=\"x\"/><setup/></skin>");
    addSkin("felt", "empty", "description.xml", "");
    addSkin("felt", "cut-utf8", "description.xml", "<skin><title value=\"\xC3");
    addSkin("felt", "latin1", "description.xml",
            "<skin><title value=\"\xE9t\xE9\"/><setup src=\"s\"/></skin>");

    CSkinsList& list = CSkinsHolder::GetFeltSkins();
    CSkinsHolder::ScanSkinFolders(list, root());
    EXPECT_EQ(titles(list), (std::vector<CStringUtf8>{"base", "green"}));

    // Read alone, a broken description throws its error.
    EXPECT_THROW(CSkinsHolder::ReadSkinDescription(list, skinPath("felt", "no-src")), hol::base::EException);
    EXPECT_THROW(CSkinsHolder::ReadSkinDescription(list, skinPath("felt", "unclosed")),
                 hol::base::EException);
    CSkinsHolder::ReadSkinDescription(list, skinPath("felt", "nothing-here"));
    EXPECT_EQ(list.skins().size(), 2u);
}

TEST_F(SkinsHolderTest, AMissingKindFolderGivesAnEmptyList)
{
    CSkinsList& list = CSkinsHolder::GetCardBackSkins();
    CSkinsHolder::ScanSkinFolders(list, root());
    EXPECT_TRUE(list.skins().empty());
    EXPECT_EQ(list.defaultSkinPath(), skinPath("card_back", "base"));
}

TEST_F(SkinsHolderTest, EachKindHasItsFolder)
{
    const std::pair<CSkinsList*, const char*> kinds[] = {
        {&CSkinsHolder::GetClientSkins(), "skins/client"},
        {&CSkinsHolder::GetClientBackgroundSkins(), "skins/client_background"},
        {&CSkinsHolder::GetTableSkins(), "skins/table"},
        {&CSkinsHolder::GetTableBackgroundSkins(), "skins/table_background"},
        {&CSkinsHolder::GetFeltSkins(), "skins/felt"},
        {&CSkinsHolder::GetCardsSkins(), "skins/cards"},
        {&CSkinsHolder::GetCardBackSkins(), "skins/card_back"},
    };
    for (const auto& kind : kinds)
    {
        EXPECT_EQ(kind.first->kindFolder(), kind.second);
        EXPECT_EQ(kind.first->defaultSkinName(), "base");
    }
}

TEST_F(SkinsHolderTest, SkinsAreFoundInAnyAsciiCase)
{
    addDescribedSkin("cards", "base");
    addDescribedSkin("cards", "Large");
    CSkinsList& list = CSkinsHolder::GetCardsSkins();
    CSkinsHolder::ScanSkinFolders(list, root());
    EXPECT_EQ(CSkinsHolder::FindSkin(list, skinPath("cards", "large")), 1);
    CStringUtf8 upper = skinPath("cards", "base");
    EXPECT_EQ(CSkinsHolder::FindSkin(list, upper.toUpper()), 0);
    EXPECT_EQ(CSkinsHolder::FindSkin(list, skinPath("cards", "small")), -1);
}

TEST_F(SkinsHolderTest, SkinFoldersAndTheirImages)
{
    addDescribedSkin("client", "listed-only");
    addSkin("client", "usable", "res.xml", "<res/>");
    EXPECT_FALSE(CSkinsHolder::IsSkinFolder(skinPath("client", "listed-only")));
    EXPECT_TRUE(CSkinsHolder::IsSkinFolder(skinPath("client", "usable")));

    EXPECT_EQ(CSkinsHolder::GetPreviewPath("skins/cards/base"), "skins/cards/base/preview.png");
    EXPECT_EQ(CSkinsHolder::GetLogoPath("skins/cards/base/"), "skins/cards/base/logo.png");
    EXPECT_EQ(CSkinsHolder::GetParentLogoPath("skins/cards/base"), "skins/cards/base/../logo.png");

    struct SCase
    {
        const char* path;
        const char* content;
        bool inside;
    };
    const SCase cases[] = {
        {"data/skins/table/base", "data", true},
        {"data", "data", false},
        {"data2/x", "data", false},
        {"data/x", "data/", true},
        {"data\\x", "data\\", true},
        {"dat", "data", false},
        {"data/skins/é", "data", true},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CSkinsHolder::IsPartOfSkin(c.path, c.content), c.inside) << c.path << "|" << c.content;
}

} // namespace
