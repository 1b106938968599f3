#include "scl/ui/widgets/QtMenuProxyStyle.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

namespace Zavez::scl
{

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
        shadow.setBrush(QPalette::All, QPalette::ButtonText, QBrush(packedToQColor(m_shadowColor)));
        QProxyStyle::drawItemText(painter, rect.translated(m_shadowOffset.x, m_shadowOffset.y), flags, shadow,
                                  enabled, text, textRole);
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

QtMenuProxyStyle::QtMenuProxyStyle(uint32_t checkMarkColor) : m_checkMarkColor(checkMarkColor) {}

void QtMenuProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    // Styles without a menu check-mark primitive of their own (Fusion, the
    // Linux default) draw a menu's check marks as check boxes and radio
    // buttons of the menu.
    const bool menuIndicator = (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) &&
                               qobject_cast<const QMenu*>(widget) != nullptr;
    if ((element != PE_IndicatorMenuCheckMark && !menuIndicator) || !option)
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QBrush brush(packedToQColor(m_checkMarkColor));
    const auto recolored = [&brush](QStyleOption& copy)
    {
        copy.palette.setBrush(QPalette::All, QPalette::Text, brush);
        copy.palette.setBrush(QPalette::All, QPalette::HighlightedText, brush);
    };
    // The copy keeps the option's own kind (options have no virtual
    // destructor, so each kind is copied by value).
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
    {
        QStyleOptionMenuItem copy(*item);
        recolored(copy);
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        return;
    }
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
    {
        QStyleOptionButton copy(*button);
        recolored(copy);
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        return;
    }
    QStyleOption copy(*option);
    recolored(copy);
    QProxyStyle::drawPrimitive(element, &copy, painter, widget);
}

} // namespace Zavez::scl
