#include "forms/DisconnectPanel.h"

namespace Zavez::forms
{

IDisconnectPanel::~IDisconnectPanel() = default;

IDisconnectPanel* IDisconnectPanel::createInstance(scl::WindowingSubsystem kind, cdm::CClientDataModel* model,
                                                   cc::CNotificationPump* pump,
                                                   const hol::base::CStringUtf8& skinPath)
{
    switch (kind)
    {
    case scl::WindowingSubsystem::wsWidgets:
        return new CDisconnectPanelImpl<gui::CWidgetZavezPanel>(model, pump, skinPath);
    case scl::WindowingSubsystem::wsQuick:
        return new CDisconnectPanelImpl<gui::CQuickZavezPanel>(model, pump, skinPath);
    }
    return nullptr;
}

void installDisconnectPanel()
{
    gui::IZavezDialog::setDisconnectPanelFactory(
        [](scl::WindowingSubsystem kind, cdm::CClientDataModel* model, cc::CNotificationPump* pump,
           const hol::base::CStringUtf8& skinPath) -> gui::IZavezPanel*
        {
            IDisconnectPanel* panel = IDisconnectPanel::createInstance(kind, model, pump, skinPath);
            if (panel == nullptr)
                return nullptr;
            auto* asPanel = dynamic_cast<gui::IZavezPanel*>(panel);
            SCL_ASSERT(asPanel != nullptr);
            return asPanel;
        });
}

template class CDisconnectPanelImpl<gui::CWidgetZavezPanel>;
template class CDisconnectPanelImpl<gui::CQuickZavezPanel>;

} // namespace Zavez::forms
