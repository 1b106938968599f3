// The Linux window policy of form windows on real Widgets forms: a fixed
// size against resizes, maximize and full screen from outside; a player's
// resize as one start and end with one size correction; maximize as the
// largest frame that keeps the form's proportions; attention requests over
// a fake desktop; boxes that do not take the focus; panels, re-created
// native windows and attached windows.

#include "SkeletonForm.h"
#include "TestForm.h"

#include "platform/AttentionRequests.h"
#include "scl/private/platforms/linux/FormWindowPolicy.h"
#include "scl/private/platforms/linux/KeepFocusWindowInFront.h"
#include "scl/ui/widgets/QtFormEventWatcher.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Zavez::scl
{
namespace
{

using test::CRecordingForm;
using test::widgetOf;

constexpr Qt::WindowFlags kMaximizeHint = Qt::WindowMaximizeButtonHint;

// A shown top-level form with a client of 400 x 300 at (60, 60), laid out
// for 800 x 600 so that it keeps its proportions.
void showPolicyForm(CRecordingForm& form, bool manualResize)
{
    form.createTopLevelForm(nullptr);
    form.setReferenceLayoutSize(CSize(800, 600));
    form.setManualResize(manualResize);
    form.setClientSize(400, 300);
    widgetOf(form)->move(60, 60);
    form.setWindowVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widgetOf(form)));
    QApplication::processEvents();
    form.log.clear();
    form.resizes.clear();
}

std::size_t countOf(const std::vector<std::string>& log, const std::string& entry)
{
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
}

// The client size once nothing is pending any more (a settling policy or a
// correction gives the window its size a few event-loop turns later).
bool settlesAt(const IWindow& window, const CSize& size)
{
    return QTest::qWaitFor([&]() { return window.getClientRect().size() == size; }, 5000) &&
           (QTest::qWait(400), window.getClientRect().size() == size);
}

TEST(WindowPolicyFixedSize, ResizeFromOutsideLeavesTheSizeAndThereIsNoMaximizeHint)
{
    CRecordingForm form;
    showPolicyForm(form, false);
    QWidget* widget = widgetOf(form);
    QWindow* handle = widget->windowHandle();
    ASSERT_NE(form.eventWatcher()->windowPolicy(), nullptr);
    EXPECT_EQ(form.eventWatcher()->windowPolicy()->boundWindow(), handle);
    EXPECT_FALSE(widget->windowFlags() & kMaximizeHint);
    EXPECT_FALSE(handle->flags() & kMaximizeHint);
    EXPECT_FALSE(handle->flags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(handle->minimumSize(), QSize(400, 300));
    EXPECT_EQ(handle->maximumSize(), QSize(400, 300));

    // The window manager's resize: a spontaneous one through the native window.
    handle->resize(520, 380);
    EXPECT_TRUE(settlesAt(form, CSize(400, 300)));
    // The form never lays out for a size it did not choose.
    for (const auto& [from, to] : form.resizes)
        EXPECT_NE(to, CSize(520, 380));

    // The program's own resize moves the pin with it.
    form.setFormGeometry(CPosition(form.getFrameRect().topLeft(), CSize(444, 333), 0, 0));
    const CSize own = form.getClientRect().size();
    EXPECT_EQ(handle->minimumSize(), QSize(own.width, own.height));
    EXPECT_EQ(handle->maximumSize(), QSize(own.width, own.height));
}

TEST(WindowPolicyFixedSize, MaximizedOrFullScreenComesBackToNormalAtTheSameSize)
{
    struct CStateCase
    {
        const char* name;
        void (QWidget::*show)();
    } cases[] = {{"maximized", &QWidget::showMaximized}, {"full screen", &QWidget::showFullScreen}};
    for (const CStateCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRecordingForm form;
        showPolicyForm(form, false);
        QWidget* widget = widgetOf(form);
        const CPosition before = form.getFrameRect();
        (widget->*c.show)();
        EXPECT_TRUE(QTest::qWaitFor(
            [&]() { return !(widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)); }, 5000));
        EXPECT_TRUE(settlesAt(form, CSize(400, 300)));
        EXPECT_EQ(form.getFrameRect(), before);
        EXPECT_EQ(widget->windowHandle()->maximumSize(), QSize(400, 300));
    }
}

TEST(WindowPolicyPlayerResize, BurstGivesOneStartAndEndAndOneCorrection)
{
    CRecordingForm form;
    showPolicyForm(form, true);
    QWindow* handle = widgetOf(form)->windowHandle();
    EXPECT_TRUE(handle->flags() & kMaximizeHint);
    EXPECT_TRUE(handle->flags() & Qt::WindowMinimizeButtonHint);
    EXPECT_NE(handle->maximumSize(), QSize(400, 300));

    const QSize steps[] = {{420, 300}, {440, 310}, {460, 320}};
    for (const QSize& step : steps)
    {
        handle->resize(step);
        QTest::qWait(60);
        EXPECT_TRUE(form.eventWatcher()->windowPolicy()->isPlayerResizeOpen());
        EXPECT_TRUE(form.inGeometryChange());
    }
    // The watcher's 50 ms timer came and went during the burst: no
    // correction before the burst ended.
    EXPECT_EQ(countOf(form.log, "changed size"), 0u);
    // The burst ends 150 ms after the last size; then one correction to the
    // form's proportions at the player's height.
    EXPECT_TRUE(settlesAt(form, CSize(427, 320)));
    EXPECT_FALSE(form.inGeometryChange());
    EXPECT_EQ(form.log,
              (std::vector<std::string>{"changing", "resizing 10", "resizing 10", "resizing 10",
                                        "changed place", "changing", "resizing 10", "changed size"}));
}

TEST(WindowPolicyHints, FixedAndResizableWindowsSideBySide)
{
    CRecordingForm fixed;
    showPolicyForm(fixed, false);
    widgetOf(fixed)->setWindowTitle("Fixed table");
    CRecordingForm resizable;
    showPolicyForm(resizable, true);
    widgetOf(resizable)->setWindowTitle("Resizable lobby");
    widgetOf(resizable)->move(520, 60);
    const Qt::WindowFlags buttons = Qt::WindowMinimizeButtonHint | kMaximizeHint;
    EXPECT_EQ(widgetOf(fixed)->windowHandle()->flags() & buttons, Qt::WindowFlags());
    EXPECT_EQ(widgetOf(resizable)->windowHandle()->flags() & buttons, buttons);
    // The close button and the title stay on the fixed window.
    EXPECT_TRUE(widgetOf(fixed)->windowHandle()->flags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(widgetOf(fixed)->windowHandle()->flags() & Qt::WindowTitleHint);

    // Under a window manager the screen shows both frames: the fixed one
    // without maximize and minimize buttons.
    const QByteArray grabDir = qgetenv("ZAVEZ_GRAB_DIR");
    if (!grabDir.isEmpty())
    {
        QTest::qWait(500);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(grabDir) + "/zavez_window_policy.png"));
    }
}

// Answers every proposal of a player's resize with a fixed size.
class CAnsweringForm : public CRecordingForm
{
public:
    CSize answer;

    bool formResizing(const CPosition& current, CPosition& proposed, int edges) override
    {
        CRecordingForm::formResizing(current, proposed, edges);
        if (!inGeometryChange() || answer.width <= 0)
            return false;
        proposed.width = answer.width;
        proposed.height = answer.height;
        return true;
    }
};

TEST(WindowPolicyPlayerResize, ChangedAnswerIsApplied)
{
    CAnsweringForm form;
    form.setReferenceLayoutSize(CSize(0, 0));
    form.createTopLevelForm(nullptr);
    form.setManualResize(true);
    form.setClientSize(400, 300);
    form.setWindowVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widgetOf(form)));
    const CPosition frame = form.getFrameRect();
    const CSize decoration(frame.width - 400, frame.height - 300);
    form.answer = CSize(500 + decoration.width, 250 + decoration.height);
    widgetOf(form)->windowHandle()->resize(450, 350);
    EXPECT_TRUE(settlesAt(form, CSize(500, 250)));
}

// Fits a size into an aspect as the forms do, without the extras.
CFormWindowPolicy::SizeFitter aspectFitter(const CSize& aspect)
{
    return [aspect](CSize& size)
    {
        if (aspect.width <= 0 || aspect.height <= 0)
            return;
        const int height = size.width * aspect.height / aspect.width;
        if (height <= size.height)
            size.height = height;
        else
            size.width = size.height * aspect.width / aspect.height;
    };
}

TEST(WindowPolicyStandardFrame, FitsCentresAndKeepsTheBottomEdge)
{
    struct CFrameCase
    {
        const char* name;
        CSize aspect;
        CPosition area;
        CSize decoration;
        CPosition expected;
    } cases[] = {
        {"no proportions fill the area", CSize(0, 0), CPosition(0, 0, 1600, 1000), CSize(0, 0),
         CPosition(0, 0, 1600, 1000)},
        {"4:3 in a wide area is centred", CSize(800, 600), CPosition(0, 0, 1600, 1000), CSize(0, 0),
         CPosition(133, 0, 1333, 1000)},
        {"decoration stays around the client", CSize(800, 600), CPosition(0, 0, 1600, 1000), CSize(4, 30),
         CPosition(151, 0, 1297, 1000)},
        {"a tall area keeps the bottom edge", CSize(800, 600), CPosition(0, 0, 800, 1000), CSize(0, 0),
         CPosition(0, 400, 800, 600)},
        {"an area off the origin", CSize(4, 3), CPosition(1920, 24, 1280, 1000), CSize(2, 22),
         CPosition(1920, 44, 1280, 980)},
        {"an odd remainder goes right", CSize(1, 1), CPosition(0, 0, 101, 100), CSize(0, 0),
         CPosition(0, 0, 100, 100)},
    };
    for (const CFrameCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CPosition frame =
            CFormWindowPolicy::standardFrame(c.area, c.decoration, aspectFitter(c.aspect));
        EXPECT_EQ(frame.x, c.expected.x);
        EXPECT_EQ(frame.y, c.expected.y);
        EXPECT_EQ(frame.width, c.expected.width);
        EXPECT_EQ(frame.height, c.expected.height);
    }
}

TEST(WindowPolicyStandardFrame, MaximizeGivesTheStandardFrameOnARealForm)
{
    CRecordingForm form;
    showPolicyForm(form, true);
    QWidget* widget = widgetOf(form);
    const CPosition frame = form.getFrameRect();
    const CSize decoration(frame.width - 400, frame.height - 300);
    const CPosition expected =
        CFormWindowPolicy::standardFrame(IForm::availableScreenRect(&form), decoration,
                                         [&form](CSize& size) { form.fitToLayoutAspect(size); });
    widget->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !(widget->windowState() & Qt::WindowMaximized); }, 5000));
    EXPECT_TRUE(
        settlesAt(form, CSize(expected.width - decoration.width, expected.height - decoration.height)));
    EXPECT_EQ(form.getFrameRect(), expected);
}

TEST(WindowPolicyStandardFrame, SkeletonLobbyMaximizesToItsProportions)
{
    test::CSkeletonForm form;
    form.build();
    form.setReferenceLayoutSize(CSize(test::kSkeletonWidth, test::kSkeletonHeight));
    form.setManualResize(true);
    form.setWindowVisible(true);
    QWidget* widget = widgetOf(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    QTest::qWait(200);
    widget->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !(widget->windowState() & Qt::WindowMaximized); }, 5000));
    QTest::qWait(400);
    const CPosition area = IForm::availableScreenRect(&form);
    const CPosition frame = form.getFrameRect();
    const CSize client = form.getClientRect().size();
    // The layout's 4:3 within a pixel, as large as the area allows, resting
    // on the area's bottom edge.
    EXPECT_NEAR(client.width * 3, client.height * 4, 4);
    EXPECT_TRUE(frame.height == area.height || frame.width == area.width);
    EXPECT_EQ(frame.y + frame.height, area.y + area.height);
    const QByteArray grabDir = qgetenv("ZAVEZ_GRAB_DIR");
    if (!grabDir.isEmpty())
    {
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(grabDir) +
                                                                         "/zavez_window_policy_zoomed.png"));
        EXPECT_TRUE(
            widget->grab().save(QString::fromLocal8Bit(grabDir) + "/zavez_window_policy_zoomed_form.png"));
    }
}

TEST(WindowPolicyFullScreen, ProportionalFormStaysFullScreenWithoutACorrection)
{
    CRecordingForm form;
    showPolicyForm(form, true);
    QWidget* widget = widgetOf(form);
    widget->showFullScreen();
    QTest::qWait(400);
    EXPECT_TRUE(widget->isFullScreen());
    EXPECT_EQ(widget->size(), widget->windowHandle()->screen()->geometry().size());
    EXPECT_EQ(countOf(form.log, "changed size"), 0u);
}

// The desktop side of attention requests, recorded.
class CFakeAttentionAlert : public platform::IAttentionAlert
{
public:
    bool active = false;
    std::vector<QWindow*> alerted;

    bool isApplicationActive() const override { return active; }
    void alert(QWindow* window) override { alerted.push_back(window); }
};

// Puts the fake in place of the desktop for one test.
class CFakeDesktop
{
public:
    CFakeDesktop() : m_previous(platform::CAttentionRequests::shared().replaceAlert(&fake))
    {
        // Nothing a previous test left outstanding counts here.
        while (platform::CAttentionRequests::shared().outstanding() > 0)
            platform::CAttentionRequests::shared().request(false, nullptr);
    }
    ~CFakeDesktop() { platform::CAttentionRequests::shared().replaceAlert(m_previous); }
    CFakeDesktop(const CFakeDesktop&) = delete;
    CFakeDesktop& operator=(const CFakeDesktop&) = delete;

    CFakeAttentionAlert fake;

private:
    platform::IAttentionAlert* m_previous;
};

TEST(WindowPolicyAttention, RequestsWhileInactiveAreListedAndWithdrawnOneByOne)
{
    CFakeDesktop desktop;
    CRecordingForm form;
    showPolicyForm(form, false);
    auto& requests = platform::CAttentionRequests::shared();

    for (int i = 0; i < 3; ++i)
        form.requestUserAttention(true);
    form.requestUserAttention(false);
    form.requestUserAttention(false);
    EXPECT_EQ(requests.outstanding(), 1u);
    ASSERT_EQ(desktop.fake.alerted.size(), 3u);
    EXPECT_EQ(desktop.fake.alerted[0], widgetOf(form)->windowHandle());
    // Withdrawing more than was asked leaves nothing, and asks nothing.
    form.requestUserAttention(false);
    form.requestUserAttention(false);
    EXPECT_EQ(requests.outstanding(), 0u);
    EXPECT_EQ(desktop.fake.alerted.size(), 3u);
}

TEST(WindowPolicyAttention, RequestWhileActiveForgetsEveryRequestAndAlertsNothing)
{
    CFakeDesktop desktop;
    CRecordingForm form;
    showPolicyForm(form, false);
    form.requestUserAttention(true);
    form.requestUserAttention(true);
    desktop.fake.alerted.clear();
    desktop.fake.active = true;
    form.requestUserAttention(true);
    EXPECT_EQ(platform::CAttentionRequests::shared().outstanding(), 0u);
    EXPECT_TRUE(desktop.fake.alerted.empty());
}

TEST(WindowPolicyFocus, BoxForAnInactiveOwnerDoesNotTakeTheFocus)
{
    CRecordingForm active;
    showPolicyForm(active, false);
    widgetOf(active)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widgetOf(active)));
    CRecordingForm owner;
    owner.createTopLevelForm(nullptr);

    CFakeDesktop desktop;
    desktop.fake.active = true;
    QWidget forInactive;
    keepFocusWindowInFront(&owner, &forInactive, WindowingSubsystem::wsWidgets);
    EXPECT_TRUE(forInactive.testAttribute(Qt::WA_ShowWithoutActivating));
    QWidget forActive;
    keepFocusWindowInFront(&active, &forActive, WindowingSubsystem::wsWidgets);
    EXPECT_FALSE(forActive.testAttribute(Qt::WA_ShowWithoutActivating));

    // The player is in another program: the box may take the focus.
    desktop.fake.active = false;
    QWidget whileInactive;
    keepFocusWindowInFront(&owner, &whileInactive, WindowingSubsystem::wsWidgets);
    EXPECT_FALSE(whileInactive.testAttribute(Qt::WA_ShowWithoutActivating));
    QWindow quickWhileInactive;
    keepFocusWindowInFront(&owner, &quickWhileInactive, WindowingSubsystem::wsQuick);
    EXPECT_FALSE(quickWhileInactive.property("_q_showWithoutActivating").isValid());
}

TEST(WindowPolicyBinding, PanelHasNoPolicyAndAReplacedWindowIsBoundAgain)
{
    CRecordingForm top;
    showPolicyForm(top, false);
    CRecordingForm panel;
    panel.createPanel(&top);
    panel.setWindowVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(panel.eventWatcher()->windowPolicy(), nullptr);

    CFormWindowPolicy* policy = top.eventWatcher()->windowPolicy();
    ASSERT_NE(policy, nullptr);
    const WId first = widgetOf(top)->windowHandle()->winId();
    // The flag changes after the first show: a new native window with the
    // maximize hint, bound by the same policy.
    top.setManualResize(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widgetOf(top)));
    QWindow* handle = widgetOf(top)->windowHandle();
    EXPECT_NE(handle->winId(), first);
    EXPECT_EQ(top.eventWatcher()->windowPolicy(), policy);
    EXPECT_EQ(policy->boundWindow(), handle);
    EXPECT_EQ(policy->boundWindowId(), handle->winId());
    EXPECT_TRUE(handle->flags() & kMaximizeHint);
    EXPECT_NE(handle->maximumSize(), QSize(400, 300));
}

std::vector<std::string>* g_policyDebugLines = nullptr;

void recordPolicyDebugLine(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg && g_policyDebugLines)
        g_policyDebugLines->push_back(text.toStdString());
}

TEST(WindowPolicyBinding, AttachedWindowLogsItsNoOpOnce)
{
    std::vector<std::string> lines;
    g_policyDebugLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(recordPolicyDebugLine);
    {
        CRecordingForm form;
        form.createTopLevelForm(nullptr);
        form.setClientSize(300, 200);
        widgetOf(form)->setProperty("IsAttachedWindow", true);
        form.setWindowVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widgetOf(form)));
        form.setWindowVisible(false);
        form.setManualResize(true);
        form.setWindowVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widgetOf(form)));
    }
    qInstallMessageHandler(previous);
    g_policyDebugLines = nullptr;
    const auto attached =
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.rfind("IsAttachedWindow:", 0) == 0; });
    EXPECT_EQ(attached, 1);
}

} // namespace
} // namespace Zavez::scl
