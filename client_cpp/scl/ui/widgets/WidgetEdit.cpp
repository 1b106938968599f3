#include "scl/ui/widgets/WidgetEdit.h"

#include "scl/base/QtText.h"
#include "scl/ui/ComboBox.h"
#include "scl/ui/Translation.h"
#include "scl/ui/widgets/QtCustomLineEdit.h"
#include "scl/ui/widgets/QtCustomSlider.h"
#include "scl/ui/widgets/WidgetHelpers.h"
#include "utils/ColorText.h"

#include <QSignalBlocker>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

QLineEdit* lineEdit(QWidget* widget)
{
    return static_cast<QLineEdit*>(widget);
}

QSlider* slider(QWidget* widget)
{
    return static_cast<QSlider*>(widget);
}

} // namespace

// ---- CWidgetEdit

CWidgetEdit::CWidgetEdit(IEditEvents* eventProcessor, bool password)
    : CEditImpl<CWidgetControl>(eventProcessor, password)
{
}

void CWidgetEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                         const CFont& font, int style, int controlId)
{
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = saveOrApplyParam(style);
    auto* edit = new QtCustomLineEdit(this, toQString(translate(text)), parentWidgetOf(parent));
    postCreateControlAndRestoreParams(edit, controlId, saved);
    if (!isWindow())
        return;
    edit->setAlignment(static_cast<Qt::Alignment>(qtAlignment(position.hAnchor, position.vAnchor)));
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (m_password)
        edit->setEchoMode(QLineEdit::Password);
    edit->setFrame(false);
    createTail(position, font);
}

void CWidgetEdit::setPassword(bool password)
{
    IEdit::setPassword(password);
    lineEdit(widget())->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

CStringUtf8 CWidgetEdit::getPlaceholderText() const
{
    return fromQString(lineEdit(widget())->placeholderText());
}

void CWidgetEdit::setPlaceholderText(const CStringUtf8& text)
{
    {
        const QSignalBlocker blocker(widget());
        lineEdit(widget())->setPlaceholderText(toQString(text));
    }
    refresh();
}

bool CWidgetEdit::isReadOnly() const
{
    return lineEdit(widget())->isReadOnly();
}

void CWidgetEdit::setReadOnly(bool readOnly)
{
    const QSignalBlocker blocker(widget());
    lineEdit(widget())->setReadOnly(readOnly);
}

void CWidgetEdit::setInputMask(const CStringUtf8& mask)
{
    IEdit::setInputMask(mask);
    lineEdit(widget())->setInputMask(toQString(mask));
}

int CWidgetEdit::getMaxLength() const
{
    return lineEdit(widget())->maxLength();
}

void CWidgetEdit::setMaxLength(int length)
{
    lineEdit(widget())->setMaxLength(length);
}

void CWidgetEdit::appendText(const CStringUtf8& text)
{
    QLineEdit* edit = lineEdit(widget());
    const QSignalBlocker blocker(edit);
    edit->setText(edit->text() + toQString(text));
}

void CWidgetEdit::clear()
{
    lineEdit(widget())->clear();
}

int CWidgetEdit::getSelectionStart() const
{
    return lineEdit(widget())->selectionStart();
}

int CWidgetEdit::getSelectionLength() const
{
    return lineEdit(widget())->selectedText().length();
}

void CWidgetEdit::setSelection(int start, int length)
{
    lineEdit(widget())->setSelection(start, length);
}

void CWidgetEdit::selectAll()
{
    const QSignalBlocker blocker(widget());
    lineEdit(widget())->selectAll();
}

void CWidgetEdit::deselect()
{
    const QSignalBlocker blocker(widget());
    lineEdit(widget())->deselect();
}

void CWidgetEdit::applyValidator()
{
    if (!isWindow())
        return;
    QLineEdit* edit = lineEdit(widget());
    edit->setValidator(validator());
    const auto anchored = static_cast<Qt::Alignment>(qtAlignment(m_position.hAnchor, m_position.vAnchor));
    switch (m_maskType)
    {
    case kMaskCurrency:
        // Amounts read from the right in a centred field.
        if (m_position.hAnchor == 1)
            edit->setAlignment(static_cast<Qt::Alignment>(qtAlignment(2, m_position.vAnchor)));
        edit->setInputMethodHints(Qt::ImhNone);
        break;
    case kMaskInteger:
        edit->setInputMethodHints(Qt::ImhPreferNumbers);
        break;
    case kMaskDecimal:
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        break;
    default:
        if (edit->alignment() != anchored)
            edit->setAlignment(anchored);
        edit->setInputMethodHints(Qt::ImhNone);
        break;
    }
}

void CWidgetEdit::getText(CStringUtf8& text) const
{
    text = isWindow() ? fromQString(lineEdit(widget())->text()) : CStringUtf8();
}

void CWidgetEdit::pushText(const CStringUtf8& text)
{
    QLineEdit* edit = lineEdit(widget());
    const QSignalBlocker blocker(edit);
    edit->setText(toQString(text));
}

void CWidgetEdit::setTextOffsets(const CTextOffsets& offsets)
{
    CWidgetControl::setTextOffsets(offsets);
    if (isWindow())
        lineEdit(widget())->setTextMargins(offsets.left, offsets.top, offsets.right, offsets.bottom);
}

bool CWidgetEdit::insideComboBox() const
{
    // The combo box draws the field's background.
    return dynamic_cast<const IComboBox*>(parentWindow(false)) != nullptr;
}

CStringUtf8 CWidgetEdit::makeStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::makeStyleSheet();
    if ((m_backgroundColor >> 24) != 0)
        sheet += CStringUtf8("background-color: %1; }").arg(utils::cssColor(m_backgroundColor, true));
    else if (!m_images.isEmpty() || insideComboBox())
        sheet.append("background-color: transparent; }");
    else
        sheet.append(" }");
    // Disabled text: the normal colour, faded.
    const uint32_t faded = (font().color() & 0x00ffffffu) | 0x90000000u;
    sheet += CStringUtf8(" #%1:disabled { color: %2; }")
                 .arg(fromQString(qObject()->objectName()), utils::cssColor(faded, true));
    return sheet;
}

// ---- CWidgetTrackBar

CWidgetTrackBar::CWidgetTrackBar(ITrackBarEvents* eventProcessor)
    : CTrackBarImpl<CWidgetControl>(eventProcessor)
{
}

void CWidgetTrackBar::create(IWindow* parent, const CPosition& position, int style, int controlId)
{
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = saveOrApplyParam(style);
    auto* bar = new QtCustomSlider(this, parentWidgetOf(parent));
    postCreateControlAndRestoreParams(bar, controlId, saved);
    if (!isWindow())
        return;
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    createTail(position);
}

int CWidgetTrackBar::getMinimum() const
{
    return slider(widget())->minimum();
}

void CWidgetTrackBar::setMinimum(int value)
{
    const QSignalBlocker blocker(widget());
    slider(widget())->setMinimum(value);
}

int CWidgetTrackBar::getMaximum() const
{
    return slider(widget())->maximum();
}

void CWidgetTrackBar::setMaximum(int value)
{
    const QSignalBlocker blocker(widget());
    slider(widget())->setMaximum(value);
}

int CWidgetTrackBar::getSingleStep() const
{
    return slider(widget())->singleStep();
}

void CWidgetTrackBar::setSingleStep(int value)
{
    const QSignalBlocker blocker(widget());
    slider(widget())->setSingleStep(value);
}

int CWidgetTrackBar::getPageStep() const
{
    return slider(widget())->pageStep();
}

void CWidgetTrackBar::setPageStep(int value)
{
    const QSignalBlocker blocker(widget());
    slider(widget())->setPageStep(value);
}

int CWidgetTrackBar::getValue() const
{
    return slider(widget())->value();
}

void CWidgetTrackBar::setValue(int value)
{
    const QSignalBlocker blocker(widget());
    slider(widget())->setValue(value);
}

bool CWidgetTrackBar::isSliderDown() const
{
    return slider(widget())->isSliderDown();
}

void CWidgetTrackBar::setSliderDown(bool down)
{
    const QSignalBlocker blocker(widget());
    slider(widget())->setSliderDown(down);
}

CStringUtf8 CWidgetTrackBar::makeStyleSheet() const
{
    if (m_thumbImages.isEmpty())
        return CStringUtf8();
    const CTextOffsets& m = textOffsets();
    if (m_vertical)
        return CStringUtf8(
                   "QSlider::groove:vertical { border: 1px solid #808080; } QSlider::handle:vertical { "
                   "border: 1px solid #808080; height: %1px; margin-left: %2px; margin-top: %3px; "
                   "margin-right: %4px; margin-bottom: %5px; }")
            .arg(m_thumbImages.cellHeight(), m.left, m.top, m.right, m.bottom);
    return CStringUtf8(
               "QSlider::groove:horizontal { border: 1px solid #808080; } QSlider::handle:horizontal {  "
               "border: 1px solid #808080;  width: %1px;  margin-left: %2px;  margin-top: %3px;  "
               "margin-right: %4px;  margin-bottom: %5px; }")
        .arg(m_thumbImages.cellWidth(), m.left, m.top, m.right, m.bottom);
}

} // namespace Zavez::scl
