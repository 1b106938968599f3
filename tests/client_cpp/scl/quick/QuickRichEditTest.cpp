// The Quick rich edit in a real, active Quick form on the software scene
// graph: its key filter, links, context menu and clipboard repair, and the
// document operations the chat builds its lines with.

#include "QuickFixtures.h"
#include "QuickTestForm.h"

#include "scl/base/Font.h"
#include "scl/private/Quick/QtQuickRichEdit.h"
#include "scl/ui/Menu.h"
#include "scl/ui/quick/QuickEditMenu.h"
#include "scl/ui/quick/QuickRichEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQuickItem>
#include <QRectF>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace Zavez::scl::test
{
namespace
{

using hol::base::CStringUtf8;

constexpr uint32_t kRed = 0xFF0000FF;

class CRichRecorder : public IRichEditEvents
{
public:
    bool richEditLinkClicked(IRichEdit*, const CStringUtf8& url) override
    {
        links.push_back(url.c_str());
        return handleLinks;
    }
    bool handleLinks = true;
    void richEditTextChanged(IRichEdit*) override { ++changes; }
    void richEditContextMenuRequested(IRichEdit*, const CPoint& global, const CPoint& local) override
    {
        requests.emplace_back(global, local);
    }
    std::vector<std::string> links;
    int changes = 0;
    std::vector<std::pair<CPoint, CPoint>> requests;
};

// Counts Tab presses that reach an item.
class CTabCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
            ++tabs;
        return false;
    }
    int tabs = 0;
};

// What the system's browser would have been asked to open.
class CBrowserRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

int imageCount(QTextDocument* doc)
{
    int count = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                ++count;
    return count;
}

class QuickRichEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.createTopLevelForm(nullptr);
        ASSERT_TRUE(form.isWindow());
        form.setGeometry(CPosition(40, 40, 360, 260));
        rich.reset(IRichEdit::createInstance(WindowingSubsystem::wsQuick, &sink));
        quick = dynamic_cast<CQuickRichEdit*>(rich.get());
        ASSERT_NE(nullptr, quick);
        CFont font;
        font.setColor(kRed);
        rich->create(&form, CPosition(20, 20, 240, 120), "", font, 0, 9);
        ASSERT_NE(nullptr, quick->textArea());
        form.setWindowVisible(true);
        QQuickWindow* window = quickWindowOf(form);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        if (IMenu* menu = quick->contextMenu())
            if (auto* widget = qobject_cast<QWidget*>(menu->qObject()))
                widget->hide();
        rich.reset();
        form.destroyWindow();
    }

    QQuickItem* area() const { return quick->textArea(); }
    QTextDocument* doc() const { return quick->document(); }
    QString plain() const { return doc()->toPlainText(); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& typed = QString())
    {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, typed);
        QCoreApplication::sendEvent(area(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, typed);
        QCoreApplication::sendEvent(area(), &up);
    }

    CRecordingQuickForm form;
    CRichRecorder sink;
    std::unique_ptr<IRichEdit> rich;
    CQuickRichEdit* quick = nullptr;
};

TEST_F(QuickRichEditTest, KeyFilter)
{
    quick->setFocus();
    ASSERT_TRUE(quick->hasFocus());
    rich->appendText("abc");
    rich->setCursorPosition(1);

    CTabCounter counter;
    quickWindowOf(form)->contentItem()->installEventFilter(&counter);
    press(Qt::Key_Tab, Qt::NoModifier, "\t");
    quickWindowOf(form)->contentItem()->removeEventFilter(&counter);
    EXPECT_EQ(1, counter.tabs);
    EXPECT_EQ(QStringLiteral("abc"), plain());
    // The Tab moved the focus on.
    quick->setFocus();

    rich->setCursorPosition(1);
    press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(QStringLiteral("abc"), plain());
    rich->setSelection(0, 2);
    press(Qt::Key_X, Qt::ControlModifier, "\x18");
    EXPECT_EQ(QStringLiteral("abc"), plain());

    rich->setCursorPosition(3);
    press(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(QStringLiteral("abc"), plain());
    rich->setAcceptReturn(true);
    press(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(QStringLiteral("abc\n"), plain());

    // Ordinary keys type.
    press(Qt::Key_D, Qt::NoModifier, "d");
    EXPECT_EQ(QStringLiteral("abc\nd"), plain());
}

TEST_F(QuickRichEditTest, LinksNeedOpenLinks)
{
    quick->setFocus();
    QtQuickRichEdit* host = quick->quickRichEdit();
    host->onLinkActivated("https://example.org/table");
    EXPECT_TRUE(sink.links.empty());
    rich->setOpenLinks(true);
    EXPECT_TRUE(rich->getOpenLinks());
    host->onLinkActivated("https://example.org/table");
    ASSERT_EQ(1u, sink.links.size());
    EXPECT_EQ("https://example.org/table", sink.links[0]);
}

// A link the form declines leaves for the browser, web addresses only.
TEST_F(QuickRichEditTest, DeclinedLinkOpensInTheBrowser)
{
    CBrowserRecorder browser;
    for (const char* scheme : {"https", "http", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &browser, "open");
    quick->setFocus();
    rich->setOpenLinks(true);
    QtQuickRichEdit* host = quick->quickRichEdit();

    host->onLinkActivated("https://example.org/handled");
    EXPECT_TRUE(browser.urls.isEmpty());

    sink.handleLinks = false;
    host->onLinkActivated("https://example.org/declined");
    host->onLinkActivated("file:///etc/passwd");
    for (const char* scheme : {"https", "http", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(3u, sink.links.size());
    EXPECT_EQ(QList<QUrl>{QUrl("https://example.org/declined")}, browser.urls);
}

TEST_F(QuickRichEditTest, ContextMenu)
{
    QApplication::clipboard()->setText("clip");
    rich->appendText("some text");
    const CPoint corner = quick->mapToGlobal(CPoint(0, 0));
    ASSERT_TRUE(quick->showContextMenu(CPoint(900, 700), CPoint(-5, 500)));
    auto* popup = qobject_cast<QWidget*>(quick->contextMenu()->qObject());
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(QPoint(corner.x, corner.y), popup->pos());
    IMenu* menu = quick->contextMenu();
    EXPECT_FALSE(menu->findItemByCommandId(kEditMenuCopy)->isEnabled());
    EXPECT_TRUE(menu->findItemByCommandId(kEditMenuPaste)->isEnabled());
    EXPECT_TRUE(menu->findItemByCommandId(kEditMenuDelete)->isEnabled());
    EXPECT_TRUE(menu->findItemByCommandId(kEditMenuSelectAll)->isEnabled());
    popup->hide();

    rich->setReadOnly(true);
    rich->selectAll();
    ASSERT_TRUE(quick->showContextMenu(corner, CPoint(0, 0)));
    EXPECT_TRUE(menu->findItemByCommandId(kEditMenuCopy)->isEnabled());
    EXPECT_FALSE(menu->findItemByCommandId(kEditMenuPaste)->isEnabled());
    EXPECT_FALSE(menu->findItemByCommandId(kEditMenuDelete)->isEnabled());
    EXPECT_FALSE(menu->findItemByCommandId(kEditMenuSelectAll)->isEnabled());
    popup->hide();

    // A form that builds its own menu hears the request instead.
    rich->setCustomContextMenu(true);
    ASSERT_TRUE(quick->showContextMenu(CPoint(900, 700), CPoint(-5, 500)));
    ASSERT_EQ(1u, sink.requests.size());
    EXPECT_EQ(corner, sink.requests[0].first);
    EXPECT_EQ(CPoint(0, 0), sink.requests[0].second);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(QuickRichEditTest, AppendsPlainTextInTheControlsFontAndColour)
{
    rich->appendText("a  b\nc");
    EXPECT_EQ(QStringLiteral("a  b\nc"), plain());
    QTextCursor cursor(doc());
    cursor.setPosition(2);
    const QTextCharFormat format = cursor.charFormat();
    EXPECT_EQ(QColor(255, 0, 0), format.foreground().color());
    EXPECT_EQ(area()->property("font").value<QFont>().family(), format.font().family());

    rich->appendText("<b>bold</b>");
    cursor.movePosition(QTextCursor::End);
    const QTextCharFormat bold = cursor.charFormat();
    EXPECT_EQ(QFont::Bold, bold.fontWeight());
    EXPECT_NE(QColor(255, 0, 0), bold.foreground().color());

    const QString before = doc()->toHtml();
    const QVariant y = quick->qItem()->property("contentY");
    rich->appendText("");
    EXPECT_EQ(before, doc()->toHtml());
    EXPECT_EQ(y, quick->qItem()->property("contentY"));
}

TEST_F(QuickRichEditTest, SelectionSurvivesAnAppend)
{
    rich->appendText("first line");
    rich->setSelection(0, 5);
    rich->appendText("second");
    QTest::qWait(20);
    EXPECT_EQ(CTextSelection(0, 5), rich->getSelection());
}

TEST_F(QuickRichEditTest, ImagesByName)
{
    rich->addImage("xx", filledImage(8, 8, 0xFF00FF00));
    rich->appendTextWithImages("abcdefghijk", {CImagePlace{3, 2, "xx"}});
    EXPECT_EQ(QString::fromUtf8("abc\uFFFCfghijk"), plain());
    EXPECT_EQ(1, imageCount(doc()));

    rich->appendImage("unknown");
    EXPECT_EQ(1, imageCount(doc()));
    rich->appendImage("xx");
    EXPECT_EQ(2, imageCount(doc()));
}

TEST_F(QuickRichEditTest, AppendedHtmlLoadsOnlyTheControlsImages)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("outside.png");
    QImage(4, 4, QImage::Format_ARGB32).save(file);
    rich->addImage("smile", filledImage(8, 8, 0xFF00FF00));
    rich->appendHtml(CStringUtf8("<p>x<img src=\"file://") + CStringUtf8(file.toUtf8().constData()) +
                     "\"/>y<img src='smile'/></p>");
    EXPECT_EQ(1, imageCount(doc()));
    EXPECT_FALSE(doc()->toHtml().contains(QStringLiteral("outside.png")));
}

TEST_F(QuickRichEditTest, ImageFilterKeepsOnlyKnownSources)
{
    const auto known = [](const QString& name) { return name == QStringLiteral("smile"); };
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"a<img src=\"smile\">b", "a<img src=\"smile\">b"},
        {"a<IMG SRC='file:///etc/x.png'>b", "ab"},
        {"a<img src=smile/>b<img src=http://x/y.png>", "a<img src=smile/>b"},
        {"<img alt=\">\" src=\"http://x\">z", "z"},
        {"<img src", ""},
        {"<img>t", "t"},
        // A tag taken out must not join its neighbours into a new one.
        {"<im<img src=x>g src=file:///x.png>z", "z"},
        // Every source must be known, whatever else looks like one.
        {"<img data-src=\"smile\" src=\"file:x\">", ""},
        {"<img alt='src=smile' src=http://x>", ""},
        {"no images", "no images"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.out), keepKnownImages(QString::fromUtf8(c.in), known)) << c.in;
}

TEST_F(QuickRichEditTest, MaximumLengthKeepsPlainText)
{
    rich->setMaxLength(10);
    quick->setFocus();
    for (const char c : std::string("abcdefghijk"))
        press(Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QChar(c)));
    EXPECT_EQ(QStringLiteral("abcdefghij"), plain());
    EXPECT_EQ(10, rich->getCursorPosition());
    EXPECT_GE(sink.changes, 11);
}

TEST_F(QuickRichEditTest, ScrollPositions)
{
    for (int i = 0; i < 40; ++i)
        rich->appendText("line\n");
    QQuickItem* view = quick->qItem();
    // The appends of one turn size and scroll the view once, on the next.
    const qreal before = view->property("contentHeight").toReal();
    QCoreApplication::processEvents();
    EXPECT_GT(view->property("contentHeight").toReal(), before);
    EXPECT_GT(view->property("contentHeight").toReal(), view->height());
    EXPECT_TRUE(rich->isScrolledToBottom());
    const qreal bottom = view->property("contentY").toReal();
    view->setProperty("contentY", bottom - 5);
    EXPECT_TRUE(rich->isScrolledToBottom());
    view->setProperty("contentY", bottom - 6);
    EXPECT_FALSE(rich->isScrolledToBottom());

    rich->saveScrollPosition();
    rich->clear();
    rich->appendText("short");
    rich->restoreScrollPosition();
    EXPECT_EQ(0, view->property("contentY").toInt());
    EXPECT_EQ(0, rich->m_savedScrollY);
}

TEST_F(QuickRichEditTest, CheckTextColourReplacesOpaqueBlack)
{
    rich->appendText("x");
    rich->setTextColor(0xFF000000);
    rich->ensureTextColorVisible();
    EXPECT_EQ(kRed, rich->getTextColor());
    rich->setTextColor(0xFF00FF00);
    rich->ensureTextColorVisible();
    EXPECT_EQ(0xFF00FF00u, rich->getTextColor());
    rich->addTextColor(0xFFFF0000);
    rich->setTextColor(0xFF000000);
    rich->ensureTextColorVisible();
    EXPECT_EQ(0xFFFF0000u, rich->getTextColor());
}

TEST_F(QuickRichEditTest, ClipboardRepairPutsImageNamesBack)
{
    rich->addImage("*", filledImage(8, 8, 0xFF00FF00));
    rich->appendTextWithImageNames("a*b*");
    quick->setFocus();
    rich->selectAll();
    CQmlMessages::clear();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QString::fromUtf8("a\uFFFCb\uFFFC"));
    EXPECT_EQ(QStringLiteral("a*b*"), clipboard->text());
    EXPECT_TRUE(CQmlMessages::debugMessages().join('\n').contains(
        QStringLiteral("QtQuickRichEdit: fixing of the Clipboard data with a*b*")));

    // Lengths that differ leave the clipboard alone, and so does a view
    // without a selection.
    clipboard->setText(QStringLiteral("other"));
    EXPECT_EQ(QStringLiteral("other"), clipboard->text());
    rich->deselect();
    clipboard->setText(QString::fromUtf8("a\uFFFCb\uFFFC"));
    EXPECT_EQ(QString::fromUtf8("a\uFFFCb\uFFFC"), clipboard->text());

    // A selection in a view without focus is not what was copied.
    rich->selectAll();
    area()->setFocus(false);
    ASSERT_FALSE(area()->hasActiveFocus());
    clipboard->setText(QString::fromUtf8("a\uFFFCb\uFFFC"));
    EXPECT_EQ(QString::fromUtf8("a\uFFFCb\uFFFC"), clipboard->text());
}

TEST_F(QuickRichEditTest, FontPointSizeForNewTextOrForAll)
{
    rich->appendText("old text");
    const auto sizeAt = [this](int position) {
        QTextCursor cursor(doc());
        cursor.setPosition(position);
        return cursor.charFormat().font().pointSizeF();
    };
    const double before = sizeAt(3);

    rich->setFontPointSize(true, 21);
    EXPECT_DOUBLE_EQ(21, area()->property("font").value<QFont>().pointSizeF());
    EXPECT_DOUBLE_EQ(before, sizeAt(3));

    rich->setSelection(1, 3);
    rich->setFontPointSize(false, 17);
    EXPECT_DOUBLE_EQ(17, sizeAt(3));
    EXPECT_DOUBLE_EQ(17, sizeAt(8));
    EXPECT_EQ(CTextSelection(1, 2), rich->getSelection());

    // Sizes of zero or less are not sizes.
    rich->setFontPointSize(false, 0);
    EXPECT_DOUBLE_EQ(17, sizeAt(3));
}

TEST_F(QuickRichEditTest, AlternateRowBackgrounds)
{
    rich->setHtml("<p>first</p><p>second</p><p>third</p>");
    const auto blockStart = [this](int index) { return doc()->findBlockByNumber(index).position(); };
    // Without both colours rows keep the view's background.
    rich->setCursorPosition(blockStart(0));
    rich->colorNextRow();
    EXPECT_EQ(Qt::NoBrush, doc()->begin().blockFormat().background().style());

    rich->setOddRowColor(0xFF0000FF);
    rich->setEvenRowColor(0xFF00FF00);
    for (int block = 0; block < 3; ++block)
    {
        rich->setCursorPosition(blockStart(block) + 1);
        rich->colorNextRow();
    }
    QStringList colours;
    for (QTextBlock block = doc()->begin(); block.isValid(); block = block.next())
        colours << block.blockFormat().background().color().name();
    EXPECT_EQ(QStringList({"#ff0000", "#00ff00", "#ff0000"}), colours);
}

TEST_F(QuickRichEditTest, TableRowAtAPoint)
{
    rich->setHtml("<p>before the table</p>"
                  "<table border=\"1\"><tr><td>row zero</td></tr><tr><td>row one</td></tr>"
                  "<tr><td>row two</td></tr></table><p>after</p>");
    const auto pointIn = [this](const QString& text)
    {
        QTextCursor cursor = doc()->find(text);
        EXPECT_FALSE(cursor.isNull()) << text.toStdString();
        QRectF rect;
        QMetaObject::invokeMethod(area(), "positionToRectangle", Qt::DirectConnection, Q_RETURN_ARG(QRectF, rect),
                                  Q_ARG(int, cursor.selectionStart() + 1));
        return CPoint(static_cast<int>(rect.center().x()), static_cast<int>(rect.center().y()));
    };
    EXPECT_EQ(0, rich->getTableRowAt(pointIn("row zero")));
    EXPECT_EQ(1, rich->getTableRowAt(pointIn("row one")));
    EXPECT_EQ(2, rich->getTableRowAt(pointIn("row two")));
    EXPECT_EQ(-1, rich->getTableRowAt(pointIn("before")));
    EXPECT_EQ(-1, rich->getTableRowAt(pointIn("after")));
}

// Text keeps off the edges: the skin's text margins, or a third of a
// blank's width at the sides and a quarter of its height above and below.
TEST_F(QuickRichEditTest, PaddingsFromMarginsOrABlank)
{
    const CSize blank = quick->textExtent(" ", 0);
    ASSERT_GT(blank.width, 2);
    ASSERT_GT(blank.height, 3);
    const auto paddings = [this]
    {
        return std::vector<qreal>{area()->property("leftPadding").toReal(), area()->property("topPadding").toReal(),
                                  area()->property("rightPadding").toReal(),
                                  area()->property("bottomPadding").toReal()};
    };
    quick->updateStyle();
    const qreal side = blank.width / 3;
    const qreal edge = blank.height / 4;
    EXPECT_EQ((std::vector<qreal>{side, edge, side, edge}), paddings());

    quick->setTextOffsets(7, 0, 0, 5);
    quick->updateStyle();
    EXPECT_EQ((std::vector<qreal>{7, edge, side, 5}), paddings());
    quick->setTextOffsets(0, 3, 9, 0);
    quick->updateStyle();
    EXPECT_EQ((std::vector<qreal>{side, 3, 9, edge}), paddings());
}

TEST_F(QuickRichEditTest, BusyOverlayCoversTheText)
{
    QQuickItem* overlay = quick->qItem()->findChild<QQuickItem*>("overlappingRectangle");
    QQuickItem* indicator = quick->qItem()->findChild<QQuickItem*>("busyIndicator");
    ASSERT_NE(nullptr, overlay);
    ASSERT_NE(nullptr, indicator);
    EXPECT_FALSE(overlay->isVisible());
    rich->setBusy(true);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(indicator->property("running").toBool());
    rich->setBusy(false);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(indicator->property("running").toBool());
}

// What the player sees: red chat text and the named image's green pixels.
TEST_F(QuickRichEditTest, DrawsTextAndImages)
{
    rich->addImage(":)", filledImage(12, 12, 0xFF00FF00));
    rich->appendTextWithImageNames("Player1: nice hand :) see you");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindowOf(form)));
    QTest::qWait(50);
    CImage shot;
    ASSERT_TRUE(quick->renderToImage(shot, CPoint(0, 0)));
    if (!qEnvironmentVariableIsEmpty("ZAVEZ_SCREENSHOT_DIR"))
        shot.pixmap().save(qEnvironmentVariable("ZAVEZ_SCREENSHOT_DIR") + "/quick-rich-edit.png");
    const QImage pixels = shot.pixmap().toImage();
    int green = 0;
    int red = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
        {
            const QColor c = pixels.pixelColor(x, y);
            green += c.green() > 200 && c.red() < 60 && c.blue() < 60 ? 1 : 0;
            red += c.red() > 150 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
        }
    EXPECT_GE(green, 100);
    EXPECT_GT(red, 10);
}

} // namespace
} // namespace Zavez::scl::test

#include "QuickRichEditTest.moc"
