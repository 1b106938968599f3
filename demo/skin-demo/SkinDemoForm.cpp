#include "SkinDemoForm.h"

#include "gui/base/ResLoader.h"
#include "scl/ui/Window.h"

#include <string>

namespace Zavez::demo
{

namespace
{
// Buttons of the dialogs: a hot and a disabled row where the skin has them.
constexpr int kButtonStyle = 0x0B;
constexpr int kOkId = 1;
} // namespace

CSkinDemoForm::CSkinDemoForm(cdm::CClientDataModel* model, cc::CNotificationPump* pump,
                             gui::CZavezDialogsHolder* holder, const hol::base::CStringUtf8& skinPath)
    : CZavezDialogImpl(model, pump, holder, false), m_skinPath(skinPath),
      m_ok(scl::IButton::createInstance(scl::WindowingSubsystem::wsWidgets, this, false, false))
{
}

CSkinDemoForm::~CSkinDemoForm()
{
    // The button's window goes with the form's, before the button itself.
    if (isWindow())
        destroyWindow();
}

hol::base::CStringUtf8 CSkinDemoForm::textKey(const char* name) const
{
    std::string key = "dlg.";
    for (const char c : std::string(m_skinPath.c_str()))
        if (c != '/')
            key += c;
    key += '.';
    key += name;
    return key.c_str();
}

hol::base::CStringUtf8 CSkinDemoForm::windowTitle() const
{
    return getString(textKey("caption"));
}

void CSkinDemoForm::LoadSkin()
{
    CZavezDialogImpl::LoadSkin();
    const char* element = resLoader().hasNode(skinPath() + "/btn-ok") ? "/btn-ok" : "/btn_ok";
    if (checkSkinNodeOf(element, scl::WIN(m_ok.get())))
        resLoader().loadButton(this, kOkId, skinPath() + element, kButtonStyle, getString(textKey("btn-ok")), m_ok);
}

void CSkinDemoForm::EnableControls()
{
    CZavezDialogImpl::EnableControls();
    if (isWindow())
        setText(windowTitle());
}

void CSkinDemoForm::buttonClicked(scl::IButton* button)
{
    if (button == m_ok.get())
        closeDialog(kOkId);
}

} // namespace Zavez::demo
