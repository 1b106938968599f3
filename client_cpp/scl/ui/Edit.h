#pragma once

// The single-line text field (IEdit) and the slider (ITrackBar), the two
// input controls forms use for amounts, short texts and hot keys. Each
// reports only what the player does to a listener given at construction:
// program-made changes stay silent, except the edit's clear. CEditImpl and
// CTrackBarImpl join them to one control back-end.

#include "scl/ui/Static.h"

#include "hol/base/StringUtf8.h"

#include <QString>
#include <qnamespace.h>

#include <cstdint>

class QValidator;

namespace Zavez::scl
{

class IEdit;
class ITrackBar;

class IEditEvents
{
public:
    virtual void editTextChanged(IEdit* source) { (void)source; }
    virtual void editFocusIn(IEdit* source) { (void)source; }
    virtual void editFocusOut(IEdit* source) { (void)source; }

protected:
    ~IEditEvents() = default;
};

// What the currency mask needs to know of an amount's currency; the lobby
// utilities implement it.
class IEditCurrencyFormatter
{
public:
    virtual hol::base::CStringUtf8 groupSeparator() const = 0;
    virtual hol::base::CStringUtf8 decimalSeparator() const = 0;
    // Group separators removed, the decimal separator made a decimal point.
    virtual hol::base::CStringUtf8 normalizedText(const hol::base::CStringUtf8& text) const = 0;
    // The amount for display; the text itself when it is no number.
    virtual hol::base::CStringUtf8 formattedText(const hol::base::CStringUtf8& text) const = 0;

protected:
    ~IEditCurrencyFormatter() = default;
};

// Hot-key classes a capture field accepts.
inline constexpr int kHotKeyAny = 0x01;
inline constexpr int kHotKeyLetters = 0x02;
inline constexpr int kHotKeyDigits = 0x04;
inline constexpr int kHotKeyArrows = 0x08;
inline constexpr int kHotKeyPlusMinus = 0x10;
inline constexpr int kHotKeyModifiers = 0x20;

enum EditMask : int32_t
{
    kMaskNone = 0,
    kMaskDecimal = 1,
    kMaskInteger = 2,
    kMaskCurrency = 3,
    kMaskEmail = 4,
    kMaskDigitGroups = 5,
    kMaskLatin = 6,
    kMaskHotKey = 7,
    kMaskInput = 8,
};

class IEdit : public CControlBitmap
{
public:
    IEdit(IEditEvents* eventProcessor, bool password);
    virtual ~IEdit();
    IEdit(const IEdit&) = delete;
    IEdit& operator=(const IEdit&) = delete;

    virtual void setPassword(bool password) { m_password = password; }
    virtual void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                        const CFont& font, int style, int controlId) = 0;
    virtual hol::base::CStringUtf8 getPlaceholderText() const = 0;
    virtual void setPlaceholderText(const hol::base::CStringUtf8& text) = 0;
    virtual bool isReadOnly() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    // Drops the validator (mask 8 for a mask, 0 for none); back-ends then
    // give the mask to their object.
    virtual void setInputMask(const hol::base::CStringUtf8& mask);
    virtual int getMaxLength() const = 0;
    virtual void setMaxLength(int length) = 0;
    virtual void appendText(const hol::base::CStringUtf8& text) = 0;
    virtual void clear() = 0;
    virtual int getSelectionStart() const = 0;
    virtual int getSelectionLength() const = 0;
    virtual void setSelection(int start, int length) = 0;
    virtual void selectAll() = 0;
    virtual void deselect() = 0;
    virtual void applyValidator() = 0;

    // Loads a non-null image as the background, then creates.
    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, const CImage& image, int style, int controlId);
    void setBackgroundColor(uint32_t color);

    void setDecimalMask(bool enable, const hol::base::CStringUtf8& locale, int decimals);
    void setIntegerMask(bool enable, const hol::base::CStringUtf8& locale, int minimum, int maximum);
    void setNumberMaskAsCurrency(bool enable, const hol::base::CStringUtf8& locale,
                                 IEditCurrencyFormatter* currencyFormatter, int decimals);
    void setEmailMask(bool enable, const hol::base::CStringUtf8& locale);
    void setDigitGroupsMask(bool enable, const hol::base::CStringUtf8& locale);
    void setLatinMask(bool enable, const hol::base::CStringUtf8& locale);
    void setHotKeyMode(bool enable, int flags);

    void notifyTextChanged();
    void notifyFocusIn();
    void notifyFocusOut();

    const QValidator* validator() const { return m_validator; }
    static IEdit* createInstance(WindowingSubsystem kind, IEditEvents* listener, bool password);

    bool m_password = false;
    bool m_hotKeyMode = false;
    int32_t m_hotKeyFlags = 1;
    // Set by a form before the player edits: while focused, the field is
    // empty and shows its value as the placeholder.
    bool m_valueAsPlaceholder = false;
    uint32_t m_backgroundColor = 0;
    IEditEvents* m_eventProcessor = nullptr;
    int32_t m_maskType = kMaskNone;
    hol::base::CStringUtf8 m_maskLocale;
    int32_t m_decimals = 0;
    int32_t m_minimum = INT32_MIN;
    int32_t m_maximum = INT32_MAX;
    IEditCurrencyFormatter* m_currencyFormatter = nullptr;
    hol::base::CStringUtf8 m_savedPlaceholder;

protected:
    void createTail(const CPosition& position, const CFont& font);
    // The text as the field shows it: the decimal mask writes the last "."
    // or "," as its locale's decimal point.
    hol::base::CStringUtf8 editDisplayText(const hol::base::CStringUtf8& text) const;
    void editSetText(const hol::base::CStringUtf8& text);
    bool editGetControlSize(CSize& size) const;
    void editSaveParams(SavedParamList& saved, bool hadWindow, int maxLength, int selectionStart,
                        int selectionLength);
    void editRestoreParams(int maxLength, int selectionStart, int selectionLength);

private:
    // Replaces the validator (null switches the mask off) and applies it.
    void installValidator(QValidator* validator, int32_t maskType);

    QValidator* m_validator = nullptr;
};

template <typename TControlImpl> class CEditImpl : public IEdit, public TControlImpl
{
public:
    CEditImpl(IEditEvents* eventProcessor, bool password) : IEdit(eventProcessor, password), TControlImpl() {}

    using CControlText::getText;
    using IEdit::create;

    void setText(const hol::base::CStringUtf8& text) override { editSetText(text); }

    SavedParamList saveOrApplyParam(int style) override
    {
        const bool hadWindow = TControlImpl::isWindow();
        const int maxLength = hadWindow ? getMaxLength() : -1;
        const int start = hadWindow ? getSelectionStart() : -1;
        const int length = hadWindow ? getSelectionLength() : -1;
        SavedParamList saved = TControlImpl::saveOrApplyParam(style);
        editSaveParams(saved, hadWindow, maxLength, start, length);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        int length = 0;
        int start = -1;
        int maxLength = 32767;
        if (!saved.empty())
        {
            length = IControl::takeFrontSavedParam<int>(saved);
            start = IControl::takeFrontSavedParam<int>(saved);
            maxLength = IControl::takeFrontSavedParam<int>(saved);
        }
        TControlImpl::postCreateControlAndRestoreParams(object, controlId, saved);
        editRestoreParams(maxLength, start, length);
    }
    bool getControlSize(CSize& size) const override { return editGetControlSize(size); }
};

class ITrackBarEvents
{
public:
    virtual void trackBarValueChanged(ITrackBar* source, int value) = 0;
    virtual void trackBarReleased(ITrackBar* source) = 0;

protected:
    ~ITrackBarEvents() = default;
};

class ITrackBar : public CControlBitmap
{
public:
    explicit ITrackBar(ITrackBarEvents* eventProcessor);
    virtual ~ITrackBar();
    ITrackBar(const ITrackBar&) = delete;
    ITrackBar& operator=(const ITrackBar&) = delete;

    virtual void create(IWindow* parent, const CPosition& position, int style, int controlId) = 0;
    virtual int getMinimum() const = 0;
    virtual void setMinimum(int value) = 0;
    virtual int getMaximum() const = 0;
    virtual void setMaximum(int value) = 0;
    virtual int getSingleStep() const = 0;
    virtual void setSingleStep(int value) = 0;
    virtual int getPageStep() const = 0;
    virtual void setPageStep(int value) = 0;
    virtual int getValue() const = 0;
    virtual void setValue(int value) = 0;
    virtual bool isSliderDown() const = 0;
    virtual void setSliderDown(bool down) = 0;

    // Loads the non-null track and thumb images, then creates.
    void create(IWindow* parent, const CPosition& position, const CImage& track, const CImage& thumb,
                int style, int controlId);

    static int trackImageRowCount(int style);
    static int thumbImageRowCount(int style);
    static int progressImageRowCount(int style);
    static ITrackBar* createInstance(WindowingSubsystem kind, ITrackBarEvents* listener);

    CImageMatrix m_thumbImages;
    CImageMatrix m_progressImages;
    bool m_vertical = false;
    ITrackBarEvents* m_eventProcessor = nullptr;

protected:
    void createTail(const CPosition& position);
    bool trackBarGetControlSize(CSize& size) const;
};

// The values a track bar carries over to its next Qt object.
struct CTrackBarValues
{
    bool hadObject = false;
    int minimum = 1;
    int maximum = 100;
    int singleStep = 1;
    int pageStep = 10;
    int value = 1;
};

template <typename TControlImpl> class CTrackBarImpl : public ITrackBar, public TControlImpl
{
public:
    explicit CTrackBarImpl(ITrackBarEvents* eventProcessor) : ITrackBar(eventProcessor), TControlImpl() {}

    using ITrackBar::create;

    int drawState() const override
    {
        int state = TControlImpl::drawState();
        if (isSliderDown())
            state |= 0x8;
        return state;
    }
    SavedParamList saveOrApplyParam(int style) override
    {
        CTrackBarValues values;
        if (TControlImpl::isWindow())
            values = {true, getMinimum(), getMaximum(), getSingleStep(), getPageStep(), getValue()};
        SavedParamList saved = TControlImpl::saveOrApplyParam(style);
        if (!saved.empty())
            IControl::pushFrontSavedParam(saved, values);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        CTrackBarValues values;
        if (!saved.empty())
            values = IControl::takeFrontSavedParam<CTrackBarValues>(saved);
        TControlImpl::postCreateControlAndRestoreParams(object, controlId, saved);
        if (!values.hadObject)
            return;
        if (values.minimum != getMinimum())
            setMinimum(values.minimum);
        if (values.maximum != getMaximum())
            setMaximum(values.maximum);
        if (values.value != getValue())
            setValue(values.value);
        if (values.pageStep != getPageStep())
            setPageStep(values.pageStep);
        if (values.singleStep != getSingleStep())
            setSingleStep(values.singleStep);
    }
    bool getControlSize(CSize& size) const override { return trackBarGetControlSize(size); }
};

// The text a hot-key field shows after a key press with the given allowed-key
// flags: the key's name, empty where the key clears the field, null for a
// key that leaves the field as it is. A name the field's validator refuses
// clears it.
QString hotKeyFieldText(int key, Qt::KeyboardModifiers modifiers, int flags, const QValidator* validator);

// The natural size of a control drawn from its image grid: the grid's cell,
// scaled by the form's rules while the form resizes the control; the skin
// position's size while the toolkit draws it.
bool imageControlSize(const IControl& control, const CImageMatrix& images, CSize& size);

} // namespace Zavez::scl
