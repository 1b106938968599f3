#pragma once

// The Qt Quick push button over one QtQuickButton item. Its look is a row
// of the skin's state strip chosen from its state; a click reaches the sink,
// except that the standard buttons of a dialog (ids 0, 1, 5 and 6) end the
// dialog's modal run the way a Widgets dialog's buttons do.

#include "scl/ui/Button.h"
#include "scl/ui/quick/QuickControl.h"

namespace Zavez::scl
{

class QtQuickButton;

class CQuickButton : public CButtonImpl<CQuickControl>
{
public:
    CQuickButton(IButtonEvents* eventProcessor, bool notifyOnPress, bool fitImagesToText);
    ~CQuickButton() override;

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

    bool isAltFontActive() const override;
    bool isHoverFontActive() const override;
    void getText(hol::base::CStringUtf8& text) const override;
    void pushText(const hol::base::CStringUtf8& text) override;
    void updateText() override;
    void updateStyle() override;
    hol::base::CStringUtf8 styleSheetText() const override { return {}; }
    hol::base::CStringUtf8 displayText(const hol::base::CStringUtf8& text) const override { return text; }

    QtQuickButton* quickButton() const;
    // Hands a click to the dialog (standard ids) or to the sink.
    void deliverClick();

private:
    void setButtonText(const hol::base::CStringUtf8& text);
};

} // namespace Zavez::scl
