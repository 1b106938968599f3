// The control template over real widgets: layout from the natural size,
// drawing states under the cursor, the factory rule and the re-creation
// protocol, proved with a small control kind of the test's own.

#include "scl/base/QtText.h"
#include "scl/ui/quick/QuickControl.h"
#include "scl/ui/widgets/WidgetControl.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QQuickItem>
#include <QTest>
#include <QWidget>

#include <memory>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;

// A label kind: its text is the label's, it saves one extra state of its
// own (the indent) in front of the base's, and a preset text stands for a
// kind that puts its own text on a new object.
class ITestLabel
{
public:
    virtual ~ITestLabel() = default;
    virtual void create(IWindow* parent, int style, int controlId, const char* presetText) = 0;

    static ITestLabel* createInstance(WindowingSubsystem kind, int indent);
};

class CWidgetTestLabel : public ITestLabel, public CWidgetControl
{
public:
    explicit CWidgetTestLabel(int indent) : m_indent(indent) {}
    using CWidgetControl::getText;

    int restoredIndent = -1;
    CSize natural{0, 0};
    int adjustCalls = 0;

    QLabel* label() const { return qobject_cast<QLabel*>(qObject()); }

    void getText(CStringUtf8& text) const override { text = fromQString(label()->text()); }
    void setText(const CStringUtf8& text) override { label()->setText(toQString(text)); }
    bool getControlSize(CSize& size) const override
    {
        if (natural.width == 0)
            return false;
        size = natural;
        return true;
    }
    void adjustControlSize() override { ++adjustCalls; }

    void create(IWindow* parent, int style, int controlId, const char* presetText) override
    {
        SavedParamList saved = saveOrApplyParam(style);
        auto* object = new QLabel(parent ? qobject_cast<QWidget*>(parent->qObject()) : nullptr);
        if (presetText)
            object->setText(QString::fromUtf8(presetText));
        postCreateControlAndRestoreParams(object, controlId, saved);
    }

    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        const bool recreated = !saved.empty();
        const int indent = recreated ? takeFrontSavedParam<int>(saved) : m_indent;
        CWidgetControl::postCreateControlAndRestoreParams(object, controlId, saved);
        if (recreated)
            restoredIndent = indent;
        label()->setIndent(indent);
    }

    SavedParamList saveOrApplyParam(int style) override
    {
        const int indent = isWindow() ? label()->indent() : m_indent;
        const bool had = isWindow();
        SavedParamList saved = CWidgetControl::saveOrApplyParam(style);
        if (had)
            pushFrontSavedParam(saved, indent);
        return saved;
    }

private:
    int m_indent;
};

// The kind's Qt Quick twin, made for kind 1.
class CQuickTestLabel : public ITestLabel, public CQuickControl
{
public:
    explicit CQuickTestLabel(int /*indent*/) {}
    using CQuickControl::getText;

    void create(IWindow* parent, int style, int controlId, const char* /*presetText*/) override
    {
        SavedParamList saved = saveOrApplyParam(style);
        auto* object = new QQuickItem(parent ? qobject_cast<QQuickItem*>(parent->qObject()) : nullptr);
        postCreateControlAndRestoreParams(object, controlId, saved);
    }
};

ITestLabel* ITestLabel::createInstance(WindowingSubsystem kind, int indent)
{
    return createControlInstance<ITestLabel, CWidgetTestLabel, CQuickTestLabel>(kind, indent);
}

TEST(ControlFactory, EachKindMakesItsBackEndsClass)
{
    std::unique_ptr<ITestLabel> widgets(ITestLabel::createInstance(WindowingSubsystem::wsWidgets, 3));
    ASSERT_NE(widgets, nullptr);
    EXPECT_EQ(WIN(*widgets).windowingSubsystem(), WindowingSubsystem::wsWidgets);
    EXPECT_NE(dynamic_cast<CWidgetTestLabel*>(widgets.get()), nullptr);
    std::unique_ptr<ITestLabel> quick(ITestLabel::createInstance(WindowingSubsystem::wsQuick, 3));
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(WIN(*quick).windowingSubsystem(), WindowingSubsystem::wsQuick);
    EXPECT_NE(dynamic_cast<CQuickControl*>(quick.get()), nullptr);
    EXPECT_FALSE(WIN(*quick).isWindow());
    EXPECT_EQ(ITestLabel::createInstance(static_cast<WindowingSubsystem>(2), 3), nullptr);
}

class ControlRecreation : public ::testing::Test
{
protected:
    void SetUp() override { form.postCreateWindow(new QWidget, 0); }

    CWidgetControl form;
    CWidgetTestLabel label{4};
};

TEST_F(ControlRecreation, FirstCreationTakesTheStyleWord)
{
    label.create(&form, kStyleHidden | kStyleNoTabStop, 7, nullptr);
    EXPECT_TRUE(label.isHidden());
    EXPECT_FALSE(label.isTabStop());
    EXPECT_EQ(label.dlgCtrlId(), 7);
    EXPECT_EQ(label.style(), kStyleHidden | kStyleNoTabStop);
    EXPECT_EQ(label.label()->indent(), 4);
    EXPECT_EQ(label.restoredIndent, -1);
    EXPECT_EQ(form.childWindows(), std::vector<IWindow*>{&label});
}

TEST_F(ControlRecreation, StateSurvivesAndHiddenBitCountsOnlyFirst)
{
    label.create(&form, 0, 7, nullptr);
    label.setEnabled(false);
    label.setText(CStringUtf8("Table 12"));
    label.label()->setIndent(9);
    label.setWindowVisible(false);
    QPointer<QObject> old = label.qObject();

    label.create(&form, 0, 7, nullptr);
    EXPECT_TRUE(old.isNull());
    EXPECT_FALSE(label.isEnabled());
    EXPECT_TRUE(label.isHidden());
    EXPECT_EQ(label.getText(), CStringUtf8("Table 12"));
    EXPECT_EQ(label.restoredIndent, 9);
    EXPECT_EQ(label.label()->indent(), 9);
    EXPECT_TRUE(label.isTabStop());

    // Shown now; the hidden bit of a later style does not hide it again.
    label.setWindowVisible(true);
    label.create(&form, kStyleHidden, 7, nullptr);
    EXPECT_FALSE(label.isHidden());
    EXPECT_EQ(label.style(), kStyleHidden);
}

TEST_F(ControlRecreation, TheNewObjectsOwnTextWins)
{
    label.create(&form, 0, 7, nullptr);
    label.setText(CStringUtf8("old"));
    label.create(&form, 0, 7, "new");
    EXPECT_EQ(label.getText(), CStringUtf8("new"));
}

TEST_F(ControlRecreation, ListMisuseStops)
{
    SavedParamList empty;
    EXPECT_DEATH(IControl::extractFrontSavedParam(empty),
                 "extractFrontSavedParam: Assertion \"!savedParams.empty\\(\\)\"");
    EXPECT_DEATH(
        {
            CWidgetControl control;
            SavedParamList saved;
            saved.push_back(new bool(true));
            saved.push_back(new bool(false));
            saved.push_back(new CStringUtf8());
            saved.push_back(new int(1));
            control.postCreateControlAndRestoreParams(new QWidget, 1, saved);
        },
        "postCreateControlAndRestoreParams: Assertion \"savedParams.empty\\(\\)\"");
}

TEST_F(ControlRecreation, LayoutTakesTheNaturalSizeWhereTheSkinGaveNone)
{
    label.natural = CSize(80, 24);
    CPosition position(100, 50, 10, 10, 2, 1);
    position.widthGiven = true;
    label.setPosition(position);
    // Without an object only the stored sizes change.
    EXPECT_EQ(label.position().size(), CSize(10, 24));
    EXPECT_EQ(label.referencePosition().size(), CSize(10, 24));
    EXPECT_EQ(label.adjustCalls, 1);

    label.create(&form, 0, 7, nullptr);
    label.setPosition(position);
    EXPECT_EQ(label.qWidget()->geometry(), QRect(90, 38, 10, 24));
    EXPECT_EQ(label.position().hAnchor, 2);

    label.setGeometry(CPosition(1, 2, 30, 40));
    EXPECT_EQ(label.position(), CPosition(1, 2, 30, 40));
    EXPECT_EQ(label.referencePosition().x, 100);

    position.heightGiven = true;
    label.adjustCalls = 0;
    label.setPosition(position);
    EXPECT_EQ(label.adjustCalls, 0);
    EXPECT_EQ(label.position().size(), CSize(10, 10));
}

TEST_F(ControlRecreation, WrappingControlStartsAtTheFrame)
{
    auto* widget = new QWidget(form.qWidget());
    widget->setGeometry(5, 6, 70, 20);
    CWidgetControl wrapper(widget, false);
    EXPECT_EQ(wrapper.position(), CPosition(5, 6, 70, 20));
    EXPECT_EQ(wrapper.referencePosition(), CPosition(5, 6, 70, 20));
    const CResizer resizer = wrapper.makeResizer();
    EXPECT_EQ(resizer.scaleWidth(33), 33);
    EXPECT_FALSE(wrapper.isResizedByForm());
}

TEST(ControlState, DrawStateFollowsTheCursor)
{
    CWidgetControl top;
    top.postCreateWindow(new QWidget, 0);
    top.qWidget()->setGeometry(100, 100, 200, 100);
    top.qWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top.qWidget()));
    CWidgetControl control;
    control.postCreateWindow(new QWidget(top.qWidget()), 1);
    control.setGeometry(CPosition(10, 10, 50, 20));

    const QPoint origin = control.qWidget()->mapToGlobal(QPoint(0, 0));
    struct Case
    {
        bool enabled;
        QPoint at;
        int state;
    };
    const Case cases[] = {
        {true, origin + QPoint(-5, 5), 1},  {true, origin + QPoint(5, 5), 5},
        {false, origin + QPoint(-5, 5), 2}, {false, origin + QPoint(5, 5), 6},
        {true, origin + QPoint(50, 5), 1},  {true, origin + QPoint(49, 19), 5},
    };
    for (const Case& c : cases)
    {
        control.setEnabled(c.enabled);
        QCursor::setPos(c.at);
        EXPECT_EQ(control.drawState(), c.state) << c.at.x() << "," << c.at.y();
    }
}

TEST(ControlState, AlignmentFlags)
{
    struct Case
    {
        int h, v, flags;
    };
    const Case cases[] = {{1, 1, 0x84}, {0, 0, 0x21}, {2, 2, 0x42}, {7, -1, 0x84}};
    for (const Case& c : cases)
        EXPECT_EQ(IControl::qtAlignment(c.h, c.v), c.flags) << c.h << "," << c.v;
}

TEST(ControlState, NoDisabledImagesFollowsTheStyle)
{
    CWidgetTestLabel label(0);
    EXPECT_TRUE(label.noDisabledImages());
    label.create(nullptr, kStyleHasDisabledImage, 1, nullptr);
    EXPECT_FALSE(label.noDisabledImages());
}

TEST(ControlState, MenuBarShiftsOnlyUnderAShownMainWindowBar)
{
    CWidgetTestLabel label(0);
    label.setPosition(CPosition(10, 20, 30, 40));
    label.adjustForMenuBar(nullptr);
    EXPECT_EQ(label.position().y, 20);

    CWidgetWindow plain;
    plain.postCreateWindow(new QWidget, 0);
    label.adjustForMenuBar(&plain);
    EXPECT_EQ(label.position().y, 20);

    CWidgetWindow main;
    auto* mainWindow = new QMainWindow;
    main.postCreateWindow(mainWindow, 0);
    mainWindow->menuBar()->addMenu(QStringLiteral("File"));
    mainWindow->menuBar()->setFixedHeight(22);
    label.adjustForMenuBar(&main);
    EXPECT_EQ(label.position().y, 42);
    mainWindow->menuBar()->hide();
    label.adjustForMenuBar(&main);
    EXPECT_EQ(label.position().y, 42);
}

TEST(ControlCasts, NullPassesWrongKindStops)
{
    IWindow* none = nullptr;
    EXPECT_EQ(CTRL(none), nullptr);
    CWidgetControl control;
    IWindow* asWindow = &control;
    EXPECT_EQ(CTRL(asWindow), &control);
    EXPECT_EQ(&CTRL(*asWindow), &control);
    CWidgetWindow window;
    EXPECT_DEATH(CTRL(static_cast<IWindow*>(&window)),
                 "CTRL: Assertion \"obj == nullptr \\|\\| ptr != nullptr\"");
}

} // namespace
} // namespace Zavez::scl
