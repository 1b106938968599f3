// The Widgets banner over the real QtWebEngine page view: a local page of
// the content folder sends its command, its close and right-click hooks and
// an alert; scripts answer; a snapshot is taken; links leave for the
// browser only when they are http or https. The engine starts before the
// application object, as the program does; as root Chromium's sandbox
// cannot start, so the test (never the product) turns it off.

#include "platform/web/WebEngine.h"
#include "platform/web/WebEnginePageView.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/ui/BannerNavigation.h"
#include "scl/ui/widgets/WidgetBanner.h"
#include "scl/ui/widgets/WidgetForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cstdio>

#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::scl;

QTemporaryDir* g_content = nullptr;

// The sanitizer options this program needs whatever the environment asks:
// no leak check (see __asan_default_options below), and no strict string
// checks, which report the X keyboard library's strndup of a counted,
// unterminated buffer (legal) when Qt connects to the X server. Options read
// later win, so they go last.
constexpr char kOwnSanitizerOptions[] = "strict_string_checks=0:detect_leaks=0";

// Runs the same command again when the process needs another environment:
// the sanitizer options above, and without an X server xvfb-run, which gives
// it one of its own (a free display number) and answers its exit code.
void rerunIfNeeded()
{
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    const bool ownOptions = sanitizer.isEmpty() || sanitizer.endsWith(kOwnSanitizerOptions);
    const bool needX = qgetenv("DISPLAY").isEmpty() && qgetenv("ZAVEZ_UNDER_XVFB").isEmpty();
    if (ownOptions && !needX)
        return;
    QFile cmdline(QStringLiteral("/proc/self/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> own = cmdline.readAll().split('\0');
    std::vector<QByteArray> args;
    if (needX)
        args = {QByteArray(ZAVEZ_XVFB_RUN), "-a", "-s", "-screen 0 1024x768x24"};
    for (const QByteArray& arg : own)
        if (!arg.isEmpty())
            args.push_back(arg);
    std::vector<char*> argv;
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (!ownOptions)
        qputenv("ASAN_OPTIONS", sanitizer + ":" + kOwnSanitizerOptions);
    if (needX)
        qputenv("ZAVEZ_UNDER_XVFB", "1");
    std::fflush(stdout);
    if (needX)
        execv(argv[0], argv.data());
    else
        execv("/proc/self/exe", argv.data());
}

class CWebEngineEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        rerunIfNeeded();
        // The engine draws through OpenGL, which the offscreen platform
        // lacks: on an X server (the test runs under xvfb-run) it uses xcb.
        if (!qgetenv("DISPLAY").isEmpty())
            qputenv("QT_QPA_PLATFORM", "xcb");
        else if (qgetenv("QT_QPA_PLATFORM").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        Zavez::platform::prepareWebEngine();
        static int argc = 1;
        static char name[] = "zavez_web_engine_tests";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
        g_content = new QTemporaryDir();
        Zavez::platform::installWebEngine(g_content->path());
    }
    void TearDown() override
    {
        Zavez::platform::setWebPageViewFactory({});
        delete g_content;
        g_content = nullptr;
        CImage::clearCaches();
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};

} // namespace

// Chromium keeps process-wide allocations until exit. Most stacks name the
// engine's library and the shared suppressions take them, but some leave
// from Chromium's own code, built without frame pointers, where the fast
// unwinder stops before any named frame; the slow unwinder makes the engine
// too slow to start. This program alone therefore runs without the leak
// check; the banner's engine code is leak-checked over the recording page
// view in the control library's tests.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace
{

const auto* const g_webEngineEnvironment = ::testing::AddGlobalTestEnvironment(new CWebEngineEnvironment);

class CPageRecorder : public IBannerEvents
{
public:
    bool webViewCustomCommandIssued(IBanner* banner, const CStringUtf8& command) override
    {
        (void)banner;
        commands.push_back(command.c_str());
        return true;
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
};

// Records what would reach the desktop's browser.
class CDesktopRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl& url) { opened.append(url); }
};

class WebEngineBannerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setTrustedBannerHosts({CStringUtf8("rooms.example")});
        m_form.createTopLevelForm(nullptr);
        m_form.setClientSize(400, 300);
        m_form.setWindowVisible(true);
        for (const char* scheme : {"http", "https", "file", "smb"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_desktop, "openUrl");
    }
    void TearDown() override
    {
        for (const char* scheme : {"http", "https", "file", "smb"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        setTrustedBannerHosts({});
    }

    // A page of the content folder; its file address.
    static CStringUtf8 contentPage(const char* name, const QByteArray& body)
    {
        const QString path = QDir(g_content->path()).filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
        return fromQString(QUrl::fromLocalFile(path).toString());
    }
    bool loaded(CWidgetBanner& banner)
    {
        return QTest::qWaitFor([&banner]() { return banner.isContentLoaded(); }, 20000);
    }

    CWidgetForm m_form;
    CDesktopRecorder m_desktop;
};

TEST_F(WebEngineBannerTest, LocalPageReachesTheListenerAndAnswersScripts)
{
    CWidgetBanner banner;
    CPageRecorder events;
    banner.m_eventProcessor = &events;
    banner.create(&m_form, CPosition(10, 10, 320, 200), 0, 11);
    ASSERT_TRUE(banner.isWindow());
    auto* view = dynamic_cast<Zavez::platform::CWebEnginePageView*>(banner.pageView());
    ASSERT_NE(view, nullptr) << "the web engine's factory makes the page views";

    // Commands count only when the banner has a page address.
    banner.m_url = "https://rooms.example/lobby";
    banner.loadUrl(contentPage("lobby.html", "<html><body style=\"background:#2060a0\"><h1>Lobby</h1>"
                                             "<p id=\"t\">text</p></body></html>"));
    ASSERT_TRUE(loaded(banner));

    EXPECT_EQ(banner.evaluateJavaScript("String(1+1)", false), CStringUtf8("2"));
    EXPECT_EQ(banner.evaluateJavaScript("1+1", false), CStringUtf8()) << "a number is not a text";
    EXPECT_EQ(banner.evaluateJavaScript("document.getElementById('t').textContent", true), CStringUtf8())
        << "no wait, no answer";

    banner.evaluateJavaScript("window.location.assign('zavez://on-close')", true);
    ASSERT_TRUE(QTest::qWaitFor([&events]() { return !events.commands.empty(); }, 10000));
    EXPECT_EQ(events.commands, std::vector<std::string>({"on-close"}));

    banner.evaluateJavaScript("window.close()", true);
    ASSERT_TRUE(QTest::qWaitFor([&events]() { return events.closes == 1; }, 10000));

    banner.evaluateJavaScript("document.body.dispatchEvent(new MouseEvent('contextmenu', "
                              "{bubbles: true, cancelable: true, clientX: 12, clientY: 34}))",
                              true);
    ASSERT_TRUE(QTest::qWaitFor([&events]() { return !events.menus.empty(); }, 10000));
    EXPECT_EQ(events.menus[0].x, 12);
    EXPECT_EQ(events.menus[0].y, 34);
    EXPECT_TRUE(banner.isContentLoaded()) << "the hooks leave the page in place";

    // alert() becomes the form's message box.
    QString boxText;
    QString boxTitle;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout,
                     [&]()
                     {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (box == nullptr || !box->isVisible())
                             return;
                         closer.stop();
                         boxText = box->text();
                         boxTitle = box->windowTitle();
                         box->accept();
                     });
    closer.start();
    banner.evaluateJavaScript("alert('Deposit done'); 'after'", true);
    ASSERT_TRUE(QTest::qWaitFor([&boxText]() { return !boxText.isEmpty(); }, 10000));
    EXPECT_EQ(boxText, QStringLiteral("Deposit done"));
    EXPECT_EQ(boxTitle, QStringLiteral("Alert"));

    CImage still;
    banner.takeSnapshot(still);
    EXPECT_FALSE(still.isNull());
    const QString grabPath = qEnvironmentVariable("ZAVEZ_GRAB_DIR");
    if (!grabPath.isEmpty())
        view->grab().save(grabPath + QStringLiteral("/webengine-banner.png"));
}

TEST_F(WebEngineBannerTest, OnlyWebLinksReachTheDesktop)
{
    CWidgetBanner banner;
    CPageRecorder events;
    banner.m_eventProcessor = &events;
    banner.create(&m_form, CPosition(10, 10, 320, 200), 0, 11);
    banner.m_url = "https://rooms.example/lobby";
    banner.loadUrl(contentPage("links.html", "<html><body style=\"margin:0\">"
                                             "<a style=\"display:block;height:40px\" href=\"file:///etc/passwd\">f</a>"
                                             "<a style=\"display:block;height:40px\" href=\"smb://host/share\">s</a>"
                                             "<a style=\"display:block;height:40px\" "
                                             "href=\"https://rooms.example/promo\">h</a>"
                                             "</body></html>"));
    ASSERT_TRUE(loaded(banner));
    // The player's clicks, on the engine's input widget.
    auto* view = dynamic_cast<Zavez::platform::CWebEnginePageView*>(banner.pageView());
    ASSERT_NE(view, nullptr);
    for (const int y : {20, 60, 100})
    {
        ASSERT_EQ(banner.pageView(), view) << "refused links leave the page in place";
        QWidget* input = view->focusProxy() != nullptr ? view->focusProxy() : view;
        QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
        QTest::qWait(200);
    }
    ASSERT_TRUE(QTest::qWaitFor([this]() { return !m_desktop.opened.isEmpty(); }, 10000));
    QTest::qWait(300);
    ASSERT_EQ(m_desktop.opened.size(), 1);
    EXPECT_EQ(m_desktop.opened.first(), QUrl(QStringLiteral("https://rooms.example/promo")));
    EXPECT_TRUE(events.commands.empty());
}

TEST_F(WebEngineBannerTest, ClipboardTextOnlyAfterThePlayersClick)
{
    CWidgetBanner banner;
    CPageRecorder events;
    banner.m_eventProcessor = &events;
    banner.create(&m_form, CPosition(10, 10, 320, 200), 0, 11);
    banner.m_url = "https://rooms.example/cashier";
    banner.loadUrl(contentPage("clip.html", "<html><body style=\"margin:0\"><script>"
                                            "window.zavezWidgets = { send: function (name, data) {"
                                            " document.title = name + ':' + data.text; } };</script>"
                                            "<a style=\"display:block;height:60px\" "
                                            "href=\"zavez://get-clipboard-text\">paste</a></body></html>"));
    ASSERT_TRUE(loaded(banner));
    QGuiApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
    ASSERT_TRUE(QTest::qWaitFor(
        []() { return QGuiApplication::clipboard()->text() == QStringLiteral("copied elsewhere"); }, 5000));
    auto* view = dynamic_cast<Zavez::platform::CWebEnginePageView*>(banner.pageView());
    ASSERT_NE(view, nullptr);

    // The page's own script asks: refused.
    banner.evaluateJavaScript("window.location.assign('zavez://get-clipboard-text')", true);
    QTest::qWait(1500);
    EXPECT_EQ(banner.evaluateJavaScript("document.title", false), CStringUtf8());

    // The player clicks the link: the page gets the text.
    QWidget* input = view->focusProxy() != nullptr ? view->focusProxy() : view;
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    ASSERT_TRUE(QTest::qWaitFor(
        [&banner]() { return !banner.evaluateJavaScript("document.title", false).isEmpty(); }, 10000))
        << banner.evaluateJavaScript("typeof zavezWidgets", false).c_str() << " "
        << banner.evaluateJavaScript("document.location.href", false).c_str();
    EXPECT_EQ(banner.evaluateJavaScript("document.title", false), CStringUtf8("clipboard-text:copied elsewhere"));
}

TEST_F(WebEngineBannerTest, BannerDeletedDuringAWaitEndsIt)
{
    auto* banner = new CWidgetBanner();
    banner->create(&m_form, CPosition(10, 10, 320, 200), 0, 11);
    banner->m_url = "https://rooms.example/lobby";
    banner->loadUrl(contentPage("slow.html", "<html><body>slow</body></html>"));
    ASSERT_TRUE(loaded(*banner));
    QTimer::singleShot(300, [&banner]()
                       {
                           delete banner;
                           banner = nullptr;
                       });
    QElapsedTimer clock;
    clock.start();
    // The script keeps the page busy for four seconds.
    const CStringUtf8 answer =
        banner->evaluateJavaScript("var t = Date.now(); while (Date.now() - t < 4000) {} 'late'", false);
    EXPECT_TRUE(answer.isEmpty());
    EXPECT_EQ(banner, nullptr);
    EXPECT_LT(clock.elapsed(), 3000) << "the wait ended with the banner";
}

TEST_F(WebEngineBannerTest, FileOutsideTheContentFolderShowsTheNotFoundText)
{
    QTemporaryDir elsewhere;
    const QString path = QDir(elsewhere.path()).filePath(QStringLiteral("secret.html"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body>secret</body></html>");
    }
    CWidgetBanner banner;
    banner.create(&m_form, CPosition(10, 10, 320, 200), 0, 11);
    banner.m_url = "https://rooms.example/lobby";
    banner.loadUrl(fromQString(QUrl::fromLocalFile(path).toString()));
    ASSERT_TRUE(QTest::qWaitFor(
        [&banner]()
        {
            const CStringUtf8 text =
                banner.evaluateJavaScript("document.body ? document.body.textContent : ''", false);
            return text.find(CStringUtf8("404 Not found")) != text.end();
        },
        20000));
}

} // namespace

#include "WebEngineBannerTest.moc"
