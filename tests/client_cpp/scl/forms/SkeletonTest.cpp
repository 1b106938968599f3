// The walking skeleton: a top-level form with a generated background,
// statics and a button strip fits its client area to the background,
// paints, and closes cleanly.

#include "SkeletonForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

namespace Zavez::scl
{
namespace
{

using test::CSkeletonForm;

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
           std::abs(a.blue() - b.blue()) <= 6;
}

TEST(Skeleton, TopLevelFormFitsPaintsAndCloses)
{
    auto form = std::make_unique<CSkeletonForm>();
    form->build();
    EXPECT_EQ(form->backgroundWidth(), test::kSkeletonWidth);
    EXPECT_EQ(form->backgroundHeight(), test::kSkeletonHeight);
    EXPECT_EQ(form->getClientRect().size(), CSize(test::kSkeletonWidth, test::kSkeletonHeight));
    EXPECT_EQ(form->getMinimumSize(), CSize(10, 10));

    form->setWindowVisible(true);
    auto* widget = qobject_cast<QWidget*>(form->qObject());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    const QImage shot = widget->grab().toImage();
    const QString path = QDir::temp().filePath("zavez_scl_skeleton.png");
    shot.save(path);

    ASSERT_EQ(shot.size() / shot.devicePixelRatio(), QSize(test::kSkeletonWidth, test::kSkeletonHeight));
    const qreal ratio = shot.devicePixelRatio();
    auto at = [&](int x, int y) { return shot.pixelColor(int(x * ratio), int(y * ratio)); };
    // The background shows where no control sits: felt at the top right,
    // the golden panel behind the statics.
    EXPECT_TRUE(near(at(790, 5), test::kSkeletonTop)) << at(790, 5).name().toStdString();
    EXPECT_TRUE(near(at(370, 260), test::kSkeletonPanel)) << at(370, 260).name().toStdString();
    // The buttons of the strip show their skin images, their captions over
    // them.
    EXPECT_TRUE(near(at(25, 545), test::kSkeletonButton)) << at(25, 545).name().toStdString();
    EXPECT_TRUE(near(at(25 + 3 * 190, 575), test::kSkeletonButton));
    bool caption = false;
    for (int x = 20; x < 200 && !caption; ++x)
        caption = at(x, 560).lightness() > 200;
    EXPECT_TRUE(caption);
    // The title's white text is somewhere in its box.
    bool white = false;
    for (int y = 20; y < 56 && !white; ++y)
        for (int x = 20; x < 380 && !white; ++x)
            white = at(x, y).lightness() > 200;
    EXPECT_TRUE(white);

    // A click on the strip reaches the form.
    QTest::mouseClick(qobject_cast<QWidget*>(form->m_strip[3].qObject()), Qt::LeftButton);
    ASSERT_EQ(form->clicked.size(), 1u);
    EXPECT_EQ(form->clicked[0], &form->m_strip[3]);

    QPointer<QObject> window = form->qObject();
    form->closeForm(0);
    EXPECT_FALSE(window);
    EXPECT_FALSE(form->m_title.isWindow());
    form.reset();
    QApplication::processEvents();
}

TEST(Skeleton, DeletingAnOpenFormReleasesEverything)
{
    auto form = std::make_unique<CSkeletonForm>(40);
    form->build();
    form->setWindowVisible(true);
    QPointer<QObject> window = form->qObject();
    form.reset();
    EXPECT_FALSE(window);
    QApplication::processEvents();
}

} // namespace
} // namespace Zavez::scl
