#pragma once

// The Qt Quick check box and radio button over one QtQuickCheckBox or
// QtQuickRadioButton item, chosen at the first creation by the radio style
// bits (0x0100, or 0x2000 which also starts a new radio group). The item
// keeps the check state, only ever unchecked or checked; the indicator shows
// the skin strip's unchecked or checked row. Clicks reach the sink; setters
// called by the program stay silent unless asked to notify.

#include "scl/ui/Button.h"
#include "scl/ui/quick/QuickControl.h"

namespace Zavez::scl
{

class QtQuickControl;

class CQuickCheckBox : public CCheckBoxImpl<CQuickControl>
{
public:
    explicit CQuickCheckBox(ICheckBoxEvents* eventProcessor);
    ~CQuickCheckBox() override;

    using CControlText::getText;
    using ICheckBox::create;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId, const CFont* altFont) override;
    bool isDown() const override;
    bool isChecked() const override;
    void setChecked(bool checked, bool notify) override;
    void click() override;

    bool isAltFontActive() const override;
    void getText(hol::base::CStringUtf8& text) const override;
    void pushText(const hol::base::CStringUtf8& text) override;
    void updateText() override;
    void updateStyle() override;
    hol::base::CStringUtf8 styleSheetText() const override { return {}; }
    hol::base::CStringUtf8 displayText(const hol::base::CStringUtf8& text) const override { return text; }

    bool isRadio() const { return m_isRadio; }
    // The indicator and the text label of the item (null without one).
    QQuickItem* indicatorItem() const;
    QQuickItem* labelItem() const;

    // A click the item reported: restyle, redraw the sibling radio buttons
    // and tell the sink.
    void itemClicked();

private:
    void writeChecked(bool checked);
    void setItemText(const hol::base::CStringUtf8& text);
    // Radio buttons of the same parent the group may just have unchecked.
    void refreshSiblingRadios();
};

} // namespace Zavez::scl
