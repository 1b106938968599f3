// Banners of a form: created with the form's back-end, loaded from the
// client skin.
#include "gui/ui/BannerContainer.h"

#include "gui/base/SkinsManager.h"
#include "scl/ui/Banner.h"
#include "scl/ui/Form.h"
#include "scl/ui/Window.h"

using hol::base::CStringUtf8;

namespace Zavez::gui
{

CBannerContainer::CBannerContainer() = default;

CBannerContainer::~CBannerContainer()
{
    m_secondBanner.reset();
    m_banner.reset();
}

void CBannerContainer::loadBanner(scl::IForm* form, int controlId, const CStringUtf8& skinPath,
                                  scl::IBanner* banner)
{
    const CResLoader& loader = CClientSkinsManager::Instance().resLoader();
    if (banner == nullptr || !loader.hasNode(skinPath))
        return;
    loader.loadBannerControl(scl::WIN(form), controlId, skinPath, 0, banner);
}

void CBannerContainer::createBanner(scl::IForm* form, int controlId, const CStringUtf8& skinPath)
{
    replaceBanner(m_banner, form, controlId, skinPath);
}

void CBannerContainer::createSecondBanner(scl::IForm* form, int controlId, const CStringUtf8& skinPath)
{
    replaceBanner(m_secondBanner, form, controlId, skinPath);
}

void CBannerContainer::replaceBanner(std::unique_ptr<scl::IBanner>& slot, scl::IForm* form, int controlId,
                                     const CStringUtf8& skinPath)
{
    const scl::IWindow* window = scl::WIN(this);
    std::unique_ptr<scl::IBanner> created(scl::IBanner::createInstance(window->windowingSubsystem()));
    // The old banner goes before the new one is kept.
    slot.reset();
    slot = std::move(created);
    loadBanner(form, controlId, skinPath, slot.get());
}

} // namespace Zavez::gui
