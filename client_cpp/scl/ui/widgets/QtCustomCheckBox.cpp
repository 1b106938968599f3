#include "scl/ui/widgets/QtCustomCheckBox.h"

#include "scl/ui/Button.h"
#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/ui/widgets/WidgetHelpers.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace Zavez::scl
{

namespace
{

// The group newly made radio buttons join: started by a radio button with
// the new-group flag, forgotten when one under another parent comes.
QPointer<QButtonGroup>& currentRadioGroup()
{
    static QPointer<QButtonGroup> group;
    return group;
}

bool isSkinned(const ICheckBox* owner)
{
    return !CTRL(*owner).isDefaultDrawing() && !owner->m_images.isEmpty();
}

void setSkinIcon(QAbstractButton* button, ICheckBox* owner)
{
    if (CTRL(*owner).isDefaultDrawing() || owner->m_images.isEmpty())
        return;
    button->setIcon(QIcon(owner->m_images.imageAt(0, 0).pixmap()));
    button->setIconSize(QSize(owner->m_images.cellWidth(), owner->m_images.cellHeight()));
}

void paintSkinCheck(QAbstractButton* button, ICheckBox* owner, const CImageRow& choice)
{
    IWindow& window = WIN(*owner);
    const IControl& control = CTRL(*owner);
    QPainter painter(button);
    painter.setOpacity(painter.opacity() * choice.opacity);
    const CImage& image = owner->m_images.imageAt(0, std::min(choice.row, owner->m_images.rows() - 1));
    CSize size(image.width(), image.height());
    if (control.isResizedByForm())
    {
        const CResizer resizer = control.makeResizer();
        size = CSize(resizer.scaleWidth(size.width), resizer.scaleHeight(size.height));
    }
    image.draw(painter, CPosition(0, (button->height() - size.height) / 2, size.width, size.height));
    const QString text = button->text();
    if (!text.isEmpty())
    {
        const CPoint offset = window.textOffsetTopLeft();
        const QRect box(QPoint(offset.x, offset.y), button->rect().bottomRight());
        drawSkinText(text, choice.row == 0 ? window.font() : window.altFont(), box, 0, 1, &window, painter,
                     window.adjustFont());
    }
}

bool ignoredKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

QtCustomCheckBox::QtCustomCheckBox(ICheckBox* owner, QWidget* parent) : QCheckBox(parent), m_owner(owner)
{
    setSkinIcon(this, owner);
    connect(this, &QCheckBox::stateChanged, this, &QtCustomCheckBox::onStateChanged);
}

QtCustomCheckBox::~QtCustomCheckBox()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomCheckBox::onStateChanged(int state)
{
    (void)state;
    m_owner->notifyClicked();
}

void QtCustomCheckBox::paintEvent(QPaintEvent* event)
{
    if (!isSkinned(m_owner))
    {
        QCheckBox::paintEvent(event);
        return;
    }
    paintSkinCheck(this, m_owner, checkBoxImageRow(CTRL(*m_owner).drawState()));
    QWidget::paintEvent(event);
}

void QtCustomCheckBox::mousePressEvent(QMouseEvent* event)
{
    QAbstractButton::mousePressEvent(event);
    grabMouseOnPress(this, m_mouseGrabbed);
}

void QtCustomCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    releaseMouseGrab(this, m_mouseGrabbed);
    QAbstractButton::mouseReleaseEvent(event);
}

bool QtCustomCheckBox::event(QEvent* event)
{
    if (ignoredKey(event))
        return false;
    return QCheckBox::event(event);
}

QtCustomRadioButton::QtCustomRadioButton(ICheckBox* owner, QWidget* parent, bool startNewGroup)
    : QRadioButton(parent), m_owner(owner)
{
    setSkinIcon(this, owner);
    QPointer<QButtonGroup>& group = currentRadioGroup();
    if (group && group->parent() != parent)
        group = nullptr;
    if (startNewGroup)
        group = new QButtonGroup(parent);
    if (group)
        group->addButton(this);
    connect(this, &QRadioButton::toggled, this, &QtCustomRadioButton::onStateChanged);
}

QtCustomRadioButton::~QtCustomRadioButton()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomRadioButton::onStateChanged(bool checked)
{
    // A group reports once per choice: for the button that turned on.
    if (checked)
        m_owner->notifyClicked();
}

void QtCustomRadioButton::paintEvent(QPaintEvent* event)
{
    if (!isSkinned(m_owner))
    {
        QRadioButton::paintEvent(event);
        return;
    }
    const IControl& control = CTRL(*m_owner);
    paintSkinCheck(this, m_owner, radioImageRow(control.style(), control.drawState()));
    QWidget::paintEvent(event);
}

void QtCustomRadioButton::mousePressEvent(QMouseEvent* event)
{
    QAbstractButton::mousePressEvent(event);
    grabMouseOnPress(this, m_mouseGrabbed);
}

void QtCustomRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    releaseMouseGrab(this, m_mouseGrabbed);
    QAbstractButton::mouseReleaseEvent(event);
}

bool QtCustomRadioButton::event(QEvent* event)
{
    if (ignoredKey(event))
        return false;
    return QRadioButton::event(event);
}

} // namespace Zavez::scl
