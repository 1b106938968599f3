#include "scl/ui/GraphicsText.h"

#include "scl/base/QtText.h"
#include "scl/ui/widgets/SkinTextPainter.h"

#include <QPainter>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

// Painting goes into the image's own pixels; an SVG image then becomes the
// raster of its current rendering, so a later render does not lose the text.
void keepPainted(CImage& image)
{
    if (image.hasSvgRenderer())
        image.setPixmap(QPixmap(image.pixmap()));
}

} // namespace

CGraphicsText::CGraphicsText() = default;

CGraphicsText::CGraphicsText(const CStringUtf8& text) : m_text(text)
{
    updateGeometry();
}

CGraphicsText::CGraphicsText(const CPosition& position)
{
    setPosition(position);
}

CGraphicsText::CGraphicsText(const CStringUtf8& text, const CPosition& position) : m_text(text)
{
    setPosition(position);
}

CGraphicsText::CGraphicsText(const CGraphicsText& other) : CControlText(), CControlPosition<CGraphicsText>()
{
    copyFrom(other);
}

CGraphicsText& CGraphicsText::operator=(const CGraphicsText& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

CGraphicsText::~CGraphicsText() = default;

void CGraphicsText::copyFrom(const CGraphicsText& other)
{
    m_text = other.getText();
    m_textAdjustFont = other.adjustFont();
    m_lineCount = other.m_lineCount;
    m_textFont = other.m_textFont;
    m_altFont = other.m_altFont;
    m_hoverFont = other.m_hoverFont;
    m_capitalize = other.m_capitalize;
    m_adjustFont = other.m_adjustFont;
    m_textOffsets = other.m_textOffsets;
    m_designTextOffsets = other.m_designTextOffsets;
    setPosition(other.position());
}

void CGraphicsText::setFont(const CFont& font)
{
    m_textFont = font;
    m_lineCount = -1;
    updateGeometry();
}

void CGraphicsText::setText(const CStringUtf8& text)
{
    m_text = displayText(text);
    m_lineCount = -1;
    updateGeometry();
}

bool CGraphicsText::getControlSize(CSize& size) const
{
    int lines = 0;
    size = measureText(getText(), m_position.widthGiven ? m_position.width : 0, lines);
    m_lineCount = lines;
    return true;
}

void CGraphicsText::updateGeometry()
{
    if (m_position.widthGiven && m_position.heightGiven)
        return;
    CSize size;
    if (!getControlSize(size))
        return;
    if (!m_position.widthGiven)
        m_position.width = size.width;
    if (!m_position.heightGiven)
        m_position.height = size.height;
    adjustControlSize();
    m_referencePosition.width = m_position.width;
    m_referencePosition.height = m_position.height;
}

CPoint CGraphicsText::textOffsetTopLeft() const
{
    if (m_position.hAnchor == 0 && m_position.vAnchor == 0)
        return CPoint();
    const CSize t = textExtent(m_text, m_position.widthGiven ? m_position.width : 0);
    CPoint offset;
    if (m_position.hAnchor == 2)
        offset.x = m_position.width - t.width;
    else if (m_position.hAnchor == 1)
        offset.x = (m_position.width - t.width) / 2;
    if (m_position.vAnchor == 2)
        offset.y = m_position.height - t.height;
    else if (m_position.vAnchor == 1)
        offset.y = (m_position.height - t.height) / 2;
    return offset;
}

void CGraphicsText::drawOn(CImage& image) const
{
    if (m_text.isEmpty() || image.isNull())
        return;
    {
        QPainter painter(&const_cast<QPixmap&>(image.pixmap()));
        drawSkinText(toQString(m_text), m_textFont, m_position.toQRect(), m_position.hAnchor,
                     m_position.vAnchor, this, painter, false);
    }
    keepPainted(image);
}

void CGraphicsText::drawOn(CImage& image, const CPosition& rect) const
{
    if (m_text.isEmpty() || image.isNull())
        return;
    {
        QPainter painter(&const_cast<QPixmap&>(image.pixmap()));
        painter.setPen(packedToQColor(m_textFont.color()));
        painter.setFont(m_textFont.qfont());
        painter.drawText(rect.toQRect(), IControl::qtAlignment(rect.hAnchor, rect.vAnchor),
                         toQString(m_text));
    }
    keepPainted(image);
}

} // namespace Zavez::scl
