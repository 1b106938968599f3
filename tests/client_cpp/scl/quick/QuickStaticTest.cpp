// Quick statics, hyperlinks and information tips on a real Quick window:
// opacity, eliding, the link style, the tip's look, and images (a file-backed
// animation keeps playing across refreshes).

#include "QuickTestForm.h"

#include "../ImageFiles.h"
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickLabel.h"
#include "scl/ui/quick/QuickStatic.h"
#include "utils/ColorText.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace Zavez::scl::test
{
namespace
{

class CLinkSink : public IHyperLinkEvents
{
public:
    bool hyperLinkClicked(IHyperLink* source) override
    {
        (void)source;
        ++clicks;
        return true;
    }
    int clicks = 0;
};

class QuickStaticTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCursor::setPos(1500, 900);
        form.createTopLevelForm(nullptr);
        ASSERT_TRUE(form.isWindow());
        form.setGeometry(CPosition(50, 50, 400, 300));
        form.setWindowVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindowOf(form)));
    }
    void TearDown() override { form.destroyWindow(); }

    static QString itemText(const IWindow& window) { return window.qObject()->property("text").toString(); }

    CRecordingQuickForm form;
};

TEST_F(QuickStaticTest, DisabledStaticsShowAtFixedOpacity)
{
    CQuickStatic label;
    label.create(&form, CPosition(10, 10, 100, 20), "Blinds", CFont(), 0, 5);
    auto* item = qobject_cast<QQuickItem*>(label.qObject());
    ASSERT_NE(nullptr, item);
    EXPECT_DOUBLE_EQ(1.0, item->opacity()) << "no opacity of its own";
    label.m_opacity = 0.3;
    label.refresh();
    EXPECT_DOUBLE_EQ(0.3, item->opacity());
    label.setEnabled(false);
    EXPECT_DOUBLE_EQ(144.0 / 255.0, item->opacity());
    label.setEnabled(true);
    EXPECT_DOUBLE_EQ(0.3, item->opacity());
}

TEST_F(QuickStaticTest, AOneLinePlainTextIsElidedToTheWidth)
{
    CQuickStatic label;
    const hol::base::CStringUtf8 text("A rather long table name that does not fit");
    CPosition place(10, 40, 60, 20);
    place.widthGiven = true;
    place.heightGiven = true;
    label.create(&form, place, text, CFont(), 0, 6);
    const QString narrow = itemText(label);
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026))) << narrow.toStdString();
    label.setGeometry(CPosition(10, 40, 380, 20));
    EXPECT_EQ(toQString(text), itemText(label)) << "elided again for the new width";
    label.setGeometry(CPosition(10, 40, 60, 20));
    EXPECT_EQ(narrow, itemText(label));
    // Rich text is never elided.
    label.setText("<b>A rather long table name that does not fit</b>");
    EXPECT_FALSE(itemText(label).endsWith(QChar(0x2026)));
}

TEST_F(QuickStaticTest, HyperLinkStyleFollowsTheMouse)
{
    CLinkSink sink;
    CQuickHyperLink link(&sink);
    CFont normal;
    normal.setColor(0xFF0000FF);
    CFont hover;
    hover.setColor(0xFFFF0000);
    hover.setUnderline(true);
    link.create(&form, CPosition(10, 80, 150, 20), "Cashier", "https://example.org/cashier", normal, hover, 0,
                11);
    ASSERT_TRUE(link.isWindow());
    EXPECT_EQ(1, link.qObject()->property("textFormat").toInt());
    EXPECT_EQ(
        hol::base::CStringUtf8("color: %1;text-decoration: none;").arg(utils::cssColor(0xFF0000FF, true)),
        link.styleSheetText());
    EXPECT_TRUE(itemText(link).contains(QStringLiteral("https://example.org/cashier")));

    QCursor::setPos(quickWindowOf(form)->mapToGlobal(QPoint(20, 90)));
    link.label()->onMouseEnter();
    EXPECT_EQ(hol::base::CStringUtf8("color: %1;").arg(utils::cssColor(0xFFFF0000, true)),
              link.styleSheetText());
    QCursor::setPos(1500, 900);
    link.label()->onMouseLeave();
    EXPECT_EQ(
        hol::base::CStringUtf8("color: %1;text-decoration: none;").arg(utils::cssColor(0xFF0000FF, true)),
        link.styleSheetText());

    // The sink took the click: nothing leaves for the browser.
    link.label()->onLinkClicked(QStringLiteral("https://example.org/cashier"));
    EXPECT_EQ(1, sink.clicks);
}

TEST_F(QuickStaticTest, StaticLinksAndPressesReachTheSink)
{
    CClickRecorder sink;
    CQuickStatic label;
    label.setEventProcessor(&sink);
    label.create(&form, CPosition(10, 110, 200, 20), "<a href=\"https://example.org\">rules</a>", CFont(), 0,
                 12);
    label.label()->onLinkClicked(QStringLiteral("https://example.org"));
    ASSERT_EQ(1u, sink.links.size());
    EXPECT_EQ(hol::base::CStringUtf8("https://example.org"), sink.links[0]);
    label.label()->onMousePress();
    EXPECT_EQ(1, sink.staticClicks);
}

TEST_F(QuickStaticTest, AnInfoTipIsAFramedRectangleWithRoomAroundItsText)
{
    CQuickInfoTip tip;
    tip.create(&form, CPosition(10, 140, 120, 40), "Time bank: 30 s", CFont(), 0, 13);
    ASSERT_TRUE(tip.isWindow());
    QObject* item = tip.qObject();
    EXPECT_EQ(9, item->property("leftPadding").toInt());
    EXPECT_EQ(5, item->property("topPadding").toInt());
    EXPECT_EQ(5, item->property("rightPadding").toInt());
    EXPECT_EQ(5, item->property("bottomPadding").toInt());
    EXPECT_EQ(nullptr, tip.label()->staticImage());
    EXPECT_EQ(nullptr, tip.label()->animatedImage());
    EXPECT_FALSE(tip.isVisible()) << "hidden until its owner places it";
    tip.setPosition(CPosition(100, 160, 0, 0));
    EXPECT_TRUE(tip.isVisible());
    QQuickItem* frame = tip.label()->coloredBackground();
    ASSERT_NE(nullptr, frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(QToolTip::palette().color(QPalette::Current, QPalette::ToolTipBase),
              frame->property("color").value<QColor>());
}

TEST_F(QuickStaticTest, AFileBackedImageKeepsPlaying)
{
    scltest::CImageFolder folder;
    const QString file =
        folder.writeBytes(QStringLiteral("spinner.gif"), scltest::gifBytes(16, 16, {Qt::red, Qt::blue}));
    CImage animation;
    ASSERT_TRUE(animation.load(fromQString(file)));
    ASSERT_TRUE(animation.isDeferred());

    CQuickStatic label;
    label.create(&form, CPosition(200, 10, 16, 16), "", CFont(), animation, 0, 14);
    QQuickItem* animated = label.label()->animatedImage();
    ASSERT_NE(nullptr, animated);
    EXPECT_TRUE(animated->isVisible());
    EXPECT_FALSE(label.label()->staticImage()->isVisible());
    const QUrl url = animated->property("source").toUrl();
    EXPECT_EQ(QUrl::fromLocalFile(file), url);

    QSignalSpy restarted(animated, SIGNAL(sourceChanged(QUrl)));
    label.refresh();
    label.showImageCell(0, 0);
    EXPECT_EQ(0, restarted.count()) << "the same file is not set again";

    // A plain image takes its place.
    label.m_images.loadImage(CImage(16, 16, 0xFF00FF00), 1, 1);
    label.showImageCell(0, 0);
    EXPECT_FALSE(animated->isVisible());
    EXPECT_TRUE(label.label()->staticImage()->isVisible());
    EXPECT_TRUE(label.label()->staticImage()->property("source").toUrl().toString().endsWith("/bg"));
}

} // namespace
} // namespace Zavez::scl::test
