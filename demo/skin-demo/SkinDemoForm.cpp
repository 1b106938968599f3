#include "SkinDemoForm.h"

#include "gui/base/ResLoader.h"
#include "scl/ui/Window.h"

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

hol::base::CStringUtf8 CSkinDemoForm::windowTitle() const
{
    return getString("demo.caption");
}

void CSkinDemoForm::LoadSkin()
{
    CZavezDialogImpl::LoadSkin();
    if (checkSkinNodeOf("/btn-ok", scl::WIN(m_ok.get())))
        resLoader().loadButton(this, kOkId, skinPath() + "/btn-ok", kButtonStyle, getString("demo.btn-ok"), m_ok);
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
