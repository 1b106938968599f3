#include "gui/ui/MessageBoxDialog.h"

#include "gui/base/ResLoader.h"
#include "scl/ui/Control.h"
#include "scl/ui/Static.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"

#include <QPushButton>

#include <exception>

namespace Zavez::gui
{

namespace
{

using hol::base::CStringUtf8;

hol::base::logging::CLogger s_log("GUI.MessageBox");

constexpr int kButtonStyle = 0x0B;

} // namespace

scl::IForm* createMessageBoxDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump, int kind,
                                   const CStringUtf8& text, const CStringUtf8& caption, bool yesNo,
                                   const CStringUtf8& checkBoxText, bool checked,
                                   const CStringUtf8& firstButtonText, const CStringUtf8& secondButtonText)
{
    return new CMessageBoxDialog(model, pump, kind, text, caption, yesNo, checkBoxText, checked,
                                 firstButtonText, secondButtonText);
}

CMessageBoxDialog::CMessageBoxDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump, int kind,
                                     const CStringUtf8& text, const CStringUtf8& caption, bool yesNo,
                                     const CStringUtf8& checkBoxText, bool checked,
                                     const CStringUtf8& firstButtonText, const CStringUtf8& secondButtonText)
    : CWidgetZavezDialog(model, pump, nullptr, true),
      CMessageBoxFormData(kind, text, caption, yesNo, checkBoxText, checked, firstButtonText, secondButtonText)
{
    const auto kind0 = scl::WindowingSubsystem::wsWidgets;
    m_topStatic.reset(scl::IStatic::createInstance(kind0, nullptr));
    m_bottomStatic.reset(scl::IStatic::createInstance(kind0, nullptr));
    m_textStatic.reset(scl::IStatic::createInstance(kind0, nullptr));
    m_checkBox.reset(scl::ICheckBox::createInstance(kind0, this));
    m_ok.reset(scl::IButton::createInstance(kind0, this, false, false));
    m_yes.reset(scl::IButton::createInstance(kind0, this, false, false));
    m_no.reset(scl::IButton::createInstance(kind0, this, false, false));
    m_iconStatic.reset(scl::IStatic::createInstance(kind0, nullptr));
}

CMessageBoxDialog::CMessageBoxDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump)
    : CMessageBoxDialog(model, pump, 1, CStringUtf8(), CStringUtf8(), false, CStringUtf8(), false,
                        CStringUtf8(), CStringUtf8())
{
}

CMessageBoxDialog::~CMessageBoxDialog()
{
    // The controls go with their windows before the form's window.
    m_expandingControls.clear();
    m_expandingReference = nullptr;
    m_iconStatic.reset();
    m_no.reset();
    m_yes.reset();
    m_ok.reset();
    m_checkBox.reset();
    m_textStatic.reset();
    m_bottomStatic.reset();
    m_topStatic.reset();
    m_lines.clear();
}

CStringUtf8 CMessageBoxDialog::skinPath() const
{
    return cc::isPhoneIdiom() ? "/message_box_xphone" : "/message_box";
}

scl::IButton* CMessageBoxDialog::button(Button which) const
{
    switch (which)
    {
    case Button::ok:
        return m_ok.get();
    case Button::yes:
        return m_yes.get();
    case Button::no:
        return m_no.get();
    }
    return nullptr;
}

void CMessageBoxDialog::loadButton(Button which)
{
    const char* element = nullptr;
    const char* key = nullptr;
    bool unused = false;
    CStringUtf8 text;
    switch (which)
    {
    case Button::ok:
        element = "/btn_ok";
        key = "common-string.button.ok";
        unused = m_yesNo;
        text = m_firstButtonText;
        break;
    case Button::yes:
        element = "/btn_yes";
        key = "common-string.button.yes";
        unused = !m_yesNo;
        text = m_firstButtonText;
        break;
    case Button::no:
        element = "/btn_no";
        key = "common-string.button.no";
        unused = !m_yesNo;
        text = m_secondButtonText;
        break;
    }
    if (element == nullptr)
        return;
    if (text.isEmpty())
        text = getString(key);
    resLoader().loadButtonControl(this, -1, skinPath() + element, kButtonStyle | (unused ? scl::kStyleHidden : 0),
                                  text, button(which), CStringUtf8(), true);
}

void CMessageBoxDialog::LoadSkin()
{
    CWidgetZavezDialog::LoadSkin();
    setText(getString(CMessageBoxFormData::m_caption));
    CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();

    m_icons.clear();
    if (loader.hasNode(path + "/icons"))
        loader.loadImageMatrixNode(loader.getNode(path + "/icons"), m_icons);

    // The lines are loaded afresh on every skin load.
    m_lines.clear();
    for (int n = 1; n <= kMaxLines; ++n)
    {
        std::unique_ptr<scl::IStatic> line(scl::IStatic::createInstance(scl::WindowingSubsystem::wsWidgets, nullptr));
        try
        {
            loader.loadStaticControl(this, -1, path + "/st_line" + CStringUtf8::fromInt32(n), 0, CStringUtf8(),
                                     line.get());
        }
        catch (const hol::base::xml::EXmlException&)
        {
            break;
        }
        m_lines.push_back(std::move(line));
    }

    loader.loadStaticControl(this, -1, path + "/st_top", 0, CStringUtf8(), m_topStatic.get());
    loader.loadStaticControl(this, -1, path + "/st_bottom", 0, CStringUtf8(), m_bottomStatic.get());
    loader.loadStaticControl(this, -1, path + "/st_text", 0, CMessageBoxFormData::m_text, m_textStatic.get());
    if (IZavezDialog::m_caption != nullptr && scl::WIN(IZavezDialog::m_caption)->isWindow())
        scl::WIN(IZavezDialog::m_caption)->stackUnder(scl::WIN(m_textStatic.get()));
    loader.loadCheckBoxControl(this, -1, path + "/chk_checkbox", 0, m_checkBoxText, m_checkBox.get());
    m_checkBox->setChecked(m_checked, false);

    loadButton(Button::ok);
    loadButton(Button::yes);
    loadButton(Button::no);
    scl::IButton* defaultButton = m_yesNo ? m_yes.get() : m_ok.get();
    if (auto* push = qobject_cast<QPushButton*>(scl::WIN(defaultButton)->qObject()))
        push->setDefault(true);

    loader.loadStaticControl(this, -1, path + "/st_icon", 0, CStringUtf8(), m_iconStatic.get());
    // A skin without the icon grid, or without a row for the kind, shows
    // the box without an icon.
    if (m_kind >= 0 && m_kind < m_icons.rows() && m_icons.cols() > 0)
        m_iconStatic->m_images.loadImage(m_icons.imageAt(0, m_kind), 1, 1);
    else
        m_iconStatic->m_images.clear();
    m_iconStatic->updateImage();
}

void CMessageBoxDialog::InitDialog()
{
    try
    {
        CWidgetZavezDialog::InitDialog();
        scl::IButton* focus = m_yesNo ? m_yes.get() : m_ok.get();
        if (scl::WIN(focus)->isWindow())
            scl::WIN(focus)->setFocus();
        fitTextToLines();
    }
    catch (const std::exception& e)
    {
        HOL_LOG_ERROR(s_log, CStringUtf8("The message box cannot be set up: ") + e.what());
        closeForm(0);
    }
}

// Only as many lines as the text needs stay; the rest, and an unused check
// box, collapse and the box gets shorter by their height.
void CMessageBoxDialog::fitTextToLines()
{
    if (m_lines.empty())
        return;
    const int lineHeight = scl::CTRL(m_lines.front().get())->position().height;
    if (lineHeight <= 0)
        return;
    const scl::CPosition& textPosition = scl::CTRL(m_textStatic.get())->position();
    const int wrapWidth = textPosition.widthGiven ? textPosition.width : 0;
    const scl::IWindow* textWindow = scl::WIN(m_textStatic.get());
    const scl::CSize extent = textWindow->textExtent(CMessageBoxFormData::m_text, wrapWidth, &textWindow->font());
    const int needed = (extent.height + lineHeight - 1) / lineHeight;
    for (size_t i = static_cast<size_t>(needed < 0 ? 0 : needed); i < m_lines.size(); ++i)
        AddExpandingControl(scl::WIN(m_lines[i].get()));
    if (m_checkBoxText.isEmpty())
        AddExpandingControl(scl::WIN(m_checkBox.get()));
    setExpandingReference(m_checkBoxText.isEmpty() ? scl::WIN(m_bottomStatic.get()) : scl::WIN(m_checkBox.get()));
    ResizeExpandingControls(false);
    // A check box below the reference (as in the base skin) is outside the
    // collapsed band; without a text it must not show either way.
    if (m_checkBoxText.isEmpty() && scl::WIN(m_checkBox.get())->isWindow())
        scl::WIN(m_checkBox.get())->setWindowVisible(false);
}

void CMessageBoxDialog::buttonClicked(scl::IButton* source)
{
    if (source == nullptr)
        return;
    if (source == m_ok.get() || source == m_yes.get())
        closeForm(1 + 4 * (m_yesNo ? 1 : 0));
    else if (source == m_no.get())
        closeForm(6);
}

void CMessageBoxDialog::checkBoxClicked(scl::ICheckBox* source)
{
    if (source != nullptr && source == m_checkBox.get())
        m_checked = source->isChecked();
}

} // namespace Zavez::gui
