// The rich-text view as a real QTextBrowser under a shown parent: named
// images in appended texts and back to names, the HTML-to-text conversion,
// what reaches the listener, the maximum length, resources the view refuses
// to load, Return and the clipboard, style sheet and re-creation.

#include "ControlsFixture.h"
#include "ImageFiles.h"

#include "scl/base/QtText.h"
#include "scl/ui/widgets/QtCustomRichEdit.h"
#include "scl/ui/widgets/WidgetRichEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <memory>
#include <vector>

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using scltest::CParentFixture;

namespace richedittest
{

class CRichRecorder : public IRichEditEvents
{
public:
    std::vector<int> lengths;
    std::vector<CStringUtf8> links;
    bool handleLinks = true;
    bool richEditLinkClicked(IRichEdit*, const CStringUtf8& url) override
    {
        links.push_back(url);
        return handleLinks;
    }
    void richEditTextChanged(IRichEdit* source) override { lengths.push_back(source->getTextLength()); }
};

CImage colourImage(const QColor& color)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(color);
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// The document as the player sees it: text runs as they are, each image as
// "[name]".
QString shownContent(const QTextDocument* document)
{
    QString shown;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    {
        if (block != document->begin())
            shown += QLatin1Char('|');
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
            {
                for (int i = 0; i < fragment.length(); ++i)
                    shown +=
                        QLatin1Char('[') + fragment.charFormat().toImageFormat().name() + QLatin1Char(']');
            }
            else
                shown += fragment.text();
        }
    }
    return shown;
}

} // namespace richedittest

using namespace richedittest;

class CRichEditTest : public CParentFixture
{
protected:
    void SetUp() override
    {
        CParentFixture::SetUp();
        m_view = std::make_unique<CWidgetRichEdit>(&m_events);
        m_view->create(m_parent.get(), CPosition(10, 10, 300, 200), "", textFont(), 0, 5);
    }
    void TearDown() override
    {
        m_view.reset();
        CParentFixture::TearDown();
    }
    QTextBrowser* browser() const { return qobject_cast<QTextBrowser*>(m_view->qObject()); }

    CRichRecorder m_events;
    std::unique_ptr<CWidgetRichEdit> m_view;
};

TEST_F(CRichEditTest, NamesInByteOrderBecomeImagesAndCopyBackAsNames)
{
    m_view->addImage("abc", colourImage(Qt::blue));
    m_view->addImage("ab", colourImage(Qt::red));
    m_view->appendTextWithImageNames("xabcy");
    EXPECT_EQ(shownContent(browser()->document()), QStringLiteral("x[ab]cy"));
    EXPECT_EQ(m_view->getTextWithImageNames(), CStringUtf8("xabcy"));
    EXPECT_EQ(m_view->getCursorPosition(), 4);

    m_view->resetText();
    m_view->m_namedImages.erase("ab");
    m_view->appendTextWithImageNames("xabcy ab abc");
    EXPECT_EQ(shownContent(browser()->document()), QStringLiteral("x[abc]y ab [abc]"));
    EXPECT_EQ(m_view->getTextWithImageNames(), CStringUtf8("xabcy ab abc"));
    EXPECT_TRUE(m_events.lengths.empty());
}

TEST_F(CRichEditTest, NamesAreFoundByCodePointsAmongWideCharacters)
{
    m_view->addImage("*", colourImage(Qt::green));
    m_view->addImage("\xF0\x9F\x98\x80", colourImage(Qt::yellow));
    m_view->appendTextWithImageNames("a * \xF0\x9F\x98\x80\xC3\xA9*");
    EXPECT_EQ(shownContent(browser()->document()), QString::fromUtf8("a [*] [\xF0\x9F\x98\x80]\xC3\xA9[*]"));
    EXPECT_TRUE(browser()
                    ->document()
                    ->resource(QTextDocument::ImageResource, richImageUrl(QStringLiteral("*")))
                    .isValid());
    EXPECT_EQ(m_view->getTextWithImageNames(), CStringUtf8("a * \xF0\x9F\x98\x80\xC3\xA9*"));
}

TEST(CRichHtmlToText, MarkupEntitiesBreaksAndImagesBecomePlainText)
{
    const struct
    {
        const char* html;
        const char* text;
    } cases[] = {
        {"<html><head><style>p {}</style></head><body><p>a &lt; b &amp;&amp; c &gt; &quot;d&quot; "
         "&apos;e&apos;</p>"
         "</body></html>",
         "a < b && c > \"d\" 'e'"},
        {"<body style=\"x\">first<br />second</body>", "first\nsecond"},
        {"<body>\n\n<p>one</p>\n<p>two</p>\n\n</body>", "one\ntwo"},
        {"<body><p><img src=\"smile\" /> hi <img src=\"a&amp;b\" width=\"12\" /></p></body>", "smile hi a&b"},
        {"<body>keep&nbsp;this &amp;lt;</body>", "keep&nbsp;this &lt;"},
        {"no body <b>bold</b>", "no body bold"},
        {"<body>cut <b", "cut b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(richHtmlToText(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;
}

TEST_F(CRichEditTest, ViewTextWithImagesAndSelectionsConvertsBack)
{
    m_view->addImage("star", colourImage(Qt::red));
    m_view->setText("if a < b");
    QTextCursor end = browser()->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    browser()->setTextCursor(end);
    m_view->appendImage("star");
    EXPECT_EQ(m_view->getTextWithImageNames(), CStringUtf8("if a < b\nstar"));

    m_view->setSelection(3, 8);
    EXPECT_EQ(m_view->getTextWithImageNames(), CStringUtf8("a < b"));
    m_view->setSelection(7, 10);
    EXPECT_EQ(m_view->getTextWithImageNames(), CStringUtf8("b\nstar"));
    m_view->setSelection(8, 9);
    EXPECT_EQ(m_view->getTextWithImageNames(), CStringUtf8(""));

    EXPECT_EQ(m_view->getTextRange(0, 10), CStringUtf8("if a < b\xE2\x80\xA9\xEF\xBF\xBC"));
}

TEST_F(CRichEditTest, ProgramChangesAreSilentAndOneTypedCharacterReportsOnce)
{
    m_view->addImage("star", colourImage(Qt::red));
    m_view->setHtml("<b>bold</b>");
    m_view->appendText(" more");
    m_view->appendHtml("<i>html</i>");
    m_view->appendImage("star");
    m_view->appendTextWithImageNames("a star b");
    m_view->insertTextAt(0, "x");
    m_view->setText("plain");
    m_view->clear();
    m_view->resetText();
    EXPECT_TRUE(m_events.lengths.empty());
    EXPECT_FALSE(m_view->isReadOnly());
    EXPECT_FALSE(m_view->getOpenLinks());

    QTest::keyClick(browser(), Qt::Key_Q);
    EXPECT_EQ(m_events.lengths, std::vector<int>{1});
    EXPECT_EQ(m_view->getText(), CStringUtf8("q"));
}

TEST_F(CRichEditTest, MaximumLengthCutsTheSixthCharacterAndKeepsPairsWhole)
{
    m_view->setMaxLength(5);
    m_view->setText("abcde");
    m_view->setCursorPosition(5);
    QTest::keyClick(browser(), Qt::Key_F);
    EXPECT_EQ(m_events.lengths, (std::vector<int>{6, 5}));
    EXPECT_EQ(m_view->getText(), CStringUtf8("abcde"));
    EXPECT_EQ(m_view->getCursorPosition(), 5);

    // A typed emoji that crosses the limit goes whole.
    m_events.lengths.clear();
    m_view->setText("abcd");
    QTextCursor cursor = browser()->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(m_events.lengths, (std::vector<int>{6, 4}));
    EXPECT_EQ(m_view->getText(), CStringUtf8("abcd"));
    EXPECT_EQ(m_view->getCursorPosition(), 4);

    m_view->setMaxLength(0);
    m_view->setText("abcdefgh");
    QTest::keyClick(browser(), Qt::Key_X);
    EXPECT_EQ(m_view->getTextLength(), 9);
}

TEST_F(CRichEditTest, ViewLoadsOnlyTheImagesTheControlRegistered)
{
    scltest::CImageFolder folder;
    const QString file = folder.write(QStringLiteral("secret.png"), scltest::solidImage(20, 20, Qt::red));
    const QUrl fileUrl = QUrl::fromLocalFile(file);
    m_view->appendHtml(CStringUtf8("<img src=\"%1\" /><img src=\"%2\" />")
                           .arg(fromQString(fileUrl.toString()), fromQString(file)));
    m_view->setHtml(CStringUtf8("<p><img src=\"%1\" /></p>").arg(fromQString(fileUrl.toString())));
    QTextDocument* document = browser()->document();
    EXPECT_FALSE(document->resource(QTextDocument::ImageResource, fileUrl).isValid());
    EXPECT_FALSE(document->resource(QTextDocument::ImageResource, QUrl(file)).isValid());
    EXPECT_FALSE(document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://x.test/a.png")))
                     .isValid());
    m_parent->qWidget()->repaint();
    EXPECT_NE(scltest::grabbedColor(browser(), 12, 12), QColor(Qt::red));

    m_view->addImage("chip", colourImage(Qt::blue));
    EXPECT_TRUE(
        document->resource(QTextDocument::ImageResource, richImageUrl(QStringLiteral("chip"))).isValid());
    // A registered name in appended HTML shows its image.
    m_view->resetText();
    m_view->appendHtml("<img src=\"chip\" /><img src=\"secret.png\" />");
    const QImage shown = browser()->viewport()->grab().toImage();
    bool blue = false;
    bool red = false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
        {
            blue = blue || shown.pixelColor(x, y) == QColor(Qt::blue);
            red = red || shown.pixelColor(x, y) == QColor(Qt::red);
        }
    EXPECT_TRUE(blue);
    EXPECT_FALSE(red);
    m_view->appendImage("nothing");
    EXPECT_EQ(shownContent(document).count(QStringLiteral("[nothing]")), 0);
}

TEST_F(CRichEditTest, ReturnReachesTheDialogsDefaultButtonUnlessAccepted)
{
    QDialog dialog;
    dialog.resize(300, 200);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&clicks] { ++clicks; });
    CWidgetWindow dialogWindow(&dialog, false);
    CWidgetRichEdit chat(&m_events);
    chat.create(&dialogWindow, CPosition(0, 40, 300, 100), "", textFont(), 0, 9);
    dialog.show();
    QWidget* view = qobject_cast<QWidget*>(chat.qObject());
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(chat.getText().isEmpty());

    chat.setAcceptReturn(true);
    QTest::keyClicks(view, "a");
    QTest::keyClick(view, Qt::Key_Enter);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(chat.getText(), CStringUtf8("a\n"));
    dialog.hide();
}

TEST_F(CRichEditTest, ClipboardCarriesPlainTextWithImageNamesOnly)
{
    m_view->addImage(":)", colourImage(Qt::yellow));
    m_view->appendTextWithImageNames("hi :) there");
    m_view->selectAll();
    browser()->copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), QStringLiteral("hi :) there"));
    EXPECT_FALSE(copied->hasHtml());

    auto* pasted = new QMimeData;
    pasted->setHtml(QStringLiteral("<b>bold</b><img src=\"x.png\" />"));
    pasted->setText(QStringLiteral("bold"));
    QApplication::clipboard()->setMimeData(pasted);
    m_view->resetText();
    browser()->paste();
    EXPECT_EQ(shownContent(browser()->document()), QStringLiteral("bold"));
    EXPECT_FALSE(browser()->textCursor().charFormat().font().bold());

    auto* htmlOnly = new QMimeData;
    htmlOnly->setHtml(QStringLiteral("<b>x</b>"));
    QApplication::clipboard()->setMimeData(htmlOnly);
    browser()->paste();
    EXPECT_EQ(m_view->getText(), CStringUtf8("bold"));
}

TEST_F(CRichEditTest, LinkClicksGoToTheListenerFirst)
{
    auto* view = qobject_cast<QtCustomRichEdit*>(m_view->qObject());
    ASSERT_NE(view, nullptr);
    view->onAnchorClicked(QUrl(QStringLiteral("https://example.test/table?id=5")));
    ASSERT_EQ(m_events.links.size(), 1u);
    EXPECT_EQ(m_events.links[0], CStringUtf8("https://example.test/table?id=5"));
}

TEST_F(CRichEditTest, StyleSheetDropsTheColourAndSetsBackgroundBorderAndMargins)
{
    const CStringUtf8 name = fromQString(browser()->objectName());
    EXPECT_EQ(m_view->makeStyleSheet(),
              CStringUtf8("*#%1 { background-color: transparent; border: none; margin-left: "
                          "0px; margin-right: 0px; margin-top: 0px; margin-bottom: 0px; }")
                  .arg(name));
    m_view->setTextOffsets(1, 2, 3, 4);
    m_view->setBackgroundColor(0xff0000ffu);
    EXPECT_EQ(m_view->makeStyleSheet(),
              CStringUtf8("*#%1 { background-color: rgba( 255, 0, 0, 1 ); border: none; margin-left: 1px; "
                          "margin-right: 3px; margin-top: 2px; margin-bottom: 4px; }")
                  .arg(name));
}

TEST_F(CRichEditTest, TextColoursAndAlternateRows)
{
    m_view->addTextColor(0xff0000ffu);
    m_view->addTextColor(0xff00ff00u);
    m_view->addTextColor(0xffff0000u);
    EXPECT_EQ(m_view->getTextColorAt(5), 0u);
    m_view->setTextColorAt(7, 1);
    m_view->useTextColor(1);
    EXPECT_EQ(m_view->getTextColor(), 0xff00ff00u);
    m_view->useTextColor(9);
    EXPECT_EQ(m_view->getTextColor(), 0xff00ff00u);

    m_view->colorNextRow();
    EXPECT_TRUE(m_view->m_nextRowOdd);
    m_view->setOddRowColor(0xff202020u);
    m_view->appendText("one");
    m_view->colorNextRow();
    EXPECT_FALSE(m_view->m_nextRowOdd);
    EXPECT_EQ(browser()->textCursor().blockFormat().background().color(), QColor(0x20, 0x20, 0x20));
}

TEST_F(CRichEditTest, RecreationCarriesAnEditableViewsContentButNotAReadOnlyOnes)
{
    m_view->setText("kept text");
    m_view->setBold(true);
    m_view->create(m_parent.get(), CPosition(10, 10, 300, 200), "", textFont(), 0, 5);
    EXPECT_EQ(m_view->getText(), CStringUtf8("kept text"));
    EXPECT_FALSE(m_view->getOpenLinks());

    m_view->setReadOnly(true);
    m_view->setOpenLinks(true);
    m_view->setItalic(true);
    m_view->create(m_parent.get(), CPosition(10, 10, 300, 200), "", textFont(), 0, 5);
    EXPECT_TRUE(m_view->getText().isEmpty());
    EXPECT_TRUE(m_view->isReadOnly());
    EXPECT_FALSE(m_view->getOpenLinks());
    EXPECT_TRUE(m_events.lengths.empty());
}

TEST_F(CRichEditTest, ScrollingToTheBottomOfAShortViewMovesTheCursor)
{
    m_view->setText("short");
    m_view->setCursorPosition(0);
    m_view->scrollToBottom();
    EXPECT_EQ(m_view->getCursorPosition(), 5);
    EXPECT_TRUE(m_view->isScrolledToBottom());
    m_view->setVerticalScrollBarMode(1);
    EXPECT_EQ(browser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    m_view->setVerticalScrollBarMode(0);
    EXPECT_EQ(browser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarMode(-1);
    EXPECT_EQ(browser()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST(CRichEditFactory, OnlyTheWidgetsKindMakesControls)
{
    CRichRecorder events;
    std::unique_ptr<IRichEdit> view(IRichEdit::createInstance(WindowingSubsystem::wsWidgets, &events));
    EXPECT_NE(dynamic_cast<CWidgetRichEdit*>(view.get()), nullptr);
    EXPECT_EQ(IRichEdit::createInstance(static_cast<WindowingSubsystem>(2), &events), nullptr);
}

// A chat view as a player sees it: lines with emoticons on the skin's
// background colour. ZAVEZ_GRAB_DIR names a folder for the grab.
TEST_F(CRichEditTest, ChatViewShowsTextWithEmoticonsOnItsBackground)
{
    m_view->setBackgroundColor(0xfff0f0f0u);
    m_view->addImage(":)", colourImage(QColor(255, 200, 0)));
    m_view->appendTextWithImageNames("Player1: nice hand :)");
    m_view->appendTextWithImageNames("\nPlayer2: thanks :) :)");
    m_view->setReadOnly(true);
    m_widget->repaint();
    const QImage grab = m_widget->grab().toImage();
    if (const QByteArray dir = qgetenv("ZAVEZ_GRAB_DIR"); !dir.isEmpty())
        grab.save(QString::fromUtf8(dir) + QStringLiteral("/zavez_rich_edit.png"));
    int emoticonPixels = 0;
    int textPixels = 0;
    for (int y = 10; y < 60; ++y)
        for (int x = 10; x < 310; ++x)
        {
            const QColor c = grab.pixelColor(x, y);
            emoticonPixels += c == QColor(255, 200, 0) ? 1 : 0;
            textPixels += c.lightness() < 80 ? 1 : 0;
        }
    EXPECT_EQ(emoticonPixels, 3 * 12 * 12);
    EXPECT_GT(textPixels, 50);
    EXPECT_EQ(grab.pixelColor(300, 190), QColor(0xf0, 0xf0, 0xf0));
}
