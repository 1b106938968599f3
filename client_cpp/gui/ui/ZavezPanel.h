#pragma once

// The panel side of a dialog that lives inside another window: its place in
// the parent (position, reference position and resize rules of the control
// library's position mixin), the edges it slides from, whether it spans the
// safe-area margins, and its show and hide hooks. The dialog and panel bases
// join it to a form; the skin loader reads it through a checked cast.

#include "scl/ui/Control.h"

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
    // parent's size. False when it has none.
    virtual bool panelSize(scl::CSize& size) const
    {
        (void)size;
        return false;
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
    virtual void saveVisibility(scl::SavedParamList& params) { (void)params; }
    virtual void restoreVisibility(scl::SavedParamList& params) { (void)params; }

    // Places the panel's window at the current position; the position mixin
    // calls it after every change.
    virtual void updateGeometry() = 0;

    bool isPanelHidden() const { return m_hidden; }
    int anchorFlags() const { return m_anchorFlags; }
    void setAnchorFlags(int flags) { m_anchorFlags = flags; }
    // The panel is laid over the whole parent, safe-area margins included,
    // so its own controls keep clear of them.
    bool ignoresSafeArea() const { return m_ignoreSafeArea; }
    void setIgnoreSafeArea(bool ignore) { m_ignoreSafeArea = ignore; }

protected:
    bool m_hidden = false;
    int m_anchorFlags = 0;
    bool m_ignoreSafeArea = false;
};

} // namespace Zavez::gui
