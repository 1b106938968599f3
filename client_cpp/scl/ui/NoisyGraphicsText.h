#pragma once

// A graphics text shown as a picture in a static, optionally covered with
// random dots in shades of the text's colour, so that a machine reads it
// less easily (the anti-bot code). Qt Widgets only.

#include "scl/base/Image.h"
#include "scl/ui/GraphicsText.h"
#include "scl/ui/Static.h"

namespace Zavez::scl
{

class INoisyGraphicsText : public CGraphicsText
{
public:
    bool m_noise = false;
    // The picture the text is drawn on; null: a transparent picture of the
    // control's client size.
    CImage m_background;

    virtual void addNoise(CImage& image) = 0;

    // Draws the current text into the static's picture (and the dots).
    void renderText();

    static INoisyGraphicsText* createInstance(WindowingSubsystem kind);
};

// Keeps the two parts one control: text, font, position and resize rules
// set on either part reach the graphics text (and both positions).
template <typename TStatic> class CNoisyGraphicsTextImpl : public INoisyGraphicsText, public TStatic
{
public:
    CNoisyGraphicsTextImpl() : INoisyGraphicsText(), TStatic(nullptr) {}

    using INoisyGraphicsText::getText;

    CFont& font() override { return INoisyGraphicsText::font(); }
    const CFont& font() const override { return INoisyGraphicsText::font(); }
    void setFont(const CFont& font) override { INoisyGraphicsText::setFont(font); }
    void getText(hol::base::CStringUtf8& text) const override { INoisyGraphicsText::getText(text); }
    void setText(const hol::base::CStringUtf8& text) override { INoisyGraphicsText::setText(text); }
    void setPosition(const CPosition& position) override
    {
        TStatic::setPosition(position);
        INoisyGraphicsText::setPosition(position);
    }
    void setResizeParams(const CResizeParams& params) override
    {
        TStatic::setResizeParams(params);
        INoisyGraphicsText::setResizeParams(params);
    }
    void setAltResizeParams(const CResizeParams& params) override
    {
        TStatic::setAltResizeParams(params);
        INoisyGraphicsText::setAltResizeParams(params);
    }
};

} // namespace Zavez::scl
