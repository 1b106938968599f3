#include "scl/ui/widgets/QtMenuProxyStyle.h"

#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

#include <memory>

namespace Zavez::scl
{

QColor qColorFromPacked(uint32_t color)
{
    return QColor(static_cast<int>(color & 0xff), static_cast<int>((color >> 8) & 0xff),
                  static_cast<int>((color >> 16) & 0xff), static_cast<int>((color >> 24) & 0xff));
}

QtMenuBarProxyStyle::QtMenuBarProxyStyle(uint32_t shadowColor, const CPoint& shadowOffset)
    : m_shadowColor(shadowColor), m_shadowOffset(shadowOffset)
{
}

void QtMenuBarProxyStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                       const QPalette& palette, bool enabled, const QString& text,
                                       QPalette::ColorRole textRole) const
{
    if (textRole == QPalette::ButtonText && painter && dynamic_cast<QMenuBar*>(painter->device()))
    {
        QPalette shadow = palette;
        shadow.setBrush(QPalette::All, QPalette::ButtonText, QBrush(qColorFromPacked(m_shadowColor)));
        QProxyStyle::drawItemText(painter, rect.translated(m_shadowOffset.x, m_shadowOffset.y), flags, shadow,
                                  enabled, text, textRole);
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

QtMenuProxyStyle::QtMenuProxyStyle(uint32_t checkMarkColor) : m_checkMarkColor(checkMarkColor) {}

void QtMenuProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (element != PE_IndicatorMenuCheckMark || !option)
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The copy keeps the option's own kind, so the base draws from all of it.
    std::unique_ptr<QStyleOption> copy;
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
        copy = std::make_unique<QStyleOptionMenuItem>(*item);
    else
        copy = std::make_unique<QStyleOption>(*option);
    const QBrush brush(qColorFromPacked(m_checkMarkColor));
    copy->palette.setBrush(QPalette::All, QPalette::Text, brush);
    copy->palette.setBrush(QPalette::All, QPalette::HighlightedText, brush);
    QProxyStyle::drawPrimitive(element, copy.get(), painter, widget);
}

} // namespace Zavez::scl
