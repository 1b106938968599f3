// Quick check boxes and radio buttons in a real top-level Quick form on the
// software scene graph: what setChecked and clicks change and tell, keys the
// box keeps, radio groups made in a row under one parent, and the text's
// left padding.

#include "QuickTestForm.h"

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/private/Quick/QtQuickCheckBox.h"
#include "scl/ui/quick/QuickCheckBox.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QQmlListReference>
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

constexpr int kCheckCell = 16;

// Row 0 (unchecked) red, row 1 (checked) green.
CImage checkStrip()
{
    QPixmap pixmap(kCheckCell, 2 * kCheckCell);
    QPainter painter(&pixmap);
    painter.fillRect(0, 0, kCheckCell, kCheckCell, Qt::red);
    painter.fillRect(0, kCheckCell, kCheckCell, kCheckCell, Qt::green);
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

class CCheckRecorder : public ICheckBoxEvents
{
public:
    void checkBoxClicked(ICheckBox* source) override { clicks.push_back(source); }
    std::vector<ICheckBox*> clicks;
};

// Records the key presses that reach an item.
class CKeyRecorder : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys.push_back(static_cast<QKeyEvent*>(event)->key());
        return QObject::eventFilter(watched, event);
    }
    std::vector<int> keys;
};

// The strip row an indicator shows: the image id at the end of its source.
int shownRow(const CQuickCheckBox& box)
{
    const QString source = box.indicatorItem()->property("source").toUrl().toString();
    return source.section(QLatin1Char('/'), -1).toInt();
}

class QuickCheckBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCursor::setPos(1500, 900);
        form.createTopLevelForm(nullptr);
        ASSERT_TRUE(form.isWindow());
        form.setGeometry(CPosition(40, 40, 320, 200));
        form.setWindowVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }

    void TearDown() override
    {
        boxes.clear();
        other.destroyWindow();
        form.destroyWindow();
    }

    CQuickCheckBox& add(IWindow& parent, int style, const CPosition& at)
    {
        // Made by the factory for a Quick form.
        boxes.emplace_back(
            dynamic_cast<CQuickCheckBox*>(ICheckBox::createInstance(WindowingSubsystem::wsQuick, &sink)));
        CQuickCheckBox& box = *boxes.back();
        CFont font;
        font.setColor(0xFF000000);
        box.create(&parent, at, "Sit out", font, checkStrip(), style, 10 + static_cast<int>(boxes.size()),
                   nullptr);
        EXPECT_TRUE(box.isWindow());
        return box;
    }
    CQuickCheckBox& add(int style = 0) { return add(form, style, CPosition(20, 20 + 30 * boxes.size(), 120, 24)); }

    QQuickWindow* window() const { return quickWindowOf(form); }
    static QPoint indicatorCentre(const CQuickCheckBox& box)
    {
        const QQuickItem* indicator = box.indicatorItem();
        return indicator->mapToScene(QPointF(indicator->width() / 2, indicator->height() / 2)).toPoint();
    }
    QColor colourAt(const QPoint& point) const
    {
        QSignalSpy swapped(window(), &QQuickWindow::frameSwapped);
        window()->update();
        swapped.wait(2000);
        return window()->screen()->grabWindow(window()->winId()).toImage().pixelColor(point);
    }

    CRecordingQuickForm form;
    CRecordingQuickForm other;
    CCheckRecorder sink;
    std::vector<std::unique_ptr<CQuickCheckBox>> boxes;
};

TEST_F(QuickCheckBoxTest, SetCheckedChangesAndTellsOnlyWhenAsked)
{
    const struct
    {
        const char* name;
        bool startChecked;
        bool enabled;
        bool checked;
        bool notify;
        int clicks;
    } cases[] = {
        {"same state, silent", false, true, false, false, 0},
        {"same state, notify", true, true, true, true, 0},
        {"notify on an enabled box", false, true, true, true, 1},
        {"notify on a disabled box", false, false, true, true, 0},
        {"silent on an enabled box", true, true, false, false, 0},
    };
    for (const auto& c : cases)
    {
        CQuickCheckBox& box = add();
        box.setChecked(c.startChecked, false);
        box.setEnabled(c.enabled);
        sink.clicks.clear();
        box.setChecked(c.checked, c.notify);
        EXPECT_EQ(box.isChecked(), c.checked) << c.name;
        EXPECT_EQ(box.qItem()->property("checkState").toInt(), c.checked ? 2 : 0) << c.name;
        EXPECT_EQ(static_cast<int>(sink.clicks.size()), c.clicks) << c.name;
        EXPECT_EQ(shownRow(box), c.checked ? 1 : 0) << c.name;
    }
}

TEST_F(QuickCheckBoxTest, ClickChangesRedrawsAndTellsOnceDragOffTellsNothing)
{
    CQuickCheckBox& box = add();
    const QPoint at = indicatorCentre(box);
    EXPECT_EQ(colourAt(at).red(), 255);

    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(box.isChecked());
    ASSERT_EQ(sink.clicks.size(), 1u);
    EXPECT_EQ(sink.clicks[0], &box);
    const QColor checked = colourAt(at);
    EXPECT_EQ(checked.green(), 255) << checked.name().toStdString();
    EXPECT_EQ(checked.red(), 0) << checked.name().toStdString();

    // Pressed, dragged off and released there: canceled.
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(window(), QPoint(300, 190));
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 190));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(sink.clicks.size(), 1u);
    EXPECT_EQ(shownRow(box), 1);
}

TEST_F(QuickCheckBoxTest, UpAndDownStayWithTheFocusedBox)
{
    const int styles[] = {0, 0x100};
    for (const int style : styles)
    {
        CQuickCheckBox& box = add(style);
        box.qItem()->forceActiveFocus();
        ASSERT_TRUE(box.qItem()->hasActiveFocus());
        CKeyRecorder below;
        window()->contentItem()->installEventFilter(&below);
        QTest::keyClick(window(), Qt::Key_Up);
        QTest::keyClick(window(), Qt::Key_Down);
        QTest::keyClick(window(), Qt::Key_A);
        window()->contentItem()->removeEventFilter(&below);
        EXPECT_EQ(below.keys, std::vector<int>{Qt::Key_A}) << "style " << style;
        EXPECT_FALSE(box.isChecked()) << "style " << style;
        EXPECT_TRUE(sink.clicks.empty()) << "style " << style;
    }
}

TEST_F(QuickCheckBoxTest, RadiosMadeInARowFormOneExclusiveGroup)
{
    CQuickCheckBox& first = add(0x2000);
    CQuickCheckBox& second = add(0x100);
    CQuickCheckBox& third = add(0x100);
    for (const CQuickCheckBox* radio : {&first, &second, &third})
        EXPECT_TRUE(radio->isRadio());
    QObject* group = QtQuickRadioButton::currentGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->parent(), form.qObject());
    EXPECT_EQ(QQmlListReference(group, "buttons").count(), 3);

    const auto checkedOnes = [&] {
        return std::vector<bool>{first.isChecked(), second.isChecked(), third.isChecked()};
    };
    const auto rows = [&] { return std::vector<int>{shownRow(first), shownRow(second), shownRow(third)}; };

    first.setChecked(true, false);
    EXPECT_EQ(checkedOnes(), (std::vector<bool>{true, false, false}));
    // Checked from code: the first is unchecked by the group and redrawn.
    second.setChecked(true, false);
    EXPECT_EQ(checkedOnes(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(rows(), (std::vector<int>{0, 1, 0}));

    // A click of the player's, then clicks and silent checks from code.
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, indicatorCentre(third));
    EXPECT_EQ(checkedOnes(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(rows(), (std::vector<int>{0, 0, 1}));
    first.click();
    EXPECT_EQ(checkedOnes(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(rows(), (std::vector<int>{1, 0, 0}));
    second.setChecked(true, true);
    EXPECT_EQ(checkedOnes(), (std::vector<bool>{false, true, false}));
    third.setChecked(true, false);
    EXPECT_EQ(checkedOnes(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(rows(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(sink.clicks, (std::vector<ICheckBox*>{&third, &first, &second}));

    // Under another parent: the grouping ends and the radio joins no group.
    other.createTopLevelForm(nullptr);
    other.setGeometry(CPosition(400, 40, 200, 100));
    CQuickCheckBox& elsewhere = add(other, 0x100, CPosition(10, 10, 120, 24));
    EXPECT_EQ(QtQuickRadioButton::currentGroup(), nullptr);
    EXPECT_EQ(QQmlListReference(group, "buttons").count(), 3);
    elsewhere.setChecked(true, false);
    EXPECT_TRUE(third.isChecked());
}

TEST_F(QuickCheckBoxTest, TextStartsPastTheIndicator)
{
    CQuickCheckBox& box = add();
    QQuickItem* item = box.qItem();
    EXPECT_EQ(item->property("leftPadding").toInt(), kCheckCell + 2);
    EXPECT_EQ(item->property("topPadding").toDouble(), item->property("padding").toDouble());
    EXPECT_EQ(box.getText(), "Sit out");
    EXPECT_EQ(box.labelItem()->property("text").toString(), QStringLiteral("Sit out"));

    box.setTextOffsets(CTextOffsets{30, 4, 0, 0});
    box.updateStyle();
    EXPECT_EQ(item->property("leftPadding").toInt(), 30);
    EXPECT_EQ(item->property("topPadding").toInt(), 4);
}

TEST_F(QuickCheckBoxTest, CheckedTextTakesTheAltFontsColour)
{
    std::unique_ptr<ICheckBox> made(ICheckBox::createInstance(WindowingSubsystem::wsQuick, &sink));
    auto* box = dynamic_cast<CQuickCheckBox*>(made.get());
    ASSERT_NE(box, nullptr);
    CFont font;
    font.setColor(0xFFFFFFFF);
    CFont alt;
    alt.setColor(0xFF00FFFF); // yellow
    // A font set before the item exists is kept for it.
    box->setAltFont(alt);
    box->create(&form, CPosition(20, 20, 120, 24), "Auto-muck", font, checkStrip(), 0, 30, &alt);
    ASSERT_TRUE(box->isWindow());
    const auto labelColour = [&] { return box->labelItem()->property("color").value<QColor>(); };
    EXPECT_EQ(labelColour(), QColor(Qt::white));
    box->setChecked(true, false);
    EXPECT_EQ(labelColour(), QColor(Qt::yellow));
    box->setChecked(false, false);
    EXPECT_EQ(labelColour(), QColor(Qt::white));
}

TEST_F(QuickCheckBoxTest, ARadioCreatedAgainStaysARadioAndKeepsItsState)
{
    CQuickCheckBox& box = add(0x100);
    box.setChecked(true, false);
    box.create(&form, CPosition(20, 20, 120, 24), "Again", CFont(), 0, 11, nullptr);
    ASSERT_TRUE(box.isWindow());
    EXPECT_TRUE(box.isRadio());
    EXPECT_TRUE(box.isChecked());

    // Without a parent: no item, nothing leaks.
    box.create(nullptr, CPosition(20, 20, 120, 24), "Gone", CFont(), 0x100, 11, nullptr);
    EXPECT_FALSE(box.isWindow());
    EXPECT_FALSE(box.isChecked());
}

} // namespace
} // namespace Zavez::scl::test
