// Skins managers over a temporary content folder and a settings store of
// the test's own: activation, the stored selection and its limits, the
// registries and the background manager's loaded flag.
#include "gui/base/SkinsManager.h"
#include "GuiTestSupport.h"
#include "clientcore/Settings.h"
#include "gui/base/FilePaths.h"
#include "gui/base/SkinLSImpl.h"
#include "hol/base/Exception.h"
#include "scl/base/QtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::gui;

class SkinsManagerTest : public ::testing::Test
{
protected:
    SkinsManagerTest()
    {
        clearDirExistsCache();
        QCoreApplication::setOrganizationName("ZavezSkinsTest");
        QCoreApplication::setApplicationName("skins");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_profile.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_profile.path());
        QDir(m_root.path()).mkpath("data");
        addSkin("base", "<res><who name='default'/></res>", "who:=base skin");
    }

    void addSkin(const QString& name, const QByteArray& resXml,
                 const QByteArray& strings = QByteArray()) const
    {
        const QString folder = m_root.filePath("data/skins/client/" + name);
        ASSERT_TRUE(QDir().mkpath(folder));
        if (!resXml.isNull())
            write(folder + "/res.xml", resXml);
        if (!strings.isNull())
            write(folder + "/strings.txt", strings);
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    CStringUtf8 content() const { return Zavez::scl::fromQString(m_root.filePath("data")); }
    CStringUtf8 skin(const char* name) const { return content() + "/skins/client/" + name; }
    static void store(const char* key, const CStringUtf8& value)
    {
        Zavez::cc::CSettings().setString(key, value);
    }
    static CStringUtf8 who(CSkinsManagerBase& manager)
    {
        return manager.resLoader().attributeValue("/who", "name");
    }

    guitest::CGlobalStrings m_globalStrings;
    QTemporaryDir m_root;
    QTemporaryDir m_profile;
};

// The strings of a manager's active skin come first, then the global ones,
// else the key; activating another skin switches them.
TEST_F(SkinsManagerTest, SkinStringsOfAManagerComeBeforeTheGlobalOnes)
{
    guitest::fill(CNLSDictionary::instance(), {"who:=global", "only-global:=G"});
    addSkin("tagged", "<res/>", "who:=tagged skin\nwho.de:=getaggte Haut\n");
    CClientSkinsManagerBase manager;
    const CSkinLSImpl strings(&manager);
    EXPECT_EQ(strings.getString("who"), "global");

    manager.SetSkinPath(skin("base"));
    EXPECT_EQ(&strings.skinDictionary(), &manager.skinStrings());
    EXPECT_EQ(strings.getString("who"), "base skin");
    EXPECT_EQ(strings.getFormatString("only-global"), "G");
    EXPECT_TRUE(strings.hasString("only-global"));
    EXPECT_FALSE(strings.hasString("absent"));
    EXPECT_EQ(strings.getString("absent"), "absent");

    manager.SetSkinPath(skin("tagged"));
    manager.skinStrings().setPrefix("de");
    EXPECT_EQ(strings.getString("who"), "getaggte Haut");
}

TEST_F(SkinsManagerTest, ActivationReadsDocumentAndStrings)
{
    CClientSkinsManagerBase manager;
    EXPECT_EQ(manager.GetSkinPath(), "");
    manager.SetSkinPath(skin("base"));
    EXPECT_EQ(manager.GetSkinPath(), skin("base"));
    EXPECT_EQ(manager.GetMainFilePath(), skin("base") + "/res.xml");
    EXPECT_EQ(who(manager), "default");
    EXPECT_EQ(manager.skinStrings().getText("who"), "base skin");

    // No strings.txt: the dictionary empties.
    addSkin("bare", "<res><who name='bare'/></res>");
    manager.SetSkinPath(skin("bare"));
    EXPECT_EQ(who(manager), "bare");
    EXPECT_FALSE(manager.skinStrings().contains("who"));

    // A broken or missing res.xml throws and leaves the active skin whole.
    addSkin("broken", "<res><who name='broken'></res>", "who:=broken");
    addSkin("empty", QByteArray(), "who:=empty");
    manager.SetSkinPath(skin("base"));
    for (const char* bad : {"broken", "empty", "absent"})
    {
        EXPECT_THROW(manager.SetSkinPath(skin(bad)), hol::base::xml::EXmlException) << bad;
        EXPECT_EQ(manager.GetSkinPath(), skin("base"));
        EXPECT_EQ(who(manager), "default");
        EXPECT_EQ(manager.skinStrings().getText("who"), "base skin");
    }
}

TEST_F(SkinsManagerTest, StoredSelectionStaysInsideTheContentFolder)
{
    addSkin("blue", "<res><who name='blue'/></res>");
    addSkin("nores", QByteArray());
    // A skin folder outside the content folder, reachable by "..".
    ASSERT_TRUE(QDir().mkpath(m_root.filePath("outside")));
    write(m_root.filePath("outside/res.xml"), "<res><who name='outside'/></res>");
    QTemporaryDir elsewhere;
    write(elsewhere.filePath("res.xml"), "<res><who name='elsewhere'/></res>");

    const struct
    {
        CStringUtf8 stored;
        const char* expected;
    } rows[] = {
        {"/skins/client/blue", "blue"},
        {skin("blue"), "blue"}, // inside already: used as it is
        {"", "default"},
        {"/skins/client/nores", "default"},
        {"/skins/client/none", "default"},
        {"/../outside", "default"},
        {"/skins/client/../../../outside", "default"},
        {"../x", "default"},
        {"/../../etc", "default"},
        {Zavez::scl::fromQString(elsewhere.path()), "default"},
        {Zavez::scl::fromQString(m_root.filePath("outside")), "default"},
    };
    for (const auto& row : rows)
    {
        store("SelectedClientSkin", row.stored);
        clearDirExistsCache();
        CClientSkinsManagerBase manager;
        manager.LoadFromSettings(content(), skin("base"));
        EXPECT_EQ(who(manager), row.expected) << row.stored.c_str();
    }

    // Saved and loaded again: the same folder, stored relative.
    CClientSkinsManagerBase manager;
    manager.SetSkinPath(skin("blue"));
    manager.SaveSkinPath(content());
    EXPECT_EQ(Zavez::cc::CSettings().getString("SelectedClientSkin"), "/skins/client/blue");
    CClientSkinsManagerBase again;
    again.LoadFromSettings(content(), skin("base"));
    EXPECT_EQ(again.GetSkinPath(), skin("blue"));

    // An empty key never reads the settings; another kind's key is its own.
    CSkinsManagerBase preview("", "res.xml");
    preview.LoadFromSettings(content(), skin("base"));
    EXPECT_EQ(who(preview), "default");
    CFeltSkinsManager felt;
    felt.LoadFromSettings(content(), skin("base"));
    EXPECT_EQ(who(felt), "default");
    EXPECT_EQ(felt.settingsKey(), "SelectedFeltSkin");

    // No usable default either: the failure reaches the caller.
    store("SelectedClientSkin", "");
    CClientSkinsManagerBase lost;
    EXPECT_THROW(lost.LoadFromSettings(content(), skin("none")), hol::base::xml::EXmlException);
}

TEST_F(SkinsManagerTest, SettingsKeysOfEveryKind)
{
    EXPECT_EQ(CClientSkinsManager::Instance().settingsKey(), "SelectedClientSkin");
    EXPECT_EQ(CLoaderSkinsManager::Instance().settingsKey(), "SelectedClientSkin");
    EXPECT_EQ(&CClientSkinsManager::Instance(), &CClientSkinsManager::Instance());
    EXPECT_EQ(CClientBackgroundSkinsManager::Instance().settingsKey(), "SelectedBackgroundSkin");
    EXPECT_EQ(CTableSkinsManager(5, false).settingsKey(), "SelectedTableSkin");
    EXPECT_EQ(CTableSkinsManager(5, true).settingsKey(), "SelectedChineseTableSkin");
    EXPECT_EQ(CTableBackgroundSkinsManager().settingsKey(), "SelectedTableBackgroundSkin");
    EXPECT_EQ(CCardsSkinsManager().settingsKey(), "SelectedCardsSkin");
    EXPECT_EQ(CCardBackSkinsManager().settingsKey(), "SelectedCardBackSkin");
}

TEST_F(SkinsManagerTest, RegistriesByTable)
{
    addSkin("green", "<res><who name='green'/></res>");
    CClientTableSkinsManager registry(true);
    EXPECT_EQ(registry.GetSkinsManager(17), nullptr);
    registry.AddSkinsManager(0);
    CTableSkinsManager* common = registry.GetSkinsManager(0);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(registry.GetSkinsManager(17), common);
    registry.AddSkinsManager(17);
    CTableSkinsManager* own = registry.GetSkinsManager(17);
    registry.AddSkinsManager(17);
    EXPECT_EQ(registry.GetSkinsManager(17), own);
    ASSERT_NE(own, common);
    EXPECT_EQ(own->tableId(), 17u);
    EXPECT_EQ(own->settingsKey(), "SelectedChineseTableSkin");
    registry.AddSkinsManager(3);
    EXPECT_EQ(registry.GetAllSkinsManagers(),
              (std::vector<CTableSkinsManager*>{common, registry.GetSkinsManager(3), own}));

    registry.SetSkinPathForAll(skin("green"));
    registry.SetPrefixForAll("de");
    for (CTableSkinsManager* manager : registry.GetAllSkinsManagers())
    {
        EXPECT_EQ(who(*manager), "green");
        EXPECT_EQ(manager->skinStrings().getPrefix(), "de");
    }
    registry.RemoveCustomSkinsManagers();
    EXPECT_EQ(registry.GetAllSkinsManagers(), (std::vector<CTableSkinsManager*>{common}));
    EXPECT_EQ(registry.GetSkinsManager(17), common);

    EXPECT_FALSE(CClientTableSkinsManager::Instance().isChinese());
    EXPECT_TRUE(CClientTableSkinsManager::ChineseInstance().isChinese());
    CClientCardsSkinsManager cards;
    cards.AddSkinsManager(0);
    EXPECT_EQ(cards.GetSkinsManager(9)->settingsKey(), "SelectedCardsSkin");
}

TEST_F(SkinsManagerTest, BackgroundManagerRecordsWhetherItLoaded)
{
    CClientBackgroundSkinsManager background;
    EXPECT_FALSE(background.isLoaded());
    addSkin("nores", QByteArray());
    EXPECT_NO_THROW(background.SetSkinPath(skin("nores")));
    EXPECT_FALSE(background.isLoaded());
    background.SetSkinPath(skin("base"));
    EXPECT_TRUE(background.isLoaded());
    EXPECT_NO_THROW(background.SetSkinPath(skin("nores")));
    EXPECT_FALSE(background.isLoaded());
    EXPECT_EQ(who(background), "default"); // the previous skin stays whole
}

} // namespace
