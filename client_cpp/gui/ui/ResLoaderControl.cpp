// The skin loader's child panels: a panel's element placed inside its
// parent window. Built with the dialog base, whose panels it places.
#include "gui/base/ResLoader.h"
#include "gui/base/ResLoaderSavedScaling.h"
#include "gui/ui/ZavezDialog.h"
#include "gui/ui/ZavezPanel.h"
#include "scl/base/Assert.h"
#include "scl/ui/Form.h"
#include "scl/ui/Window.h"

#include <cstring>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

constexpr unsigned kStyleHidden = 0x40;
constexpr unsigned kStyleNoTabStop = 0x800;
constexpr unsigned kStyleKeepPlace = 0x80000000u;

int anchorBits(const CXmlElem& element, const char* name, const char* const (&values)[3], const int (&bits)[3])
{
    if (!element.hasAttribute(name))
        return 0;
    const CStringUtf8 value = element.attribute(name).value();
    for (int i = 0; i < 3; ++i)
        if (value == values[i])
            return bits[i];
    return 0;
}

} // namespace

void CResLoader::loadControl(scl::IWindow* parent, int controlId, int style, IZavezPanel* panelPtr)
{
    SCL_ASSERT(panelPtr != nullptr);
    IZavezDialog* dialog = scl::detail::checkedCast<IZavezDialog>(panelPtr, "loadControl");
    scl::IForm* form = scl::detail::checkedCast<scl::IForm>(panelPtr, "loadControl");
    const CStringUtf8 path = dialog->skinPath();
    const CXmlElem element = getNode(path);
    panelPtr->setIgnoreSafeArea(element.hasAttribute("ignore-safe-area") &&
                                element.attribute("ignore-safe-area").value() == "true");
    const bool ignoresSafeArea = panelPtr->ignoresSafeArea();
    unsigned flags = static_cast<unsigned>(style);

    CSavedScaling saved(*this);
    if (ignoresSafeArea && saved.hasMargins())
    {
        // The panel spans the margins; the shape it is laid out for is the
        // whole screen's, and it stays so after the panel is placed.
        resetSafeArea();
        detectAspectTemplate(parent);
    }

    scl::CPosition position;
    loadPosition(path, position);
    scl::CPosition design = position;
    if (isScaled())
    {
        // The panel's size in the skin's own units, for its dialog.
        resetSizes();
        resetSafeArea();
        const bool hasPos = loadPosition(path, design);
        if (!hasPos || !design.widthGiven || !design.heightGiven)
        {
            // Only the missing sides come from the background image.
            if (!hasPos || !design.widthGiven)
                design.width = 0;
            if (!hasPos || !design.heightGiven)
                design.height = 0;
            scl::CSize measured;
            if (hasNode(path + "/img") && loadSizedImage(getNode(path + "/img"), measured))
            {
                if (!design.widthGiven)
                {
                    design.width = measured.width;
                    design.widthGiven = true;
                }
                if (!design.heightGiven)
                {
                    design.height = measured.height;
                    design.heightGiven = true;
                }
            }
        }
        saved.restoreSizes();
        if (!ignoresSafeArea)
            saved.restoreMargins();
    }
    addSafeAreaOffset(parent, position);

    scl::CResizeParams rule;
    parseResizeParams(element, rule, "resize");
    if (!isNodeTabStop(path))
        flags |= kStyleNoTabStop;

    form->createPanel(parent);
    scl::IWindow* window = scl::WIN(form);
    if (!window->isWindow())
        return;
    window->setDlgCtrlId(controlId);

    panelPtr->setResizeParams(rule);
    scl::CResizeParams altRule;
    if (parseResizeParams(element, altRule, "resize-alt"))
        panelPtr->setAltResizeParams(altRule);

    if (form->backgroundImage().isNull() && position.widthGiven && position.heightGiven)
        form->setReferenceLayoutSize(scl::CSize(position.width, position.height));

    const int h = anchorBits(element, "h-anchor", {"left", "center", "right"},
                             {IZavezPanel::kAnchorLeft, IZavezPanel::kAnchorLeft | IZavezPanel::kAnchorRight,
                              IZavezPanel::kAnchorRight});
    const int v = anchorBits(element, "v-anchor", {"top", "middle", "bottom"},
                             {IZavezPanel::kAnchorTop, IZavezPanel::kAnchorTop | IZavezPanel::kAnchorBottom,
                              IZavezPanel::kAnchorBottom});
    if (v != 0)
        panelPtr->setAnchorFlags(h | v);
    else if (h != 0)
        panelPtr->setAnchorFlags(h);

    saved.restore();

    if ((flags & kStyleHidden) != 0 || !isNodeVisible(path))
        window->setWindowVisible(false);
    if ((flags & kStyleNoTabStop) != 0)
        window->setTabStop(false);
    if (!position.widthGiven)
        position.width = form->backgroundWidth();
    if (!position.heightGiven)
        position.height = form->backgroundHeight();
    if ((flags & kStyleKeepPlace) == 0 && dynamic_cast<scl::IForm*>(parent) == nullptr)
    {
        position.x = 0;
        position.y = 0;
    }
    panelPtr->setPosition(position);
    const scl::CSize& original = dialog->designSize();
    if (original.width < 1 || original.height < 1)
        dialog->setDesignSize(scl::CSize(design.width, design.height));
    panelPtr->onPositionLoaded();
}

} // namespace Zavez::gui
