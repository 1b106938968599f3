#pragma once

// A text with an anchored position that is not a Qt object: table drawing,
// time bars and the like paint it into an image. Without a width or height
// from the skin it takes its text's size.

#include "scl/base/ControlText.h"
#include "scl/base/Image.h"
#include "scl/ui/Control.h"

#include "hol/base/StringUtf8.h"

namespace Zavez::scl
{

class CGraphicsText : public CControlText, public CControlPosition<CGraphicsText>
{
public:
    CGraphicsText();
    explicit CGraphicsText(const hol::base::CStringUtf8& text);
    explicit CGraphicsText(const CPosition& position);
    CGraphicsText(const hol::base::CStringUtf8& text, const CPosition& position);
    // Copies take the text, fonts, switches, offsets and current position,
    // not the resize rules.
    CGraphicsText(const CGraphicsText& other);
    CGraphicsText& operator=(const CGraphicsText& other);
    ~CGraphicsText() override;

    using CControlText::getText;

    void setFont(const CFont& font) override;
    bool adjustFont() const override { return m_textAdjustFont; }
    void setAdjustFont(bool adjust) override { m_textAdjustFont = adjust; }
    // Where the text starts inside its position, by the anchors.
    CPoint textOffsetTopLeft() const override;
    void getText(hol::base::CStringUtf8& text) const override { text = m_text; }
    void setText(const hol::base::CStringUtf8& text) override;
    bool getControlSize(CSize& size) const override;

    void updateGeometry();
    // Paints through the skin text painter at the current position.
    void drawOn(CImage& image) const;
    // Paints with the normal font into the rectangle, by its anchors.
    void drawOn(CImage& image, const CPosition& rect) const;
    int lineCount() const { return m_lineCount; }

protected:
    hol::base::CStringUtf8 m_text;
    bool m_textAdjustFont = false;
    // Lines of the last measurement; -1 after a change of text or font.
    mutable int32_t m_lineCount = -1;

private:
    void copyFrom(const CGraphicsText& other);
};

} // namespace Zavez::scl
