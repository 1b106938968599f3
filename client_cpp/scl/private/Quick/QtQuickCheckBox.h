#pragma once

// The QML hosts of the Quick check box: a QtQuickCheckBox item
// ("QtQuickCheckBox.qml") or, for a radio button, a QtQuickRadioButton item
// ("QtQuickRadioButton.qml"). Both show the unchecked or checked row of the
// skin's strip in their indicator and pass clicks and canceled presses to
// the check box. Radio buttons made one after another under one parent
// share one QML ButtonGroup, started by the first with the new-group flag.
// GUI thread only.

#include "scl/private/Quick/QtQuickControl.h"

namespace Zavez::scl
{

class CQuickCheckBox;

class QtQuickCheckBox : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickCheckBox(IControl* owner);

    bool createItem(QObject* parent) override;
    void updateItem() override;

    QQuickItem* indicatorImage() const;
    QQuickItem* contentLabel() const;

    Q_INVOKABLE void onClicked();
    Q_INVOKABLE void onCanceled();
};

class QtQuickRadioButton : public QtQuickControl
{
    Q_OBJECT

public:
    QtQuickRadioButton(IControl* owner, bool startNewGroup);

    bool createItem(QObject* parent) override;
    void updateItem() override;

    bool startsNewGroup() const { return m_startNewGroup; }
    QQuickItem* indicatorImage() const;
    QQuickItem* contentLabel() const;

    // The group new radio buttons join now (null when there is none).
    static QObject* currentGroup();

    Q_INVOKABLE void onClicked();
    Q_INVOKABLE void onCanceled();

private:
    void joinGroup(QObject* parent);

    const bool m_startNewGroup;
};

} // namespace Zavez::scl
