#include "scl/ui/widgets/QtCustomSlider.h"

#include "scl/ui/Edit.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionSlider>

namespace Zavez::scl
{

namespace
{

QPointer<CWidgetTrackBarProxyStyle>& sharedTrackBarStyle()
{
    static QPointer<CWidgetTrackBarProxyStyle> style;
    return style;
}

void deleteSharedTrackBarStyle()
{
    delete sharedTrackBarStyle().data();
}

} // namespace

CWidgetTrackBarProxyStyle::CWidgetTrackBarProxyStyle() : QProxyStyle() {}

int CWidgetTrackBarProxyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                         QStyleHintReturn* returnData) const
{
    if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
        return 0;
    if (hint == QStyle::SH_Slider_PageSetButtons)
        return Qt::LeftButton | Qt::MiddleButton;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

CWidgetTrackBarProxyStyle* CWidgetTrackBarProxyStyle::instance()
{
    QPointer<CWidgetTrackBarProxyStyle>& style = sharedTrackBarStyle();
    if (style.isNull())
    {
        style = new CWidgetTrackBarProxyStyle();
        // Styles outlive no application: the style goes with it.
        qAddPostRoutine(deleteSharedTrackBarStyle);
    }
    return style.data();
}

QtCustomSlider::QtCustomSlider(ITrackBar* owner, QWidget* parent)
    : QSlider(owner->m_vertical ? Qt::Vertical : Qt::Horizontal, parent), m_owner(owner)
{
    setStyle(CWidgetTrackBarProxyStyle::instance());
    setTracking(true);
    connect(this, &QSlider::valueChanged, this, &QtCustomSlider::onValueChanged);
    connect(this, &QSlider::sliderReleased, this, &QtCustomSlider::onSliderReleased);
}

QtCustomSlider::~QtCustomSlider()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomSlider::onValueChanged(int value)
{
    if (m_owner->m_eventProcessor != nullptr)
        m_owner->m_eventProcessor->trackBarValueChanged(m_owner, value);
}

void QtCustomSlider::onSliderReleased()
{
    if (m_owner->m_eventProcessor != nullptr)
        m_owner->m_eventProcessor->trackBarReleased(m_owner);
}

void QtCustomSlider::paintEvent(QPaintEvent* event)
{
    const IControl& control = CTRL(*m_owner);
    if (control.isDefaultDrawing() || m_owner->m_images.isEmpty() || m_owner->m_thumbImages.isEmpty())
    {
        QSlider::paintEvent(event);
        return;
    }
    const int state = control.drawState();
    QPainter painter(this);
    if ((state & 0x2) != 0)
        painter.setOpacity(painter.opacity() * 144.0 / 255.0);
    m_owner->m_images.imageAt(0, 0).draw(painter, CPosition(0, 0, width(), height()));

    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (!m_owner->m_progressImages.isEmpty())
    {
        QRect fill = rect();
        if (orientation() == Qt::Horizontal)
            fill.setRight((handle.left() + handle.right()) / 2);
        else
            fill.setTop((handle.top() + handle.bottom()) / 2);
        const QPixmap& progress = m_owner->m_progressImages.imageAt(0, 0).pixmap();
        const double ratio = progress.devicePixelRatio();
        const QRect source(static_cast<int>(fill.x() * ratio), static_cast<int>(fill.y() * ratio),
                           static_cast<int>(fill.width() * ratio), static_cast<int>(fill.height() * ratio));
        painter.drawPixmap(fill, progress, source);
    }
    const int row =
        (control.style() & 0x8) != 0 && (state & 0x4) != 0 && m_owner->m_thumbImages.rows() > 1 ? 1 : 0;
    m_owner->m_thumbImages.imageAt(0, row).draw(painter, CPoint(handle.left(), handle.top()));
}

} // namespace Zavez::scl
