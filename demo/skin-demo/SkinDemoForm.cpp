#include "SkinDemoForm.h"

#include "gui/base/ResLoader.h"
#include "scl/ui/Window.h"

#include <string>
#include <utility>

namespace Zavez::demo
{

using hol::base::CStringUtf8;

namespace
{
// Buttons of the dialogs: a hot and a disabled row where the skin has them.
constexpr int kButtonStyle = 0x0B;
constexpr int kOkId = 1;
constexpr int kEditId = 2;
constexpr int kCheckId = 3;
constexpr int kLinkId = 4;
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
        resLoader().loadButton(this, kOkId, skinPath() + element, kButtonStyle, getString(textKey("btn-ok")),
                               m_ok);
    loadSampleControls();
}

void CSkinDemoForm::loadSampleControls()
{
    using scl::WindowingSubsystem;
    gui::CResLoader& loader = resLoader();
    auto has = [&](const char* name) { return loader.hasNode(skinPath() + name); };
    // A reload makes them again from the element as it is now.
    m_statics.clear();
    for (const auto& [name, key] : {std::pair{"/st_top", ""}, std::pair{"/st_frame", ""},
                                    std::pair{"/st_label", "label"}, std::pair{"/st_badge", ""}})
    {
        if (!has(name))
            continue;
        m_statics.emplace_back(scl::IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
        loader.loadStatic(this, -1, skinPath() + name, 0, *key != 0 ? getString(textKey(key)) : CStringUtf8(),
                          m_statics.back());
    }
    m_edit.reset(has("/ed_name") ? scl::IEdit::createInstance(WindowingSubsystem::wsWidgets, this, false)
                                 : nullptr);
    if (m_edit)
        loader.loadEdit(this, kEditId, skinPath() + "/ed_name", 0, getString(textKey("edit")), m_edit);
    m_check.reset(has("/chk_remember") ? scl::ICheckBox::createInstance(WindowingSubsystem::wsWidgets, this)
                                       : nullptr);
    if (m_check)
        loader.loadCheckBox(this, kCheckId, skinPath() + "/chk_remember", 0, getString(textKey("check")),
                            m_check);
    m_link.reset(has("/hl_forgot") ? scl::IHyperLink::createInstance(WindowingSubsystem::wsWidgets, this)
                                   : nullptr);
    if (m_link)
        loader.loadHyperLink(this, kLinkId, skinPath() + "/hl_forgot", 0, getString(textKey("link")), m_link);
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
