// Fixed-layout dialogs scaled, centred, widened and raised as real widgets
// offscreen.
#include "utils/QtWidgetUtils.h"

#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

namespace qzu = Zavez::utils::QtZavezUtils;

QRect geometryOf(const QWidget& widget)
{
    return QRect(widget.pos(), widget.size());
}

TEST(DialogScaling, DialogKeepsItsCentreAndChildrenScaleOnce)
{
    QDialog dialog;
    dialog.resize(200, 100);
    dialog.move(100, 100);
    auto* panel = new QWidget(&dialog);
    panel->setGeometry(10, 10, 100, 50);
    auto* inner = new QWidget(panel);
    inner->setGeometry(4, 4, 40, 20);
    auto* deepest = new QLabel(QStringLiteral("x"), inner);
    deepest->setGeometry(2, 2, 10, 8);
    qzu::scaleWidget(dialog, false, 1.5, 1.5);
    EXPECT_EQ(geometryOf(dialog), QRect(50, 75, 300, 150));
    EXPECT_EQ(dialog.minimumSize(), QSize(300, 150));
    EXPECT_EQ(dialog.maximumSize(), QSize(300, 150));
    EXPECT_EQ(dialog.baseSize(), QSize(-1, -1));
    EXPECT_EQ(geometryOf(*panel), QRect(15, 15, 150, 75));
    EXPECT_EQ(geometryOf(*inner), QRect(6, 6, 60, 30));
    EXPECT_EQ(geometryOf(*deepest), QRect(3, 3, 15, 12));
}

TEST(DialogScaling, UsualSequenceWithoutDesignDpiKeepsGeometry)
{
    QDialog dialog;
    dialog.setGeometry(40, 50, 200, 100);
    EXPECT_EQ(qzu::designDpiX(dialog), qzu::defaultDesignDpiX());
    EXPECT_EQ(qzu::designDpiY(dialog), qzu::defaultDesignDpiY());
    // The reference is the logical DPI times 1.5, cut to whole numbers.
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(qzu::defaultDesignDpiX(), int(int(screen->logicalDotsPerInchX()) * 1.5));
    qzu::scaleWidget(dialog, false, double(qzu::defaultDesignDpiX()) / qzu::designDpiX(dialog),
                     double(qzu::defaultDesignDpiY()) / qzu::designDpiY(dialog));
    EXPECT_EQ(geometryOf(dialog), QRect(40, 50, 200, 100));
    EXPECT_EQ(dialog.baseSize(), QSize(-1, -1));

    QDialog designed;
    designed.setBaseSize(96, 120);
    EXPECT_EQ(qzu::designDpiX(designed), 96);
    EXPECT_EQ(qzu::designDpiY(designed), 120);
}

TEST(DialogScaling, FontsOfTheWidgetAndItsChildrenOnly)
{
    QWidget widget;
    widget.setGeometry(0, 0, 100, 100);
    QFont font = widget.font();
    font.setPixelSize(12);
    widget.setFont(font);
    auto* label = new QLabel(QStringLiteral("Name"), &widget);
    label->setFont(font);
    auto* holder = new QWidget(&widget);
    auto* deep = new QLabel(QStringLiteral("deep"), holder);
    deep->setFont(font);
    auto* pointLabel = new QLabel(QStringLiteral("points"), &widget);
    QFont points = pointLabel->font();
    points.setPointSize(10);
    pointLabel->setFont(points);
    qzu::scaleWidget(widget, true, 1.0, 1.0);
    EXPECT_EQ(widget.font().pixelSize(), 11);
    EXPECT_EQ(label->font().pixelSize(), 11);
    EXPECT_EQ(deep->font().pixelSize(), 12);
    EXPECT_EQ(pointLabel->font().pointSize(), 10);
}

TEST(DialogScaling, Centring)
{
    EXPECT_EQ(qzu::centeredIn(QRect(QPoint(0, 25), QPoint(1439, 899)), QSize(401, 301)), QPoint(519, 312));
    EXPECT_EQ(qzu::centeredIn(QRect(QPoint(-1920, 0), QPoint(-1, 1079)), QSize(100, 100)), QPoint(-1009, 490));

    QWidget widget;
    widget.resize(401, 301);
    qzu::moveDlgToCenterScreen(widget);
    EXPECT_EQ(widget.pos(), qzu::centeredIn(QGuiApplication::primaryScreen()->availableGeometry(), widget.size()));

    QWidget parent;
    parent.resize(400, 300);
    auto* child = new QWidget(&parent);
    child->resize(101, 51);
    qzu::moveDlgToCenterParent(*child);
    EXPECT_EQ(child->pos(), QPoint(149, 124));
    QWidget orphan;
    orphan.resize(101, 51);
    qzu::moveDlgToCenterParent(orphan);
    EXPECT_EQ(orphan.pos(), qzu::centeredIn(QGuiApplication::primaryScreen()->availableGeometry(), orphan.size()));
}

TEST(DialogScaling, WideningForLongLanguages)
{
    QDialog dialog;
    dialog.resize(300, 200);
    auto* label = new QLabel(QStringLiteral("Stakes"), &dialog);
    label->setGeometry(10, 10, 100, 20);
    auto* field = new QLineEdit(&dialog);
    field->setGeometry(110, 10, 100, 20);
    auto* check = new QCheckBox(QStringLiteral("Hide full"), &dialog);
    check->setGeometry(10, 40, 120, 20);
    auto* link = new QCommandLinkButton(QStringLiteral("More"), &dialog);
    link->setGeometry(10, 70, 80, 40);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(140, 160, 70, 30);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setGeometry(220, 160, 70, 30);
    qzu::resizeFilterForLongLocale(dialog, 55, 40, 0);
    EXPECT_EQ(dialog.width(), 355);
    EXPECT_EQ(geometryOf(*label), QRect(10, 10, 155, 20));
    EXPECT_EQ(geometryOf(*field), QRect(165, 10, 100, 20));
    EXPECT_EQ(geometryOf(*check), QRect(10, 40, 175, 20));
    // A subclass is no QPushButton: moved as any other class.
    EXPECT_EQ(geometryOf(*link), QRect(65, 70, 80, 40));
    EXPECT_EQ(geometryOf(*ok), QRect(115, 160, 110, 30));
    EXPECT_EQ(geometryOf(*cancel), QRect(235, 160, 110, 30));
    // Still side by side, the right edge following the dialog's.
    EXPECT_EQ(cancel->x() - (ok->x() + ok->width()), 10);
    EXPECT_EQ(dialog.width() - (cancel->x() + cancel->width()), 10);
}

TEST(DialogScaling, MakeForeground)
{
    QWidget hidden;
    hidden.resize(120, 80);
    ASSERT_TRUE(hidden.isHidden());
    qzu::makeForeground(hidden);
    EXPECT_TRUE(hidden.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));

    QWidget other;
    other.resize(120, 80);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    // Window managers may refuse the focus: what shows is the window shown
    // and left unminimized.
    qzu::makeForeground(hidden);
    EXPECT_TRUE(hidden.isVisible());
    EXPECT_TRUE(other.isVisible());

    QWidget minimized;
    minimized.resize(120, 80);
    minimized.showMinimized();
    qzu::makeForeground(minimized);
    EXPECT_FALSE(minimized.isMinimized());
    EXPECT_TRUE(minimized.windowState().testFlag(Qt::WindowActive));
    EXPECT_TRUE(minimized.isVisible());
}

TEST(DialogScaling, ScaledDialogLooksWhole)
{
    QDialog dialog;
    dialog.resize(200, 100);
    auto* label = new QLabel(QStringLiteral("Hand number:"), &dialog);
    label->setGeometry(10, 10, 90, 20);
    auto* field = new QLineEdit(&dialog);
    field->setGeometry(100, 10, 90, 20);
    auto* ok = new QPushButton(QStringLiteral("Search"), &dialog);
    ok->setGeometry(110, 60, 80, 28);
    qzu::scaleWidget(dialog, false, 1.5, 1.5);
    qzu::moveDlgToCenterScreen(dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPixmap shot = dialog.grab();
    EXPECT_EQ(shot.size(), QSize(300, 150));
    if (!qEnvironmentVariableIsEmpty("ZAVEZ_SCREENSHOT_DIR"))
        shot.save(QDir(qEnvironmentVariable("ZAVEZ_SCREENSHOT_DIR")).filePath(QStringLiteral("scaled-dialog.png")));
    EXPECT_EQ(geometryOf(*ok), QRect(165, 90, 120, 42));
}

} // namespace
