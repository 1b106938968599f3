#pragma once

// The Qt Widgets button (over QtImageButton) and check box (over
// QtCustomCheckBox, or QtCustomRadioButton for a radio button).

#include "scl/ui/Button.h"
#include "scl/ui/widgets/WidgetControl.h"

namespace Zavez::scl
{

class CWidgetButton : public CButtonImpl<CWidgetControl>
{
public:
    CWidgetButton(IButtonEvents* eventProcessor, bool notifyOnPress, bool fitImagesToText);

    using CControlText::getText;
    using IButton::create;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId, const CFont* altFont,
                const CFont* hoverFont) override;
    bool isDown() const override;
    void setDown(bool down) override;
    bool isCheckable() const override;
    void setCheckable(bool checkable) override;
    bool isChecked() const override;
    void setChecked(bool checked) override;
    bool autoRepeat() const override;
    void setAutoRepeat(bool repeat) override;
    void click() override;

    void getText(hol::base::CStringUtf8& text) const override;
    void pushText(const hol::base::CStringUtf8& text) override;
    hol::base::CStringUtf8 makeStyleSheet() const override;
};

class CWidgetCheckBox : public CCheckBoxImpl<CWidgetControl>
{
public:
    explicit CWidgetCheckBox(ICheckBoxEvents* eventProcessor);

    using CControlText::getText;
    using ICheckBox::create;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId, const CFont* altFont) override;
    bool isDown() const override;
    // A partly checked box reads as unchecked.
    bool isChecked() const override;
    void setChecked(bool checked, bool notify) override;
    void click() override;

    void getText(hol::base::CStringUtf8& text) const override;
    void pushText(const hol::base::CStringUtf8& text) override;
    hol::base::CStringUtf8 makeStyleSheet() const override;
};

} // namespace Zavez::scl
