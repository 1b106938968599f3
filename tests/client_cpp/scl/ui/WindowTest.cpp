// The window interface over real widgets: binding and names, properties,
// child windows, ownership, destruction, geometry and style sheets.

#include "scl/base/QtText.h"
#include "scl/ui/widgets/WidgetControl.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScroller>
#include <QScrollerProperties>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <memory>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;

// A window that owns a new plain widget, made as a create operation does.
std::unique_ptr<CWidgetWindow> makeWindow(QWidget* parent = nullptr, int id = 0)
{
    auto window = std::make_unique<CWidgetWindow>();
    window->postCreateWindow(new QWidget(parent), id);
    return window;
}

TEST(WidgetWindow, NameAndLookupRoundTrip)
{
    QWidget a;
    QWidget b;
    {
        CWidgetWindow wa(&a, false);
        CWidgetWindow wb(&b, false);
        const QString expected =
            QStringLiteral("HOL") + QString::number(reinterpret_cast<quintptr>(&a), 16).toUpper();
        EXPECT_EQ(a.objectName(), expected);
        EXPECT_NE(a.objectName(), b.objectName());
        EXPECT_FALSE(a.objectName().contains(QLatin1String("0x")));
        EXPECT_EQ(IWindow::windowFromQObject(&a), &wa);
        EXPECT_EQ(IWindow::windowFromQObject(&b), &wb);
    }
    // The wrappers are gone: the widgets live on, named, but find nothing.
    EXPECT_EQ(IWindow::windowFromQObject(&a), nullptr);
    EXPECT_TRUE(a.objectName().startsWith(QLatin1String("HOL")));

    QWidget never;
    EXPECT_EQ(IWindow::windowFromQObject(&never), nullptr);
    EXPECT_EQ(IWindow::windowFromQObject(nullptr), nullptr);
    never.setProperty(kPropObjAddress, 42);
    EXPECT_EQ(IWindow::windowFromQObject(&never), nullptr);
}

TEST(WidgetWindow, ControlIdAndTag)
{
    CWidgetWindow empty;
    EXPECT_FALSE(empty.isWindow());
    EXPECT_EQ(empty.dlgCtrlId(), -1);

    QWidget plain;
    CWidgetWindow wrapper(&plain, false);
    EXPECT_EQ(wrapper.dlgCtrlId(), -1);

    auto window = makeWindow(nullptr, 17);
    EXPECT_EQ(window->dlgCtrlId(), 17);
    window->setDlgCtrlId(18);
    EXPECT_EQ(window->qObject()->property(kPropDlgCtrlId).toInt(), 18);
    EXPECT_TRUE(window->ctrlTag().isEmpty());
    window->setCtrlTag(CStringUtf8("seat \xc3\xa9"));
    EXPECT_EQ(window->ctrlTag(), CStringUtf8("seat \xc3\xa9"));
}

TEST(WidgetWindow, ChildWindowsSeeThroughScrollArea)
{
    auto form = makeWindow();
    QWidget* formWidget = form->qWidget();
    auto first = makeWindow(formWidget, 1);
    new QLabel(QStringLiteral("not a window"), formWidget);
    auto* scroll = new QScrollArea(formWidget);
    auto content = makeWindow(nullptr, 2);
    scroll->setWidget(content->qWidget());
    auto last = makeWindow(formWidget, 3);

    const std::vector<IWindow*> children = form->childWindows();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], first.get());
    EXPECT_EQ(children[1], content.get());
    EXPECT_EQ(children[2], last.get());
    EXPECT_EQ(form->childWindowByDlgCtrlId(2), content.get());
    EXPECT_EQ(form->childWindowByDlgCtrlId(9), nullptr);

    EXPECT_EQ(first->parentWindow(false), form.get());
    EXPECT_EQ(form->parentWindow(true), nullptr);
    EXPECT_EQ(form->rootWindow(true), nullptr);
    EXPECT_EQ(first->rootWindow(false), form.get());
    EXPECT_EQ(first->topLevelParent(true), form.get());
}

TEST(WidgetWindow, OwnershipDecidesWhoDeletes)
{
    auto* foreign = new QWidget;
    QPointer<QWidget> foreignGuard(foreign);
    {
        CWidgetWindow wrapper(foreign, false);
        EXPECT_TRUE(wrapper.isWindow());
        EXPECT_FALSE(wrapper.ownsQtObject());
    }
    ASSERT_FALSE(foreignGuard.isNull());
    EXPECT_FALSE(foreign->property(kPropObjAddress).isValid());

    QPointer<QObject> owned;
    {
        auto window = makeWindow();
        owned = window->qObject();
    }
    EXPECT_TRUE(owned.isNull());

    // Deleted by Qt first: the window reads empty and deletes nothing later.
    auto window = makeWindow(foreign, 5);
    delete foreign;
    EXPECT_FALSE(window->isWindow());
    EXPECT_EQ(window->dlgCtrlId(), -1);
    window->destroyWindow();
}

TEST(WidgetWindow, AssignmentWrapsTheOthersObject)
{
    auto owner = makeWindow();
    CWidgetWindow other;
    other = *owner;
    EXPECT_EQ(other.qObject(), owner->qObject());
    EXPECT_FALSE(other.ownsQtObject());
}

class CCountingTimers : public CWidgetWindow
{
public:
    int fired = 0;
    void onTimerFired(CTimer* timer) override
    {
        ++fired;
        CWidgetWindow::onTimerFired(timer);
    }
};

TEST(WidgetWindow, DestroyStopsTimersThenDeletesChildren)
{
    CCountingTimers form;
    form.postCreateWindow(new QWidget, 0);
    CCountingTimers child;
    child.postCreateWindow(new QWidget(form.qWidget()), 1);
    CCountingTimers grandChild;
    grandChild.postCreateWindow(new QWidget(child.qWidget()), 2);
    form.startTimer(1, 1, true);
    child.startTimer(1, 1, true);
    QPointer<QObject> grandChildObject = grandChild.qObject();

    form.destroyWindow();
    EXPECT_FALSE(form.isWindow());
    EXPECT_FALSE(child.isWindow());
    EXPECT_FALSE(grandChild.isWindow());
    EXPECT_TRUE(grandChildObject.isNull());
    EXPECT_EQ(form.findTimer(1), nullptr);
    EXPECT_EQ(child.findTimer(1), nullptr);
    QTest::qWait(20);
    EXPECT_EQ(form.fired, 0);
    EXPECT_EQ(child.fired, 0);
}

TEST(WidgetWindow, DetachKeepsTheObjectAndStopsTimers)
{
    QWidget widget;
    CWidgetWindow window(&widget, false);
    window.startTimer(3, 1000, false);
    window.detachQObject();
    EXPECT_FALSE(window.isWindow());
    EXPECT_EQ(window.findTimer(3), nullptr);
    EXPECT_EQ(IWindow::windowFromQObject(&widget), nullptr);
}

// Records the rectangle setGeometry is given instead of asking the
// platform to resize a full-screen window.
class CGeometryProbe : public CWidgetWindow
{
public:
    using CWidgetWindow::setGeometry;
    bool fullScreen = false;
    std::vector<CPosition> given;
    bool isFullScreen() const override { return fullScreen; }
    void setGeometry(const CPosition& position) override { given.push_back(position); }
};

TEST(WidgetWindow, ClientSizeGrowsFullScreenAroundItsCentre)
{
    CGeometryProbe probe;
    probe.postCreateWindow(new QWidget, 0);
    probe.qWidget()->setGeometry(100, 50, 200, 120);

    probe.setClientSize(200, 120);
    EXPECT_TRUE(probe.given.empty());

    probe.setClientSize(210, 126);
    ASSERT_EQ(probe.given.size(), 1u);
    const CPosition frame = probe.getFrameRect();
    EXPECT_EQ(probe.given[0], CPosition(frame.x, frame.y, frame.width + 10, frame.height + 6));

    probe.fullScreen = true;
    probe.setClientSize(210, 126);
    ASSERT_EQ(probe.given.size(), 2u);
    EXPECT_EQ(probe.given[1], CPosition(frame.x - 5, frame.y - 3, frame.width + 10, frame.height + 6));
}

TEST(WidgetWindow, GeometryIsTheOuterSizeOfAFramedWindow)
{
    auto window = makeWindow();
    QWidget* widget = window->qWidget();
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    window->setGeometry(CPosition(40, 30, 300, 200));
    const QRect frame = widget->frameGeometry();
    const QRect inner = widget->geometry();
    const int frameWidth = frame.width() - inner.width();
    const int frameHeight = frame.height() - inner.height();
    EXPECT_EQ(window->getFrameRect().size(), CSize(300, 200));
    EXPECT_EQ(window->getClientRect().size(), CSize(300 - frameWidth, 200 - frameHeight));
    EXPECT_EQ(frame.topLeft(), QPoint(40, 30));

    // A child's frame is its client area; anchors place it.
    auto child = makeWindow(widget, 1);
    child->setGeometry(CPosition(100, 100, 40, 20, 1, 2));
    EXPECT_EQ(child->qWidget()->geometry(), QRect(80, 80, 40, 20));
}

TEST(WidgetWindow, VisibilityAndUpdates)
{
    auto parent = makeWindow();
    auto child = makeWindow(parent->qWidget(), 1);
    // The parent is hidden, the child not: a child counts as visible.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(parent->isVisible());
    child->setWindowVisible(false);
    EXPECT_TRUE(child->isHidden());
    EXPECT_FALSE(child->isVisible());

    child->lockUpdates(true);
    child->lockUpdates(true);
    EXPECT_FALSE(child->qWidget()->updatesEnabled());
    child->lockUpdates(false);
    EXPECT_TRUE(child->qWidget()->updatesEnabled());

    child->setTabStop(false);
    EXPECT_FALSE(child->isTabStop());
    child->qWidget()->setFocusPolicy(Qt::StrongFocus);
    child->setTabStop(false);
    // Only the tab bit goes; click and wheel focus stay.
    EXPECT_EQ(static_cast<int>(child->qWidget()->focusPolicy()), Qt::StrongFocus & ~Qt::TabFocus);
    child->setTabStop(true);
    EXPECT_EQ(child->qWidget()->focusPolicy(), Qt::StrongFocus);
}

TEST(WidgetWindow, StyleSheetOfTheActiveFontColour)
{
    CWidgetWindow window;
    CFont red;
    red.setColor(0xff0000ff);
    window.setFont(red);
    window.postCreateWindow(new QWidget, 0);
    const QString name = window.qObject()->objectName();
    EXPECT_EQ(window.qWidget()->styleSheet(),
              QStringLiteral("*#%1 { color: rgba( 255, 0, 0, 1 ); }").arg(name));
    EXPECT_EQ(window.styleSheetText(),
              fromQString(QStringLiteral("*#%1 { color: rgba( 255, 0, 0, 1 );").arg(name)));

    CFont halfGreen;
    halfGreen.setColor(0x8000ff00);
    window.setFont(halfGreen);
    EXPECT_EQ(window.qWidget()->styleSheet(),
              QStringLiteral("*#%1 { color: rgba( 0, 255, 0, 0.5019607843137 ); }").arg(name));
}

class CSheetProbe : public CWidgetWindow
{
public:
    CStringUtf8 sheet;
    CStringUtf8 makeStyleSheet() const override { return sheet; }
};

TEST(WidgetWindow, ApplyStyleSheetClosesOnlyAnOpenBlock)
{
    struct Case
    {
        const char* made;
        const char* applied;
    };
    const Case cases[] = {
        {"QWidget { color: red;", "QWidget { color: red; }"},
        {"  QWidget { color: red; }  ", "QWidget { color: red; }"},
        {"color: red;", "color: red;"},
    };
    for (const Case& c : cases)
    {
        CSheetProbe probe;
        probe.sheet = CStringUtf8(c.made);
        probe.postCreateWindow(new QWidget, 0);
        EXPECT_EQ(probe.qWidget()->styleSheet(), QString::fromUtf8(c.applied)) << c.made;
    }
    CSheetProbe empty;
    empty.postCreateWindow(new QWidget, 0);
    empty.qWidget()->setStyleSheet(QStringLiteral("QWidget { color: blue; }"));
    empty.updateStyle();
    EXPECT_EQ(empty.qWidget()->styleSheet(), QStringLiteral("QWidget { color: blue; }"));
}

TEST(WidgetControl, ToolTipInTheToolTipColour)
{
    CWidgetControl control;
    control.postCreateWindow(new QWidget, 0);
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipText, QColor(10, 20, 30, 255));
    QToolTip::setPalette(palette);

    control.setToolTip(CStringUtf8("Seat 3"));
    EXPECT_EQ(control.qWidget()->toolTip(),
              QStringLiteral("<font color=\"rgba( 10, 20, 30, 1 )\">Seat 3</font>"));
    EXPECT_EQ(control.toolTip(), CStringUtf8("<font color=\"rgba( 10, 20, 30, 1 )\">Seat 3</font>"));
    control.setToolTip(CStringUtf8());
    EXPECT_TRUE(control.qWidget()->toolTip().isEmpty());
}

TEST(WidgetWindow, FocusWalksUpToTheNearestVisibleWindow)
{
    auto form = makeWindow();
    QWidget* formWidget = form->qWidget();
    auto* edit = new QLineEdit(formWidget);
    formWidget->show();
    formWidget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(formWidget));
    edit->setFocus();
    ASSERT_EQ(QApplication::focusObject(), edit);
    EXPECT_EQ(IWindow::focusWindow(), form.get());

    auto panel = makeWindow(formWidget, 1);
    panel->qWidget()->show();
    edit->setParent(panel->qWidget());
    edit->show();
    edit->setFocus();
    EXPECT_EQ(IWindow::focusWindow(), panel.get());
    panel->setWindowVisible(false);
    EXPECT_EQ(IWindow::focusWindow(), nullptr);
}

TEST(WidgetWindow, ScreenPrefersTheOwnerScreen)
{
    CWidgetWindow none;
    EXPECT_EQ(none.screen(), QGuiApplication::primaryScreen());
    auto form = makeWindow();
    auto child = makeWindow(form->qWidget(), 1);
    form->qWidget()->show();
    EXPECT_EQ(child->screen(), form->qWidget()->windowHandle()->screen());
    QScreen* primary = QGuiApplication::primaryScreen();
    child->qObject()->setProperty(kPropOwnerScreen, QVariant::fromValue(primary));
    EXPECT_EQ(child->screen(), primary);
}

// The child-window walk over Qt Quick objects: the window interface itself
// finds children of a Quick window's content item, and a "scrollView" item
// stands for its content item. Plain wrappers bind the items here.
TEST(WindowTree, QuickChildrenAndScrollViews)
{
    QQuickWindow quickWindow;
    auto* first = new QQuickItem(quickWindow.contentItem());
    auto* unbound = new QQuickItem(quickWindow.contentItem());
    (void)unbound;
    auto* scrollView = new QQuickItem(quickWindow.contentItem());
    scrollView->setObjectName(QStringLiteral("scrollView"));
    auto* content = new QQuickItem(scrollView);
    scrollView->setProperty("contentItem", QVariant::fromValue(content));

    CWidgetWindow root;
    root.attachQObject(&quickWindow, false);
    CWidgetWindow firstWindow;
    firstWindow.attachQObject(first, false);
    CWidgetWindow contentWindow;
    contentWindow.attachQObject(content, false);

    const std::vector<IWindow*> children = root.childWindows();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], &firstWindow);
    EXPECT_EQ(children[1], &contentWindow);

    CWidgetWindow scrollWindow;
    scrollWindow.attachQObject(scrollView, false);
    EXPECT_EQ(scrollWindow.childWindows(), std::vector<IWindow*>{&contentWindow});
}

// The gesture itself is not grabbed here: Qt keeps the recognizers it
// registers for grabbed gestures past its application object.
TEST(WidgetControl, KineticScrollingMetrics)
{
    const QScrollerProperties defaults;
    const QScrollerProperties vertical = kineticScrollerProperties(defaults, Qt::Vertical);
    EXPECT_DOUBLE_EQ(vertical.scrollMetric(QScrollerProperties::AxisLockThreshold).toDouble(), 0.66);
    EXPECT_DOUBLE_EQ(vertical.scrollMetric(QScrollerProperties::DecelerationFactor).toDouble(), 0.05);
    EXPECT_DOUBLE_EQ(vertical.scrollMetric(QScrollerProperties::MaximumVelocity).toDouble(), 0.635);
    EXPECT_DOUBLE_EQ(vertical.scrollMetric(QScrollerProperties::OvershootDragDistanceFactor).toDouble(),
                     0.33);
    EXPECT_DOUBLE_EQ(vertical.scrollMetric(QScrollerProperties::OvershootScrollDistanceFactor).toDouble(),
                     0.33);
    EXPECT_DOUBLE_EQ(vertical.scrollMetric(QScrollerProperties::SnapPositionRatio).toDouble(), 0.93);
    EXPECT_EQ(vertical.scrollMetric(QScrollerProperties::VerticalOvershootPolicy)
                  .value<QScrollerProperties::OvershootPolicy>(),
              QScrollerProperties::OvershootAlwaysOn);
    EXPECT_EQ(vertical.scrollMetric(QScrollerProperties::HorizontalOvershootPolicy),
              defaults.scrollMetric(QScrollerProperties::HorizontalOvershootPolicy));
    EXPECT_EQ(vertical.scrollMetric(QScrollerProperties::ScrollingCurve).value<QEasingCurve>().type(),
              QEasingCurve::OutExpo);

    const QScrollerProperties horizontal = kineticScrollerProperties(defaults, Qt::Horizontal);
    EXPECT_DOUBLE_EQ(horizontal.scrollMetric(QScrollerProperties::OvershootDragDistanceFactor).toDouble(),
                     0.0);
    EXPECT_DOUBLE_EQ(horizontal.scrollMetric(QScrollerProperties::OvershootScrollDistanceFactor).toDouble(),
                     0.0);
}

TEST(WindowCasts, NullPassesWrongKindStops)
{
    CTimersHolder* none = nullptr;
    EXPECT_EQ(WIN(none), nullptr);
    CWidgetWindow window;
    CControlText* asText = &window;
    EXPECT_EQ(WIN(asText), &window);
    CTimersHolder plainHolder;
    EXPECT_DEATH(WIN(&plainHolder), "WIN: Assertion \"obj == nullptr \\|\\| ptr != nullptr\"");
    EXPECT_DEATH(window.qObject(), "qObject: Assertion \"!m_window.isNull\\(\\)\"");
}

} // namespace
} // namespace Zavez::scl
