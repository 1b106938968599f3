#pragma once

// The skin look of Widgets menus: a coloured shadow under the texts of a
// menu bar, and check marks of a pop-up menu in a chosen colour. Colours are
// 0xAABBGGRR.

#include "scl/base/PackedColor.h"
#include "scl/base/Position.h"

#include <QProxyStyle>

namespace Zavez::scl
{

class QtMenuBarProxyStyle : public QProxyStyle
{
public:
    QtMenuBarProxyStyle(uint32_t shadowColor, const CPoint& shadowOffset);

    uint32_t shadowColor() const { return m_shadowColor; }
    const CPoint& shadowOffset() const { return m_shadowOffset; }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    uint32_t m_shadowColor;
    CPoint m_shadowOffset;
};

class QtMenuProxyStyle : public QProxyStyle
{
public:
    explicit QtMenuProxyStyle(uint32_t checkMarkColor);

    uint32_t checkMarkColor() const { return m_checkMarkColor; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    uint32_t m_checkMarkColor;
};

} // namespace Zavez::scl
