#include "scl/private/Quick/QtQuickComboBox.h"

#include "scl/base/Image.h"
#include "scl/base/PackedColor.h"
#include "scl/ui/ButtonImages.h"
#include "scl/ui/quick/QuickComboBox.h"

#include <QColor>
#include <QQmlEngine>
#include <QQuickItem>

namespace Zavez::scl
{

int QtQuickComboBoxModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant QtQuickComboBoxModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || !isValidIndex(index.row()))
        return QVariant();
    return m_items.at(index.row()).text;
}

void QtQuickComboBoxModel::append(const QString& text, int64_t value)
{
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(Item{text, value});
    endInsertRows();
}

void QtQuickComboBoxModel::remove(int index)
{
    if (!isValidIndex(index))
        return;
    beginRemoveRows(QModelIndex(), index, index);
    m_items.removeAt(index);
    endRemoveRows();
}

void QtQuickComboBoxModel::setText(int index, const QString& text)
{
    if (!isValidIndex(index))
        return;
    beginResetModel();
    m_items[index].text = text;
    endResetModel();
}

void QtQuickComboBoxModel::setValue(int index, int64_t value)
{
    if (!isValidIndex(index))
        return;
    beginResetModel();
    m_items[index].value = value;
    endResetModel();
}

void QtQuickComboBoxModel::clear()
{
    // An empty list is left alone: a reset would rebuild the popup for nothing.
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
}

QtQuickComboBox::QtQuickComboBox(IControl* owner) : QtQuickControl(owner)
{
    // The model is a member: the engine must never take it for its own.
    QQmlEngine::setObjectOwnership(&m_model, QQmlEngine::CppOwnership);
}

QtQuickComboBox::~QtQuickComboBox()
{
    // The item goes first, while the model its view reads still exists.
    delete item();
}

CQuickComboBox* QtQuickComboBox::comboBox() const
{
    return dynamic_cast<CQuickComboBox*>(control());
}

bool QtQuickComboBox::createItem(QObject* parent)
{
    if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
        return false;
    item()->setProperty("textRole", QStringLiteral("display"));
    return true;
}

QObject* QtQuickComboBox::dataModel()
{
    return &m_model;
}

QVariant QtQuickComboBox::colorValue(uint32_t color)
{
    if (color == 0)
        return QVariant();
    return packedToQColor(color);
}

QVariant QtQuickComboBox::popupListBgColor() const
{
    const CQuickComboBox* owner = comboBox();
    return colorValue(owner ? owner->m_popupBackgroundColor : 0);
}

QVariant QtQuickComboBox::popupListBorderColor() const
{
    const CQuickComboBox* owner = comboBox();
    return colorValue(owner ? owner->m_popupBorderColor : 0);
}

QVariant QtQuickComboBox::popupListTextColor() const
{
    const CQuickComboBox* owner = comboBox();
    return colorValue(owner ? owner->m_popupTextColor : 0);
}

QVariant QtQuickComboBox::popupListSelectionColor() const
{
    const CQuickComboBox* owner = comboBox();
    return colorValue(owner ? owner->m_popupSelectionColor : 0);
}

QVariant QtQuickComboBox::popupListSelectionTextColor() const
{
    const CQuickComboBox* owner = comboBox();
    return colorValue(owner ? owner->m_popupSelectionTextColor : 0);
}

QVariant QtQuickComboBox::popupListPressedColor() const
{
    const CQuickComboBox* owner = comboBox();
    return colorValue(owner ? owner->m_popupPressedColor : 0);
}

void QtQuickComboBox::onSelChanged(int index)
{
    CQuickComboBox* owner = comboBox();
    if (!owner || !item())
        return;
    if (owner->m_eventProcessor)
        owner->m_eventProcessor->comboBoxSelChanged(owner, index);
    updateItem();
}

void QtQuickComboBox::onAccepted(const QString& text)
{
    // A new text typed into an editable box joins the list, without a value.
    m_model.append(text, 0);
}

void QtQuickComboBox::onPopupWillShow()
{
    CQuickComboBox* owner = comboBox();
    if (!owner || !item())
        return;
    if (owner->m_eventProcessor)
        owner->m_eventProcessor->comboBoxPopupWillShow(owner);
    updateItem();
}

void QtQuickComboBox::onPopupDidShow()
{
    if (CQuickComboBox* owner = comboBox(); owner && item())
        owner->setPopupShown(true);
}

void QtQuickComboBox::onPopupDidHide()
{
    if (CQuickComboBox* owner = comboBox(); owner && item())
        owner->setPopupShown(false);
}

void QtQuickComboBox::onMouseEnter()
{
    if (item())
        updateItem();
}

void QtQuickComboBox::onMouseLeave()
{
    if (item())
        updateItem();
}

void QtQuickComboBox::updateItem()
{
    CQuickComboBox* owner = comboBox();
    QQuickItem* root = item();
    if (!owner || !root || owner->isDefaultDrawing() || owner->m_images.isEmpty())
        return;
    const int style = owner->style();
    const int state = owner->drawState();
    const bool hasHover = (style & 0x08) != 0;
    int row = 0;
    double opacity = 1.0;
    if ((state & kStateDisabled) != 0)
    {
        if ((style & kStyleHasDisabledImage) != 0)
            row = hasHover ? 3 : 2;
        else
            opacity = 144.0 / 255.0;
    }
    else if ((state & 0x8) != 0)
        row = 1;
    else if ((state & kStateHover) != 0 && hasHover)
        row = 2;
    // A strip with fewer rows than its style word promises shows its first.
    if (row >= owner->m_images.rows())
        row = 0;
    root->setOpacity(opacity);
    m_shownRow = row;
    setImageSource(backgroundItem(), owner->m_images.imageAt(0, row), hol::base::CStringUtf8::fromInt32(row));
}

} // namespace Zavez::scl
