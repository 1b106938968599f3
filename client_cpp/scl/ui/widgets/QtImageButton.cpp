#include "scl/ui/widgets/QtImageButton.h"

#include "scl/base/QtText.h"
#include "scl/ui/Button.h"
#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/ui/widgets/WidgetHelpers.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace Zavez::scl
{

QtImageButton::QtImageButton(IButton* owner, const QString& text, int controlId, QWidget* parent)
    : QPushButton(text, parent), m_owner(owner)
{
    if (controlId == 1 || controlId == 5)
        setDefault(true);
    auto* dialog = qobject_cast<QDialog*>(parent);
    // The standard buttons of a dialog close it themselves and report
    // nothing to the form.
    if (dialog != nullptr && controlId == 0)
        connect(this, &QAbstractButton::clicked, dialog, &QDialog::reject);
    else if (dialog != nullptr && controlId == 1)
        connect(this, &QAbstractButton::clicked, dialog, &QDialog::accept);
    else
    {
        connect(this, &QAbstractButton::clicked, this, &QtImageButton::onClick);
        if (m_owner->m_notifyOnPress)
            connect(this, &QAbstractButton::pressed, this, &QtImageButton::onPress);
    }
}

QtImageButton::~QtImageButton()
{
    disconnect(this, nullptr, this, nullptr);
    delete m_pressTimer;
}

void QtImageButton::setTotalOpacity(double opacity)
{
    m_totalOpacity = opacity;
    repaint();
}

bool QtImageButton::isPressTimerRunning() const
{
    return m_pressTimer != nullptr && m_pressTimer->isActive();
}

void QtImageButton::dropPressTimer()
{
    if (m_pressTimer == nullptr)
        return;
    m_pressTimer->stop();
    m_pressTimer->deleteLater();
    m_pressTimer = nullptr;
}

void QtImageButton::onPress()
{
    delete m_pressTimer;
    m_pressTimer = new QTimer(this);
    m_pressTimer->setSingleShot(true);
    connect(m_pressTimer, &QTimer::timeout, this, &QtImageButton::onPressTimerFired);
    m_pressTimer->start(200);
    update();
}

void QtImageButton::onPressTimerFired()
{
    if (m_pressTimer != nullptr)
    {
        dropPressTimer();
        if (isDown())
            m_owner->notifyClicked();
    }
    update();
}

void QtImageButton::onClick(bool checked)
{
    (void)checked;
    if (!m_owner->m_notifyOnPress)
    {
        m_owner->notifyClicked();
        return;
    }
    // Released within 200 ms: the click is reported now; otherwise the
    // timer reported it already.
    if (m_pressTimer != nullptr)
    {
        dropPressTimer();
        m_owner->notifyClicked();
        update();
    }
}

void QtImageButton::paintEvent(QPaintEvent* event)
{
    IWindow& window = WIN(*m_owner);
    const IControl& control = CTRL(*m_owner);
    CImageMatrix& images = m_owner->m_images;
    if (control.isDefaultDrawing() || images.isEmpty())
    {
        QPushButton::paintEvent(event);
        return;
    }
    const int style = control.style();
    const CImageRow choice = buttonImageRow(style, control.drawState(), isPressTimerRunning());
    const int row = std::min(choice.row, images.rows() - 1);

    QPainter painter(this);
    painter.setOpacity(choice.opacity * painter.opacity() * m_totalOpacity);
    images.imageAt(0, row).draw(painter, CPosition(rect()));

    if (!m_owner->m_iconImages.isEmpty())
    {
        const CImage& icon =
            m_owner->m_iconImages.imageAt(0, std::min(row, m_owner->m_iconImages.rows() - 1));
        CPosition at = m_owner->m_iconPosition;
        if (!at.widthGiven)
            at.width = icon.width();
        if (!at.heightGiven)
            at.height = icon.height();
        const QRect r = at.toQRect().translated(rect().topLeft());
        icon.draw(painter, CPosition(r));
    }

    const QString caption = text();
    if (!caption.isEmpty())
    {
        const CFont& font = (row == 2 && (style & kStyleHoverRow) != 0) ? window.hoverFont()
                            : row != 0                                  ? window.altFont()
                                                                        : window.font();
        const CPosition box = m_owner->textRect(CPosition(rect()));
        drawSkinText(caption, font, box.toQRect(), m_owner->m_textHAlign, m_owner->m_textVAlign, &window,
                     painter, window.adjustFont());
    }
    painter.end();
    QWidget::paintEvent(event);
}

void QtImageButton::mousePressEvent(QMouseEvent* event)
{
    if (m_owner->m_notifyOnPress)
    {
        setUpdatesEnabled(false);
        QAbstractButton::mousePressEvent(event);
        setUpdatesEnabled(true);
    }
    else
        QAbstractButton::mousePressEvent(event);
    grabMouseOnPress(this, m_mouseGrabbed);
}

void QtImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    releaseMouseGrab(this, m_mouseGrabbed);
    QAbstractButton::mouseReleaseEvent(event);
}

bool QtImageButton::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::Enter:
    case QEvent::Leave:
    {
        IWindow& window = WIN(*m_owner);
        if (window.isWindow())
            window.refresh();
        else if (isVisible() && updatesEnabled())
            update();
        break;
    }
    case QEvent::KeyPress:
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The arrow keys are left to the parent: focus does not move
        // between a group's buttons with them.
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            return false;
        break;
    }
    default:
        break;
    }
    return QPushButton::event(event);
}

} // namespace Zavez::scl
