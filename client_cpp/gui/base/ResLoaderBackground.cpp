// Form backgrounds and the background themes laid under them: a theme is the
// active folder of the client background or table background skin, found
// beside the skin ("client_backgrounds/") or beside the folder of all skins.
#include "gui/base/FilePaths.h"
#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinsManager.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/ui/Control.h"
#include "scl/ui/FormBackground.h"
#include "scl/ui/Static.h"

#include <atomic>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

std::atomic<int> s_skinsIdiom{1};

// The table skins manager whose loader this is, in the ordinary registry
// first, then in the Chinese one.
const CTableSkinsManager* tableManagerOf(const CResLoader* loader)
{
    for (CClientTableSkinsManager* registry :
         {&CClientTableSkinsManager::Instance(), &CClientTableSkinsManager::ChineseInstance()})
        for (const CTableSkinsManager* manager : registry->GetAllSkinsManagers())
            if (manager != nullptr && &manager->resLoader() == loader)
                return manager;
    return nullptr;
}

} // namespace

void setSkinsIdiom(int idiom)
{
    s_skinsIdiom = idiom;
}

bool isSkinsDesktopIdiom()
{
    return s_skinsIdiom == 1;
}

bool isSkinsPhoneIdiom()
{
    return s_skinsIdiom == 3;
}

bool isSkinsPadIdiom()
{
    return s_skinsIdiom == 2;
}

bool CResLoader::resolveBackgroundTheme(CStringUtf8& theme, CStringUtf8& folder) const
{
    CStringUtf8 themePath;
    QString kind;
    if (this == &CClientSkinsManager::Instance().resLoader())
    {
        const CClientBackgroundSkinsManager& backgrounds = CClientBackgroundSkinsManager::Instance();
        if (!backgrounds.isLoaded())
            return false;
        themePath = backgrounds.GetSkinPath();
        kind = QStringLiteral("client_backgrounds");
    }
    else
    {
        const CTableSkinsManager* table = tableManagerOf(this);
        if (table == nullptr)
            return false;
        // Without a background manager for the table (nor for key 0) there
        // is no theme to lay under the table's images.
        const CTableBackgroundSkinsManager* backgrounds =
            CClientTableBackgroundSkinsManager::Instance().GetSkinsManager(table->tableId());
        if (backgrounds == nullptr)
            return false;
        themePath = backgrounds->GetSkinPath();
        kind = QStringLiteral("table_backgrounds");
    }

    QString themeFolder = kind + QLatin1Char('/');
    if (!cachedDirExists(m_provider->getFullPath(scl::fromQString(themeFolder))))
    {
        // Beside the folder "skins" (skins/kind/name).
        themeFolder = QStringLiteral("../../../") + kind;
        if (!isSkinsDesktopIdiom())
            themeFolder += QStringLiteral("_mobile");
        themeFolder += QLatin1Char('/');
    }

    QString name = scl::toQString(themePath);
    while (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const QString base = QStringLiteral("base");
    // A background skin not yet activated has no folder: the base theme.
    if (name.isEmpty() ||
        (name != base && !cachedDirExists(m_provider->getFullPath(scl::fromQString(themeFolder + name)))))
        name = base;

    folder = scl::fromQString(themeFolder);
    theme = scl::fromQString(name);
    return true;
}

CStringUtf8 CResLoader::themedImageFileName(const CXmlElem& image, const CStringUtf8& folder,
                                            const CStringUtf8& theme) const
{
    if (image.isNull() || !image.hasAttribute("src"))
        return CStringUtf8();
    CStringUtf8 source = image.attribute("src").value();
    if (!isPathSeparator(source))
    {
        const CXmlElem parent = parentElement(image);
        CStringUtf8 prefixed = parent.isNull() ? CStringUtf8() : imageSourcePath(parent, true);
        prefixed += source;
        source = prefixed;
    }
    if (source.isEmpty())
        return source;
    CStringUtf8 name = folder;
    name += theme;
    if (!scl::toQString(source).startsWith(QLatin1Char('/')))
        name += "/";
    name += source;
    return name;
}

bool CResLoader::loadBackgroundImage(const CStringUtf8& path, scl::CImage& image, scl::CResizeParams& rule,
                                     const CStringUtf8& imageChild) const
{
    const CXmlElem element = getNode(path);
    image = scl::CImage();
    bool loaded = false;
    if (const CXmlElem imageElement = element.findChild(imageChild); !imageElement.isNull())
        loaded = loadImageNode(imageElement, image);
    if (!loaded)
        image = scl::CImage();
    rule = scl::CResizeParams();
    if (!parseResizeParams(element, rule, "resize"))
        rule = scl::CResizeParams();
    return loaded;
}

void CResLoader::loadFormBackground(const CStringUtf8& path, scl::CFormBackground* background,
                                    const CStringUtf8& imageChild) const
{
    const CXmlElem element = getNode(path);
    scl::CImage image;
    scl::CResizeParams rule;
    loadBackgroundImage(path, image, rule, imageChild);

    CStringUtf8 themePath = path;
    themePath += "/bg-theme";
    CStringUtf8 theme;
    CStringUtf8 folder;
    if (hasNode(themePath) && resolveBackgroundTheme(theme, folder))
    {
        const CXmlElem themeImage = getNode(themePath).findChild("img");
        scl::CImage themed;
        if (!themeImage.isNull() &&
            loadImageNode(themeImage, themed, themedImageFileName(themeImage, folder, theme)))
        {
            // The theme lies under the skin's own background.
            if (!image.isNull())
                image.drawOnAlt(0, 0, themed, 255);
            image = themed;
        }
    }
    if (background == nullptr)
        return;

    scl::IStatic* backgroundStatic = background->backgroundStatic();
    scl::IControl* control = backgroundStatic != nullptr ? scl::CTRL(backgroundStatic) : nullptr;
    if (control != nullptr && scl::WIN(backgroundStatic)->isWindow())
    {
        scl::CPosition position = control->position();
        const scl::CPoint corner = position.topLeft();
        if (corner.x != 0 || corner.y != 0)
        {
            position.x -= corner.x;
            position.y -= corner.y;
            scl::WIN(backgroundStatic)->setGeometry(position);
            control->setReferencePosition(position);
        }
    }

    bool manual = false;
    if (rule.widthMode != 0 || rule.heightMode != 0)
        manual =
            !element.hasAttribute("manual-resize") || element.attribute("manual-resize").value() == "true";
    background->setManualResize(manual);
    background->setImageSize(image.size());

    if (control != nullptr)
    {
        control->setResizeParams(rule);
        scl::CResizeParams alternative;
        if (parseResizeParams(element, alternative, "resize-alt"))
            control->setAltResizeParams(alternative);
    }
    background->setBackgroundImage(image);
}

} // namespace Zavez::gui
