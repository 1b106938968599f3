#pragma once

// The date-time picker (IDateTimePicker): an editor for a date, a time or
// both that talks to the rest of the client in the client's UTC date-time
// text while the editor itself shows local time. CDateTimePickerImpl joins
// it to one control back-end.

#include "scl/ui/Static.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>

class QDate;
class QDateTime;
class QTime;

namespace Zavez::scl
{

class IDateTimePicker;

class IDateTimePickerEvents
{
public:
    virtual void dateTimeChanged(IDateTimePicker* source) { (void)source; }
    virtual void dateChanged(IDateTimePicker* source) { (void)source; }
    virtual void timeChanged(IDateTimePicker* source) { (void)source; }

protected:
    ~IDateTimePickerEvents() = default;
};

class IDateTimePicker : public CControlBitmap
{
public:
    // mode: 0 time only, 1 date only, 2 date and time.
    IDateTimePicker(IDateTimePickerEvents* eventProcessor, int mode);
    virtual ~IDateTimePicker();
    IDateTimePicker(const IDateTimePicker&) = delete;
    IDateTimePicker& operator=(const IDateTimePicker&) = delete;

    virtual void create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                        int controlId);
    // Local values of the editor.
    virtual hol::base::CStringUtf8 getDateText() const = 0;
    virtual hol::base::CStringUtf8 getDateIso() const = 0;
    virtual hol::base::CStringUtf8 getTimeText() const = 0;
    virtual hol::base::CStringUtf8 getTimeIso() const = 0;
    virtual hol::base::CStringUtf8 getDateTimeText() const = 0;
    virtual hol::base::CStringUtf8 getDateTime() const = 0;
    // The value as the client's UTC date-time text.
    virtual hol::base::CStringUtf8 getDateTimeUtc() const = 0;
    virtual void setDate(const QDate& date) = 0;
    virtual void setTime(const QTime& time) = 0;
    virtual void setDateTime(const QDateTime& dateTime) = 0;
    virtual void setDisplayFormat(bool calendarPopup, const hol::base::CStringUtf8& format) = 0;

    void setMode(int mode);
    int mode() const { return m_mode; }
    void applyDisplayFormat();
    // UTC texts in; false (and nothing changed) for a text that is no date.
    bool setDateTimeText(const hol::base::CStringUtf8& utcText);
    bool setDateText(const hol::base::CStringUtf8& utcText);
    bool setTimeText(const hol::base::CStringUtf8& utcText);
    // One component of the local value; false for an impossible value.
    bool setYear(int year);
    bool setMonth(int month);
    bool setDay(int day);
    bool setHour(int hour);
    bool setMinute(int minute);
    bool setSecond(int second);
    bool setYear(const hol::base::CStringUtf8& text);
    bool setMonth(const hol::base::CStringUtf8& text);
    bool setDay(const hol::base::CStringUtf8& text);
    bool setHour(const hol::base::CStringUtf8& text);
    bool setMinute(const hol::base::CStringUtf8& text);
    bool setSecond(const hol::base::CStringUtf8& text);
    // The day limited to the given month; in mode 2 the current month stays.
    bool setDay(int day, int month, int year);
    void setDateFormat(const hol::base::CStringUtf8& pattern);
    void setTimeFormat(const hol::base::CStringUtf8& pattern);

    const hol::base::CStringUtf8& dateFormat() const { return m_dateFormat; }
    const hol::base::CStringUtf8& timeFormat() const { return m_timeFormat; }
    const hol::base::CStringUtf8& dateTimeFormat() const { return m_dateTimeFormat; }

    static IDateTimePicker* createInstance(WindowingSubsystem kind, IDateTimePickerEvents* eventProcessor,
                                           int mode);

    int32_t m_mode = 2;
    IDateTimePickerEvents* m_eventProcessor = nullptr;
    hol::base::CStringUtf8 m_dateFormat;
    hol::base::CStringUtf8 m_timeFormat;
    hol::base::CStringUtf8 m_dateTimeFormat;

protected:
    void pickerSaveParams(SavedParamList& saved, const hol::base::CStringUtf8& utcText);
    void pickerRestoreParams(const hol::base::CStringUtf8& utcText);
    bool pickerGetControlSize(CSize& size) const;

private:
    enum class Component
    {
        year,
        month,
        day,
        hour,
        minute,
        second
    };
    bool setComponent(Component component, int value);
    bool setComponentText(Component component, const hol::base::CStringUtf8& text);
};

template <typename TControlImpl> class CDateTimePickerImpl : public IDateTimePicker, public TControlImpl
{
public:
    CDateTimePickerImpl(IDateTimePickerEvents* eventProcessor, int mode)
        : IDateTimePicker(eventProcessor, mode), TControlImpl()
    {
    }

    using IDateTimePicker::create;

    SavedParamList saveOrApplyParam(int style) override
    {
        const hol::base::CStringUtf8 text =
            TControlImpl::isWindow() ? getDateTimeUtc() : hol::base::CStringUtf8();
        SavedParamList saved = TControlImpl::saveOrApplyParam(style);
        pickerSaveParams(saved, text);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        hol::base::CStringUtf8 text = currentUtcText();
        if (!saved.empty())
            text = IControl::takeFrontSavedParam<hol::base::CStringUtf8>(saved);
        TControlImpl::postCreateControlAndRestoreParams(object, controlId, saved);
        pickerRestoreParams(text);
    }
    bool getControlSize(CSize& size) const override { return pickerGetControlSize(size); }

private:
    static hol::base::CStringUtf8 currentUtcText();
};

// The current UTC time as the client's date-time text.
hol::base::CStringUtf8 pickerUtcNow();

template <typename TControlImpl> hol::base::CStringUtf8 CDateTimePickerImpl<TControlImpl>::currentUtcText()
{
    return pickerUtcNow();
}

} // namespace Zavez::scl
