// Statics, hyperlinks, info tips and noisy graphics texts as real Qt
// Widgets labels under a shown parent.

#include "ControlsFixture.h"
#include "ImageFiles.h"

#include "scl/base/QtText.h"
#include "scl/ui/widgets/QtCustomLabel.h"
#include "scl/ui/widgets/WidgetStatic.h"
#include "utils/ColorText.h"

#include <QDesktopServices>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMovie>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using scltest::CParentFixture;

namespace
{

class CStaticTest : public CParentFixture
{
protected:
    QLabel* labelOf(IStatic& control) { return qobject_cast<QLabel*>(WIN(control).qObject()); }
};

CImage solidCells(int width, int rowHeight, const std::vector<QColor>& rows)
{
    QImage picture(width, rowHeight * static_cast<int>(rows.size()), QImage::Format_ARGB32);
    for (size_t r = 0; r < rows.size(); ++r)
        for (int y = 0; y < rowHeight; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixelColor(x, static_cast<int>(r) * rowHeight + y, rows[r]);
    CImage image;
    image.setPixmap(QPixmap::fromImage(picture));
    return image;
}

TEST_F(CStaticTest, LongOneLineTextIsElidedUnlessItWrapsOrIsRich)
{
    CWidgetStatic label;
    CPosition place(10, 10, 80, 20);
    place.widthGiven = place.heightGiven = true;
    label.create(m_parent.get(), place, "Waiting for the big blind to come round", textFont(), 0, 7);
    ASSERT_TRUE(label.isWindow());
    EXPECT_EQ(label.getText(), CStringUtf8("Waiting for the big blind to come round"));
    EXPECT_TRUE(labelOf(label)->text().endsWith(QChar(0x2026))) << labelOf(label)->text().toStdString();
    EXPECT_FALSE(label.wordWrap());

    // A line feed switches word wrap on and the text is no longer cut; a
    // one-line text switches it off again.
    label.setText("Waiting for the big\nblind to come round");
    EXPECT_TRUE(label.wordWrap());
    EXPECT_EQ(labelOf(label)->text(), QString("Waiting for the big\nblind to come round"));
    label.setText("Waiting for the big blind to come round");
    EXPECT_FALSE(label.wordWrap());

    label.setText("<b>Waiting</b> for the big blind to come round");
    EXPECT_TRUE(label.isRichText());
    EXPECT_EQ(labelOf(label)->text(), QString("<b>Waiting</b> for the big blind to come round"));
}

// A static is a tab stop; its plain text reaches the label without the text
// document QLabel keeps for focusable labels, which the label builds once it
// is focused. A rich text has its document at once.
TEST_F(CStaticTest, APlainTabStopStaticGetsItsTextDocumentOnlyWhenFocused)
{
    CWidgetStatic label;
    label.create(m_parent.get(), CPosition(10, 10, 120, 20), "Cash games", textFont(), 0, 7);
    ASSERT_TRUE(label.isWindow());
    QLabel* widget = labelOf(label);
    EXPECT_TRUE(label.isTabStop());
    EXPECT_EQ(widget->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(widget->text(), QString("Cash games"));
    EXPECT_TRUE(widget->findChildren<QTextDocument*>().empty());
    label.setText("Tournaments");
    EXPECT_EQ(widget->text(), QString("Tournaments"));
    EXPECT_EQ(widget->focusPolicy(), Qt::TabFocus);
    EXPECT_TRUE(widget->findChildren<QTextDocument*>().empty());

    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(widget, &focusIn);
    EXPECT_EQ(widget->findChildren<QTextDocument*>().size(), 1u);

    CWidgetStatic rich;
    rich.create(m_parent.get(), CPosition(10, 40, 120, 20), "<b>Cash</b> games", textFont(), 0, 8);
    EXPECT_EQ(labelOf(rich)->findChildren<QTextDocument*>().size(), 1u);
}

TEST_F(CStaticTest, CharacterImagesReplaceTheText)
{
    CCharImages glyphs;
    setCharImage(glyphs, "1", solidCells(6, 10, {Qt::red}));
    setCharImage(glyphs, "2", solidCells(8, 12, {Qt::blue}));
    CWidgetStatic label(&glyphs);
    label.create(m_parent.get(), CPosition(10, 10, 0, 0), "212", textFont(), 0, 8);
    EXPECT_TRUE(labelOf(label)->text().isEmpty());
    EXPECT_EQ(label.getText(), CStringUtf8("212"));
    ASSERT_EQ(label.m_images.rows(), 1);
    EXPECT_EQ(label.m_images.cellWidth(), 22);
    EXPECT_EQ(label.m_images.cellHeight(), 12);
    EXPECT_EQ(label.position().width, 22);
    // Without the table the text is the label's again.
    label.setCharImages(nullptr);
    EXPECT_EQ(labelOf(label)->text(), QString("212"));
}

TEST_F(CStaticTest, AnimatedCellIsKeptWhenShownAgainAndStoppedForAStillCell)
{
    scltest::CImageFolder folder;
    const QString gif =
        folder.writeBytes("spin.gif", scltest::gifBytes(16, 16, {Qt::red, Qt::green, Qt::blue}));
    CImage animated;
    ASSERT_TRUE(animated.load(fromQString(gif)));
    ASSERT_TRUE(animated.isDeferred());

    CWidgetStatic label;
    label.create(m_parent.get(), CPosition(10, 10, 0, 0), "", textFont(), animated, 0, 9);
    QMovie* movie = labelOf(label)->movie();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->state(), QMovie::Running);
    label.showImageCell(0, 0);
    EXPECT_EQ(labelOf(label)->movie(), movie);

    label.m_images.loadImage(solidCells(16, 16, {Qt::gray}), 1, 1);
    label.showImageCell(0, 0);
    EXPECT_EQ(labelOf(label)->movie(), nullptr);
}

TEST_F(CStaticTest, DisabledRowFollowsTheStyle)
{
    struct Case
    {
        int style;
        int rows;
        int disabledRow;
    };
    const Case cases[] = {{0x28, 3, 2}, {0x20, 3, 1}, {0x8, 3, 0}, {0x28, 1, 0}};
    for (const Case& c : cases)
    {
        CWidgetStatic label;
        std::vector<QColor> colours(static_cast<size_t>(c.rows), Qt::gray);
        label.m_images.loadImage(solidCells(10, 10, colours), 1, static_cast<unsigned>(c.rows));
        label.create(m_parent.get(), CPosition(0, 0, 0, 0), "", textFont(), c.style, 10);
        label.setEnabled(false);
        EXPECT_EQ(label.imageRow(), c.disabledRow) << std::hex << c.style;
        label.setEnabled(true);
        EXPECT_EQ(label.imageRow(), 0);
    }
}

TEST_F(CStaticTest, ImageRectLetterBoxesTheCell)
{
    CPosition square(0, 0, 100, 100);
    square.widthGiven = square.heightGiven = true;
    CWidgetStatic wide;
    wide.create(m_parent.get(), square, "", textFont(), solidCells(100, 50, {Qt::red}), 0, 11);
    wide.setKeepAspectRatio(true);
    EXPECT_EQ(wide.imageRect(), CPosition(0, 25, 100, 50));
    EXPECT_EQ(wide.imageRectInParent(), CPosition(0, 25, 100, 50));
    CWidgetStatic tall;
    tall.create(m_parent.get(), square, "", textFont(), solidCells(50, 100, {Qt::red}), 0, 12);
    tall.setKeepAspectRatio(true);
    EXPECT_EQ(tall.imageRect(), CPosition(25, 0, 50, 100));
    // The label paints it there: nothing beside the picture, red inside.
    QWidget* w = labelOf(tall);
    EXPECT_EQ(scltest::grabbedColor(w, 10, 50).alpha(), 0);
    EXPECT_EQ(scltest::grabbedColor(w, 50, 50), QColor(Qt::red));
    CWidgetStatic exact;
    exact.create(m_parent.get(), square, "", textFont(), solidCells(100, 100, {Qt::red}), 0, 13);
    exact.setKeepAspectRatio(true);
    EXPECT_EQ(exact.imageRect(), CPosition(0, 0, 100, 100));
}

TEST_F(CStaticTest, NaturalSizeStaysInsideTheParent)
{
    const CStringUtf8 text("A rather long line of text for a narrow place");
    CWidgetStatic left;
    left.create(m_parent.get(), CPosition(300, 10, 0, 0), text, textFont(), 0, 14);
    EXPECT_EQ(left.position().width, 100);
    CWidgetStatic centred;
    centred.create(m_parent.get(), CPosition(350, 40, 0, 0, 1, 0), text, textFont(), 0, 15);
    EXPECT_GE(centred.position().width, 0);
    EXPECT_LE(centred.position().left() + centred.position().width, 400);
}

TEST_F(CStaticTest, RecreationKeepsWordWrapAndTheShownCell)
{
    CWidgetStatic label;
    label.m_images.loadImage(solidCells(10, 10, {Qt::red, Qt::green, Qt::blue}), 1, 3);
    label.create(m_parent.get(), CPosition(0, 0, 0, 0), "", textFont(), 0, 16);
    label.showImageCell(0, 2);
    label.setWordWrap(true);
    QObject* first = label.qObject();
    label.create(m_parent.get(), CPosition(0, 0, 0, 0), "", textFont(), 0x20, 16);
    EXPECT_NE(label.qObject(), first);
    EXPECT_TRUE(label.wordWrap());
    EXPECT_EQ(label.imageRow(), 2);
    EXPECT_EQ(IStatic::createInstance(static_cast<WindowingSubsystem>(2), nullptr), nullptr);
    std::unique_ptr<IStatic> made(IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
    EXPECT_NE(dynamic_cast<CWidgetStatic*>(made.get()), nullptr);
}

TEST_F(CStaticTest, EscapedHostileNicknameIsDrawnLiterally)
{
    const QString nick("<i>Eve</i><br><br><br><br>");
    CPosition place(0, 0, 380, 120);
    place.widthGiven = place.heightGiven = true;
    CWidgetStatic escaped;
    escaped.create(m_parent.get(), place, fromQString("<b>Seat 3:</b> " + nick.toHtmlEscaped()), textFont(),
                   0, 17);
    CWidgetStatic raw;
    raw.create(m_parent.get(), place, fromQString("<b>Seat 3:</b> " + nick), textFont(), 0, 18);
    auto inkBox = [](QWidget* w)
    {
        const QImage image = w->grab().toImage();
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 128)
                    box = box.united(QRect(x, y, 1, 1));
        return box;
    };
    // Escaped, the tags show as text on one line; raw, they would format.
    const QRect literal = inkBox(labelOf(escaped));
    const QRect formatted = inkBox(labelOf(raw));
    EXPECT_GT(literal.width(), formatted.width() + 40);
    EXPECT_LT(literal.height(), 30);
}

class CLinkRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void record(const QUrl& url) { urls.append(url); }
};

class CLinkEvents : public IHyperLinkEvents
{
public:
    bool handle = false;
    int clicks = 0;
    bool hyperLinkClicked(IHyperLink*) override
    {
        ++clicks;
        return handle;
    }
};

class CHyperLinkTest : public CStaticTest
{
protected:
    void SetUp() override
    {
        CStaticTest::SetUp();
        QDesktopServices::setUrlHandler("https", &m_recorder, "record");
        QDesktopServices::setUrlHandler("file", &m_recorder, "record");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("file");
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
        CStaticTest::TearDown();
    }

    CLinkRecorder m_recorder;
    CLinkEvents m_events;
};

TEST_F(CHyperLinkTest, KeepsAddressAndTextApart)
{
    CWidgetHyperLink link(&m_events);
    CFont hover = textFont(0xffff0000u);
    hover.setUnderline(true);
    link.create(m_parent.get(), CPosition(10, 10, 0, 0), "Cash out", "https://example.com/cash",
                textFont(0xff0000ffu), hover, 0, 20);
    EXPECT_EQ(link.getUrl(), CStringUtf8("https://example.com/cash"));
    EXPECT_EQ(link.getText(), CStringUtf8("Cash\xC2\xA0out"));
    EXPECT_NE(link.storedText().find("Cash&nbsp;out</a>"), link.storedText().end());
    link.setText("Cashier");
    EXPECT_EQ(link.getUrl(), CStringUtf8("https://example.com/cash"));
    link.setUrl("https://example.com/other");
    EXPECT_EQ(link.getText(), CStringUtf8("Cashier"));
    EXPECT_EQ(link.getUrl(), CStringUtf8("https://example.com/other"));

    // The address survives a re-creation.
    link.create(m_parent.get(), CPosition(10, 10, 0, 0), "", "", textFont(0xff0000ffu), hover, 0x20, 20);
    EXPECT_EQ(link.getUrl(), CStringUtf8("https://example.com/other"));
}

TEST_F(CHyperLinkTest, HoverFontStylesTheAnchorWithoutChangingTheSize)
{
    CWidgetHyperLink link(&m_events);
    CFont hover = textFont(0xffff0000u, 14);
    hover.setBold(true);
    hover.setUnderline(true);
    link.create(m_parent.get(), CPosition(10, 10, 0, 0), "Lobby", "https://example.com/",
                textFont(0xff0000ffu), hover, 0, 21);
    auto* label = qobject_cast<QtCustomLabel*>(link.qObject());
    const CPosition before = link.position();
    EXPECT_NE(label->styleSheet().indexOf(toQString(Zavez::utils::cssColor(0xff0000ffu, true))), -1);
    EXPECT_NE(label->styleSheet().indexOf("text-decoration: none;"), -1);

    QCursor::setPos(label->mapToGlobal(QPoint(3, 3)));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_NE(label->styleSheet().indexOf(toQString(Zavez::utils::cssColor(0xffff0000u, true))), -1)
        << label->styleSheet().toStdString();
    EXPECT_EQ(label->styleSheet().indexOf("text-decoration: none;"), -1);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link.position().width, before.width);
    EXPECT_EQ(link.position().height, before.height);
    EXPECT_EQ(link.getUrl(), CStringUtf8("https://example.com/"));

    QCursor::setPos(QPoint(390, 290));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    EXPECT_NE(label->styleSheet().indexOf(toQString(Zavez::utils::cssColor(0xff0000ffu, true))), -1);
}

TEST_F(CHyperLinkTest, ClickAsksTheListenerThenOpensOnlyWebAddresses)
{
    CWidgetHyperLink link(&m_events);
    link.create(m_parent.get(), CPosition(10, 10, 0, 0), "Help", "https://example.com/help", textFont(),
                textFont(), 0, 22);
    m_events.handle = true;
    link.linkClicked();
    EXPECT_EQ(m_events.clicks, 1);
    EXPECT_TRUE(m_recorder.urls.isEmpty());

    m_events.handle = false;
    link.linkClicked();
    ASSERT_EQ(m_recorder.urls.size(), 1);
    EXPECT_EQ(m_recorder.urls.front(), QUrl("https://example.com/help"));
    // The wait cursor shows without blocking, and goes after a second.
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::overrideCursor(), static_cast<QCursor*>(nullptr), 3000);

    link.setUrl("file:///etc/passwd");
    link.linkClicked();
    IHyperLink::openUrl(CStringUtf8("file:///etc/passwd"));
    EXPECT_EQ(m_recorder.urls.size(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CHyperLinkTest, PlainStaticLinkGoesToItsListenerThenTheBrowser)
{
    struct CEvents : IStaticEvents
    {
        QStringList links;
        bool staticLinkActivated(IStatic*, const CStringUtf8& link) override
        {
            links << toQString(link);
            return false;
        }
    } events;
    CWidgetStatic label;
    label.m_eventProcessor = &events;
    label.create(m_parent.get(), CPosition(0, 0, 0, 0), "<a href=\"https://example.com/t\">Terms</a>",
                 textFont(), 0, 23);
    emit qobject_cast<QLabel*>(label.qObject())->linkActivated("https://example.com/t");
    EXPECT_EQ(events.links, QStringList{"https://example.com/t"});
    ASSERT_EQ(m_recorder.urls.size(), 1);
}

TEST_F(CStaticTest, InfoTipCentresOneLineAndStartsSeveralAtTheLeft)
{
    CWidgetInfoTip tip;
    tip.create(m_parent.get(), CPosition(0, 0, 0, 0), "", textFont(0xff00ff00u), 0, 30);
    auto* label = qobject_cast<QLabel*>(tip.qObject());
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->contentsMargins(), QMargins(5, 3, 9, 7));
    const QColor tipColour = QToolTip::palette().color(QPalette::Current, QPalette::ToolTipText);
    EXPECT_EQ(tip.font().color() & 0xffffffu,
              static_cast<uint32_t>(tipColour.blue() << 16 | tipColour.green() << 8 | tipColour.red()));

    tip.setText("Time bank: 30 s");
    tip.setPosition(CPosition(200, 100, 0, 0));
    EXPECT_TRUE(label->isVisible());
    const CSize size = tip.tipSize();
    const CSize text = tip.CWidgetStatic::textExtent(CStringUtf8("Time bank: 30 s"), 0);
    EXPECT_EQ(size.width, text.width + 14);
    EXPECT_EQ(size.height, text.height + 10);
    EXPECT_NEAR(label->geometry().center().x(), 200, 1);
    EXPECT_NEAR(label->geometry().center().y(), 100, 1);

    tip.setText("Line one\nLine two");
    tip.setPosition(CPosition(200, 100, 0, 0));
    EXPECT_EQ(label->geometry().left(), 200);
    EXPECT_NEAR(label->geometry().center().y(), 100, 1);
    tip.setVisible(false);
    EXPECT_FALSE(label->isVisible());
}

TEST_F(CStaticTest, NoisyTextDotsAreNeverBrighterThanTheText)
{
    std::unique_ptr<INoisyGraphicsText> noisy(
        INoisyGraphicsText::createInstance(WindowingSubsystem::wsWidgets));
    EXPECT_EQ(INoisyGraphicsText::createInstance(WindowingSubsystem::wsQuick), nullptr);
    auto& control = dynamic_cast<CWidgetNoisyGraphicsText&>(*noisy);
    CPosition place(10, 10, 90, 30);
    place.widthGiven = place.heightGiven = true;
    control.create(m_parent.get(), place, "", textFont(), 0, 31);
    CFont font = textFont(0xff2060c0u, 16);
    font.setBold(true);
    control.setFont(font);
    control.setText("4711");
    EXPECT_EQ(control.CGraphicsText::getText(), CStringUtf8("4711"));
    const int before = std::rand();
    std::srand(12345);
    const int expected = std::rand();
    std::srand(12345);
    control.m_noise = true;
    control.renderText();
    EXPECT_EQ(std::rand(), expected) << before;
    ASSERT_EQ(control.m_images.rows(), 1);
    const QImage picture = control.m_images.imageAt(0, 0).pixmap().toImage();
    int dots = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
        {
            const QColor c = picture.pixelColor(x, y);
            // Dots and glyph interiors are opaque; translucent glyph edges
            // carry no reliable colour.
            if (c.alpha() != 255)
                continue;
            EXPECT_LE(c.red(), 0xc0);
            EXPECT_LE(c.green(), 0x60);
            EXPECT_LE(c.blue(), 0x20);
            ++dots;
        }
    EXPECT_GT(dots, 100);
}

} // namespace

#include "StaticControlsTest.moc"
