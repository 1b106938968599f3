#pragma once

// Controls built on the static: the hyperlink (a label that shows one link,
// styled by its font colours, with a hover font; activation asks the
// listener and otherwise opens the address) and the info tip (a tool-tip
// like label centred on a position for one line, left-aligned for several,
// with a fixed margin around the text).

#include "scl/ui/HyperLinkText.h"
#include "scl/ui/Static.h"

#include <algorithm>

class QUrl;

namespace Zavez::scl
{

class IHyperLink;

class IHyperLinkEvents : public IStaticEvents
{
public:
    virtual bool hyperLinkClicked(IHyperLink* source);

protected:
    ~IHyperLinkEvents() = default;
};

class IHyperLink
{
public:
    virtual ~IHyperLink();

    virtual hol::base::CStringUtf8 getUrl() const = 0;
    virtual void setUrl(const hol::base::CStringUtf8& url) = 0;
    virtual void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                        const hol::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont,
                        int style, int controlId) = 0;
    virtual void setLink(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& url) = 0;
    virtual void linkClicked() = 0;

    // Hands http and https addresses to the system's browser through the
    // platform's opener; any other scheme is logged and dropped. The wait
    // cursor shows for a second without blocking the GUI thread.
    static void openUrl(const hol::base::CStringUtf8& text);
    static void openUrl(const QUrl& url);

    static IHyperLink* createInstance(WindowingSubsystem kind, IHyperLinkEvents* listener);
};

template <typename TStatic> class CHyperLinkImpl : public IHyperLink, public TStatic
{
public:
    explicit CHyperLinkImpl(IHyperLinkEvents* eventProcessor) : IHyperLink(), TStatic(nullptr)
    {
        SCL_ASSERT(eventProcessor != nullptr);
        this->m_eventProcessor = eventProcessor;
    }

    using TStatic::create;
    using TStatic::getText;

    hol::base::CStringUtf8 getUrl() const override
    {
        hol::base::CStringUtf8 text;
        hol::base::CStringUtf8 url;
        parseLink(this->m_text, text, url);
        return url;
    }
    void setUrl(const hol::base::CStringUtf8& url) override { setLink(displayedText(), url); }
    void setLink(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& url) override
    {
        TStatic::setText(buildLinkText(this->styleSheetText(), text, url));
    }
    void linkClicked() override
    {
        auto* events = static_cast<IHyperLinkEvents*>(this->m_eventProcessor);
        if (events != nullptr && events->hyperLinkClicked(this))
            return;
        const hol::base::CStringUtf8 url = getUrl();
        if (!url.isEmpty())
            openUrl(url);
    }

    hol::base::CStringUtf8 displayedText() const
    {
        hol::base::CStringUtf8 text;
        getText(text);
        return text;
    }

    // Called when the mouse enters or leaves: the hover font while under
    // the mouse, and the anchor style rebuilt to follow it.
    void updateHoverState()
    {
        const bool hover = (this->drawState() & 0x4) != 0;
        this->setQFont((hover ? this->hoverFont() : this->font()).qfont());
        this->updateStyle();
        const hol::base::CStringUtf8 url = getUrl();
        if (url.isEmpty())
            TStatic::setText(buildUnlinkedText(this->styleSheetText(), displayedText()));
        else
            setLink(displayedText(), url);
    }

    // The link's display text, not its markup.
    void getText(hol::base::CStringUtf8& text) const override
    {
        hol::base::CStringUtf8 url;
        parseLink(this->m_text, text, url);
    }
    void setText(const hol::base::CStringUtf8& text) override { setLink(text, getUrl()); }

    // The larger of the normal and hover extents, so the link keeps its size
    // when the hover font comes into use.
    bool getControlSize(CSize& size) const override
    {
        const hol::base::CStringUtf8 text = displayedText();
        const int wrap = this->m_position.widthGiven ? this->m_position.width : 0;
        const CSize normal = this->textExtent(text, wrap, &this->font());
        const CSize hover = this->textExtent(text, wrap, &this->hoverFont());
        size = CSize(std::max(normal.width, hover.width), std::max(normal.height, hover.height));
        return true;
    }

    SavedParamList saveOrApplyParam(int style) override
    {
        const bool hadWindow = this->isWindow();
        hol::base::CStringUtf8 url;
        if (hadWindow)
            url = getUrl();
        SavedParamList saved = TStatic::saveOrApplyParam(style);
        if (hadWindow && !saved.empty())
            IControl::pushFrontSavedParam(saved, url);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        hol::base::CStringUtf8 url;
        if (!saved.empty())
            url = IControl::takeFrontSavedParam<hol::base::CStringUtf8>(saved);
        TStatic::postCreateControlAndRestoreParams(object, controlId, saved);
        if (!url.isEmpty())
            setUrl(url);
    }

    // A hyperlink is created through its own create.
    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId) override
    {
        (void)parent;
        (void)position;
        (void)text;
        (void)font;
        (void)style;
        (void)controlId;
    }

protected:
    void createHyperLinkTail(const CPosition& position, const hol::base::CStringUtf8& text,
                             const hol::base::CStringUtf8& url, const CFont& font, const CFont& hoverFont)
    {
        if (!this->isWindow())
            return;
        this->setFont(font);
        this->setHoverFont(hoverFont);
        if (!text.isEmpty() || !url.isEmpty())
            setLink(text, url);
        this->setPosition(position);
    }
};

class IInfoTip
{
public:
    virtual ~IInfoTip();
    virtual void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                        const CFont& font, int style, int controlId) = 0;

    static IInfoTip* createInstance(WindowingSubsystem kind);
    // The caller's font in the platform's tool-tip text colour.
    static CFont tipFont(const CFont& font);
};

template <typename TStatic> class CInfoTipImpl : public IInfoTip, public TStatic
{
public:
    CInfoTipImpl() : IInfoTip(), TStatic(nullptr) {}

    using TStatic::getText;
    using TStatic::textExtent;

    // Centred on the position's x for one line, starting there for several.
    void setText(const hol::base::CStringUtf8& text) override
    {
        TStatic::setText(text);
        const int anchor = this->m_text.findChar('\n') == this->m_text.end() ? 1 : 0;
        this->m_position.hAnchor = anchor;
        this->m_referencePosition.hAnchor = anchor;
        if (this->isWindow())
            this->refresh();
    }
    // Places the tip and shows it. The anchors stay those the tip chose
    // (centred vertically; horizontally by its text), so that the tip is
    // centred on, or starts at, the point it is given.
    void setPosition(const CPosition& position) override
    {
        CPosition placed = position;
        placed.hAnchor = this->m_position.hAnchor;
        placed.vAnchor = this->m_position.vAnchor;
        TStatic::setPosition(placed);
        this->setWindowVisible(true);
    }
    // The text plus the room the tip keeps around it.
    CSize textExtent(const hol::base::CStringUtf8& text, int wrapWidth,
                     const CFont* font = nullptr) const override
    {
        CSize size = TStatic::textExtent(text, wrapWidth, font);
        size.width += 14;
        size.height += 10;
        return size;
    }
    CSize tipSize() const
    {
        hol::base::CStringUtf8 text;
        this->getText(text);
        return textExtent(text, 0);
    }

protected:
    void createInfoTipTail()
    {
        this->m_position.vAnchor = 1;
        this->m_referencePosition.vAnchor = 1;
        if (this->isWindow())
            this->setWindowVisible(false);
    }
};

} // namespace Zavez::scl
