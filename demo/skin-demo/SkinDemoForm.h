#pragma once

// A form of any skin element, as every dialog of the client is built: the
// dialog base reads its size rules, background, logo and caption; a
// "btn-ok" (or "btn_ok") element adds the OK button. For the element
// "/skin-sample" the caption and the button's text are the translations of
// "dlg.skin-sample.caption" and "dlg.skin-sample.btn-ok". Used to look at a
// skin (the skin-demo program) and by the dialog base's tests.

#include "gui/ui/ZavezDialogImpl.h"
#include "scl/ui/Button.h"
#include "scl/ui/Edit.h"
#include "scl/ui/HyperLink.h"
#include "scl/ui/Static.h"
#include "scl/ui/widgets/WidgetForm.h"

#include <memory>
#include <vector>

namespace Zavez::demo
{

// Shows a skin's sample element: its background, caption and OK button, and
// the statics, edit, check box and link the element holds, as a player sees
// them.
class CSkinDemoForm final : public gui::CZavezDialogImpl<scl::CWidgetForm>,
                            public scl::IButtonEvents,
                            public scl::ICheckBoxEvents,
                            public scl::IEditEvents,
                            public scl::IHyperLinkEvents
{
public:
    CSkinDemoForm(cdm::CClientDataModel* model, cc::CNotificationPump* pump, gui::CZavezDialogsHolder* holder,
                  const hol::base::CStringUtf8& skinPath);
    ~CSkinDemoForm() override;

    hol::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    hol::base::CStringUtf8 dialogName() const override { return "skin-demo"; }
    hol::base::CStringUtf8 windowTitle() const override;
    void LoadSkin() override;
    void EnableControls() override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxClicked(scl::ICheckBox* source) override { (void)source; }

    scl::IButton* okButton() const { return m_ok.get(); }
    scl::IStatic* captionStatic() const { return m_caption; }
    bool additionalSpaceAdded() const { return m_addExtraWidth && m_addExtraHeight; }

private:
    // "dlg.", the element path without "/", "." and the name.
    hol::base::CStringUtf8 textKey(const char* name) const;
    void loadSampleControls();

    hol::base::CStringUtf8 m_skinPath;
    std::unique_ptr<scl::IButton> m_ok;
    // The element's other controls, made for the names it holds.
    std::vector<std::unique_ptr<scl::IStatic>> m_statics;
    std::unique_ptr<scl::IEdit> m_edit;
    std::unique_ptr<scl::ICheckBox> m_check;
    std::unique_ptr<scl::IHyperLink> m_link;
};

} // namespace Zavez::demo
