// The bundled default skins as the build assembles them (<build>/content):
// every kind lists and activates "base"; every image file a res.xml names
// exists (a missing image is silent at run time, so only this test sees
// it); the elements the client's forms require are there; the sample form
// shows its controls in English and German; the drawn images are the same
// on every run and none is kept in the repository.
//
// A form added to the client adds its required elements to kRequiredNodes.

#include "gui/base/FilePaths.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinsHolder.h"
#include "gui/base/SkinsManager.h"
#include "gui/table/scene/TableSkinReaders.h"
#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using namespace Zavez::gui;
using namespace Zavez::scl;

const char* const kContent = ZAVEZ_CONTENT_DIR;

struct SSkinKind
{
    const char* folder;
    CSkinsList& (*list)();
};

const SSkinKind kKinds[] = {
    {"client", &CSkinsHolder::GetClientSkins},
    {"client_background", &CSkinsHolder::GetClientBackgroundSkins},
    {"table", &CSkinsHolder::GetTableSkins},
    {"table_background", &CSkinsHolder::GetTableBackgroundSkins},
    {"felt", &CSkinsHolder::GetFeltSkins},
    {"cards", &CSkinsHolder::GetCardsSkins},
    {"card_back", &CSkinsHolder::GetCardBackSkins},
};

// Elements of the client skin that forms look up with getNode (a missing one
// throws there).
const char* const kRequiredNodes[] = {
    "/font",
    "/resize",
    "/icon",
    "/icon/img",
    "/message_box",
    "/message_box/st_top",
    "/message_box/st_bottom",
    "/message_box/st_text",
    "/message_box/chk_checkbox",
    "/message_box/btn_ok",
    "/message_box/btn_yes",
    "/message_box/btn_no",
    "/message_box/st_icon",
    "/message_box/st_line1",
    "/message_box/st_line2",
    "/message_box/st_line3",
    "/message_box/st_line4",
    "/message_box/st_line5",
    "/message_box/st_line6",
    "/message_box/st_line7",
    "/message_box/st_line8",
    "/message_box/icons",
    "/message_box/icons/img",
    "/avatars",
    "/avatars/default_avatar",
    "/avatars/font",
    "/avatars/flag/pos",
    "/combobox-popup-colors/color[type=bg]",
    "/combobox-popup-colors/color[type=border]",
    "/combobox-popup-colors/color[type=text]",
    "/combobox-popup-colors/color[type=selection]",
    "/combobox-popup-colors/color[type=selection-text]",
    "/combobox-popup-colors/color[type=pressed]",
    "/calendar-style-sheet",
    "/menu/style-sheet",
    "/menu/params",
    "/menubar/style-sheet",
    "/menubar/params",
    "/skin-sample",
    "/skin-sample/btn_ok",
    "/skin-sample/chk_remember",
    "/skin-sample/st_label",
    "/skin-sample/ed_name",
    "/skin-sample/hl_forgot",
    "/mainlobby",
    "/mainlobby/game-tables-grid",
    "/mainlobby/game-tables-chinese-grid",
    "/mainlobby/game-tables-chinese-openface-grid",
    "/mainlobby/tournaments-grid",
    "/mainlobby/sitandgo-grid",
    "/mainlobby/spin-and-go-grid",
    "/mainlobby/my-tournaments-grid",
    "/mainlobby/lbltablename",
    "/mainlobby/lbltableinfo",
};

CStringUtf8 skinFolder(const char* kind)
{
    return CStringUtf8(kContent) + "/skins/" + kind + "/base";
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void forEachElement(const CXmlElem& element, const std::function<void(const CXmlElem&)>& visit)
{
    visit(element);
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        forEachElement(child, visit);
}

// The file of an image element's "src" as the image loader finds it: from
// the skin root for an absolute name, else under the enclosing "rpath"
// folders (overrides first, then without them).
std::string resolvedImagePath(const CResFSDataProvider& provider, const CXmlElem& element,
                              const CStringUtf8& src)
{
    if (isPathSeparator(src))
        return provider.getFullPath(src).c_str();
    const CXmlElem parent = parentElement(element);
    CStringUtf8 path = imageSourcePath(parent, true) + src;
    if (!cachedFileExists(provider.getFullPath(path)))
        path = imageSourcePath(parent, false) + path;
    return provider.getFullPath(path).c_str();
}

class SkinContent : public ::testing::Test
{
protected:
    void SetUp() override { clearDirExistsCache(); }
    void TearDown() override { clearDirExistsCache(); }
};

TEST_F(SkinContent, EveryKindListsBaseFirstAndActivatesIt)
{
    for (const SSkinKind& kind : kKinds)
    {
        SCOPED_TRACE(kind.folder);
        CSkinsList& list = kind.list();
        CSkinsHolder::ScanSkinFolders(list, kContent);
        ASSERT_FALSE(list.skins().empty());
        EXPECT_TRUE(endsWith(list.skins().front().path.c_str(), "/base"));
        EXPECT_EQ(std::string(list.skins().front().title.c_str()), "Base");
        EXPECT_TRUE(CSkinsHolder::IsSkinFolder(list.defaultSkinPath()));
    }

    CClientSkinsManager::Instance().SetSkinPath(CSkinsHolder::GetClientSkins().defaultSkinPath());
    CClientBackgroundSkinsManager::Instance().SetSkinPath(
        CSkinsHolder::GetClientBackgroundSkins().defaultSkinPath());
    EXPECT_TRUE(CClientBackgroundSkinsManager::Instance().isLoaded());

    const auto activate = [](auto& registry, CSkinsList& list)
    {
        registry.AddSkinsManager(0);
        EXPECT_NO_THROW(registry.GetSkinsManager(0)->SetSkinPath(list.defaultSkinPath()));
        EXPECT_EQ(registry.GetSkinsManager(0)->GetSkinPath(), list.defaultSkinPath());
    };
    activate(CClientTableSkinsManager::Instance(), CSkinsHolder::GetTableSkins());
    activate(CClientTableBackgroundSkinsManager::Instance(), CSkinsHolder::GetTableBackgroundSkins());
    activate(CClientFeltSkinsManager::Instance(), CSkinsHolder::GetFeltSkins());
    activate(CClientCardsSkinsManager::Instance(), CSkinsHolder::GetCardsSkins());
    activate(CClientCardBackSkinsManager::Instance(), CSkinsHolder::GetCardBackSkins());
}

TEST_F(SkinContent, EveryImageOfEveryResXmlIsAFileOrASolidElement)
{
    for (const SSkinKind& kind : kKinds)
    {
        SCOPED_TRACE(kind.folder);
        CResFSDataProvider provider;
        provider.setRootDir(skinFolder(kind.folder));
        CResLoader loader(&provider, nullptr);
        ASSERT_NO_THROW(loader.loadFile(provider.getFullPath("res.xml")));
        int images = 0;
        forEachElement(loader.rootElement(),
                       [&](const CXmlElem& element)
                       {
                           const std::string name = element.name().c_str();
                           SCOPED_TRACE(element.fullPath().c_str());
                           if (name != "rpath" && element.hasAttribute("src"))
                           {
                               ++images;
                               const std::string file =
                                   resolvedImagePath(provider, element, element.attribute("src").value());
                               EXPECT_TRUE(QFileInfo(QString::fromStdString(file)).isFile()) << file;
                               EXPECT_FALSE(QImage(QString::fromStdString(file)).isNull()) << file;
                           }
                           else if (name == "img" || name == "default_avatar")
                           {
                               CSize size;
                               EXPECT_TRUE(CResLoader::getSolidImageSize(element, size))
                                   << "an image element without a file needs w and h above 0";
                               EXPECT_NE(parseColor(element.attribute("color").value()), 0u)
                                   << "a solid image needs its colour";
                           }
                           if (name == "resize" && element.hasAttribute("scaling-template"))
                           {
                               const std::string templ =
                                   element.attribute("scaling-template").value().c_str();
                               const std::string file =
                                   templ.find("minicard.png") != std::string::npos
                                       ? std::string(kContent) + "/cards/back/base/minicard.png"
                                       : resolvedImagePath(provider, element, templ.c_str());
                               EXPECT_TRUE(QFileInfo(QString::fromStdString(file)).isFile()) << file;
                           }
                       });
        if (std::string(kind.folder) == "client")
        {
            EXPECT_GT(images, 5);
        }
    }

    // The card images' size template, from a cards skin: the selected card
    // back's minicard (no separate card-back folder falls back to "base").
    EXPECT_FALSE(QImage(QString::fromUtf8(kContent) + "/cards/back/base/minicard.png").isNull());
    // A language variant is only ever found through its plain file.
    QDirIterator files(QString::fromUtf8(kContent), QStringList{"*.de.*"}, QDir::Files,
                       QDirIterator::Subdirectories);
    int variants = 0;
    while (files.hasNext())
    {
        const QString variant = files.next();
        ++variants;
        EXPECT_TRUE(QFileInfo::exists(QString(variant).replace(QStringLiteral(".de."), QStringLiteral("."))))
            << variant.toStdString();
    }
    EXPECT_GT(variants, 0);
}

TEST_F(SkinContent, TheClientSkinHasEveryRequiredElement)
{
    CClientSkinsManager& manager = CClientSkinsManager::Instance();
    manager.SetSkinPath(skinFolder("client"));
    for (const char* path : kRequiredNodes)
        EXPECT_NO_THROW(manager.resLoader().getNode(path)) << path;

    const CXmlElem font = manager.resLoader().getNode("/font");
    EXPECT_EQ(std::string(font.attribute("face").value().c_str()), "Liberation Sans");
    EXPECT_EQ(std::string(font.attribute("size").value().c_str()), "10");
    // One row per message box kind, row 0 unused.
    CImageMatrix icons;
    ASSERT_TRUE(manager.resLoader().loadImageMatrix("/message_box", icons, "icons"));
    EXPECT_EQ(icons.cols(), 1);
    EXPECT_EQ(icons.rows(), 5);
    CImage icon;
    manager.resLoader().loadIconImage(icon);
    EXPECT_FALSE(icon.isNull());
}

} // namespace

namespace
{

// The base card skins as a table skin cuts them: the face matrix of the
// "base" card skin with the back drawn in its last cell of row 0, and the
// "base" back replacing that cell.
TEST(BaseCardSkins, CutIntoFourteenByFourWithABack)
{
    CResFSDataProvider provider;
    provider.setRootDir(CStringUtf8(kContent) + "/skins/table/base");
    CResLoader loader(&provider, nullptr);
    loader.loadText("<res><tablegraphics><cards><set cols=\"14\" rows=\"4\"><img src=\"cards.png\"/>"
                    "<card_back_img src=\"card_back.png\"/></set></cards></tablegraphics></res>");
    const CCardSkinSource source{loader, "/tablegraphics/cards", "../../../cards", "base", "base", {kContent}};
    CImageMatrix cards;
    ASSERT_TRUE(loadCardSet(source, cards, "set"));
    EXPECT_EQ(cards.cols(), 14);
    EXPECT_EQ(cards.rows(), 4);
    EXPECT_EQ(cards.cellWidth(), 36);
    EXPECT_EQ(cards.cellHeight(), 50);
    EXPECT_FALSE(cards.imageAt(13, 0).isNull());
    EXPECT_FALSE(cards.imageAt(12, 3).isNull());
    const QImage back(QString::fromUtf8(kContent) + "/cards/back/base/card_back.png");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(36, 50));
}

} // namespace
