#pragma once

// The Qt Quick date-time picker over one QtQuickDateTimePicker item: the
// value lives in the item's "date", shown as the button's label; the
// tumbler pop-up writes back what the player moved. The form reads the
// value through the getters: the picker raises no events.

#include "scl/ui/DateTimePicker.h"
#include "scl/ui/quick/QuickControl.h"

namespace Zavez::scl
{

class QtQuickDateTimePicker;

class CQuickDateTimePicker : public CDateTimePickerImpl<CQuickControl>
{
public:
    CQuickDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode);
    ~CQuickDateTimePicker() override;

    using CControlText::getText;
    using IDateTimePicker::create;

    void create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                int controlId) override;
    hol::base::CStringUtf8 getDateText() const override;
    hol::base::CStringUtf8 getDateIso() const override;
    hol::base::CStringUtf8 getTimeText() const override;
    hol::base::CStringUtf8 getTimeIso() const override;
    hol::base::CStringUtf8 getDateTimeText() const override;
    hol::base::CStringUtf8 getDateTime() const override;
    hol::base::CStringUtf8 getDateTimeUtc() const override;
    void setDate(const QDate& date) override;
    void setTime(const QTime& time) override;
    void setDateTime(const QDateTime& dateTime) override;
    // Both arguments are ignored: the lists follow the picker's own formats.
    void setDisplayFormat(bool calendarPopup, const hol::base::CStringUtf8& format) override;
    void getText(hol::base::CStringUtf8& text) const override;
    void setText(const hol::base::CStringUtf8& text) override;
    hol::base::CStringUtf8 styleSheetText() const override { return {}; }
    void updateStyle() override;

    QtQuickDateTimePicker* quickPicker() const;

private:
    QDateTime value() const;
    void showText(const QString& text);
    // The label for the value as the mode shows it.
    void showValue();
};

} // namespace Zavez::scl
