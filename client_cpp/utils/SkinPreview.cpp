// The preview picture of a skin folder with the skin's logo drawn on it, for
// the skin choice pages.
#include "utils/QtWidgetUtils.h"

#include "clientcore/SimpleAppManager.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinsHolder.h"
#include "gui/base/SkinsManager.h"
#include "hol/base/Exception.h"
#include "scl/base/Image.h"
#include "scl/base/Position.h"

namespace Zavez::utils::QtZavezUtils
{

using hol::base::CStringUtf8;

namespace
{

bool loadPreviewFromSkin(gui::CResLoader& loader, const CStringUtf8& previewPath, const scl::CSize& targetSize,
                         scl::CImage& image)
{
    if (!loader.hasNode(previewPath))
        return false;
    scl::CSize designSize;
    if (loader.hasNode(previewPath + "/img") && loader.loadSizedImage(loader.getNode(previewPath + "/img"), designSize))
        loader.setSizes(designSize, targetSize);
    return loader.loadImage(previewPath, image) && !image.isNull();
}

scl::CPosition logoPosition(const gui::CResLoader* loader, const CStringUtf8& logoPath, const scl::CImage& preview,
                            const scl::CImage& logo)
{
    scl::CPosition position(0, 0, 0, 0);
    bool read = false;
    if (loader != nullptr && loader->hasNode(logoPath + "/pos"))
    {
        scl::CPosition fromSkin;
        if (loader->loadPosition(logoPath, fromSkin))
        {
            position = fromSkin;
            read = true;
        }
    }
    if (!read && preview.size() != logo.size())
    {
        position.x = (preview.width() - logo.width()) / 2;
        position.y = (preview.height() - logo.height()) / 2;
        if (position.x == -1 && position.y == -1)
            position.x = -2;
    }
    if (!position.widthGiven)
        position.width = logo.width();
    if (!position.heightGiven)
        position.height = logo.height();
    return position;
}

} // namespace

bool loadSkinPreview(const CStringUtf8& skinFolder, const scl::CSize& targetSize, scl::CImage& image)
{
    image.clear();
    gui::CSkinsManagerBase manager{CStringUtf8(), CStringUtf8("res.xml")};
    bool hasSkinFile = true;
    try
    {
        manager.LoadFromSettings(cc::getAppDataPath(), skinFolder);
    }
    catch (const hol::base::EException&)
    {
        // A folder without a readable res.xml may still have the plain files.
        hasSkinFile = false;
    }
    gui::CResLoader& loader = manager.resLoader();
    const CStringUtf8 suffix = cc::isPhoneIdiom() ? CStringUtf8("_xphone") : CStringUtf8();
    const CStringUtf8 previewPath = CStringUtf8("/preview-image") + suffix;
    bool loaded = hasSkinFile && loadPreviewFromSkin(loader, previewPath, targetSize, image);
    if (!loaded)
    {
        image.clear();
        if (!image.load(gui::CSkinsHolder::GetPreviewPath(skinFolder)) || image.isNull())
        {
            image.clear();
            return false;
        }
    }
    const CStringUtf8 logoPath = CStringUtf8("/logo-image") + suffix;
    scl::CImage logo;
    if (hasSkinFile && loader.hasNode(logoPath))
        loader.loadImage(logoPath, logo);
    if (logo.isNull() && !logo.load(gui::CSkinsHolder::GetLogoPath(skinFolder)))
        logo.load(gui::CSkinsHolder::GetParentLogoPath(skinFolder));
    if (logo.isNull())
        return true;
    const scl::CPosition position = logoPosition(hasSkinFile ? &loader : nullptr, logoPath, image, logo);
    if (position.width != logo.width() || position.height != logo.height())
    {
        scl::CImage scaled;
        logo.scaled(position.width, position.height, scaled);
        logo = scaled;
    }
    logo.drawOn(position.left(), position.top(), image);
    // One plain picture, without the logo as a layer of its own.
    const QPixmap flat = image.pixmap();
    image.setPixmap(flat);
    return true;
}

} // namespace Zavez::utils::QtZavezUtils
