#pragma once

// The four bases every form of the client derives from: a dialog with a
// window of its own, or a panel inside another window, each drawn with Qt
// Widgets or with Qt Quick. A form is written once as a template over a
// base and instantiated for both back-ends. GUI thread only.

#include "gui/ui/ZavezDialogImpl.h"
#include "gui/ui/ZavezPanelImpl.h"
#include "scl/ui/quick/QuickForm.h"
#include "scl/ui/widgets/WidgetForm.h"

// The Quick form keeps a guarded pointer to its scroll wrapper item.
#include <QQuickItem>

namespace Zavez::gui
{

// Puts a Quick form's background item below every other item of the form.
void lowerQuickBackground(scl::IForm& form);

class CWidgetZavezDialog : public CZavezDialogImpl<scl::CWidgetForm>
{
public:
    CWidgetZavezDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump, CZavezDialogsHolder* holder,
                       bool showBusyCursor);
    ~CWidgetZavezDialog() override;
};

class CQuickZavezDialog : public CZavezDialogImpl<scl::CQuickForm>
{
public:
    CQuickZavezDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump, CZavezDialogsHolder* holder,
                      bool showBusyCursor);
    ~CQuickZavezDialog() override;

    // The background item is drawn below the form's other items.
    void InitDialog() override;
};

class CWidgetZavezPanel : public CZavezPanelImpl<CWidgetZavezDialog>
{
public:
    CWidgetZavezPanel(cdm::CClientDataModel* model, cc::CNotificationPump* pump, CZavezDialogsHolder* holder,
                      bool showBusyCursor);
    ~CWidgetZavezPanel() override;
};

class CQuickZavezPanel : public CZavezPanelImpl<CQuickZavezDialog>
{
public:
    CQuickZavezPanel(cdm::CClientDataModel* model, cc::CNotificationPump* pump, CZavezDialogsHolder* holder,
                     bool showBusyCursor);
    ~CQuickZavezPanel() override;
};

// Built once, in ZavezDialogBases.cpp.
extern template class CZavezDialogImpl<scl::CWidgetForm>;
extern template class CZavezDialogImpl<scl::CQuickForm>;
extern template class CZavezPanelImpl<CWidgetZavezDialog>;
extern template class CZavezPanelImpl<CQuickZavezDialog>;

} // namespace Zavez::gui
