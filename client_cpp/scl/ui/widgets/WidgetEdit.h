#pragma once

// The Qt Widgets edit (over QtCustomLineEdit) and track bar (over
// QtCustomSlider). Setters the program calls block the Qt object's signals,
// so the listeners hear only the player; the edit's clear is the exception.

#include "scl/ui/Edit.h"
#include "scl/ui/widgets/WidgetControl.h"

namespace Zavez::scl
{

class CWidgetEdit : public CEditImpl<CWidgetControl>
{
public:
    CWidgetEdit(IEditEvents* eventProcessor, bool password);

    using CControlText::getText;
    using CControlText::setTextOffsets;
    using IEdit::create;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId) override;
    void setPassword(bool password) override;
    hol::base::CStringUtf8 getPlaceholderText() const override;
    void setPlaceholderText(const hol::base::CStringUtf8& text) override;
    bool isReadOnly() const override;
    void setReadOnly(bool readOnly) override;
    void setInputMask(const hol::base::CStringUtf8& mask) override;
    int getMaxLength() const override;
    void setMaxLength(int length) override;
    void appendText(const hol::base::CStringUtf8& text) override;
    void clear() override;
    int getSelectionStart() const override;
    int getSelectionLength() const override;
    void setSelection(int start, int length) override;
    void selectAll() override;
    void deselect() override;
    void applyValidator() override;

    void getText(hol::base::CStringUtf8& text) const override;
    void pushText(const hol::base::CStringUtf8& text) override;
    void setTextOffsets(const CTextOffsets& offsets) override;
    hol::base::CStringUtf8 makeStyleSheet() const override;

private:
    bool insideComboBox() const;
};

class CWidgetTrackBar : public CTrackBarImpl<CWidgetControl>
{
public:
    explicit CWidgetTrackBar(ITrackBarEvents* eventProcessor);

    using ITrackBar::create;

    void create(IWindow* parent, const CPosition& position, int style, int controlId) override;
    int getMinimum() const override;
    void setMinimum(int value) override;
    int getMaximum() const override;
    void setMaximum(int value) override;
    int getSingleStep() const override;
    void setSingleStep(int value) override;
    int getPageStep() const override;
    void setPageStep(int value) override;
    int getValue() const override;
    void setValue(int value) override;
    bool isSliderDown() const override;
    void setSliderDown(bool down) override;

    hol::base::CStringUtf8 makeStyleSheet() const override;
};

} // namespace Zavez::scl
