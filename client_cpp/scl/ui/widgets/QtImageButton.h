#pragma once

// The QPushButton of every Widgets button: paints the state row the
// button's state and style choose, the icon of the same row and the text
// through the skin text painter; turns Qt's click into the owner's
// buttonClicked, and with click-on-press reports 200 ms into a press while
// the button is still down.

#include <QPushButton>

class QTimer;

namespace Zavez::scl
{

class IButton;

class QtImageButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(double totalOpacity READ totalOpacity WRITE setTotalOpacity)

public:
    QtImageButton(IButton* owner, const QString& text, int controlId, QWidget* parent);
    ~QtImageButton() override;

    double totalOpacity() const { return m_totalOpacity; }
    void setTotalOpacity(double opacity);
    bool isPressTimerRunning() const;

public slots:
    void onClick(bool checked);
    void onPress();
    void onPressTimerFired();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void dropPressTimer();

    IButton* m_owner;
    double m_totalOpacity = 1.0;
    QTimer* m_pressTimer = nullptr;
    bool m_mouseGrabbed = false;
};

} // namespace Zavez::scl
