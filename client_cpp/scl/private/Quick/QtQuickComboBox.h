#pragma once

// The QML host of the Quick combo box: one QtQuickComboBox item
// ("QtQuickComboBox.qml") whose list lives in a model held here. The items'
// 64-bit values stay on this side; QML sees only the texts. Its popup takes
// the skin's colours, an unset colour (0) reaching QML as an invalid value
// so that the style's own colour stays. GUI thread only.

#include "scl/private/Quick/QtQuickControl.h"

#include <QAbstractListModel>
#include <QVariant>
#include <QVector>

#include <cstdint>

namespace Zavez::scl
{

class CQuickComboBox;

class QtQuickComboBoxModel : public QAbstractListModel
{
    Q_OBJECT

public:
    struct Item
    {
        QString text;
        int64_t value = 0;
    };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int count() const { return m_items.size(); }
    bool isValidIndex(int index) const { return index >= 0 && index < m_items.size(); }
    const Item& at(int index) const { return m_items.at(index); }
    void append(const QString& text, int64_t value);
    void remove(int index);
    void setText(int index, const QString& text);
    void setValue(int index, int64_t value);
    void clear();

private:
    QVector<Item> m_items;
};

class QtQuickComboBox : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickComboBox(IControl* owner);
    ~QtQuickComboBox() override;

    bool createItem(QObject* parent) override;
    void updateItem() override;

    QtQuickComboBoxModel& model() { return m_model; }
    const QtQuickComboBoxModel& model() const { return m_model; }
    // The strip row the background shows now (-1 before any).
    int shownRow() const { return m_shownRow; }

    Q_INVOKABLE QObject* dataModel();
    Q_INVOKABLE QVariant popupListBgColor() const;
    Q_INVOKABLE QVariant popupListBorderColor() const;
    Q_INVOKABLE QVariant popupListTextColor() const;
    Q_INVOKABLE QVariant popupListSelectionColor() const;
    Q_INVOKABLE QVariant popupListSelectionTextColor() const;
    Q_INVOKABLE QVariant popupListPressedColor() const;
    Q_INVOKABLE void onSelChanged(int index);
    Q_INVOKABLE void onAccepted(const QString& text);
    Q_INVOKABLE void onPopupWillShow();
    Q_INVOKABLE void onPopupDidShow();
    Q_INVOKABLE void onPopupDidHide();
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();

    // A colour word (0xAABBGGRR) as a QML colour; 0 (unset) as an invalid value.
    static QVariant colorValue(uint32_t color);

private:
    CQuickComboBox* comboBox() const;

    QtQuickComboBoxModel m_model;
    int m_shownRow = -1;
};

} // namespace Zavez::scl
