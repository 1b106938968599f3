#include "gui/ui/ZavezDialogBases.h"

#include "clientcore/AppManager.h"
#include "scl/ui/Static.h"

#include <QQuickItem>

namespace Zavez::gui
{

template class CZavezDialogImpl<scl::CWidgetForm>;
template class CZavezDialogImpl<scl::CQuickForm>;
template class CZavezPanelImpl<CWidgetZavezDialog>;
template class CZavezPanelImpl<CQuickZavezDialog>;

hol::base::CStringUtf8 panelScreenViewName(const hol::base::CStringUtf8& skinPath)
{
    std::string name = "dlg_";
    for (const char c : std::string(skinPath.c_str()))
        if (c != '/')
            name += c;
    return hol::base::CStringUtf8(name.c_str());
}

void trackPanelScreenView(const hol::base::CStringUtf8& skinPath)
{
    if (cc::CAppManager::instance != nullptr)
        cc::CAppManager::instance->trackScreenView(panelScreenViewName(skinPath));
}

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
    setDeleteOnClose(true);
}

CWidgetZavezDialog::~CWidgetZavezDialog()
{
    if (isWindow())
        destroyWindow();
}

void CWidgetZavezDialog::postCreateWindow(QObject* object, int controlId)
{
    CZavezDialogImpl::postCreateWindow(object, controlId);
    if (isWindow())
        InitDialog();
}

CQuickZavezDialog::CQuickZavezDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                                     CZavezDialogsHolder* holder, bool showBusyCursor)
    : CZavezDialogImpl(model, pump, holder, showBusyCursor)
{
    setDeleteOnClose(true);
}

CQuickZavezDialog::~CQuickZavezDialog()
{
    if (isWindow())
        destroyWindow();
}

void CQuickZavezDialog::postCreateWindow(QObject* object, int controlId)
{
    CZavezDialogImpl::postCreateWindow(object, controlId);
    if (isWindow())
        InitDialog();
}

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

CWidgetZavezPanel::~CWidgetZavezPanel()
{
    if (isWindow())
        destroyWindow();
}

CQuickZavezPanel::CQuickZavezPanel(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                                   CZavezDialogsHolder* holder, bool showBusyCursor)
    : CZavezPanelImpl(model, pump, holder, showBusyCursor)
{
}

CQuickZavezPanel::~CQuickZavezPanel()
{
    if (isWindow())
        destroyWindow();
}

} // namespace Zavez::gui
