#pragma once

// The skinned message box of the client: a modal Widgets dialog (also when a
// Quick form asks for it) with a caption, a text laid out on the skin's text
// lines, an icon by the kind of message, OK or Yes and No buttons and an
// optional check box. Its modal result is 1 for OK, 5 for Yes and 6 for No.
// Whoever runs it deletes it. GUI thread only.

#include "gui/ui/ZavezDialogBases.h"
#include "scl/ui/Button.h"
#include "scl/ui/MessageBoxFormData.h"

#include <memory>
#include <vector>

namespace Zavez::gui
{

class CMessageBoxDialog : public CWidgetZavezDialog,
                          public scl::CMessageBoxFormData,
                          public scl::IButtonEvents,
                          public scl::ICheckBoxEvents
{
public:
    enum class Button
    {
        ok,
        yes,
        no,
    };

    // The most lines a skin gives the text.
    static constexpr int kMaxLines = 100;

    CMessageBoxDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump, int kind,
                      const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption, bool yesNo,
                      const hol::base::CStringUtf8& checkBoxText, bool checked,
                      const hol::base::CStringUtf8& firstButtonText,
                      const hol::base::CStringUtf8& secondButtonText);
    CMessageBoxDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump);
    ~CMessageBoxDialog() override;

    virtual void loadButton(Button button);

    hol::base::CStringUtf8 skinPath() const override;
    hol::base::CStringUtf8 dialogName() const override { return skinPath(); }
    // Any failure closes the box with 0 before it shows.
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxClicked(scl::ICheckBox* checkBox) override;

    const std::vector<std::unique_ptr<scl::IStatic>>& lines() const { return m_lines; }
    scl::IStatic* textStatic() const { return m_textStatic.get(); }
    scl::IStatic* iconStatic() const { return m_iconStatic.get(); }
    scl::ICheckBox* checkBox() const { return m_checkBox.get(); }
    scl::IButton* button(Button which) const;

private:
    void fitTextToLines();

    std::vector<std::unique_ptr<scl::IStatic>> m_lines;
    std::unique_ptr<scl::IStatic> m_topStatic;
    std::unique_ptr<scl::IStatic> m_bottomStatic;
    std::unique_ptr<scl::IStatic> m_textStatic;
    std::unique_ptr<scl::ICheckBox> m_checkBox;
    std::unique_ptr<scl::IButton> m_ok;
    std::unique_ptr<scl::IButton> m_yes;
    std::unique_ptr<scl::IButton> m_no;
    std::unique_ptr<scl::IStatic> m_iconStatic;
};

} // namespace Zavez::gui
