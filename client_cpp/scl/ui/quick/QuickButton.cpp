#include "scl/ui/quick/QuickButton.h"

#include "scl/base/Font.h"
#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickButton.h"
#include "scl/ui/ButtonImages.h"
#include "scl/ui/Form.h"

#include <QColor>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

// The standard dialog buttons: cancel, OK, yes and no.
bool isDialogResultId(int id)
{
    return id == 0 || id == 1 || id == 5 || id == 6;
}

// Ends a dialog with a result as a Widgets dialog's buttons do: OK only
// once the form took its data back; the close itself asks canClose.
void endDialog(const QPointer<QObject>& object, int result)
{
    if (!object)
        return;
    auto* form = dynamic_cast<IForm*>(IWindow::windowFromQObject(object));
    if (!form || !form->isCreatedDialog())
        return;
    if (result == 1 && !form->updateData(true))
        return;
    form->endModal(result);
}

} // namespace

CQuickButton::CQuickButton(IButtonEvents* eventProcessor, bool notifyOnPress, bool fitImagesToText)
    : CButtonImpl<CQuickControl>(eventProcessor, notifyOnPress, fitImagesToText)
{
}

CQuickButton::~CQuickButton() = default;

QtQuickButton* CQuickButton::quickButton() const
{
    return static_cast<QtQuickButton*>(quickHost());
}

void CQuickButton::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                          const CFont& font, int style, int controlId, const CFont* altFont,
                          const CFont* hoverFont)
{
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = IControl::saveOrApplyParam(style);
    auto* host = new QtQuickButton(this);
    setQuickHost(host);
    if (!parent || !parent->isWindow() || !host->createItem(parent->qObject()))
    {
        abandonCreation(saved);
        return;
    }
    postCreateControlAndRestoreParams(host->item(), controlId, saved);
    if (!isWindow())
        return;
    createTail(position, text, font, altFont, hoverFont);
    if (!text.isEmpty())
        setButtonText(text);
    updateStyle();
}

bool CQuickButton::isDown() const
{
    return isWindow() && qItem()->property("pressed").toBool();
}

void CQuickButton::setDown(bool down)
{
    if (!isWindow())
        return;
    qItem()->setProperty("down", down);
    updateStyle();
}

bool CQuickButton::isCheckable() const
{
    return isWindow() && qItem()->property("checkable").toBool();
}

void CQuickButton::setCheckable(bool checkable)
{
    if (isWindow())
        qItem()->setProperty("checkable", checkable);
}

bool CQuickButton::isChecked() const
{
    return isWindow() && qItem()->property("checked").toBool();
}

void CQuickButton::setChecked(bool checked)
{
    if (!isWindow())
        return;
    qItem()->setProperty("checked", checked);
    updateStyle();
}

bool CQuickButton::autoRepeat() const
{
    return isWindow() && qItem()->property("autoRepeat").toBool();
}

void CQuickButton::setAutoRepeat(bool repeat)
{
    if (isWindow())
        qItem()->setProperty("autoRepeat", repeat);
}

void CQuickButton::click()
{
    if (isWindow() && isEnabled())
        QMetaObject::invokeMethod(qItem(), "clicked", Qt::DirectConnection);
}

bool CQuickButton::isAltFontActive() const
{
    const QtQuickButton* host = quickButton();
    return host && isWindow() && host->stateRow() > 0 && !isHoverFontActive();
}

bool CQuickButton::isHoverFontActive() const
{
    const QtQuickButton* host = quickButton();
    return host && isWindow() && (style() & kStyleHoverRow) != 0 && host->stateRow() == 2;
}

void CQuickButton::getText(CStringUtf8& text) const
{
    text = isWindow() ? fromQString(qItem()->property("text").toString()) : CStringUtf8();
}

void CQuickButton::setButtonText(const CStringUtf8& text)
{
    if (!isWindow())
        return;
    qItem()->setProperty("text", toQString(text));
    if (QtQuickButton* host = quickButton())
        QtQuickControl::setItemText(host->contentLabel(), text, &activeFont());
}

void CQuickButton::pushText(const CStringUtf8& text)
{
    setButtonText(text);
}

void CQuickButton::updateText()
{
    setButtonText(getText());
}

void CQuickButton::updateStyle()
{
    CQuickWindow::updateStyle();
    if (!isWindow())
        return;
    QQuickItem* item = qItem();
    const CTextOffsets& margins = textOffsets();
    if (margins.left != 0 || margins.top != 0 || margins.right != 0 || margins.bottom != 0)
        QtQuickControl::setItemPaddings(item, margins.left, margins.top, margins.right, margins.bottom);
    else
    {
        const int side = getClientRect().width > 10 ? 5 : 0;
        QtQuickControl::setItemPaddings(item, side, 0, side, 0);
    }
    item->setProperty("capitalize", capitalize());
    QtQuickButton* host = quickButton();
    if (QQuickItem* label = host ? host->contentLabel() : nullptr)
    {
        label->setProperty("horizontalAlignment", qtHorizontalAlignment(m_textHAlign));
        label->setProperty("verticalAlignment", qtVerticalAlignment(m_textVAlign));
        label->setProperty("color", item->property("color"));
    }
    if (host)
        host->updateItem();
}

void CQuickButton::deliverClick()
{
    IWindow* parent = parentWindow(true);
    auto* form = dynamic_cast<IForm*>(parent);
    const int id = dlgCtrlId();
    if (form && parent->isWindow() && form->isCreatedDialog() && isDialogResultId(id))
    {
        // On the next turn, through a guard: the dialog may be gone by then.
        const QPointer<QObject> object = parent->qObject();
        QTimer::singleShot(0, object, [object, id]() { endDialog(object, id); });
        return;
    }
    notifyClicked();
}

} // namespace Zavez::scl
