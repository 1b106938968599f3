#pragma once

// The panel base: a dialog (B, the Widgets or the Quick dialog base) that
// lives inside a parent window as a panel. It follows its skin position,
// slides or fades in and out, reports itself shown and hidden so that the
// window it covers freezes its web banners, and closes itself with the
// stored result once its hide animation has ended. GUI thread only.

#include "gui/ui/ZavezDialog.h"
#include "gui/ui/ZavezPanel.h"
#include "scl/ui/Banner.h"
#include "scl/ui/Static.h"
#include "scl/ui/ViewStackController.h"

namespace Zavez::gui
{

template <typename B> class CZavezPanelImpl : public B, public IZavezPanel
{
public:
    CZavezPanelImpl(cdm::CClientDataModel* model, cc::CNotificationPump* pump, CZavezDialogsHolder* holder,
                    bool showBusyCursor)
        : B(model, pump, holder, showBusyCursor)
    {
    }

    // A panel deleted without a close still reports that it went.
    ~CZavezPanelImpl() override { IZavezDialog::PostWillShowHide(false); }

    using B::setGeometry;
    using IZavezPanel::position;
    using IZavezPanel::updateGeometry;

    // The window's geometry is the panel's current position from now on.
    void setGeometry(const scl::CPosition& position) override
    {
        B::setGeometry(position);
        m_position = position;
    }

    // A panel that was reported shown reports itself hidden as it closes,
    // so that a banner it covered does not stay frozen.
    void closeForm(int result) override
    {
        IZavezDialog::PostWillShowHide(false);
        B::closeForm(result);
    }

    // A panel follows its parent's skin reload, not one of its own.
    void ReloadSkin(bool) override {}

    void LoadBackground() override
    {
        if (scl::IStatic* background = B::backgroundStatic())
            background->m_images.clear();
        B::LoadBackground();
        IZavezDialog::m_minSize = scl::CSize(10, 10);
    }

    void updateBackgroundImages(bool collapsed) override
    {
        B::updateBackgroundImages(collapsed);
        setReferencePosition(m_position);
    }

    // Both positions, the window, then the statics and banners anchored to
    // the panel follow its new size.
    void setPosition(const scl::CPosition& position) override
    {
        m_position = position;
        m_referencePosition = position;
        updateGeometry();
        if (!B::isWindow())
            return;
        for (scl::IWindow* child : B::childWindows())
        {
            if (dynamic_cast<scl::IStatic*>(child) == nullptr && dynamic_cast<scl::IBanner*>(child) == nullptr)
                continue;
            if (auto* control = dynamic_cast<scl::IControl*>(child))
                control->updateGeometry();
        }
    }

    // A panel's window is made afresh on every placement.
    void createPanel(scl::IWindow* parent) override
    {
        if (B::isWindow())
            B::destroyWindow();
        B::createPanel(parent);
    }

    void onPanelShown() override
    {
        IZavezDialog::dropViewStackController();
        IZavezDialog::PostWillShowHide(true);
        // A shown panel is a screen view: "dlg_" and its skin path.
        trackDialogScreenView(static_cast<IZavezDialog*>(this)->skinPath());
        m_hidden = false;
        animateShowHide();
    }

    void onPanelHidden(int result) override
    {
        if (m_hidden)
            return;
        IZavezDialog::dropViewStackController();
        m_hidden = true;
        IZavezDialog::PostWillShowHide(false);
        if (B::isWindow())
            B::setModalResult(result);
        animateShowHide();
    }

    // The own controller's hide of this panel ends it with the stored result.
    void viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view, bool) override
    {
        if (view != static_cast<scl::IWindow*>(this) || controller == nullptr ||
            controller != IZavezDialog::viewStackController())
            return;
        IZavezDialog::closeDialog(B::isWindow() ? B::modalResult() : 0);
    }

protected:
    void animateShowHide()
    {
        if (!B::isWindow())
            return;
        scl::CViewStackController* controller = IZavezDialog::makeViewStackController();
        const int edges = animationEdges(m_anchorFlags, m_position.vAnchor);
        scl::IWindow* window = this;
        if (edges == 0)
        {
            if (m_hidden)
                controller->fadeViewOut(window);
            else
                controller->fadeViewIn(window, nullptr);
        }
        else if (m_hidden)
            controller->slideViewOut(window, edges);
        else
            controller->slideViewIn(window, edges);
    }
};

} // namespace Zavez::gui
