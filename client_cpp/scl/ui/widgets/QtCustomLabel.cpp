#include "scl/ui/widgets/QtCustomLabel.h"

#include "scl/base/QtText.h"
#include "scl/ui/ButtonImages.h"
#include "scl/ui/HyperLink.h"
#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <cmath>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

QtCustomLabel::QtCustomLabel(IStatic* owner, QWidget* parent)
    : QLabel(parent), m_owner(owner), m_isHyperLink(dynamic_cast<IHyperLink*>(owner) != nullptr)
{
    connect(this, &QLabel::linkActivated, this, &QtCustomLabel::onLinkClicked);
}

QtCustomLabel::~QtCustomLabel()
{
    m_owner = nullptr;
    disconnect(this, nullptr, this, nullptr);
}

bool QtCustomLabel::isInfoLabel() const
{
    return m_owner != nullptr && (m_owner->m_info || m_owner->m_showToolTip);
}

void QtCustomLabel::onLinkClicked(const QString& link)
{
    if (m_owner == nullptr)
        return;
    if (m_isHyperLink)
    {
        dynamic_cast<IHyperLink&>(*m_owner).linkClicked();
        return;
    }
    if (IStaticEvents* events = m_owner->m_eventProcessor)
    {
        if (events->staticLinkActivated(m_owner, fromQString(link)))
            return;
    }
    IHyperLink::openUrl(fromQString(link));
}

void QtCustomLabel::postToolTipRequest()
{
    if (m_owner == nullptr || CTRL(*m_owner).toolTip().isEmpty())
        return;
    const QPoint global = QCursor::pos();
    QCoreApplication::postEvent(this, new QHelpEvent(QEvent::ToolTip, mapFromGlobal(global), global));
}

bool QtCustomLabel::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !isInfoLabel())
        return QLabel::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    CStringUtf8 text = CTRL(*m_owner).toolTip();
    if (m_toolTipArmed)
    {
        bool show = !text.isEmpty();
        if (IStaticEvents* events = m_owner->m_eventProcessor)
            show = events->staticToolTipRequested(m_owner, CPoint(help->pos().x(), help->pos().y()), text);
        if (show)
            QToolTip::showText(help->globalPos(), toQString(text), this);
        else
            QToolTip::hideText();
    }
    else
    {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void QtCustomLabel::updateHover()
{
    if (auto* link = dynamic_cast<CWidgetHyperLink*>(m_owner))
        link->updateHoverState();
}

void QtCustomLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    if (m_owner == nullptr)
        return;
    if (m_isHyperLink)
    {
        updateHover();
        setCursor(Qt::PointingHandCursor);
    }
    if (isInfoLabel())
    {
        m_toolTipArmed = true;
        postToolTipRequest();
    }
}

void QtCustomLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    if (m_owner != nullptr && m_isHyperLink)
    {
        updateHover();
        unsetCursor();
    }
}

void QtCustomLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (m_owner != nullptr)
        m_owner->notifyClicked();
}

void QtCustomLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (isInfoLabel())
    {
        m_toolTipArmed = !m_toolTipArmed;
        postToolTipRequest();
    }
}

void QtCustomLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_owner != nullptr && event->oldSize() != event->size())
        WIN(*m_owner).pushText(m_owner->m_text);
}

void QtCustomLabel::paintEvent(QPaintEvent* event)
{
    const bool hasMovie = movie() != nullptr;
    if (hasMovie)
        QLabel::paintEvent(event);
    if (m_owner == nullptr)
    {
        if (!hasMovie)
            QLabel::paintEvent(event);
        return;
    }

    IWindow& window = WIN(*m_owner);
    const IControl& control = CTRL(*m_owner);
    const int state = control.drawState();
    QRect textBox = rect();

    QPainter painter(this);
    if (!hasMovie)
    {
        if (dynamic_cast<IInfoTip*>(m_owner) != nullptr)
        {
            QStyleOptionFrame option;
            option.initFrom(this);
            painter.fillRect(rect().adjusted(2, 2, -2, -2), QColor(0, 0, 0, 0x60));
            option.rect.adjust(0, 0, -4, -4);
            style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, &painter, this);
            const QMargins m = contentsMargins();
            textBox = rect().adjusted(m.left(), m.top(), -m.right(), -m.bottom());
        }
        else
        {
            if ((state & kStateDisabled) != 0)
                painter.setOpacity(painter.opacity() * kDisabledOpacity);
            CImageMatrix& images = m_owner->m_images;
            if (!images.isEmpty())
            {
                const CImage& cell = images.imageAt(m_owner->m_imageColumn, m_owner->m_imageRow);
                QRect target = rect();
                QRect source(0, 0, cell.width(), cell.height());
                const QSize imageSize(cell.width(), cell.height());
                if (m_owner->m_keepAspectRatio && target.size() != imageSize && cell.height() > 0)
                {
                    const double ratio = static_cast<double>(cell.width()) / cell.height();
                    const int w = static_cast<int>(std::lround(target.height() * ratio));
                    if (w > target.width())
                    {
                        const int h = static_cast<int>(std::lround(target.width() / ratio));
                        target = QRect(0, (target.height() - h) / 2, target.width(), h);
                    }
                    else
                        target = QRect((target.width() - w) / 2, 0, w, target.height());
                }
                else if (m_owner->m_keepAspectRatioByExpanding && target.size() != imageSize &&
                         target.width() > 0 && target.height() > 0)
                {
                    const int sh = static_cast<int>(
                        std::lround(static_cast<double>(target.height()) * cell.width() / target.width()));
                    if (sh >= cell.height())
                    {
                        const int sw = static_cast<int>(std::lround(static_cast<double>(target.width()) *
                                                                    cell.height() / target.height()));
                        source = QRect((cell.width() - sw) / 2, 0, sw, cell.height());
                    }
                    else
                        source = QRect(0, (cell.height() - sh) / 2, cell.width(), sh);
                }
                if (target.size() != imageSize)
                    painter.setRenderHint(QPainter::SmoothPixmapTransform);
                if (source == QRect(0, 0, cell.width(), cell.height()))
                    cell.draw(painter, CPosition(target));
                else
                {
                    CImage part;
                    cell.copyPart(CPosition(source), part);
                    part.draw(painter, CPosition(target));
                }
            }
        }
    }

    if (m_owner->m_charImages == nullptr)
    {
        // A one-line plain text is elided by the painter itself, to the box.
        const QString text = toQString(m_owner->m_text);
        const CFont& font =
            (m_isHyperLink && (state & kStateHover) != 0) ? window.hoverFont() : window.font();
        if (!text.isEmpty())
        {
            const CTextOffsets& o = window.textOffsets();
            if (o.left != 0 || o.top != 0 || o.right != 0 || o.bottom != 0)
                textBox.adjust(o.left, o.top, -o.right, -o.bottom);
            const CPosition& position = control.position();
            drawSkinText(text, font, textBox, position.hAnchor, position.vAnchor, &window, painter,
                         window.adjustFont());
        }
    }
    painter.end();
    if (!hasMovie)
        QWidget::paintEvent(event);
}

} // namespace Zavez::scl
