#pragma once

// The web banner (IBanner): a control that shows a web page inside a form.
// It keeps the page addresses, decides which page is shown (the real page,
// a local default or error page, or a built-in not-found page), schedules
// the real page on window timer 10, answers the page's "zavez://" commands
// (three clipboard commands itself, the rest through its listener and then
// the process-wide default listener) and can freeze: a still image of the
// page stands in for the live view while something is drawn over it.
// CBannerImpl joins it to one control back-end. GUI thread only.

#include "scl/ui/Static.h"

#include "hol/base/StringUtf8.h"

#include <utility>
#include <vector>

namespace Zavez::scl
{

class IBanner;

class IBannerEvents
{
public:
    virtual void webViewCloseRequested(IBanner* banner) { (void)banner; }
    // A page command; true when handled.
    virtual bool webViewCustomCommandIssued(IBanner* banner, const hol::base::CStringUtf8& command)
    {
        (void)banner;
        (void)command;
        return false;
    }
    virtual void webViewContextMenuRequested(IBanner* banner, const CPoint& point)
    {
        (void)banner;
        (void)point;
    }

protected:
    ~IBannerEvents() = default;
};

// The delayed-load timer of the banner's window.
inline constexpr int kBannerLoadTimerId = 10;
// The control id of the still-image static.
inline constexpr int kBannerSnapshotId = -777;

class IBanner
{
public:
    IBanner();
    virtual ~IBanner();
    IBanner(const IBanner&) = delete;
    IBanner& operator=(const IBanner&) = delete;

    virtual void create(IWindow* parent, const CPosition& position, unsigned style, int controlId);
    virtual bool isContentLoaded() const;
    virtual void setHtml(const hol::base::CStringUtf8& html, const hol::base::CStringUtf8& baseUrl) = 0;
    virtual hol::base::CStringUtf8 evaluateJavaScript(const hol::base::CStringUtf8& script, bool noWait) = 0;
    virtual void loadUrl(const hol::base::CStringUtf8& url) = 0;
    virtual void takeSnapshot(CImage& image) = 0;

    void setDefaultPage(const hol::base::CStringUtf8& page);
    void setErrorPage(const hol::base::CStringUtf8& page);
    bool isFrozen() const { return m_frozen; }
    // Prepares m_url (with "webview=true") and schedules its load.
    void makeUrl();
    void showNotFoundPage();
    void setFrozen(bool frozen);
    // userGesture: the player's own input started the navigation; the page
    // may read the clipboard only then.
    bool handleCustomUrl(const hol::base::CStringUtf8& url, bool userGesture = false);
    // False before a local file that does not exist (a local page is shown
    // instead); the back-ends ask before they open an address.
    bool checkUrl(const hol::base::CStringUtf8& url);
    void showDefaultPage();
    void showErrorPage();
    IStatic* snapshotStatic() const { return m_snapshot; }

    // The lower-case scheme of an address, or empty.
    static hol::base::CStringUtf8 urlScheme(const hol::base::CStringUtf8& url);
    // Handles an address of the "zavez" scheme; false for any other. The
    // banner may be null (links inside static texts). The caller decides
    // that the address may issue commands.
    static bool handleCustomUrl(IBanner* banner, const hol::base::CStringUtf8& url, IBannerEvents* events,
                                bool userGesture = false);
    static IBanner* createInstance(WindowingSubsystem kind);
    static void setDefaultEventProcessor(IBannerEvents* events);
    static IBannerEvents* defaultEventProcessor();
    // The clipboard text as the page script receives it: a JavaScript (and
    // JSON) string literal.
    static QString javaScriptStringLiteral(const QString& text);

    hol::base::CStringUtf8 m_defaultPage;
    hol::base::CStringUtf8 m_errorPage;
    hol::base::CStringUtf8 m_url;
    hol::base::CStringUtf8 m_baseUrl;
    hol::base::CStringUtf8 m_sourceUrl;
    hol::base::CStringUtf8 m_currentUrl;
    bool m_urlLoaded = false;
    std::vector<std::pair<hol::base::CStringUtf8, hol::base::CStringUtf8>> m_urlParams;
    hol::base::CStringUtf8 m_urlOptionsKey;
    hol::base::CStringUtf8 m_notFoundHead;
    hol::base::CStringUtf8 m_notFoundTail;
    bool m_showingDefault = false;
    bool m_showingError = false;
    bool m_scrollbars = false;
    bool m_navigationEnabled = false;
    bool m_frozen = false;
    IBannerEvents* m_eventProcessor = nullptr;
    IStatic* m_snapshot = nullptr;

protected:
    // The web view's own visibility, past the frozen redirection.
    virtual void setWebViewVisible(bool visible) = 0;

    void updateSnapshot(const CImage& image);
    // The still image a re-creation keeps: null unless frozen with one shown.
    CImage frozenStillImage() const;
    void bannerRestoreParams(const CImage& image);
    void bannerDestroyWindow();
    // The delayed load of timer 10.
    void loadDelayedUrl();
    bool bannerSetWindowVisible(bool show);

private:
    void loadLocalPage(const hol::base::CStringUtf8& page);
    void thawShow();
};

template <typename TControlImpl> class CBannerImpl : public IBanner, public TControlImpl
{
public:
    CBannerImpl() : IBanner(), TControlImpl()
    {
        m_snapshot = IStatic::createInstance(TControlImpl::windowingSubsystem(), nullptr);
    }

    using CControlText::getText;
    using IBanner::create;

    void setWindowVisible(bool show) override
    {
        if (!bannerSetWindowVisible(show))
            TControlImpl::setWindowVisible(show);
    }
    void destroyWindow() override
    {
        bannerDestroyWindow();
        TControlImpl::destroyWindow();
    }
    void getText(hol::base::CStringUtf8& text) const override { text = hol::base::CStringUtf8(); }
    void setText(const hol::base::CStringUtf8& text) override { (void)text; }
    void setFont(const CFont& font) override { CControlText::setFont(font); }
    SavedParamList saveOrApplyParam(int style) override
    {
        // Read first: saving destroys the old object and the still with it.
        CImage still = frozenStillImage();
        SavedParamList saved = TControlImpl::saveOrApplyParam(style);
        if (!saved.empty())
            IControl::pushFrontSavedParam(saved, std::move(still));
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        CImage image;
        if (!saved.empty())
            image = IControl::takeFrontSavedParam<CImage>(saved);
        TControlImpl::postCreateControlAndRestoreParams(object, controlId, saved);
        bannerRestoreParams(image);
    }
    bool getControlSize(CSize& size) const override
    {
        size = TControlImpl::m_position.size();
        return true;
    }
    void onTimerFired(CTimer* timer) override
    {
        if (timer->id() == kBannerLoadTimerId)
            loadDelayedUrl();
        else
            TControlImpl::onTimerFired(timer);
    }

protected:
    void setWebViewVisible(bool visible) override { TControlImpl::setWindowVisible(visible); }
};

} // namespace Zavez::scl
