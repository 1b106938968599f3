#pragma once

// The Qt Widgets static, hyperlink, info tip and noisy graphics text, each
// over a QtCustomLabel that paints the skin image and the text.

#include "scl/ui/HyperLink.h"
#include "scl/ui/NoisyGraphicsText.h"
#include "scl/ui/Static.h"
#include "scl/ui/widgets/WidgetControl.h"

namespace Zavez::scl
{

class QtCustomLabel;

class CWidgetStatic : public CStaticImpl<CWidgetControl>
{
public:
    explicit CWidgetStatic(CCharImages* charImages = nullptr);
    ~CWidgetStatic() override;

    using IStatic::create;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId) override;
    bool isRichText() const override;
    void showImageCell(int column, int row) override;
    bool wordWrap() const override;
    void setWordWrap(bool wrap) override;
    void detachQObject() override;
    void pushText(const hol::base::CStringUtf8& text) override;
    hol::base::CStringUtf8 makeStyleSheet() const override;

    QtCustomLabel* label() const;

protected:
    // The label a create makes: under the parent's widget, owned by this.
    QtCustomLabel* makeLabel(IWindow* parent);
};

class CWidgetHyperLink : public CHyperLinkImpl<CWidgetStatic>
{
public:
    explicit CWidgetHyperLink(IHyperLinkEvents* eventProcessor);

    using CHyperLinkImpl<CWidgetStatic>::create;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const hol::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont, int style,
                int controlId) override;
    // Also the anchor style: the colour of the normal or, under the mouse,
    // the hover font; no underline unless that font has one.
    hol::base::CStringUtf8 makeStyleSheet() const override;
};

class CWidgetInfoTip : public CInfoTipImpl<CWidgetStatic>
{
public:
    CWidgetInfoTip();

    using IStatic::create;

    // Serves as the static's create too: the text in the platform's
    // tool-tip colour, centred vertically, hidden until placed.
    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId) override;
};

class CWidgetNoisyGraphicsText : public CNoisyGraphicsTextImpl<CWidgetStatic>
{
public:
    CWidgetNoisyGraphicsText();

    // Dots from a generator of the control's own, never darker than 160/255
    // of the text colour and never brighter than it.
    void addNoise(CImage& image) override;
};

} // namespace Zavez::scl
