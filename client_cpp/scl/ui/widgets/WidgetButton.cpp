#include "scl/ui/widgets/WidgetButton.h"

#include "scl/base/QtText.h"
#include "scl/ui/widgets/QtCustomCheckBox.h"
#include "scl/ui/widgets/QtImageButton.h"
#include "scl/ui/widgets/WidgetHelpers.h"

#include <QSignalBlocker>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CWidgetButton::CWidgetButton(IButtonEvents* eventProcessor, bool notifyOnPress, bool fitImagesToText)
    : CButtonImpl<CWidgetControl>(eventProcessor, notifyOnPress, fitImagesToText)
{
}

void CWidgetButton::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                           const CFont& font, int style, int controlId, const CFont* altFont,
                           const CFont* hoverFont)
{
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = IControl::saveOrApplyParam(style);
    auto* button = new QtImageButton(this, toQString(displayText(text)), controlId, parentWidgetOf(parent));
    postCreateControlAndRestoreParams(button, controlId, saved);
    if (!isWindow())
        return;
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    createTail(position, text, font, altFont, hoverFont);
}

bool CWidgetButton::isDown() const
{
    return static_cast<QAbstractButton*>(widget())->isDown();
}

void CWidgetButton::setDown(bool down)
{
    static_cast<QAbstractButton*>(widget())->setDown(down);
}

bool CWidgetButton::isCheckable() const
{
    return static_cast<QAbstractButton*>(widget())->isCheckable();
}

void CWidgetButton::setCheckable(bool checkable)
{
    static_cast<QAbstractButton*>(widget())->setCheckable(checkable);
}

bool CWidgetButton::isChecked() const
{
    return static_cast<QAbstractButton*>(widget())->isChecked();
}

void CWidgetButton::setChecked(bool checked)
{
    static_cast<QAbstractButton*>(widget())->setChecked(checked);
}

bool CWidgetButton::autoRepeat() const
{
    return static_cast<QAbstractButton*>(widget())->autoRepeat();
}

void CWidgetButton::setAutoRepeat(bool repeat)
{
    static_cast<QAbstractButton*>(widget())->setAutoRepeat(repeat);
}

void CWidgetButton::click()
{
    if (isEnabled())
        static_cast<QAbstractButton*>(widget())->click();
}

void CWidgetButton::getText(CStringUtf8& text) const
{
    text = isWindow() ? fromQString(static_cast<QAbstractButton*>(widget())->text()) : CStringUtf8();
}

void CWidgetButton::pushText(const CStringUtf8& text)
{
    static_cast<QAbstractButton*>(widget())->setText(toQString(text));
}

namespace
{

// A control the toolkit draws keeps its own background: a transparent one
// would take a button's bevel and a check box's indicator away.
CStringUtf8 buttonStyleSheet(const CWidgetControl& control, const CStringUtf8& base)
{
    if (control.isDefaultDrawing())
        return base;
    return base + CStringUtf8("background-color: transparent; }");
}

} // namespace

CStringUtf8 CWidgetButton::makeStyleSheet() const
{
    return buttonStyleSheet(*this, CWidgetControl::makeStyleSheet());
}

CWidgetCheckBox::CWidgetCheckBox(ICheckBoxEvents* eventProcessor)
    : CCheckBoxImpl<CWidgetControl>(eventProcessor)
{
}

void CWidgetCheckBox::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                             const CFont& font, int style, int controlId, const CFont* altFont)
{
    m_defaultDrawing = m_images.isEmpty();
    // A check box created again keeps the kind of its first creation.
    if (isRadioStyle())
        m_isRadio = true;
    else
        m_isRadio = !isWindow() && (style & (0x100 | 0x2000)) != 0;
    SavedParamList saved = saveOrApplyParam(style);
    QWidget* parentWidget = parentWidgetOf(parent);
    QAbstractButton* button = nullptr;
    if (m_isRadio)
        button = new QtCustomRadioButton(this, parentWidget, (style & 0x2000) != 0);
    else
        button = new QtCustomCheckBox(this, parentWidget);
    postCreateControlAndRestoreParams(button, controlId, saved);
    if (!isWindow())
        return;
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    createTail(position, text, font, altFont);
}

bool CWidgetCheckBox::isDown() const
{
    return static_cast<QAbstractButton*>(widget())->isDown();
}

bool CWidgetCheckBox::isChecked() const
{
    if (auto* box = qobject_cast<QCheckBox*>(widget()))
        return box->checkState() == Qt::Checked;
    return static_cast<QAbstractButton*>(widget())->isChecked();
}

void CWidgetCheckBox::setChecked(bool checked, bool notify)
{
    if (isChecked() == checked)
        return;
    if (notify && isEnabled())
        click();
    else
    {
        QWidget* w = widget();
        const QSignalBlocker blocker(w);
        if (auto* box = qobject_cast<QCheckBox*>(w))
            box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        else
            static_cast<QAbstractButton*>(w)->setChecked(checked);
    }
    refresh();
}

void CWidgetCheckBox::click()
{
    if (isEnabled())
        static_cast<QAbstractButton*>(widget())->click();
}

void CWidgetCheckBox::getText(CStringUtf8& text) const
{
    text = isWindow() ? fromQString(static_cast<QAbstractButton*>(widget())->text()) : CStringUtf8();
}

void CWidgetCheckBox::pushText(const CStringUtf8& text)
{
    static_cast<QAbstractButton*>(widget())->setText(toQString(text));
}

CStringUtf8 CWidgetCheckBox::makeStyleSheet() const
{
    return buttonStyleSheet(*this, CWidgetControl::makeStyleSheet());
}

} // namespace Zavez::scl
