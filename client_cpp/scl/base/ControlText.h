#pragma once

// The text state every window and drawn text share: the normal,
// alternative and hover fonts of the skin, capitals and font fitting, the
// text offsets, and measuring texts in the active font.

#include "scl/base/Font.h"
#include "scl/base/Position.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>

class QString;

namespace Zavez::scl
{

struct CTextOffsets
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

inline bool operator==(const CTextOffsets& a, const CTextOffsets& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class CControlText
{
public:
    CControlText();
    virtual ~CControlText();

    virtual CFont& font() { return m_textFont; }
    virtual const CFont& font() const { return m_textFont; }
    virtual void setFont(const CFont& font);
    virtual bool isAltFontActive() const { return false; }
    virtual CFont& altFont() { return m_altFont; }
    virtual const CFont& altFont() const { return m_altFont; }
    virtual void setAltFont(const CFont& font);
    virtual bool isHoverFontActive() const { return false; }
    virtual CFont& hoverFont() { return m_hoverFont; }
    virtual const CFont& hoverFont() const { return m_hoverFont; }
    virtual void setHoverFont(const CFont& font);
    virtual bool capitalize() const { return m_capitalize; }
    virtual void setCapitalize(bool capitalize);
    virtual bool adjustFont() const { return m_adjustFont; }
    virtual void setAdjustFont(bool adjust);
    virtual const CTextOffsets& textOffsets() const { return m_textOffsets; }
    virtual void setTextOffsets(const CTextOffsets& offsets);
    virtual const CTextOffsets& designTextOffsets() const { return m_designTextOffsets; }
    virtual void setDesignTextOffsets(const CTextOffsets& offsets);
    virtual CPoint textOffsetTopLeft() const;
    virtual CPoint textOffsetBottomRight() const;
    virtual void getText(hol::base::CStringUtf8& text) const = 0;
    virtual void setText(const hol::base::CStringUtf8& text) = 0;
    virtual CSize textExtent(const hol::base::CStringUtf8& text, int wrapWidth,
                             const CFont* font = nullptr) const;
    // Widths are a quarter wider than Qt measures them, capped by the wrap
    // width; a text without line feeds is never wrapped.
    virtual CSize measureText(const hol::base::CStringUtf8& text, int wrapWidth, int& lineCount,
                              const CFont* font = nullptr) const;
    virtual hol::base::CStringUtf8 displayText(const hol::base::CStringUtf8& text) const;

    hol::base::CStringUtf8 getText() const;
    void setTextOffsets(int left, int top, int right, int bottom);
    void setDesignTextOffsets(int left, int top, int right, int bottom);
    // The alternative font while active, else the hover font while active,
    // else the normal font.
    const CFont& activeFont() const;

protected:
    CFont m_textFont;
    CFont m_altFont;
    CFont m_hoverFont;
    bool m_capitalize = false;
    bool m_adjustFont = false;
    CTextOffsets m_textOffsets;
    CTextOffsets m_designTextOffsets;
};

bool looksLikeMarkup(const hol::base::CStringUtf8& text);
bool looksLikeMarkup(const QString& text);
hol::base::CStringUtf8 elidedText(const hol::base::CStringUtf8& text, const CFont& font, int width,
                                  int flags = 0);

} // namespace Zavez::scl
