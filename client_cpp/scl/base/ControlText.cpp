#include "scl/base/ControlText.h"

#include "scl/base/QtText.h"
#include "scl/base/Resizer.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CControlText::CControlText() = default;

CControlText::~CControlText() = default;

void CControlText::setFont(const CFont& font)
{
    m_textFont = font;
}

void CControlText::setAltFont(const CFont& font)
{
    m_altFont = font;
}

void CControlText::setHoverFont(const CFont& font)
{
    m_hoverFont = font;
}

void CControlText::setCapitalize(bool capitalize)
{
    m_capitalize = capitalize;
}

void CControlText::setAdjustFont(bool adjust)
{
    m_adjustFont = adjust;
}

void CControlText::setTextOffsets(const CTextOffsets& offsets)
{
    m_textOffsets = offsets;
}

void CControlText::setDesignTextOffsets(const CTextOffsets& offsets)
{
    m_designTextOffsets = offsets;
}

CPoint CControlText::textOffsetTopLeft() const
{
    return CPoint(m_textOffsets.left, m_textOffsets.top);
}

CPoint CControlText::textOffsetBottomRight() const
{
    return CPoint(m_textOffsets.right, m_textOffsets.bottom);
}

CStringUtf8 CControlText::getText() const
{
    CStringUtf8 text;
    getText(text);
    return text;
}

void CControlText::setTextOffsets(int left, int top, int right, int bottom)
{
    setTextOffsets(CTextOffsets{left, top, right, bottom});
}

void CControlText::setDesignTextOffsets(int left, int top, int right, int bottom)
{
    setDesignTextOffsets(CTextOffsets{left, top, right, bottom});
}

const CFont& CControlText::activeFont() const
{
    if (isAltFontActive())
        return altFont();
    if (isHoverFontActive())
        return hoverFont();
    return font();
}

CSize CControlText::textExtent(const CStringUtf8& text, int wrapWidth, const CFont* font) const
{
    int lines = 0;
    return measureText(text, wrapWidth, lines, font);
}

CSize CControlText::measureText(const CStringUtf8& text, int wrapWidth, int& lineCount,
                                const CFont* font) const
{
    lineCount = 0;
    if (text.isEmpty())
        return CSize();
    const int maxWidth = wrapWidth == 0 ? 2147483647 : wrapWidth;
    const QFontMetrics metrics((font ? *font : activeFont()).qfont());

    QString content = toQString(text);
    if (content.endsWith(QLatin1Char('\n')))
        content.chop(1);
    if (content.isEmpty())
        return CSize();
    const bool multiLine = content.contains(QLatin1Char('\n'));

    int flags = Qt::AlignLeft | Qt::TextExpandTabs;
    if (multiLine)
        flags |= Qt::TextWordWrap;
    const int lineHeight = std::max(
        1, metrics.boundingRect(QRect(QPoint(0, 0), QPoint(0, 0)), flags, QStringLiteral("W")).height());
    const QRect bounds(QPoint(0, 0), QPoint(maxWidth - 1, 2147483646));

    CSize result;
    for (const QString& line : content.split(QLatin1Char('\n')))
    {
        const QRect r = metrics.boundingRect(bounds, flags, line);
        const int width = roundToInt(r.width() * 1.25);
        result.width = std::max(result.width, std::min(width, maxWidth));
        result.height += r.height();
        lineCount += roundToInt(static_cast<double>(r.height()) / lineHeight);
    }
    return result;
}

CStringUtf8 CControlText::displayText(const CStringUtf8& text) const
{
    if (!capitalize())
        return text;
    return fromQString(toQString(text).toUpper());
}

bool looksLikeMarkup(const QString& text)
{
    if (text.isEmpty() || !text.contains(QLatin1Char('<')))
        return false;
    return text.contains(QLatin1String("</")) || text.contains(QLatin1String("/>")) ||
           text.contains(QLatin1String("/ >"));
}

bool looksLikeMarkup(const CStringUtf8& text)
{
    if (text.isEmpty() || text.findChar('<') == text.end())
        return false;
    return text.find(CStringUtf8("</")) != text.end() || text.find(CStringUtf8("/>")) != text.end() ||
           text.find(CStringUtf8("/ >")) != text.end();
}

CStringUtf8 elidedText(const CStringUtf8& text, const CFont& font, int width, int flags)
{
    if (text.isEmpty())
        return text;
    const QFontMetrics metrics(font.qfont());
    return fromQString(metrics.elidedText(toQString(text), Qt::ElideRight, width, flags));
}

} // namespace Zavez::scl
