#include "scl/ui/widgets/SkinTextPainter.h"

#include "scl/base/ControlText.h"
#include "scl/base/Font.h"
#include "scl/base/QtText.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTextBlock>
#include <QTextDocument>
#include <QtWidgets/qtwidgetsglobal.h>

#include <algorithm>
#include <cmath>
#include <optional>

// Qt's own image blur, exported by Qt Widgets for its graphics effects.
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality,
                                          bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

namespace Zavez::scl
{

namespace
{

int horizontalFlag(int hAlign)
{
    return hAlign == 0 ? Qt::AlignLeft : hAlign == 2 ? Qt::AlignRight : Qt::AlignHCenter;
}

int verticalFlag(int vAlign)
{
    return vAlign == 0 ? Qt::AlignTop : vAlign == 2 ? Qt::AlignBottom : Qt::AlignVCenter;
}

bool hasShadow(const CFont& font)
{
    return font.shadowBlurRadius() != 0 || font.shadowOffset().x != 0 || font.shadowOffset().y != 0;
}

// Paints through draw into a transparent image, blurs its alpha, recolours it
// with the shadow colour and draws the result at the given place.
template <typename Draw>
void paintShadow(QPainter& painter, const CFont& font, const QSize& boxSize, const QPoint& at, Draw draw)
{
    const CPoint offset = font.shadowOffset();
    const QSize size(std::max(1, boxSize.width() + offset.x), std::max(1, boxSize.height() + offset.y));
    QImage shape(size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setOpacity(painter.opacity());
        p.setPen(painter.pen());
        p.setBrush(painter.brush());
        p.setFont(painter.font());
        p.translate(offset.x, offset.y);
        draw(p);
    }
    QImage blurred(size, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    {
        QPainter p(&blurred);
        qt_blurImage(&p, shape, font.shadowBlurRadius(), false, true);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(blurred.rect(), packedToQColor(font.shadowColor()));
    }
    painter.drawImage(at, blurred);
}

void drawRich(QString text, bool hadLineFeed, const CFont& font, const QRect& rect, int hAlign, int vAlign,
              QPainter& painter)
{
    int x1 = rect.left();
    int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();

    QTextDocument doc;
    if (hadLineFeed)
    {
        doc.setTextWidth(rect.width());
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        text.replace(QLatin1String("\n"), QLatin1String("<br>"));
    }
    if (hAlign == 1)
        text = QLatin1String("<div style=\"text-align: center;\">") + text + QLatin1String("</div>");
    else if (hAlign == 2)
        text = QLatin1String("<div style=\"text-align: right;\">") + text + QLatin1String("</div>");
    doc.setHtml(text);
    doc.setDocumentMargin(1.0);
    doc.setDefaultFont(font.qfont());

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setBrush(QPalette::All, QPalette::Text, packedToQColor(font.color()));

    painter.save();
    QRectF bounds;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        bounds = bounds.united(doc.documentLayout()->blockBoundingRect(block));
    const int w = static_cast<int>(std::lround(bounds.width()));
    const int h = static_cast<int>(std::lround(bounds.height()));

    if (vAlign == 1)
        y1 = y1 + (y2 + 1 - (h + y1)) / 2;
    else if (vAlign == 2)
        y1 = y2 + 1 - h;
    if (hAlign == 1)
        x1 = x1 + (x2 + 1 - (w + x1)) / 2;
    else if (hAlign == 2)
        x1 = x2 + 1 - w;

    painter.translate(x1, y1);
    painter.setClipRect(QRect(QPoint(0, 0), QPoint(x2 - x1, y2 - y1)));

    if (hasShadow(font))
        paintShadow(painter, font, QSize(x2 + 1 - x1, y2 + 1 - y1), QPoint(0, 0),
                    [&](QPainter& p) { doc.documentLayout()->draw(&p, context); });

    painter.setOpacity(painter.opacity() * 0.95);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

void drawPlain(const QString& original, QString text, bool hadLineFeed, bool multiLine, const CFont& skinFont,
               const QRect& rect, int hAlign, int vAlign, const CControlText* measurer, QPainter& painter,
               bool shrinkToFit)
{
    // A copy of the font only where it changes: a copy builds its QFont again.
    std::optional<CFont> shrunk;
    QRect box = rect;

    if (shrinkToFit)
    {
        CFont& font = shrunk.emplace(skinFont);
        int flags = Qt::TextSingleLine | Qt::TextDontClip | horizontalFlag(hAlign) | verticalFlag(vAlign);
        if (hadLineFeed)
            flags |= Qt::TextWordWrap;
        QFont qfont = font.qfont();
        int pixels = qfont.pixelSize() > 0 ? qfont.pixelSize() : pointsToPixels(qfont.pointSizeF());
        while (pixels >= 6)
        {
            qfont.setPixelSize(pixels);
            if (box.contains(QFontMetrics(qfont).boundingRect(box, flags, text)))
                break;
            --pixels;
        }
        pixels = std::max(pixels, 6);
        font.setPointSize(pixels * 72.0 / 96.0);
    }
    const CFont& font = shrunk ? *shrunk : skinFont;

    const QFont& qfont = font.qfont();
    const QFontMetrics metrics(qfont);
    if (!multiLine || !hadLineFeed)
    {
        const QString elided = elideRight(qfont, text, box.width(), Qt::TextShowMnemonic);
        multiLine = elided != text;
        text = elided;
    }

    int flags = 0;
    QString drawn;
    if (multiLine && hadLineFeed)
    {
        flags = horizontalFlag(hAlign) | Qt::TextWordWrap | Qt::TextShowMnemonic;
        drawn = original;
        if (vAlign == 1 || vAlign == 2)
        {
            // The control's measurer never wraps a text whose only line feed
            // is trailing; the wrapped layout's own height keeps every line
            // of such a text inside the box.
            // Qt lays a trailing line feed out as one more, empty line:
            // measured without it, the last line of text meets the bottom.
            QString measured = original;
            if (measured.endsWith(QLatin1Char('\n')))
                measured.chop(1);
            int h = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, measured).height();
            if (measurer != nullptr)
                h = std::max(h, measurer->textExtent(fromQString(original), box.width(), &font).height);
            const int y2 = box.bottom();
            if (vAlign == 1)
                box.setTop(box.top() + (y2 + 1 - (h + box.top())) / 2);
            else
                box.setTop(y2 + 1 - h);
        }
    }
    else
    {
        flags = horizontalFlag(hAlign) | verticalFlag(vAlign) | Qt::TextShowMnemonic;
        drawn = text;
    }

    painter.setPen(packedToQColor(font.color()));
    painter.setFont(qfont);

    if (hasShadow(font))
        paintShadow(painter, font, box.size(), box.topLeft(),
                    [&](QPainter& p) { p.drawText(QRect(QPoint(0, 0), box.size()), flags, drawn); });

    painter.setOpacity(painter.opacity() * 0.95);
    painter.drawText(box, flags, drawn);
}

} // namespace

QString elideRight(const QFont& font, const QString& text, int width, int flags)
{
    // Emptied whole when full, like the image caches: no bookkeeping per hit.
    static QHash<QString, QString> cache;
    constexpr int kMaxEntries = 4096;
    QString key;
    key.reserve(text.size() + 64);
    key += font.key();
    key += QLatin1Char('\x1f');
    key += QString::number(width);
    key += QLatin1Char('\x1f');
    key += QString::number(flags);
    key += QLatin1Char('\x1f');
    key += text;
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    if (cache.size() >= kMaxEntries)
        cache.clear();
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, width, flags);
    cache.insert(key, elided);
    return elided;
}

void drawSkinText(const QString& input, const CFont& font, const QRect& rect, int hAlign, int vAlign,
                  const CControlText* measurer, QPainter& painter, bool shrinkToFit)
{
    QString text = input;
    const bool hadLineFeed = text.contains(QLatin1Char('\n'));
    bool multiLine = true;
    if (hadLineFeed)
    {
        text.chop(text.endsWith(QLatin1Char('\n')) ? 1 : 0);
        if (text.isEmpty())
            return;
        multiLine = text.contains(QLatin1Char('\n'));
    }
    if (text.isEmpty())
        return;

    if (looksLikeMarkup(text))
        drawRich(text, hadLineFeed, font, rect, hAlign, vAlign, painter);
    else
        drawPlain(input, text, hadLineFeed, multiLine, font, rect, hAlign, vAlign, measurer, painter,
                  shrinkToFit);
}

} // namespace Zavez::scl
