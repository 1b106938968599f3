// The Quick progress bar in a real Quick form on the software scene graph:
// the fill cut to the value's length from the unscaled fill cell, the text
// from the format, an empty range and a disabled bar.

#include "QuickTestForm.h"

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/private/Quick/QtQuickProgressBar.h"
#include "scl/ui/quick/QuickProgressBar.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace Zavez::scl::test
{
namespace
{

constexpr int kBarWidth = 200;
constexpr int kBarHeight = 20;

// Row 0 (background) blue; row 1 (fill) red on its left half, green on
// its right half: a fill cut from the left shows red first.
CImage progressStrip()
{
    QPixmap pixmap(kBarWidth, 2 * kBarHeight);
    QPainter painter(&pixmap);
    painter.fillRect(0, 0, kBarWidth, kBarHeight, Qt::blue);
    painter.fillRect(0, kBarHeight, kBarWidth / 2, kBarHeight, Qt::red);
    painter.fillRect(kBarWidth / 2, kBarHeight, kBarWidth / 2, kBarHeight, Qt::green);
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

class QuickProgressBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.createTopLevelForm(nullptr);
        ASSERT_TRUE(form.isWindow());
        form.setGeometry(CPosition(40, 40, 320, 120));
        bar = std::make_unique<CQuickProgressBar>(1);
        bar->m_images.loadImage(progressStrip(), 1, 2);
        CFont font;
        font.setColor(0xFF000000);
        bar->create(&form, CPosition(20, 20, kBarWidth, kBarHeight), font, 0x4000, 7);
        ASSERT_TRUE(bar->isWindow());
        form.setWindowVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindowOf(form)));
    }

    void TearDown() override
    {
        bar.reset();
        form.destroyWindow();
    }

    QQuickItem* fill() const { return bar->quickProgressBar()->fillItem(); }
    QImage shot() const
    {
        QQuickWindow* window = quickWindowOf(form);
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->update();
        swapped.wait(2000);
        return window->screen()->grabWindow(window->winId()).toImage();
    }

    CRecordingQuickForm form;
    std::unique_ptr<CQuickProgressBar> bar;
};

TEST_F(QuickProgressBarTest, FillIsTheValuesLengthOfTheUnscaledCell)
{
    EXPECT_EQ(bar->getMinimum(), 0);
    EXPECT_EQ(bar->getMaximum(), 100);
    EXPECT_EQ(bar->getValue(), 0);
    EXPECT_EQ(fill()->width(), 0) << "value 0: an empty fill";

    bar->setTextVisible(true);
    bar->setValue(25);
    EXPECT_EQ(fill()->width(), 50);
    EXPECT_EQ(fill()->height(), kBarHeight);
    EXPECT_EQ(bar->shownText(), "25%");

    // Cut, not stretched: all 50 fill pixels are the cell's red left part;
    // the background row shows blue beyond the fill.
    const QImage picture = shot();
    const QColor inFill = picture.pixelColor(20 + 45, 20 + 15);
    const QColor beyond = picture.pixelColor(20 + 60, 20 + 15);
    EXPECT_GT(inFill.red(), 200) << inFill.name().toStdString();
    EXPECT_LT(inFill.green(), 60) << inFill.name().toStdString();
    EXPECT_GT(beyond.blue(), 200) << beyond.name().toStdString();
}

TEST_F(QuickProgressBarTest, TextFollowsTheFormat)
{
    const struct
    {
        const char* format;
        int value;
        const char* shown;
    } cases[] = {
        {"%1%%", 42, "42%"},
        {"Loading %1 of 100", 7, "Loading 7 of 100"},
        {"Done 100%%", 3, "Done 100%"},
    };
    for (const auto& c : cases)
    {
        bar->setTextFormat(c.format);
        bar->setValue(c.value);
        EXPECT_EQ(bar->shownText(), c.shown) << c.format;
    }
}

TEST_F(QuickProgressBarTest, EmptyRangeShowsNoFillAndDisabledIsDimmed)
{
    bar->setValue(50);
    bar->setMaximum(50);
    bar->setMinimum(50);
    EXPECT_EQ(fill()->width(), 0);
    EXPECT_EQ(fill()->height(), 0);

    EXPECT_DOUBLE_EQ(bar->qItem()->opacity(), 1.0);
    bar->setEnabled(false);
    EXPECT_DOUBLE_EQ(bar->qItem()->opacity(), 144.0 / 255.0);
}

TEST_F(QuickProgressBarTest, CreatingAgainWithoutAParentLeavesNoItemAndLeaksNothing)
{
    bar->setValue(30);
    bar->create(nullptr, CPosition(20, 20, kBarWidth, kBarHeight), CFont(), 0x4000, 7);
    EXPECT_FALSE(bar->isWindow());
    EXPECT_EQ(bar->quickProgressBar(), nullptr);
    EXPECT_EQ(bar->getValue(), 0);
}

} // namespace
} // namespace Zavez::scl::test
