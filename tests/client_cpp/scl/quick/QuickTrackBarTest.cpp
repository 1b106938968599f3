// The Quick track bar in a real top-level Quick form on the software scene
// graph: integer reads of the Slider's real values, its one step size, the
// groove filled up to the handle's centre read back from the window's
// pixels, and which moves reach the sink.

#include "QuickTestForm.h"

#include "scl/base/Image.h"
#include "scl/private/Quick/QtQuickSlider.h"
#include "scl/ui/quick/QuickTrackBar.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

namespace Zavez::scl::test
{
namespace
{

constexpr int kTrackWidth = 200;
constexpr int kTrackHeight = 20;
constexpr int kHandleWidth = 20;
const CPoint kTrackAt(20, 40);

CImage solid(int width, int height, const QColor& colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// A handle that hides nothing but its two leftmost columns, so the pixels
// around its centre show what lies beneath.
CImage handleImage()
{
    QPixmap pixmap(kHandleWidth, kTrackHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(0, 0, 2, kTrackHeight, Qt::green);
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

class CTrackRecorder : public ITrackBarEvents
{
public:
    void trackBarValueChanged(ITrackBar*, int value) override { values.push_back(value); }
    void trackBarReleased(ITrackBar*) override { ++releases; }
    std::vector<int> values;
    int releases = 0;
};

class QuickTrackBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCursor::setPos(1500, 900);
        form.createTopLevelForm(nullptr);
        ASSERT_TRUE(form.isWindow());
        form.setGeometry(CPosition(40, 40, 320, 120));
        // Made by the factory for a Quick form.
        bar.reset(dynamic_cast<CQuickTrackBar*>(ITrackBar::createInstance(WindowingSubsystem::wsQuick, &sink)));
        ASSERT_NE(bar, nullptr);
        bar->m_progressImages.loadImage(solid(kTrackWidth, kTrackHeight, Qt::red), 1, 1);
        bar->create(&form, CPosition(kTrackAt.x, kTrackAt.y, kTrackWidth, kTrackHeight),
                    solid(kTrackWidth, kTrackHeight, Qt::blue), handleImage(), 0, 7);
        ASSERT_TRUE(bar->isWindow());
        bar->setMinimum(0);
        bar->setMaximum(10);
        bar->setSingleStep(1);
        bar->setValue(0);
        form.setWindowVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }

    void TearDown() override
    {
        bar.reset();
        form.destroyWindow();
    }

    QQuickWindow* window() const { return quickWindowOf(form); }
    QImage shot() const
    {
        QSignalSpy swapped(window(), &QQuickWindow::frameSwapped);
        window()->update();
        swapped.wait(2000);
        return window()->screen()->grabWindow(window()->winId()).toImage();
    }
    // The handle's centre in window coordinates.
    QPoint handleCentre() const
    {
        const QQuickItem* handle = bar->quickSlider()->handleItem();
        return handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    }

    CRecordingQuickForm form;
    CTrackRecorder sink;
    std::unique_ptr<CQuickTrackBar> bar;
};

TEST_F(QuickTrackBarTest, ReadsRoundAndBothStepsAreOne)
{
    bar->qItem()->setProperty("value", 2.6);
    EXPECT_EQ(bar->getValue(), 3);
    bar->qItem()->setProperty("value", 2.4);
    EXPECT_EQ(bar->getValue(), 2);

    bar->setPageStep(5);
    EXPECT_EQ(bar->getPageStep(), 5);
    EXPECT_EQ(bar->getSingleStep(), 5);
    bar->setSingleStep(2);
    EXPECT_EQ(bar->getPageStep(), 2);
    EXPECT_TRUE(sink.values.empty());
}

TEST_F(QuickTrackBarTest, GrooveIsFilledUpToTheHandlesCentre)
{
    const int values[] = {0, 5, 10};
    for (const int value : values)
    {
        bar->setValue(value);
        const QPoint centre = handleCentre();
        EXPECT_EQ(centre.x(), kTrackAt.x + kHandleWidth / 2 + value * (kTrackWidth - kHandleWidth) / 10);
        const QImage picture = shot();
        const QColor before = picture.pixelColor(centre - QPoint(2, 0));
        const QColor after = picture.pixelColor(centre + QPoint(2, 0));
        if (value == 0)
            EXPECT_EQ(before.blue(), 255) << "position 0 shows the plain groove";
        else
            EXPECT_EQ(before.red(), 255) << "value " << value << ": " << before.name().toStdString();
        EXPECT_EQ(after.blue(), 255) << "value " << value << ": " << after.name().toStdString();
        const QColor handleEdge = picture.pixelColor(centre - QPoint(kHandleWidth / 2, 0));
        EXPECT_EQ(handleEdge.green(), 255) << "value " << value;
    }
    EXPECT_TRUE(sink.values.empty());
}

TEST_F(QuickTrackBarTest, VerticalGrooveIsFilledFromTheHandlesCentreDown)
{
    constexpr int kLength = 100;
    QPixmap rows(kTrackHeight, kHandleWidth);
    rows.fill(Qt::transparent);
    QPainter painter(&rows);
    painter.fillRect(0, 0, kTrackHeight, 2, Qt::green);
    painter.end();
    CImage handle;
    handle.setPixmap(rows);
    CQuickTrackBar upright(&sink);
    upright.m_vertical = true;
    upright.m_progressImages.loadImage(solid(kTrackHeight, kLength, Qt::red), 1, 1);
    upright.create(&form, CPosition(260, 10, kTrackHeight, kLength), solid(kTrackHeight, kLength, Qt::blue), handle,
                   0, 8);
    ASSERT_TRUE(upright.isWindow());
    upright.setMinimum(0);
    upright.setMaximum(10);
    const QQuickItem* handleItem = upright.quickSlider()->handleItem();
    const int values[] = {0, 5, 10};
    for (const int value : values)
    {
        upright.setValue(value);
        const QPoint centre =
            handleItem->mapToScene(QPointF(handleItem->width() / 2, handleItem->height() / 2)).toPoint();
        // The maximum is at the top.
        EXPECT_EQ(centre.y(), 10 + kHandleWidth / 2 + (10 - value) * (kLength - kHandleWidth) / 10);
        const QImage picture = shot();
        const QColor above = picture.pixelColor(centre - QPoint(0, 2));
        const QColor below = picture.pixelColor(centre + QPoint(0, 2));
        EXPECT_EQ(above.blue(), 255) << "value " << value << ": " << above.name().toStdString();
        if (value == 0)
            EXPECT_EQ(below.blue(), 255) << "position 0 shows the plain groove";
        else
            EXPECT_EQ(below.red(), 255) << "value " << value << ": " << below.name().toStdString();
    }
}

TEST_F(QuickTrackBarTest, DragTellsEachSnappedStepOnceAndTheRelease)
{
    QPoint at = handleCentre();
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
    // Steps of 6 pixels: three moves per value (18 pixels).
    for (int i = 0; i < 15; ++i)
    {
        at += QPoint(6, 0);
        QTest::mouseMove(window(), at);
    }
    EXPECT_TRUE(bar->isSliderDown());
    EXPECT_EQ(sink.releases, 0);
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(sink.values, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(bar->getValue(), 5);
    EXPECT_EQ(sink.releases, 1);

    // The program's own changes tell nothing.
    sink.values.clear();
    bar->setValue(8);
    bar->setSliderDown(true);
    bar->setSliderDown(false);
    EXPECT_TRUE(sink.values.empty());
    EXPECT_EQ(sink.releases, 1);
}

TEST_F(QuickTrackBarTest, HandleShowsItsHoverRowWhenRedrawnUnderTheCursor)
{
    // Handle rows: normal green, hover yellow (style 0x8).
    QPixmap rows(kHandleWidth, 2 * kTrackHeight);
    rows.fill(Qt::green);
    QPainter painter(&rows);
    painter.fillRect(0, kTrackHeight, kHandleWidth, kTrackHeight, Qt::yellow);
    painter.end();
    CImage handle;
    handle.setPixmap(rows);
    CQuickTrackBar hovered(&sink);
    hovered.create(&form, CPosition(20, 80, kTrackWidth, kTrackHeight), solid(kTrackWidth, kTrackHeight, Qt::blue),
                   handle, 0x8, 8);
    ASSERT_TRUE(hovered.isWindow());
    const auto handleSource = [&] {
        return hovered.quickSlider()->handleItem()->property("source").toUrl().toString();
    };
    EXPECT_TRUE(handleSource().endsWith(QLatin1String("/100"))) << handleSource().toStdString();

    QCursor::setPos(window()->mapToGlobal(QPoint(60, 90)));
    hovered.setValue(1);
    EXPECT_TRUE(handleSource().endsWith(QLatin1String("/101"))) << handleSource().toStdString();
    QCursor::setPos(1500, 900);
    hovered.setValue(2);
    EXPECT_TRUE(handleSource().endsWith(QLatin1String("/100"))) << handleSource().toStdString();

    EXPECT_DOUBLE_EQ(hovered.qItem()->opacity(), 1.0);
    hovered.setEnabled(false);
    EXPECT_DOUBLE_EQ(hovered.qItem()->opacity(), 144.0 / 255.0);
}

TEST_F(QuickTrackBarTest, WithoutAHandleStripTheBarIsNativeAndBindsNoImages)
{
    CQuickTrackBar plain(&sink);
    plain.create(&form, CPosition(20, 80, kTrackWidth, kTrackHeight), solid(kTrackWidth, kTrackHeight, Qt::blue),
                 CImage(), 0, 8);
    ASSERT_TRUE(plain.isWindow());
    EXPECT_TRUE(plain.isDefaultDrawing());
    plain.setValue(1);
    EXPECT_TRUE(plain.quickSlider()->backgroundItem()->property("source").toUrl().isEmpty());
    EXPECT_TRUE(plain.quickSlider()->handleItem()->property("source").toUrl().isEmpty());
}

TEST_F(QuickTrackBarTest, CreatedAgainKeepsItsValuesAndWithoutAParentLeaksNothing)
{
    bar->setValue(6);
    bar->create(&form, CPosition(kTrackAt.x, kTrackAt.y, kTrackWidth, kTrackHeight), 0, 7);
    ASSERT_TRUE(bar->isWindow());
    EXPECT_EQ(bar->getMaximum(), 10);
    EXPECT_EQ(bar->getValue(), 6);

    bar->create(nullptr, CPosition(kTrackAt.x, kTrackAt.y, kTrackWidth, kTrackHeight), 0, 7);
    EXPECT_FALSE(bar->isWindow());
    EXPECT_EQ(bar->quickSlider(), nullptr);
}

} // namespace
} // namespace Zavez::scl::test
