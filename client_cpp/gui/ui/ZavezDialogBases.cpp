#include "gui/ui/ZavezDialogBases.h"

#include "scl/ui/Static.h"

#include <QQuickItem>

namespace Zavez::gui
{

template class CZavezDialogImpl<scl::CWidgetForm>;
template class CZavezDialogImpl<scl::CQuickForm>;
template class CZavezPanelImpl<CWidgetZavezDialog>;
template class CZavezPanelImpl<CQuickZavezDialog>;

void lowerQuickBackground(scl::IForm& form)
{
    scl::IStatic* background = form.backgroundStatic();
    if (background == nullptr || !scl::WIN(background)->isWindow())
        return;
    if (auto* item = qobject_cast<QQuickItem*>(scl::WIN(background)->qObject()))
        item->setZ(-1.0);
}

CWidgetZavezDialog::CWidgetZavezDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                                       CZavezDialogsHolder* holder, bool showBusyCursor)
    : CZavezDialogImpl(model, pump, holder, showBusyCursor)
{
}

CWidgetZavezDialog::~CWidgetZavezDialog() = default;

CQuickZavezDialog::CQuickZavezDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                                     CZavezDialogsHolder* holder, bool showBusyCursor)
    : CZavezDialogImpl(model, pump, holder, showBusyCursor)
{
}

CQuickZavezDialog::~CQuickZavezDialog() = default;

void CQuickZavezDialog::InitDialog()
{
    CZavezDialogImpl::InitDialog();
    lowerQuickBackground(*this);
}

CWidgetZavezPanel::CWidgetZavezPanel(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                                     CZavezDialogsHolder* holder, bool showBusyCursor)
    : CZavezPanelImpl(model, pump, holder, showBusyCursor)
{
}

CWidgetZavezPanel::~CWidgetZavezPanel() = default;

CQuickZavezPanel::CQuickZavezPanel(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                                   CZavezDialogsHolder* holder, bool showBusyCursor)
    : CZavezPanelImpl(model, pump, holder, showBusyCursor)
{
}

CQuickZavezPanel::~CQuickZavezPanel() = default;

} // namespace Zavez::gui
