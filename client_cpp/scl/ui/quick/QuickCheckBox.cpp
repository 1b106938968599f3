#include "scl/ui/quick/QuickCheckBox.h"

#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickCheckBox.h"
#include "scl/ui/ButtonImages.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QSignalBlocker>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

constexpr int kUnchecked = 0; // Qt.Unchecked
constexpr int kChecked = 2;   // Qt.Checked

} // namespace

CQuickCheckBox::CQuickCheckBox(ICheckBoxEvents* eventProcessor) : CCheckBoxImpl<CQuickControl>(eventProcessor) {}

CQuickCheckBox::~CQuickCheckBox() = default;

void CQuickCheckBox::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                            const CFont& font, int style, int controlId, const CFont* altFont)
{
    m_defaultDrawing = m_images.isEmpty();
    // A box created again keeps the kind of its first creation.
    if (isRadioStyle())
        m_isRadio = true;
    else
        m_isRadio = !isWindow() && (style & (0x100 | 0x2000)) != 0;
    SavedParamList saved = saveOrApplyParam(style);
    QtQuickControl* host = nullptr;
    if (m_isRadio)
        host = new QtQuickRadioButton(this, (style & 0x2000) != 0);
    else
        host = new QtQuickCheckBox(this);
    setQuickHost(host);
    if (!parent || !parent->isWindow() || !host->createItem(parent->qObject()))
    {
        // The check state the kind put in front of the saved state.
        if (!saved.empty())
            delete static_cast<bool*>(extractFrontSavedParam(saved));
        abandonCreation(saved);
        return;
    }
    postCreateControlAndRestoreParams(host->item(), controlId, saved);
    if (!isWindow())
        return;
    createTail(position, text, font, altFont);
    updateStyle();
}

QQuickItem* CQuickCheckBox::indicatorItem() const
{
    return isWindow() ? qvariant_cast<QQuickItem*>(qItem()->property("indicator")) : nullptr;
}

QQuickItem* CQuickCheckBox::labelItem() const
{
    return isWindow() ? qvariant_cast<QQuickItem*>(qItem()->property("contentItem")) : nullptr;
}

bool CQuickCheckBox::isDown() const
{
    return isWindow() && qItem()->property("pressed").toBool();
}

bool CQuickCheckBox::isChecked() const
{
    if (!isWindow())
        return false;
    if (m_isRadio)
        return qItem()->property("checked").toBool();
    return qItem()->property("checkState").toInt() == kChecked;
}

void CQuickCheckBox::writeChecked(bool checked)
{
    if (m_isRadio)
        qItem()->setProperty("checked", checked);
    else
        qItem()->setProperty("checkState", checked ? kChecked : kUnchecked);
}

void CQuickCheckBox::setChecked(bool checked, bool notify)
{
    if (!isWindow() || isChecked() == checked)
        return;
    if (notify && isEnabled())
    {
        click();
        return;
    }
    writeChecked(checked);
    if (m_isRadio)
        refreshSiblingRadios();
    updateStyle();
}

void CQuickCheckBox::click()
{
    if (!isWindow() || !isEnabled())
        return;
    QQuickItem* item = qItem();
    if (m_isRadio)
    {
        // A ButtonGroup learns which button is checked from its checked
        // signal: blocked, the group would keep the old one and leave two
        // buttons checked after the next change.
        writeChecked(!isChecked());
    }
    else
    {
        const QSignalBlocker blocker(item);
        writeChecked(!isChecked());
    }
    QMetaObject::invokeMethod(item, "clicked", Qt::DirectConnection);
}

void CQuickCheckBox::itemClicked()
{
    updateStyle();
    if (m_isRadio)
        refreshSiblingRadios();
    notifyClicked();
}

void CQuickCheckBox::refreshSiblingRadios()
{
    IWindow* parent = parentWindow(true);
    if (!parent || !parent->isWindow())
        return;
    for (IWindow* child : parent->childWindows())
    {
        auto* radio = dynamic_cast<CQuickCheckBox*>(child);
        if (radio && radio != this && radio->m_isRadio && radio->isWindow())
            radio->updateStyle();
    }
}

bool CQuickCheckBox::isAltFontActive() const
{
    // Fonts may be set before the item exists.
    return isWindow() && !isDefaultDrawing() && (drawState() & kStatePressed) != 0;
}

void CQuickCheckBox::getText(CStringUtf8& text) const
{
    text = isWindow() ? fromQString(qItem()->property("text").toString()) : CStringUtf8();
}

void CQuickCheckBox::setItemText(const CStringUtf8& text)
{
    if (!isWindow())
        return;
    qItem()->setProperty("text", toQString(text));
    QtQuickControl::setItemText(labelItem(), text);
}

void CQuickCheckBox::pushText(const CStringUtf8& text)
{
    setItemText(text);
}

void CQuickCheckBox::updateText()
{
    setItemText(getText());
}

void CQuickCheckBox::updateStyle()
{
    CQuickWindow::updateStyle();
    if (!isWindow())
        return;
    QQuickItem* item = qItem();
    const CPoint offset = textOffsetTopLeft();
    item->setProperty("leftPadding", offset.x);
    // No top offset: the Control's own padding applies.
    item->setProperty("topPadding", offset.y != 0 ? QVariant(offset.y) : QVariant());
    if (QQuickItem* label = labelItem())
    {
        label->setProperty("horizontalAlignment", Qt::AlignLeft);
        label->setProperty("verticalAlignment", Qt::AlignVCenter);
        label->setProperty("color", item->property("color"));
    }
    if (QtQuickControl* host = quickHost())
        host->updateItem();
}

} // namespace Zavez::scl
