// The web banner over the recording page view (pages, timers, freezing,
// page commands) and over the null page view that stands in without a web
// engine. Local pages live in a temporary folder.

#include "ControlsFixture.h"
#include "FakeWebPageView.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/base/Timer.h"
#include "scl/ui/BannerNavigation.h"
#include "scl/ui/widgets/WidgetBanner.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include "platform/UrlOpener.h"
#include "platform/web/NullWebPageView.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using scltest::CFakeWebPageView;

class CBannerRecorder : public IBannerEvents
{
public:
    explicit CBannerRecorder(bool answer) : m_answer(answer) {}

    bool webViewCustomCommandIssued(IBanner* banner, const CStringUtf8& command) override
    {
        (void)banner;
        commands.push_back(command.c_str());
        return m_answer;
    }
    void webViewCloseRequested(IBanner* banner) override
    {
        (void)banner;
        ++closes;
    }
    void webViewContextMenuRequested(IBanner* banner, const CPoint& point) override
    {
        (void)banner;
        menus.push_back(point);
    }

    std::vector<std::string> commands;
    std::vector<CPoint> menus;
    int closes = 0;

private:
    bool m_answer;
};

class CRecordingUrlOpener : public Zavez::cc::IUrlOpener
{
public:
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        return true;
    }
    std::vector<QUrl> opened;
};

class BannerTest : public scltest::CParentFixture
{
protected:
    void SetUp() override
    {
        Zavez::cc::setUrlOpener(m_opener);
        scltest::CParentFixture::SetUp();
        Zavez::platform::setWebPageViewFactory([](QWidget* parent) -> Zavez::platform::IWebPageView*
                                               { return new CFakeWebPageView(parent); });
        setTrustedBannerHosts({CStringUtf8("rooms.example")});
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override
    {
        setTrustedBannerHosts({});
        Zavez::cc::setUrlOpener(nullptr);
        Zavez::platform::setWebPageViewFactory({});
        IBanner::setDefaultEventProcessor(nullptr);
        scltest::CParentFixture::TearDown();
    }

    void makeBanner(CWidgetBanner& banner)
    {
        banner.create(m_parent.get(), CPosition(20, 20, 240, 120), 0, 11);
        ASSERT_TRUE(banner.isWindow());
    }
    // A local page in the temporary folder; its file address.
    CStringUtf8 page(const char* name, const char* body = "<html><body>page</body></html>")
    {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
        return fromQString(QUrl::fromLocalFile(path).toString());
    }
    static int loadDelay(IBanner& banner)
    {
        CTimer* timer = WIN(banner).findTimer(kBannerLoadTimerId);
        return timer != nullptr ? timer->intervalMs() : -1;
    }
    static std::vector<std::string> loaded(CFakeWebPageView* view)
    {
        std::vector<std::string> urls;
        for (const QUrl& url : view->loads)
            urls.push_back(url.toString().toStdString());
        return urls;
    }

    QTemporaryDir m_folder;
    std::shared_ptr<CRecordingUrlOpener> m_opener = std::make_shared<CRecordingUrlOpener>();
};

TEST_F(BannerTest, MakeUrlAddsTheFlagBeforeTheFragmentAndPicksTheDelay)
{
    CWidgetBanner banner;
    makeBanner(banner);
    CFakeWebPageView* view = CFakeWebPageView::last();
    ASSERT_NE(view, nullptr);
    const CStringUtf8 promo = page("promo.html");
    banner.m_url = promo + CStringUtf8("?a=1#top");
    banner.makeUrl();
    EXPECT_EQ(banner.m_url, promo + CStringUtf8("?a=1&webview=true#top"));
    EXPECT_EQ(loadDelay(banner), 100);
    EXPECT_FALSE(banner.isContentLoaded()) << "a load is pending";

    QTRY_VERIFY_WITH_TIMEOUT(banner.m_urlLoaded, 2000);
    EXPECT_EQ(loaded(view), std::vector<std::string>({std::string(banner.m_url.c_str())}));
    EXPECT_EQ(banner.m_currentUrl, banner.m_url);
    EXPECT_TRUE(banner.isContentLoaded());

    const CStringUtf8 once = banner.m_url;
    banner.makeUrl();
    EXPECT_EQ(banner.m_url, once) << "the flag is added once";
    EXPECT_EQ(loadDelay(banner), 2000);

    banner.m_url = page("plain.html");
    banner.makeUrl();
    EXPECT_EQ(banner.m_url, page("plain.html") + CStringUtf8("?webview=true"));
    banner.setDefaultPage(page("default.html"));
    EXPECT_EQ(loadDelay(banner), 60000) << "the real page is tried again after a minute";
    EXPECT_EQ(view->loads.back().toString().toStdString(), std::string(page("default.html").c_str()));
    banner.makeUrl();
    EXPECT_EQ(loadDelay(banner), 500) << "while the default page shows";
}

TEST_F(BannerTest, AddressWithoutSchemeSchedulesNothing)
{
    CWidgetBanner banner;
    makeBanner(banner);
    for (const char* address : {"pages/promo.html", "c:/dir/page.html", "my-app://x", "://x", ""})
    {
        banner.m_url = address;
        banner.makeUrl();
        EXPECT_EQ(banner.m_url, CStringUtf8(address));
        EXPECT_EQ(WIN(banner).findTimer(kBannerLoadTimerId), nullptr) << address;
    }
    EXPECT_EQ(IBanner::urlScheme("File://a"), CStringUtf8("file"));
    EXPECT_TRUE(IBanner::urlScheme("c1://a").isEmpty());
}

TEST_F(BannerTest, MissingLocalFileShowsTheErrorPageWithoutNavigating)
{
    CWidgetBanner banner;
    makeBanner(banner);
    CFakeWebPageView* view = CFakeWebPageView::last();
    const QString missing = m_folder.filePath(QStringLiteral("gone.html"));
    const CStringUtf8 missingUrl = fromQString(QUrl::fromLocalFile(missing).toString());

    // Without an error page: the built-in page.
    banner.loadUrl(missingUrl);
    EXPECT_TRUE(view->loads.empty());
    ASSERT_EQ(view->htmls.size(), 1);
    EXPECT_TRUE(view->htmls.last().contains(QStringLiteral("404 Not found. Press ESC to close this window")));

    // With one: the error page, by its file address.
    const QString errorPath = m_folder.filePath(QStringLiteral("error.html"));
    page("error.html");
    banner.setErrorPage(fromQString(errorPath));
    banner.loadUrl(missingUrl);
    EXPECT_TRUE(banner.m_showingError);
    EXPECT_EQ(loaded(view),
              std::vector<std::string>({QUrl::fromLocalFile(errorPath).toString().toStdString()}));

    // The same error page again does nothing; a new one while it shows loads.
    banner.setErrorPage(fromQString(errorPath));
    EXPECT_EQ(view->loads.size(), 1u);
    const QString otherPath = m_folder.filePath(QStringLiteral("error2.html"));
    page("error2.html");
    banner.setErrorPage(fromQString(otherPath));
    EXPECT_EQ(view->loads.back(), QUrl::fromLocalFile(otherPath));

    // A failed navigation shows it too; a failing error page the built-in one.
    banner.m_showingError = false;
    view->failLoad(QUrl(QStringLiteral("https://example.invalid/")));
    EXPECT_TRUE(banner.m_showingError);
    view->failLoad(QUrl::fromLocalFile(errorPath));
    EXPECT_TRUE(view->htmls.last().contains(QStringLiteral("404")));
}

TEST_F(BannerTest, FreezeAndThawSwapTheViewForAStill)
{
    CWidgetBanner banner;
    makeBanner(banner);
    IStatic* still = banner.snapshotStatic();
    ASSERT_NE(still, nullptr);

    banner.setFrozen(true);
    ASSERT_TRUE(WIN(still)->isWindow());
    EXPECT_EQ(WIN(still)->dlgCtrlId(), kBannerSnapshotId);
    QObject* stillObject = WIN(still)->qObject();
    QTRY_VERIFY_WITH_TIMEOUT(WIN(banner).isHidden(), 1000);
    auto* stillWidget = qobject_cast<QWidget*>(stillObject);
    EXPECT_FALSE(stillWidget->isHidden());
    EXPECT_EQ(scltest::grabbedColor(stillWidget, 10, 10), QColor(0, 160, 0));

    banner.setFrozen(true);
    EXPECT_EQ(WIN(still)->qObject(), stillObject) << "a second freeze does nothing";

    // Thawed and frozen again within 100 ms: both thaw steps find it frozen.
    banner.setFrozen(false);
    banner.setFrozen(true);
    QTest::qWait(500);
    EXPECT_EQ(WIN(still)->qObject(), stillObject);
    EXPECT_TRUE(WIN(banner).isHidden());

    // While frozen, showing the banner shows the still.
    banner.setWindowVisible(false);
    EXPECT_TRUE(stillWidget->isHidden());
    banner.setWindowVisible(true);
    EXPECT_FALSE(stillWidget->isHidden());
    EXPECT_TRUE(WIN(banner).isHidden());

    banner.setFrozen(false);
    QTRY_VERIFY_WITH_TIMEOUT(!WIN(still)->isWindow(), 2000);
    EXPECT_FALSE(WIN(banner).isHidden());
}

TEST_F(BannerTest, RecreationWhileFrozenKeepsTheStill)
{
    CWidgetBanner banner;
    makeBanner(banner);
    CFakeWebPageView::last()->stillColor = QColor(200, 0, 0);
    banner.setFrozen(true);
    QTRY_VERIFY_WITH_TIMEOUT(WIN(banner).isHidden(), 1000);

    makeBanner(banner);
    EXPECT_TRUE(banner.isFrozen());
    IStatic* still = banner.snapshotStatic();
    ASSERT_TRUE(WIN(still)->isWindow());
    auto* stillWidget = qobject_cast<QWidget*>(WIN(still)->qObject());
    EXPECT_EQ(stillWidget->size(), QSize(240, 120));
    EXPECT_EQ(scltest::grabbedColor(stillWidget, 100, 60), QColor(200, 0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(WIN(banner).isHidden(), 1000);
}

TEST_F(BannerTest, CustomAddressesTable)
{
    CBannerRecorder own(false);
    CBannerRecorder fallback(true);
    IBanner::setDefaultEventProcessor(&fallback);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));

    EXPECT_TRUE(IBanner::handleCustomUrl(nullptr, "ZAVEZ://Copy-To-Clipboard/Abc/", &own));
    EXPECT_EQ(clipboard->text(), QStringLiteral("Abc"));
    EXPECT_TRUE(IBanner::handleCustomUrl(nullptr, "zavez://copy-to-clipboard/Hello%20World", &own));
    EXPECT_EQ(clipboard->text(), QStringLiteral("Hello World"));
    EXPECT_TRUE(IBanner::handleCustomUrl(nullptr, "zavez://copy-to-clipboard", &own));
    EXPECT_EQ(clipboard->text(), QStringLiteral("Hello World")) << "nothing to copy";
    EXPECT_TRUE(own.commands.empty());

    EXPECT_TRUE(IBanner::handleCustomUrl(nullptr, "zavez://select-file?id=5", &own));
    EXPECT_EQ(own.commands, std::vector<std::string>({"select-file?id=5"}));
    EXPECT_EQ(fallback.commands, std::vector<std::string>({"select-file?id=5"}));
    EXPECT_TRUE(IBanner::handleCustomUrl(nullptr, "zavez://On-Close//", nullptr));
    EXPECT_EQ(fallback.commands.back(), "On-Close");

    IBanner::setDefaultEventProcessor(nullptr);
    EXPECT_TRUE(IBanner::handleCustomUrl(nullptr, "zavez://select-file?id=5", nullptr)) << "both null";

    // Only the whole scheme word is custom.
    for (const char* other : {"zav://x", "zavezz://x", "http://zavez/x", "zavez:x", "", "file:///zavez://"})
        EXPECT_FALSE(IBanner::handleCustomUrl(nullptr, other, &own)) << other;
    EXPECT_EQ(own.commands.size(), 1u);
}

TEST_F(BannerTest, ClipboardTextReachesThePageScriptUnchanged)
{
    CWidgetBanner banner;
    makeBanner(banner);
    CFakeWebPageView* view = CFakeWebPageView::last();
    const QString text =
        QStringLiteral("It's \"quoted\"\\path\nnext") + QChar(0x2028) + QStringLiteral("</script>");
    QGuiApplication::clipboard()->setText(text);
    banner.m_url = "https://rooms.example/cashier";
    EXPECT_FALSE(view->navigate(QUrl(QStringLiteral("zavez://get-clipboard-text")), false));
    QTest::qWait(50);
    EXPECT_TRUE(view->scripts.isEmpty()) << "no clipboard text without the player's input";
    view->gesture = true;
    EXPECT_FALSE(view->navigate(QUrl(QStringLiteral("zavez://get-clipboard-text")), false)) << "handled here";
    EXPECT_TRUE(view->scripts.isEmpty()) << "the script runs from the event loop";
    QTRY_COMPARE_WITH_TIMEOUT(view->scripts.size(), 1, 1000);
    const QString script = view->scripts.first();
    ASSERT_TRUE(script.startsWith(QStringLiteral("zavezWidgets.send( \"clipboard-text\", { text: ")));
    EXPECT_FALSE(script.contains(QChar(0x2028)));
    EXPECT_FALSE(script.contains(QLatin1Char('\n')));
    const int start = script.indexOf(QLatin1String("text: ")) + 6;
    const int end = script.lastIndexOf(QLatin1String(" }"));
    const QString literal = script.mid(start, end - start);
    const QJsonDocument parsed =
        QJsonDocument::fromJson((QStringLiteral("[") + literal + QStringLiteral("]")).toUtf8());
    ASSERT_TRUE(parsed.isArray());
    EXPECT_EQ(parsed.array().at(0).toString(), text);

    EXPECT_FALSE(view->navigate(QUrl(QStringLiteral("zavez://paste-from-clipboard")), false));
    QTRY_COMPARE_WITH_TIMEOUT(view->scripts.size(), 2, 1000);
    EXPECT_EQ(view->scripts.last(), QStringLiteral("document.execCommand( \"paste\" );"));
}

TEST_F(BannerTest, PostedClipboardCallSkipsADestroyedBanner)
{
    auto banner = std::make_unique<CWidgetBanner>();
    makeBanner(*banner);
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    EXPECT_TRUE(IBanner::handleCustomUrl(banner.get(), "zavez://get-clipboard-text", nullptr, true));
    banner.reset();
    QTest::qWait(50);
    SUCCEED() << "no call reached the deleted banner";
}

TEST_F(BannerTest, PageHooksReachTheListener)
{
    CWidgetBanner banner;
    CBannerRecorder events(true);
    banner.m_eventProcessor = &events;
    makeBanner(banner);
    banner.m_url = "https://rooms.example/lobby";
    CFakeWebPageView* view = CFakeWebPageView::last();
    EXPECT_FALSE(view->navigate(QUrl(QStringLiteral("closewindow://this")), false));
    EXPECT_EQ(events.closes, 1);
    EXPECT_FALSE(view->navigate(QUrl(QStringLiteral("showcontextmenu://this/12/34")), false));
    ASSERT_EQ(events.menus.size(), 1u);
    EXPECT_EQ(events.menus[0].x, 12);
    EXPECT_EQ(events.menus[0].y, 34);
    EXPECT_TRUE(view->navigate(QUrl(QStringLiteral("https://rooms.example/next")), false));
    EXPECT_FALSE(view->navigate(QUrl(QStringLiteral("https://rooms.example/next")), true))
        << "links stay put unless navigation is enabled";
    ASSERT_EQ(m_opener->opened.size(), 1) << "the link went to the browser";
    EXPECT_EQ(m_opener->opened[0], QUrl(QStringLiteral("https://rooms.example/next")));
    banner.m_navigationEnabled = true;
    EXPECT_TRUE(view->navigate(QUrl(QStringLiteral("https://rooms.example/next")), true));
}

// ---- the page engine over the recording view

TEST_F(BannerTest, UsedMainViewIsReplacedAndPopupsAreDropped)
{
    CWidgetBanner banner;
    makeBanner(banner);
    CFakeWebPageView* first = CFakeWebPageView::last();
    banner.loadUrl("https://rooms.example/a");
    EXPECT_EQ(CFakeWebPageView::last(), first) << "a fresh main view is reused";
    first->startLoad();
    first->finishLoad();
    EXPECT_EQ(first->scripts.size(), 1);
    EXPECT_TRUE(first->scripts.first().startsWith(QStringLiteral("function sclInitWebView()")));

    banner.loadUrl("https://rooms.example/b");
    CFakeWebPageView* second = CFakeWebPageView::last();
    ASSERT_NE(second, first) << "a view that navigated is never reused";
    EXPECT_EQ(banner.pageView(), second);
    EXPECT_FALSE(first->hasEvents()) << "the old view hears nothing more";
    ASSERT_EQ(second->loads.size(), 1u);
    EXPECT_EQ(second->loads[0], QUrl(QStringLiteral("https://rooms.example/b")));

    // setHtml while the main view still loads replaces it too.
    second->m_loading = true;
    banner.setHtml("<p>x</p>", "");
    CFakeWebPageView* third = CFakeWebPageView::last();
    ASSERT_NE(third, second);
    EXPECT_EQ(second->stops, 1);
    EXPECT_EQ(third->htmls, QStringList({QStringLiteral("<p>x</p>")}));
}

TEST_F(BannerTest, ScriptsWhileLoadingAreQueuedOnlyWithoutWait)
{
    CWidgetBanner banner;
    makeBanner(banner);
    CFakeWebPageView* view = CFakeWebPageView::last();
    view->scriptResult = QStringLiteral("answer");
    view->startLoad();
    EXPECT_TRUE(banner.evaluateJavaScript("waited()", false).isEmpty());
    EXPECT_TRUE(banner.evaluateJavaScript("later()", true).isEmpty());
    EXPECT_TRUE(view->scripts.isEmpty()) << "nothing runs while the page loads";
    view->finishLoad();
    ASSERT_EQ(view->scripts.size(), 2) << "the hook script, then the queued one";
    EXPECT_EQ(view->scripts.last(), QStringLiteral("later()"));
    EXPECT_EQ(banner.evaluateJavaScript("now()", false), CStringUtf8("answer"));
    EXPECT_TRUE(banner.evaluateJavaScript("now()", true).isEmpty()) << "no wait, no answer";
}

TEST_F(BannerTest, OneReloadPerLoadAndNoErrorPageForACancel)
{
    CWidgetBanner banner;
    makeBanner(banner);
    CFakeWebPageView* view = CFakeWebPageView::last();
    view->crash();
    view->crash();
    EXPECT_EQ(view->reloads, 1);
    view->failLoad(QUrl(QStringLiteral("https://rooms.example/a")), true);
    EXPECT_FALSE(banner.m_showingError);
    EXPECT_TRUE(view->htmls.isEmpty()) << "a cancelled load shows no error page";
    banner.loadUrl("https://rooms.example/b");
    view->crash();
    EXPECT_EQ(view->reloads, 2) << "a new load may reload once again";
}

TEST_F(BannerTest, PopupsWithNavigationOffAndOn)
{
    CWidgetBanner banner;
    CBannerRecorder events(true);
    banner.m_eventProcessor = &events;
    banner.m_url = "https://rooms.example/lobby";
    makeBanner(banner);
    CFakeWebPageView* page = CFakeWebPageView::last();

    // Off: the pop-up's address leaves for the browser and no pop-up stays.
    CFakeWebPageView* popup = page->openWindow();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->navigate(QUrl(QStringLiteral("file:///etc/passwd")), false, QUrl()));
    EXPECT_FALSE(popup->hasEvents()) << "dropped";
    EXPECT_EQ(banner.pageView(), page);

    // On: shown in place of the page; its window.close() brings the page back.
    banner.m_navigationEnabled = true;
    popup = page->openWindow();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->navigate(QUrl(QStringLiteral("https://rooms.example/promo")), false, QUrl()));
    EXPECT_EQ(banner.pageView(), popup);
    EXPECT_FALSE(popup->navigate(QUrl(QStringLiteral("zavez://deposit")), false)) << "pop-ups send no commands";
    EXPECT_TRUE(events.commands.empty());
    EXPECT_FALSE(popup->navigate(QUrl(QStringLiteral("closewindow://this")), false, QUrl()));
    EXPECT_EQ(banner.pageView(), page);
    EXPECT_EQ(events.closes, 0) << "the pop-up closed, not the banner";
}

TEST_F(BannerTest, HtmlOnlyBannerAndForeignPagesSendNoCommands)
{
    CWidgetBanner banner;
    CBannerRecorder events(true);
    banner.m_eventProcessor = &events;
    makeBanner(banner);
    CFakeWebPageView* view = CFakeWebPageView::last();
    banner.setHtml("<a href=\"zavez://x\">x</a>", "");
    EXPECT_TRUE(view->navigate(QUrl(QStringLiteral("data:text/html,x")), false)) << "the text itself";
    EXPECT_FALSE(view->navigate(QUrl(QStringLiteral("zavez://on-close")), true));
    EXPECT_FALSE(view->navigate(QUrl(QStringLiteral("https://rooms.example/x")), false));
    EXPECT_TRUE(events.commands.empty());

    banner.m_url = "https://rooms.example/lobby";
    EXPECT_FALSE(view->navigate(QUrl(QStringLiteral("zavez://on-close")), false,
                                QUrl(QStringLiteral("https://evil.example/"))));
    EXPECT_FALSE(view->navigate(QUrl(QStringLiteral("showcontextmenu://this/1/2")), false,
                                QUrl(QStringLiteral("https://evil.example/"))));
    EXPECT_TRUE(events.commands.empty());
    EXPECT_TRUE(events.menus.empty());
    EXPECT_FALSE(view->navigate(QUrl(QStringLiteral("zavez://on-close")), false));
    EXPECT_EQ(events.commands, std::vector<std::string>({"on-close"}));
}

// ---- without a web engine

class NullBannerTest : public scltest::CParentFixture
{
};

TEST_F(NullBannerTest, ShowsTheDefaultPageAndTheNotFoundText)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("default.html"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body style=\"background:#123456\"><h2>Welcome to the lobby</h2>"
                   "<script>document.write('scripted')</script></body></html>");
    }
    CWidgetBanner banner;
    banner.create(m_parent.get(), CPosition(20, 20, 300, 150), 0, 11);
    auto* view = dynamic_cast<Zavez::platform::CNullWebPageView*>(banner.pageView());
    ASSERT_NE(view, nullptr);
    banner.setDefaultPage(fromQString(path));
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Welcome to the lobby")));
    EXPECT_FALSE(view->toPlainText().contains(QStringLiteral("scripted")));
    EXPECT_TRUE(banner.evaluateJavaScript("1 + 1", false).isEmpty());
    const QString grabPath = qEnvironmentVariable("ZAVEZ_GRAB_DIR");
    if (!grabPath.isEmpty())
        m_widget->grab().save(grabPath + QStringLiteral("/banner-default.png"));

    // A remote page cannot be shown: the failure brings the built-in page.
    banner.loadUrl("https://rooms.example/promo");
    EXPECT_TRUE(
        view->toPlainText().contains(QStringLiteral("404 Not found. Press ESC to close this window")));
    if (!grabPath.isEmpty())
        m_widget->grab().save(grabPath + QStringLiteral("/banner-404.png"));
}

} // namespace
