#pragma once

// The Qt Quick static, hyperlink and information tip, each over one
// QtQuickLabel item. A one-line plain text is elided to the item's width
// (again after every resize); a hyperlink's item shows rich text styled by
// its normal or hover font; a tip sits in the tool-tip palette with room
// around its text.

#include "scl/ui/HyperLink.h"
#include "scl/ui/Static.h"
#include "scl/ui/quick/QuickControl.h"

namespace Zavez::scl
{

class QtQuickLabel;

class CQuickStatic : public CStaticImpl<CQuickControl>
{
public:
    explicit CQuickStatic(CCharImages* charImages = nullptr);
    ~CQuickStatic() override;

    using IStatic::create;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId) override;
    bool isRichText() const override;
    bool wordWrap() const override;
    void setWordWrap(bool wrap) override;
    void updateText() override;
    void updateStyle() override;
    void setGeometry(const CPosition& position) override;
    void detachQObject() override;
    void pushText(const hol::base::CStringUtf8& text) override;
    void contentChanged() override;
    // No accelerators on this back-end.
    hol::base::CStringUtf8 displayText(const hol::base::CStringUtf8& text) const override { return text; }

    QtQuickLabel* label() const;

protected:
    // Makes the label and its item; false leaves the control without one.
    bool createLabel(IWindow* parent, int style, int controlId, bool withUrl);
};

class CQuickHyperLink : public CHyperLinkImpl<CQuickStatic>
{
public:
    explicit CQuickHyperLink(IHyperLinkEvents* eventProcessor);

    using CHyperLinkImpl<CQuickStatic>::create;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const hol::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont, int style,
                int controlId) override;
    // The link's style: the colour of the normal or, under the mouse, the
    // hover font; no underline unless that font has one.
    hol::base::CStringUtf8 styleSheetText() const override;
};

class CQuickInfoTip : public CInfoTipImpl<CQuickStatic>
{
public:
    CQuickInfoTip();

    using IStatic::create;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId) override;
};

} // namespace Zavez::scl
