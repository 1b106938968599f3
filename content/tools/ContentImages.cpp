// Draws the images of the bundled default skins into a content folder:
//   content-images <content folder>
// Nothing is read; every picture is drawn here with QPainter onto QImage, so
// the output depends only on this file and the Qt version, and two runs
// write the same bytes. No text is drawn (that would tie the pixels to the
// installed fonts).
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

namespace
{

const char* const kClientImages = "skins/client/base/img/";

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Fixed resolution fields: the PNG header holds them.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    return image;
}

bool save(const QString& folder, const QString& name, const QImage& image)
{
    const QString path = QDir(folder).filePath(name);
    if (!QDir().mkpath(QFileInfo(path).path()))
    {
        std::fprintf(stderr, "content-images: cannot create the folder of %s\n", qPrintable(path));
        return false;
    }
    QImageWriter writer(path, "png");
    if (!writer.write(image))
    {
        std::fprintf(stderr, "content-images: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// One cell per state, top to bottom, each drawn by the painter function into
// its own cell rectangle.
QImage strip(int cellWidth, int cellHeight, int rows, const std::function<void(QPainter&, QRectF, int)>& draw)
{
    QImage image = transparentImage(cellWidth, cellHeight * rows);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int row = 0; row < rows; ++row)
        draw(painter, QRectF(0, row * cellHeight, cellWidth, cellHeight), row);
    return image;
}

// A rounded plate with a one-pixel border; its middle is the plain fill
// colour, which the skin tests probe.
void plate(QPainter& painter, const QRectF& cell, const QColor& fill, const QColor& border, qreal radius)
{
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Buttons: normal, pressed, hot, disabled.
QImage buttonStrip(int width)
{
    struct SState
    {
        QColor fill;
        QColor border;
    };
    const std::vector<SState> states = {
        {QColor(0x2e, 0x6d, 0xb4), QColor(0x1b, 0x45, 0x75)},
        {QColor(0x1f, 0x4f, 0x85), QColor(0x12, 0x30, 0x52)},
        {QColor(0x4a, 0x8c, 0xd6), QColor(0x24, 0x5a, 0x96)},
        {QColor(0x9a, 0xa0, 0xa8), QColor(0x74, 0x7a, 0x82)},
    };
    return strip(width, 28, static_cast<int>(states.size()),
                 [&](QPainter& painter, QRectF cell, int row) { plate(painter, cell, states[row].fill, states[row].border, 5); });
}

// Check boxes: unchecked, checked (the row count of a check box without the
// hot and disabled style bits).
QImage checkBoxStrip()
{
    return strip(16, 16, 2,
                 [](QPainter& painter, QRectF cell, int row)
                 {
                     plate(painter, cell.adjusted(1, 1, -1, -1), QColor(0xfa, 0xfa, 0xfa), QColor(0x55, 0x5b, 0x63), 2);
                     if (row == 1)
                     {
                         QPainterPath mark;
                         mark.moveTo(cell.left() + 4, cell.top() + 8.5);
                         mark.lineTo(cell.left() + 7, cell.top() + 11.5);
                         mark.lineTo(cell.left() + 12, cell.top() + 4.5);
                         painter.setPen(QPen(QColor(0x2e, 0x6d, 0xb4), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                         painter.setBrush(Qt::NoBrush);
                         painter.drawPath(mark);
                     }
                 });
}

// An edit field's frame: white with a grey border.
QImage editFrame()
{
    QImage image = transparentImage(200, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    plate(painter, QRectF(0, 0, 200, 24), Qt::white, QColor(0x8a, 0x90, 0x98), 3);
    return image;
}

// A frame around a group of controls: transparent inside.
QImage groupFrame()
{
    QImage image = transparentImage(336, 120);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(0xb8, 0xbe, 0xc6), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 335, 119), 6, 6);
    return image;
}

// Message box icons, one row per kind: row 0 (never shown) empty, then
// information, warning, critical and question.
QImage messageBoxIcons()
{
    return strip(32, 32, 5,
                 [](QPainter& painter, QRectF cell, int row)
                 {
                     const QRectF body = cell.adjusted(2, 2, -2, -2);
                     const QPointF c = body.center();
                     painter.setPen(Qt::NoPen);
                     switch (row)
                     {
                     case 1: // information: a blue disc with an upright bar and dot
                         painter.setBrush(QColor(0x2e, 0x6d, 0xb4));
                         painter.drawEllipse(body);
                         painter.setBrush(Qt::white);
                         painter.drawEllipse(QRectF(c.x() - 2.5, body.top() + 5, 5, 5));
                         painter.drawRoundedRect(QRectF(c.x() - 2.5, body.top() + 12, 5, 13), 1.5, 1.5);
                         break;
                     case 2: // warning: an amber triangle with a bar and dot
                     {
                         painter.setBrush(QColor(0xe8, 0xa3, 0x17));
                         painter.drawPolygon(QPolygonF({QPointF(c.x(), body.top()), body.bottomRight(), body.bottomLeft()}));
                         painter.setBrush(QColor(0x30, 0x24, 0x08));
                         painter.drawRoundedRect(QRectF(c.x() - 2, body.top() + 9, 4, 11), 1.5, 1.5);
                         painter.drawEllipse(QRectF(c.x() - 2.5, body.top() + 22, 5, 5));
                         break;
                     }
                     case 3: // critical: a red disc with a white cross
                         painter.setBrush(QColor(0xc6, 0x28, 0x28));
                         painter.drawEllipse(body);
                         painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
                         painter.drawLine(QPointF(c.x() - 6, c.y() - 6), QPointF(c.x() + 6, c.y() + 6));
                         painter.drawLine(QPointF(c.x() + 6, c.y() - 6), QPointF(c.x() - 6, c.y() + 6));
                         break;
                     case 4: // question: a green disc with a hook and dot
                     {
                         painter.setBrush(QColor(0x2e, 0x8b, 0x57));
                         painter.drawEllipse(body);
                         QPainterPath hook;
                         hook.moveTo(c.x() - 5, c.y() - 4);
                         hook.cubicTo(c.x() - 5, c.y() - 11, c.x() + 6, c.y() - 11, c.x() + 6, c.y() - 4);
                         hook.cubicTo(c.x() + 6, c.y(), c.x(), c.y(), c.x(), c.y() + 4);
                         painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
                         painter.setBrush(Qt::NoBrush);
                         painter.drawPath(hook);
                         painter.setPen(Qt::NoPen);
                         painter.setBrush(Qt::white);
                         painter.drawEllipse(QRectF(c.x() - 2.5, c.y() + 7, 5, 5));
                         break;
                     }
                     default:
                         break;
                     }
                 });
}

// A player without an avatar of his own: a head and shoulders on grey.
QImage defaultAvatar()
{
    QImage image = transparentImage(64, 64);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5d, 0x66, 0x70));
    painter.drawRoundedRect(QRectF(0, 0, 64, 64), 8, 8);
    painter.setBrush(QColor(0xc9, 0xcf, 0xd6));
    painter.drawEllipse(QRectF(20, 10, 24, 24));
    QPainterPath shoulders;
    shoulders.moveTo(8, 64);
    shoulders.cubicTo(8, 44, 56, 44, 56, 64);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    return image;
}

// The window icon: a spade on a green table.
QImage windowIcon()
{
    QImage image = transparentImage(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1e, 0x7a, 0x46));
    painter.drawEllipse(QRectF(0, 0, 32, 32));
    painter.setBrush(Qt::white);
    QPainterPath spade;
    spade.moveTo(16, 5);
    spade.cubicTo(22, 11, 26, 14, 26, 18);
    spade.cubicTo(26, 22, 20, 23, 17, 20);
    spade.lineTo(19, 26);
    spade.lineTo(13, 26);
    spade.lineTo(15, 20);
    spade.cubicTo(12, 23, 6, 22, 6, 18);
    spade.cubicTo(6, 14, 10, 11, 16, 5);
    painter.drawPath(spade);
    return image;
}

// A small plate whose German variant has another colour: the skin shows an
// image file chosen by the language.
QImage badge(const QColor& fill)
{
    QImage image = transparentImage(48, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    plate(painter, QRectF(0, 0, 48, 16), fill, fill.darker(140), 4);
    return image;
}

// The card back's small picture: the size template of card images.
QImage minicard()
{
    QImage image = transparentImage(36, 50);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    plate(painter, QRectF(0, 0, 36, 50), Qt::white, QColor(0x80, 0x80, 0x80), 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xa8, 0x1f, 0x2d));
    painter.drawRoundedRect(QRectF(3, 3, 30, 44), 2, 2);
    painter.setPen(QPen(QColor(0xd9, 0x6a, 0x74), 1.0));
    for (int offset = -44; offset < 30; offset += 6)
        painter.drawLine(QPointF(3 + offset, 3), QPointF(3 + offset + 44, 47));
    return image;
}

// The card picture size: the minicard's.
const int kCardWidth = 36;
const int kCardHeight = 50;

// A suit's sign, centred on the point: clubs, diamonds, hearts, spades.
void drawSuit(QPainter& painter, int suit, const QPointF& centre, qreal size)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(suit == 1 || suit == 2 ? QColor(0xc8, 0x1e, 0x2a) : QColor(0x1c, 0x1c, 0x1c));
    const qreal h = size / 2;
    QPainterPath path;
    switch (suit)
    {
    case 0:
        path.addEllipse(QPointF(centre.x(), centre.y() - h * 0.45), h * 0.42, h * 0.42);
        path.addEllipse(QPointF(centre.x() - h * 0.45, centre.y() + h * 0.1), h * 0.42, h * 0.42);
        path.addEllipse(QPointF(centre.x() + h * 0.45, centre.y() + h * 0.1), h * 0.42, h * 0.42);
        path.addRect(QRectF(centre.x() - h * 0.1, centre.y(), h * 0.2, h));
        break;
    case 1:
        path.addPolygon(QPolygonF({QPointF(centre.x(), centre.y() - h), QPointF(centre.x() + h * 0.7, centre.y()),
                                   QPointF(centre.x(), centre.y() + h), QPointF(centre.x() - h * 0.7, centre.y())}));
        break;
    case 2:
        path.addEllipse(QPointF(centre.x() - h * 0.4, centre.y() - h * 0.3), h * 0.45, h * 0.45);
        path.addEllipse(QPointF(centre.x() + h * 0.4, centre.y() - h * 0.3), h * 0.45, h * 0.45);
        path.addPolygon(QPolygonF({QPointF(centre.x() - h * 0.85, centre.y() - h * 0.1),
                                   QPointF(centre.x() + h * 0.85, centre.y() - h * 0.1),
                                   QPointF(centre.x(), centre.y() + h)}));
        break;
    default:
        path.addEllipse(QPointF(centre.x() - h * 0.4, centre.y() + h * 0.15), h * 0.45, h * 0.45);
        path.addEllipse(QPointF(centre.x() + h * 0.4, centre.y() + h * 0.15), h * 0.45, h * 0.45);
        path.addPolygon(QPolygonF({QPointF(centre.x() - h * 0.85, centre.y() + h * 0.05),
                                   QPointF(centre.x() + h * 0.85, centre.y() + h * 0.05),
                                   QPointF(centre.x(), centre.y() - h)}));
        path.addRect(QRectF(centre.x() - h * 0.1, centre.y() + h * 0.2, h * 0.2, h * 0.8));
        break;
    }
    path.setFillRule(Qt::WindingFill);
    painter.drawPath(path);
}

// The card back drawn into a card-sized rectangle.
void drawBack(QPainter& painter, const QRectF& cell)
{
    plate(painter, cell, Qt::white, QColor(0x80, 0x80, 0x80), 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xa8, 0x1f, 0x2d));
    const QRectF inner = cell.adjusted(3, 3, -3, -3);
    painter.drawRoundedRect(inner, 2, 2);
    painter.save();
    painter.setClipRect(inner);
    painter.setPen(QPen(QColor(0xd9, 0x6a, 0x74), 1.0));
    for (qreal offset = -inner.height(); offset < inner.width(); offset += 6)
        painter.drawLine(QPointF(inner.left() + offset, inner.top()),
                         QPointF(inner.left() + offset + inner.height(), inner.bottom()));
    painter.restore();
}

// A card face: the suit's sign in the upper half and, below it, one mark
// per rank step (2 has one, the ace thirteen) in rows of five; no text.
void drawFace(QPainter& painter, const QRectF& cell, int rank, int suit)
{
    plate(painter, cell, Qt::white, QColor(0x80, 0x80, 0x80), 3);
    drawSuit(painter, suit, QPointF(cell.center().x(), cell.top() + 15), 18);
    painter.setBrush(suit == 1 || suit == 2 ? QColor(0xc8, 0x1e, 0x2a) : QColor(0x1c, 0x1c, 0x1c));
    for (int mark = 0; mark <= rank; ++mark)
        painter.drawRect(QRectF(cell.left() + 4 + (mark % 5) * 6, cell.top() + 29 + (mark / 5) * 6, 4, 4));
}

// The face matrix of the base card skin: columns ranks 2 ... A, rows suits
// c, d, h, s, and the back in the last column of row 0.
QImage cardFaces()
{
    const int columns = 14;
    const int rows = 4;
    QImage image = transparentImage(kCardWidth * columns, kCardHeight * rows);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int suit = 0; suit < rows; ++suit)
        for (int rank = 0; rank < 13; ++rank)
            drawFace(painter, QRectF(rank * kCardWidth, suit * kCardHeight, kCardWidth, kCardHeight), rank, suit);
    drawBack(painter, QRectF(13 * kCardWidth, 0, kCardWidth, kCardHeight));
    return image;
}

QImage cardBack()
{
    QImage image = transparentImage(kCardWidth, kCardHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawBack(painter, QRectF(0, 0, kCardWidth, kCardHeight));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: content-images <content folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString client = QDir(root).filePath(QString::fromLatin1(kClientImages));
    const bool ok = save(client, "btn.png", buttonStrip(96)) &&
                    save(client, "btn-wide.png", buttonStrip(132)) && save(client, "chk.png", checkBoxStrip()) &&
                    save(client, "edit.png", editFrame()) && save(client, "frame.png", groupFrame()) &&
                    save(client, "msgbox-icons.png", messageBoxIcons()) &&
                    save(client, "avatar.png", defaultAvatar()) && save(client, "icon.png", windowIcon()) &&
                    save(client, "badge.png", badge(QColor(0x2e, 0x6d, 0xb4))) &&
                    save(client, "badge.de.png", badge(QColor(0xd4, 0xa0, 0x17))) &&
                    save(QDir(root).filePath("cards/back/base"), "minicard.png", minicard()) &&
                    save(QDir(root).filePath("cards/back/base"), "card_back.png", cardBack()) &&
                    save(QDir(root).filePath("cards/face/base"), "cards.png", cardFaces());
    return ok ? 0 : 1;
}
