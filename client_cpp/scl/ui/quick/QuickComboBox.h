#pragma once

// The Qt Quick combo box over one QtQuickComboBox item: texts with 64-bit
// values in the host's model, the skin's state rows (the pressed row while
// the popup is open) and the popup in the skin's colours. Only the player's
// picks reach the sink; the program's setters raise nothing.

#include "scl/ui/ComboBox.h"
#include "scl/ui/quick/QuickControl.h"

namespace Zavez::scl
{

class QtQuickComboBox;

class CQuickComboBox : public CComboBoxImpl<CQuickControl>
{
public:
    explicit CQuickComboBox(IComboBoxEvents* eventProcessor);
    ~CQuickComboBox() override;

    using CControlText::getText;
    using IComboBox::create;

    void create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                int controlId) override;
    int getCount() const override;
    int getCurrentIndex() const override;
    void setCurrentIndex(int index) override;
    hol::base::CStringUtf8 getItemText(int index) const override;
    void setItemText(int index, const hol::base::CStringUtf8& text) override;
    int64_t getItemData(int index) const override;
    void setItemData(int index, int64_t value) override;
    CImage getItemImage(int index) const override;
    void setItemImage(int index, const CImage& image) override;
    void addItem(const hol::base::CStringUtf8& text, int64_t value) override;
    void removeItem(int index) override;
    void setMaxVisibleItems(int count) override;
    void clear() override;
    bool isEditable() const override;
    void setEditable(bool editable) override;
    void setStyleSheet(const hol::base::CStringUtf8& sheet) override;
    void getText(hol::base::CStringUtf8& text) const override;
    void setText(const hol::base::CStringUtf8& text) override;
    hol::base::CStringUtf8 styleSheetText() const override { return {}; }
    void updateStyle() override;

    QtQuickComboBox* quickComboBox() const;
};

} // namespace Zavez::scl
