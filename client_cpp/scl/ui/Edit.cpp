#include "scl/ui/Edit.h"

#include "scl/base/QtText.h"
#include "scl/ui/quick/QuickEdit.h"
#include "scl/ui/quick/QuickTrackBar.h"
#include "scl/ui/widgets/WidgetEdit.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QKeySequence>
#include <QLocale>
#include <QRegExp>
#include <QRegExpValidator>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

// The locale of a mask's validator: the given name, "en" when empty.
QLocale maskLocale(const CStringUtf8& name, QLocale::NumberOptions options)
{
    QLocale locale(name.isEmpty() ? QStringLiteral("en") : toQString(name));
    locale.setNumberOptions(options);
    return locale;
}

QValidator* regExpValidator(const QString& pattern, const QLocale& locale)
{
    auto* validator = new QRegExpValidator(QRegExp(pattern));
    validator->setLocale(locale);
    return validator;
}

// One separator inside the currency mask's character class, escaped; an
// empty separator adds nothing (an escape alone would swallow the
// class's closing bracket).
QString classMember(const CStringUtf8& separator)
{
    if (separator.isEmpty())
        return QString();
    return QLatin1Char('\\') + toQString(separator);
}

} // namespace

bool imageControlSize(const IControl& control, const CImageMatrix& images, CSize& size)
{
    if (control.isDefaultDrawing())
    {
        size = control.position().size();
        return true;
    }
    size = CSize(images.cellWidth(), images.cellHeight());
    if (control.isResizedByForm())
    {
        const CResizer resizer = control.makeResizer();
        size = CSize(resizer.scaleWidth(size.width), resizer.scaleHeight(size.height));
    }
    return true;
}

// ---- IEdit

IEdit::IEdit(IEditEvents* eventProcessor, bool password)
    : m_password(password), m_eventProcessor(eventProcessor)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
}

IEdit::~IEdit()
{
    delete m_validator;
}

IEdit* IEdit::createInstance(WindowingSubsystem kind, IEditEvents* listener, bool password)
{
    return createControlInstance<IEdit, CWidgetEdit, CQuickEdit>(kind, listener, password);
}

void IEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                   const CImage& image, int style, int controlId)
{
    if (!image.isNull())
        m_images.loadImage(image, 1, 1);
    create(parent, position, text, font, style, controlId);
}

void IEdit::createTail(const CPosition& position, const CFont& font)
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    window.setFont(font);
    CTRL(*this).setPosition(position);
}

void IEdit::setBackgroundColor(uint32_t color)
{
    m_backgroundColor = color;
    IWindow& window = WIN(*this);
    if (window.isWindow())
        window.updateStyle();
}

void IEdit::installValidator(QValidator* validator, int32_t maskType)
{
    delete m_validator;
    m_validator = validator;
    m_maskType = validator != nullptr ? maskType : kMaskNone;
    applyValidator();
}

void IEdit::setDecimalMask(bool enable, const CStringUtf8& locale, int decimals)
{
    if (!enable)
        return installValidator(nullptr, kMaskNone);
    m_maskLocale = locale;
    m_decimals = decimals;
    auto* validator = new QDoubleValidator();
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setDecimals(decimals);
    validator->setLocale(maskLocale(locale, QLocale::RejectGroupSeparator));
    installValidator(validator, kMaskDecimal);
}

void IEdit::setIntegerMask(bool enable, const CStringUtf8& locale, int minimum, int maximum)
{
    if (!enable)
        return installValidator(nullptr, kMaskNone);
    m_maskLocale = locale;
    m_minimum = minimum;
    m_maximum = maximum;
    auto* validator = new QIntValidator();
    if (minimum != INT32_MIN)
        validator->setBottom(minimum);
    if (maximum != INT32_MAX)
        validator->setTop(maximum);
    validator->setLocale(maskLocale(locale, QLocale::RejectGroupSeparator));
    installValidator(validator, kMaskInteger);
}

void IEdit::setNumberMaskAsCurrency(bool enable, const CStringUtf8& locale,
                                    IEditCurrencyFormatter* currencyFormatter, int decimals)
{
    if (!enable)
        return installValidator(nullptr, kMaskNone);
    SCL_ASSERT(currencyFormatter != nullptr);
    m_maskLocale = locale;
    m_decimals = decimals;
    m_currencyFormatter = currencyFormatter;
    QString pattern = QStringLiteral("^[0-9") + classMember(currencyFormatter->groupSeparator());
    if (decimals >= 1)
        pattern += classMember(currencyFormatter->decimalSeparator());
    pattern += QStringLiteral("]*$");
    installValidator(regExpValidator(pattern, maskLocale(locale, QLocale::RejectGroupSeparator)),
                     kMaskCurrency);
}

void IEdit::setEmailMask(bool enable, const CStringUtf8& locale)
{
    if (!enable)
        return installValidator(nullptr, kMaskNone);
    m_maskLocale = locale;
    // Top-level domains run from 2 to 63 letters (.online, .museum).
    installValidator(
        regExpValidator(QStringLiteral("\\b[a-zA-Z0-9+._-]+@[a-zA-Z0-9._-]+\\.[a-zA-Z]{2,63}\\b"),
                        maskLocale(locale, QLocale::OmitGroupSeparator)),
        kMaskEmail);
}

void IEdit::setDigitGroupsMask(bool enable, const CStringUtf8& locale)
{
    if (!enable)
        return installValidator(nullptr, kMaskNone);
    m_maskLocale = locale;
    installValidator(regExpValidator(QStringLiteral("\\b[0-9]+-[0-9]+-[0-9]+\\b"),
                                     maskLocale(locale, QLocale::OmitGroupSeparator)),
                     kMaskDigitGroups);
}

void IEdit::setLatinMask(bool enable, const CStringUtf8& locale)
{
    (void)locale;
    if (!enable)
        return installValidator(nullptr, kMaskNone);
    m_maskLocale = "en";
    installValidator(regExpValidator(QStringLiteral("^[a-zA-Z0-9 ~!@#$%^&*()_+|`=\"';%:?*/,.-]*$"),
                                     maskLocale(m_maskLocale, QLocale::OmitGroupSeparator)),
                     kMaskLatin);
}

void IEdit::setHotKeyMode(bool enable, int flags)
{
    m_hotKeyMode = enable;
    m_hotKeyFlags = flags;
    if (!enable)
        return installValidator(nullptr, kMaskNone);
    m_maskLocale = "en";
    installValidator(
        regExpValidator(
            QStringLiteral(
                "Right|Left|Up|Down|Del|PgUp|PgDown|Ins|End|Home|[a-zA-Z\\+\\-\\*\\/';\\.,`\\\\=]"),
            maskLocale(m_maskLocale, QLocale::OmitGroupSeparator)),
        kMaskHotKey);
}

void IEdit::setInputMask(const CStringUtf8& mask)
{
    delete m_validator;
    m_validator = nullptr;
    m_maskType = mask.isEmpty() ? kMaskNone : kMaskInput;
    applyValidator();
}

CStringUtf8 IEdit::editDisplayText(const CStringUtf8& text) const
{
    if (m_maskType != kMaskDecimal || m_validator == nullptr || text.isEmpty())
        return text;
    // Only the last separator is the decimal one; a group separator before
    // it stays as typed.
    const QString source = toQString(text);
    const int at = std::max(source.lastIndexOf(QLatin1Char('.')), source.lastIndexOf(QLatin1Char(',')));
    if (at < 0)
        return text;
    QString shown = source;
    shown.replace(at, 1, m_validator->locale().decimalPoint());
    return fromQString(shown);
}

void IEdit::editSetText(const CStringUtf8& text)
{
    IWindow& window = WIN(*this);
    window.pushText(editDisplayText(text));
    window.refresh();
    CTRL(*this).updateGeometry();
}

bool IEdit::editGetControlSize(CSize& size) const
{
    return imageControlSize(CTRL(*this), m_images, size);
}

void IEdit::editSaveParams(SavedParamList& saved, bool hadWindow, int maxLength, int selectionStart,
                           int selectionLength)
{
    if (!hadWindow || saved.empty())
        return;
    IControl::pushFrontSavedParam(saved, maxLength);
    IControl::pushFrontSavedParam(saved, selectionStart);
    IControl::pushFrontSavedParam(saved, selectionLength);
}

void IEdit::editRestoreParams(int maxLength, int selectionStart, int selectionLength)
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    if (m_validator != nullptr)
        applyValidator();
    // The length first: a line edit given a maximum length sets its text
    // again, which drops the selection.
    if (maxLength != getMaxLength())
        setMaxLength(maxLength);
    if (selectionStart >= 0 &&
        (selectionStart != getSelectionStart() || selectionLength != getSelectionLength()))
        setSelection(selectionStart, selectionLength);
    const CTextOffsets offsets = window.textOffsets();
    window.setTextOffsets(offsets);
}

void IEdit::notifyTextChanged()
{
    if (m_eventProcessor != nullptr)
        m_eventProcessor->editTextChanged(this);
}

void IEdit::notifyFocusIn()
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    if (m_valueAsPlaceholder)
    {
        const CStringUtf8 text = window.getText();
        if (!text.isEmpty())
        {
            m_savedPlaceholder = getPlaceholderText();
            setPlaceholderText(text);
            window.pushText(CStringUtf8());
        }
    }
    if (m_eventProcessor != nullptr)
        m_eventProcessor->editFocusIn(this);
}

void IEdit::notifyFocusOut()
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    if (m_valueAsPlaceholder)
    {
        const CStringUtf8 text = window.getText();
        CStringUtf8 shown;
        if (!text.isEmpty() && m_maskType == kMaskCurrency && m_currencyFormatter != nullptr)
            shown = m_currencyFormatter->formattedText(text);
        else if (!text.isEmpty())
            shown = text;
        if (shown.isEmpty())
            shown = getPlaceholderText();
        if (shown != text)
            window.pushText(shown);
        setPlaceholderText(m_savedPlaceholder);
        m_savedPlaceholder.clear();
    }
    if (m_eventProcessor != nullptr)
        m_eventProcessor->editFocusOut(this);
}

// ---- ITrackBar

ITrackBar::ITrackBar(ITrackBarEvents* eventProcessor) : m_eventProcessor(eventProcessor)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
}

ITrackBar::~ITrackBar() = default;

ITrackBar* ITrackBar::createInstance(WindowingSubsystem kind, ITrackBarEvents* listener)
{
    return createControlInstance<ITrackBar, CWidgetTrackBar, CQuickTrackBar>(kind, listener);
}

int ITrackBar::trackImageRowCount(int style)
{
    (void)style;
    return 1;
}

int ITrackBar::thumbImageRowCount(int style)
{
    return (style & 0x8) != 0 ? 2 : 1;
}

int ITrackBar::progressImageRowCount(int style)
{
    (void)style;
    return 1;
}

void ITrackBar::create(IWindow* parent, const CPosition& position, const CImage& track, const CImage& thumb,
                       int style, int controlId)
{
    if (!track.isNull())
        m_images.loadImage(track, 1, 1);
    if (!thumb.isNull())
        m_thumbImages.loadImage(thumb, 1, static_cast<unsigned>(thumbImageRowCount(style)));
    create(parent, position, style, controlId);
}

void ITrackBar::createTail(const CPosition& position)
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    CTRL(*this).setPosition(position);
}

bool ITrackBar::trackBarGetControlSize(CSize& size) const
{
    const IControl& control = CTRL(*this);
    if (!(m_images.isEmpty() == control.isDefaultDrawing()))
        assertionFailed("m_images.isEmpty() == TControlImpl::isDefaultDrawing()", "getControlSize", __FILE__,
                        __LINE__);
    return imageControlSize(control, m_images, size);
}

QString hotKeyFieldText(int key, Qt::KeyboardModifiers modifiers, int flags, const QValidator* validator)
{
    if (key == Qt::Key_unknown)
        return QString();
    const QString empty = QStringLiteral("");
    if ((flags & kHotKeyAny) == 0)
    {
        if ((key >= Qt::Key_A && key <= Qt::Key_Z && (flags & kHotKeyLetters) == 0) ||
            (key >= Qt::Key_0 && key <= Qt::Key_9 && (flags & kHotKeyDigits) == 0) ||
            (key >= Qt::Key_Left && key <= Qt::Key_Down && (flags & kHotKeyArrows) == 0) ||
            ((key == Qt::Key_Minus || key == Qt::Key_Plus) && (flags & kHotKeyPlusMinus) == 0))
            return empty;
    }
    if (key == Qt::Key_Backspace)
        return empty;
    if (key == Qt::Key_Escape && (flags & kHotKeyAny) == 0)
        return empty;
    const bool modifierKey =
        key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt;
    if (modifierKey)
    {
        if ((flags & kHotKeyModifiers) == 0)
            return empty;
        // A modifier key is no key of a sequence: its own name is the
        // modifier's ("Ctrl"), not the text of a one-key sequence.
        const Qt::KeyboardModifier modifier = key == Qt::Key_Shift     ? Qt::ShiftModifier
                                              : key == Qt::Key_Control ? Qt::ControlModifier
                                              : key == Qt::Key_Meta    ? Qt::MetaModifier
                                                                       : Qt::AltModifier;
        QString name = QKeySequence(static_cast<int>(modifier)).toString(QKeySequence::NativeText);
        if (name.endsWith(QLatin1Char('+')))
            name.chop(1);
        return name;
    }
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::NoModifier && (flags & kHotKeyModifiers) == 0)
        return empty;
    QString name = QKeySequence(static_cast<int>(held) | key).toString(QKeySequence::NativeText);
    // A name the key-name mask refuses leaves the field empty.
    if (const QValidator* v = validator)
    {
        int at = 0;
        if (v->validate(name, at) != QValidator::Acceptable)
            return empty;
    }
    return name;
}

} // namespace Zavez::scl
