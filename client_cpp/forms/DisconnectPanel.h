#pragma once

// The connection-lost panel: a small panel a form shows over its content
// while the lobby connection is down, telling the player so. The dialog base
// creates it on the first loss, shows it again on a later one and closes and
// deletes it when the connection returns or the form closes; its own close
// never deletes it. It reads its skin and texts through the dialog that
// owns it when it has one. GUI thread only.

#include "gui/ZavezDialogsHolder.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/ResLoader.h"
#include "gui/ui/ZavezDialogBases.h"
#include "scl/ui/Static.h"

#include "hol/base/StringUtf8.h"

#include <memory>

namespace Zavez::forms
{

class IDisconnectPanel : public gui::CZavezDialogsHolder
{
public:
    explicit IDisconnectPanel(const hol::base::CStringUtf8& skinPath) : m_skinPath(skinPath) {}
    ~IDisconnectPanel() override;

    // Kind 0 a Widgets panel, 1 a Quick panel, any other kind null. The
    // caller owns the panel.
    static IDisconnectPanel* createInstance(scl::WindowingSubsystem kind, cdm::CClientDataModel* model,
                                            cc::CNotificationPump* pump, const hol::base::CStringUtf8& skinPath);

    scl::IStatic* label() const { return m_label.get(); }

protected:
    void setLabel(scl::IStatic* label) { m_label.reset(label); }

    hol::base::CStringUtf8 m_skinPath;
    std::unique_ptr<scl::IStatic> m_label;
};

// Makes the dialog base show this panel on a lost lobby connection.
void installDisconnectPanel();

template <typename B> class CDisconnectPanelImpl : public B, public IDisconnectPanel
{
public:
    CDisconnectPanelImpl(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                         const hol::base::CStringUtf8& skinPath)
        : B(model, pump, nullptr, true), IDisconnectPanel(skinPath)
    {
        setLabel(scl::IStatic::createInstance(B::windowingSubsystem(), nullptr));
        B::setDeleteOnClose(false);
    }
    ~CDisconnectPanelImpl() override
    {
        // The label's window goes before the panel's.
        m_label.reset();
        if (B::isWindow())
            B::destroyWindow();
    }

    hol::base::CStringUtf8 skinPath() const override
    {
        return m_skinPath.isEmpty() ? hol::base::CStringUtf8("/disconnect_panel") : m_skinPath;
    }
    hol::base::CStringUtf8 dialogName() const override { return skinPath(); }

    void LoadSkin() override
    {
        B::LoadSkin();
        const hol::base::CStringUtf8 path = skinPath() + "/label-connection-lost";
        if (resLoader().hasNode(path))
            resLoader().loadStatic(this, -1, path, 0, B::getString("dlg.disconnect-panel-connection-lost"),
                                   m_label.get());
    }

    gui::CResLoader& resLoader() const override
    {
        const gui::IZavezDialog* owner = ownerDialog();
        return owner != nullptr ? owner->resLoader() : B::resLoader();
    }
    gui::CNLSDictionary& skinStrings() const override
    {
        const gui::IZavezDialog* owner = ownerDialog();
        return owner != nullptr ? owner->skinStrings() : B::skinStrings();
    }
    gui::CNLSDictionary& skinDictionary() const override { return skinStrings(); }

private:
    const gui::IZavezDialog* ownerDialog() const
    {
        const gui::CZavezDialogsHolder* holder = B::dialogsHolder();
        const auto* owner = dynamic_cast<const gui::IZavezDialog*>(holder);
        return gui::IZavezDialog::isZavezDialog(owner) ? owner : nullptr;
    }
};

} // namespace Zavez::forms
