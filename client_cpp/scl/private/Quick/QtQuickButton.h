#pragma once

// The QML host of the Quick button: one QtQuickButton item
// ("QtQuickButton.qml") whose background shows the state row of the skin's
// strip and whose indicator the same row of the icon strip. A button that
// clicks on press delivers its click 200 ms after the press while it is
// still held, or at the release before that, and never once the press is
// canceled. GUI thread only.

#include "scl/private/Quick/QtQuickControl.h"

class QTimer;

namespace Zavez::scl
{

class CQuickButton;

class QtQuickButton : public QtQuickControl
{
    Q_OBJECT

public:
    static constexpr int kPressClickDelayMs = 200;

    explicit QtQuickButton(IControl* owner);
    ~QtQuickButton() override;

    bool createItem(QObject* parent) override;
    void updateItem() override;

    bool isPressTimerRunning() const { return m_pressTimer != nullptr; }
    // The strip row the button shows now.
    int stateRow() const;
    QQuickItem* backgroundImage() const;
    QQuickItem* indicatorImage() const;
    QQuickItem* contentLabel() const;

    Q_INVOKABLE void onClicked();
    Q_INVOKABLE void onPressed();
    Q_INVOKABLE void onReleased();
    Q_INVOKABLE void onCanceled();
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();

public slots:
    void onPressTimerFired();

private:
    CQuickButton* button() const;
    void releasePressTimer();
    void restyle();

    QTimer* m_pressTimer = nullptr;
};

} // namespace Zavez::scl
