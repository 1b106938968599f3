#pragma once

// The panel side of a dialog that lives inside another window: its place in
// the parent (position, reference position and resize rules of the control
// library's position mixin), the edges it slides from, whether it spans the
// safe-area margins, and its show and hide hooks. The dialog and panel bases
// join it to a form; the skin loader reads it through a checked cast.
//
// Everything here needs the control library only, so the skin loader's
// library can cast to it; what needs the dialog base (show and hide reports,
// animations) is the panel base's (ZavezPanelImpl.h).

#include "scl/base/Assert.h"
#include "scl/base/Resizer.h"
#include "scl/ui/Control.h"
#include "scl/ui/Form.h"
#include "scl/ui/Window.h"

#include <memory>

namespace Zavez::gui
{

class IZavezPanel : public scl::CControlPosition<IZavezPanel>
{
public:
    // Anchor bits: the edges the panel slides from and to.
    static constexpr int kAnchorLeft = 1;
    static constexpr int kAnchorRight = 2;
    static constexpr int kAnchorTop = 4;
    static constexpr int kAnchorBottom = 8;

    ~IZavezPanel() override = default;

    // The natural size of the panel: its background's, followed to the
    // parent's size when the parent is shown at another size than its skin
    // placed it for. Always answers one.
    virtual bool panelSize(scl::CSize& size) const
    {
        const auto* form = scl::detail::checkedCast<const scl::IForm>(this, "FORM");
        size.width = form->backgroundWidth();
        size.height = form->backgroundHeight();
        if (isParentResized())
        {
            const scl::CResizer resizer = parentResizer();
            size.width = resizer.scaleWidth(size.width);
            size.height = resizer.scaleHeight(size.height);
        }
        return true;
    }
    bool getControlSize(scl::CSize& size) const override { return panelSize(size); }

    virtual void onPanelShown() { m_hidden = false; }
    virtual void onPanelHidden(int result)
    {
        (void)result;
        m_hidden = true;
    }
    // Runs after the skin loader placed the panel.
    virtual void onPositionLoaded() {}

    // Pairs, last in first out: the front entry is whether the window was
    // hidden (true without a window).
    virtual void saveVisibility(scl::SavedParamList& params)
    {
        const scl::IWindow* window = scl::WIN(this);
        scl::IControl::pushFrontSavedParam(params, !window->isWindow() || window->isHidden());
    }
    virtual void restoreVisibility(scl::SavedParamList& params)
    {
        SCL_ASSERT(!params.empty());
        const bool hidden = scl::IControl::takeFrontSavedParam<bool>(params);
        scl::IWindow* window = scl::WIN(this);
        if (window->isWindow() && window->isHidden() != hidden)
            window->setWindowVisible(!hidden);
    }

    // Takes the missing sides from the natural size, then places the
    // window at the current position.
    virtual void updateGeometry()
    {
        if (!(m_position.widthGiven && m_position.heightGiven))
        {
            scl::CSize natural;
            if (getControlSize(natural))
            {
                if (!m_position.widthGiven)
                    m_position.width = natural.width;
                if (!m_position.heightGiven)
                    m_position.height = natural.height;
                adjustControlSize();
                if (!isParentResized())
                {
                    m_referencePosition.width = m_position.width;
                    m_referencePosition.height = m_position.height;
                }
            }
        }
        if (scl::WIN(this)->isWindow())
        {
            const scl::CPoint corner = m_position.topLeft();
            setWindowGeometry(corner.x, corner.y, m_position.width, m_position.height);
        }
    }

    // The parent form shows its layout at another size than its skin placed
    // it for; false without a parent form.
    bool isParentResized() const
    {
        const scl::IForm* parent = parentForm();
        return parent != nullptr && parent->referenceLayoutSize() != parent->currentLayoutSize();
    }
    // From the parent's reference size to its current size by the panel's
    // normal rule; without a parent form both sizes are the panel's.
    scl::CResizer parentResizer() const
    {
        if (const scl::IForm* parent = parentForm())
            return scl::CResizer(parent->referenceLayoutSize(), parent->currentLayoutSize(), m_resizeParams);
        return scl::CResizer(m_position.size(), m_position.size(), m_resizeParams);
    }
    // The window's geometry; the stored position stays as it is.
    void setWindowGeometry(int x, int y, int width, int height)
    {
        const scl::CPosition saved = m_position;
        scl::WIN(this)->setGeometry(scl::CPosition(x, y, width, height));
        m_position = saved;
    }

    bool isPanelHidden() const { return m_hidden; }
    int anchorFlags() const { return m_anchorFlags; }
    void setAnchorFlags(int flags) { m_anchorFlags = flags; }
    // The panel is laid over the whole parent, safe-area margins included,
    // so its own controls keep clear of them.
    bool ignoresSafeArea() const { return m_ignoreSafeArea; }
    void setIgnoreSafeArea(bool ignore) { m_ignoreSafeArea = ignore; }

    // The edges a panel slides from and to, or 0 when it fades: flags 0
    // follow the vertical anchor (middle fades, bottom slides with the
    // bottom edge, anything else with the top edge); both edges of an axis
    // fade.
    static int animationEdges(int anchorFlags, int vAnchor)
    {
        if (anchorFlags == 0)
            return vAnchor == 1 ? 0 : (vAnchor == 2 ? kAnchorBottom : kAnchorTop);
        if (anchorFlags == 3 || anchorFlags == 12 || anchorFlags == 15)
            return 0;
        return anchorFlags;
    }

protected:
    const scl::IForm* parentForm() const
    {
        const scl::IWindow* window = scl::WIN(this);
        if (!window->isWindow())
            return nullptr;
        return dynamic_cast<const scl::IForm*>(window->parentWindow(true));
    }

    bool m_hidden = false;
    int m_anchorFlags = 0;
    bool m_ignoreSafeArea = false;
};

} // namespace Zavez::gui
