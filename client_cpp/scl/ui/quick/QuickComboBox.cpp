#include "scl/ui/quick/QuickComboBox.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickComboBox.h"

#include <QMetaObject>
#include <QQuickItem>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CQuickComboBox::CQuickComboBox(IComboBoxEvents* eventProcessor) : CComboBoxImpl<CQuickControl>(eventProcessor)
{
}

CQuickComboBox::~CQuickComboBox() = default;

QtQuickComboBox* CQuickComboBox::quickComboBox() const
{
    return static_cast<QtQuickComboBox*>(quickHost());
}

void CQuickComboBox::create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                            int controlId)
{
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* host = new QtQuickComboBox(this);
    setQuickHost(host);
    if (!parent || !parent->isWindow() || !host->createItem(parent->qObject()))
    {
        if (!saved.empty())
        {
            // The kind's own elements come first: editable flag, index, items.
            delete static_cast<bool*>(extractFrontSavedParam(saved));
            delete static_cast<int*>(extractFrontSavedParam(saved));
            delete static_cast<ComboBoxItems*>(extractFrontSavedParam(saved));
        }
        abandonCreation(saved);
        return;
    }
    postCreateControlAndRestoreParams(host->item(), controlId, saved);
    if (!isWindow())
        return;
    IComboBox::create(parent, position, font, style, controlId);
    updateStyle();
}

int CQuickComboBox::getCount() const
{
    return isWindow() ? qItem()->property("count").toInt() : 0;
}

int CQuickComboBox::getCurrentIndex() const
{
    return isWindow() ? qItem()->property("currentIndex").toInt() : -1;
}

void CQuickComboBox::setCurrentIndex(int index)
{
    // The QML activated signal comes from the player only, so this is silent.
    if (isWindow())
        qItem()->setProperty("currentIndex", index);
}

CStringUtf8 CQuickComboBox::getItemText(int index) const
{
    const QtQuickComboBox* host = quickComboBox();
    if (!host || !host->model().isValidIndex(index))
        return CStringUtf8();
    return fromQString(host->model().at(index).text);
}

void CQuickComboBox::setItemText(int index, const CStringUtf8& text)
{
    if (QtQuickComboBox* host = quickComboBox())
        host->model().setText(index, toQString(text));
}

int64_t CQuickComboBox::getItemData(int index) const
{
    const QtQuickComboBox* host = quickComboBox();
    if (!host || !host->model().isValidIndex(index))
        return 0;
    return host->model().at(index).value;
}

void CQuickComboBox::setItemData(int index, int64_t value)
{
    if (QtQuickComboBox* host = quickComboBox())
        host->model().setValue(index, value);
}

CImage CQuickComboBox::getItemImage(int index) const
{
    (void)index;
    return CImage();
}

void CQuickComboBox::setItemImage(int index, const CImage& image)
{
    (void)index;
    (void)image;
}

void CQuickComboBox::addItem(const CStringUtf8& text, int64_t value)
{
    if (QtQuickComboBox* host = quickComboBox())
        host->model().append(toQString(text), value);
}

void CQuickComboBox::removeItem(int index)
{
    if (QtQuickComboBox* host = quickComboBox())
        host->model().remove(index);
}

void CQuickComboBox::setMaxVisibleItems(int count)
{
    (void)count;
}

void CQuickComboBox::clear()
{
    if (QtQuickComboBox* host = quickComboBox())
        host->model().clear();
}

bool CQuickComboBox::isEditable() const
{
    return isWindow() && qItem()->property("editable").toBool();
}

void CQuickComboBox::setEditable(bool editable)
{
    if (isWindow())
        qItem()->setProperty("editable", editable);
}

void CQuickComboBox::setStyleSheet(const CStringUtf8& sheet)
{
    (void)sheet;
}

void CQuickComboBox::getText(CStringUtf8& text) const
{
    text = isWindow() ? fromQString(qItem()->property("currentText").toString()) : CStringUtf8();
}

void CQuickComboBox::setText(const CStringUtf8& text)
{
    if (!isWindow())
        return;
    QQuickItem* box = qItem();
    int found = -1;
    QMetaObject::invokeMethod(box, "find", Q_RETURN_ARG(int, found), Q_ARG(QString, toQString(text)),
                              Q_ARG(Qt::MatchFlags, Qt::MatchExactly));
    if (found >= 0)
        box->setProperty("currentIndex", found);
    else if (box->property("editable").toBool())
        box->setProperty("editText", toQString(text));
}

void CQuickComboBox::updateStyle()
{
    CQuickWindow::updateStyle();
    QtQuickComboBox* host = quickComboBox();
    if (!host || !isWindow())
        return;
    QQuickItem* box = qItem();
    box->setProperty("colorsRevision", box->property("colorsRevision").toInt() + 1);
    if (auto* content = qvariant_cast<QQuickItem*>(box->property("contentItem")))
    {
        const CTextOffsets& margins = textOffsets();
        content->setProperty("leftPadding", static_cast<double>(margins.left));
        content->setProperty("topPadding", static_cast<double>(margins.top));
        content->setProperty("rightPadding", static_cast<double>(margins.right));
        content->setProperty("bottomPadding", static_cast<double>(margins.bottom));
        content->setProperty("horizontalAlignment", qtHorizontalAlignment(m_hAlign));
        content->setProperty("verticalAlignment", qtVerticalAlignment(m_vAlign));
        content->setProperty("color", box->property("color"));
    }
    host->updateItem();
}

} // namespace Zavez::scl
