#pragma once

// Mixed into a form that owns up to two web-view banners: creates them with
// the form's back-end and loads each from an element of the client skin.

#include "hol/base/StringUtf8.h"

#include <memory>

namespace Zavez::scl
{
class IBanner;
class IForm;
} // namespace Zavez::scl

namespace Zavez::gui
{

class CBannerContainer
{
public:
    CBannerContainer();
    // The second banner goes first.
    virtual ~CBannerContainer();
    CBannerContainer(const CBannerContainer&) = delete;
    CBannerContainer& operator=(const CBannerContainer&) = delete;

    // Loads the banner from the client skin's element at the path into the
    // form under the control id; nothing when the skin lacks the element.
    virtual void loadBanner(scl::IForm* form, int controlId, const hol::base::CStringUtf8& skinPath,
                            scl::IBanner* banner);
    // A new banner of the container's back-end replaces (and deletes) the
    // one held before, then loadBanner runs with it.
    virtual void createBanner(scl::IForm* form, int controlId, const hol::base::CStringUtf8& skinPath);
    virtual void createSecondBanner(scl::IForm* form, int controlId, const hol::base::CStringUtf8& skinPath);

    scl::IBanner* banner() const { return m_banner.get(); }
    scl::IBanner* secondBanner() const { return m_secondBanner.get(); }

private:
    void replaceBanner(std::unique_ptr<scl::IBanner>& slot, scl::IForm* form, int controlId,
                       const hol::base::CStringUtf8& skinPath);

    std::unique_ptr<scl::IBanner> m_banner;
    std::unique_ptr<scl::IBanner> m_secondBanner;
};

} // namespace Zavez::gui
