// The view stack over real widgets: the order of its reports, the texts of
// the navigation bar, the back button and the title's shift, the owned
// views and entries, and the single-view animations.

#include "scl/ui/Translation.h"
#include "scl/ui/ViewStackController.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;

class CSkinStrings : public ISkinStringSource
{
public:
    CStringUtf8 getString(const CStringUtf8& key) const override
    {
        CStringUtf8 text("T:");
        text += key;
        return text;
    }
};

class CDictionary : public ITranslationSource
{
public:
    std::map<std::string, std::string> texts;
    CStringUtf8 translate(const CStringUtf8& key) const override
    {
        auto it = texts.find(key.c_str());
        return it == texts.end() ? key : CStringUtf8(it->second.c_str());
    }
    bool containsKey(const CStringUtf8& key) const override { return texts.count(key.c_str()) != 0; }
    CStringUtf8 languageTag() const override { return CStringUtf8(); }
};

class CRecorder : public IViewStackControllerEvents
{
public:
    std::vector<std::string> events;
    std::map<const IWindow*, std::string> names;
    IViewStackControllerEvents* removeOnReport = nullptr;
    CViewStackController* controller = nullptr;

    std::string name(const IWindow* view) { return names.count(view) ? names[view] : "?"; }
    void viewStackWillShowView(CViewStackController* c, IWindow* view, const CViewStackItemInfo*,
                               bool animated) override
    {
        add("willShow", view, animated);
        if (removeOnReport)
            c->removeEventsListener(removeOnReport);
    }
    void viewStackWillHideView(CViewStackController*, IWindow* view, bool animated) override
    {
        add("willHide", view, animated);
    }
    void viewStackDidShowView(CViewStackController*, IWindow* view, const CViewStackItemInfo*,
                              bool animated) override
    {
        add("didShow", view, animated);
    }
    void viewStackDidHideView(CViewStackController*, IWindow* view, bool animated) override
    {
        add("didHide", view, animated);
    }
    void viewStackWillResizeView(CViewStackController*, IWindow* view, bool animated) override
    {
        add("willResize", view, animated);
    }
    void viewStackDidResizeView(CViewStackController*, IWindow* view, bool animated) override
    {
        add("didResize", view, animated);
    }

private:
    void add(const char* what, const IWindow* view, bool animated)
    {
        events.push_back(std::string(what) + " " + name(view) + (animated ? " animated" : ""));
    }
};

// Runs the event loop until the stack's animation has ended (bounded).
void waitForAnimation(const CViewStackController& stack)
{
    QElapsedTimer timer;
    timer.start();
    while (stack.isAnimating() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ViewStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_container.resize(400, 300);
        m_container.show();
        m_backButton = std::make_unique<CWidgetWindow>(new QPushButton("back", &m_container), true);
        m_backButton->setGeometry(CPosition(0, 0, 60, 30));
        m_backButton->setWindowVisible(false);
        m_title = std::make_unique<CWidgetWindow>(new QLabel(&m_container), true);
        m_title->setGeometry(CPosition(20, 0, 200, 30));
        m_right = std::make_unique<CWidgetWindow>(new QPushButton(&m_container), true);
    }

    IWindow* makeView(const char* name)
    {
        auto* widget = new QWidget(&m_container);
        widget->setGeometry(0, 40, 400, 260);
        auto* view = new CWidgetWindow(widget, true);
        m_recorder.names[view] = name;
        return view;
    }

    CViewStackItemInfo* info(const char* title, const char* back, const char* right)
    {
        return new CViewStackItemInfo(&m_strings, title, back, right);
    }

    std::string text(IWindow& window)
    {
        CStringUtf8 value;
        window.getText(value);
        return value.c_str();
    }

    QWidget m_container;
    CSkinStrings m_strings;
    CRecorder m_recorder;
    std::unique_ptr<CWidgetWindow> m_backButton;
    std::unique_ptr<CWidgetWindow> m_title;
    std::unique_ptr<CWidgetWindow> m_right;
};

TEST_F(ViewStack, PushAndPopReportInOrderAndSetTexts)
{
    IWindow* root = makeView("root");
    CViewStackController stack(root, info("root-title", "root-back", ""), m_backButton.get(), m_title.get(),
                               m_right.get(), false);
    stack.addEventsListener(&m_recorder);
    EXPECT_EQ(text(*m_title), "T:root-title");
    EXPECT_FALSE(m_backButton->isVisible());
    EXPECT_FALSE(m_right->isVisible());

    for (bool animated : {false, true})
    {
        SCOPED_TRACE(animated ? "animated" : "at once");
        m_recorder.events.clear();
        IWindow* second = makeView("second");
        QPointer<QObject> secondObject = second->qObject();
        stack.pushView(second, info("a&b", "second-back", "edit"), animated);
        waitForAnimation(stack);
        const std::string a = animated ? " animated" : "";
        EXPECT_EQ(m_recorder.events, (std::vector<std::string>{"willHide root" + a, "willShow second" + a,
                                                               "didHide root" + a, "didShow second" + a}));
        EXPECT_EQ(text(*m_title), "T:a&&b");
        EXPECT_EQ(text(*m_backButton), "T:root-back");
        EXPECT_EQ(text(*m_right), "T:edit");
        EXPECT_TRUE(m_right->isVisible());
        EXPECT_TRUE(second->isVisible());
        EXPECT_FALSE(root->isVisible());
        EXPECT_EQ(second->getFrameRect().topLeft(), CPoint(0, 40));

        // Two entries: the back button shows and the title moves by its
        // width plus 10.
        EXPECT_TRUE(m_backButton->isVisible());
        EXPECT_EQ(m_title->getFrameRect().x, 20 + 60 + 10);

        m_recorder.events.clear();
        stack.popView(animated);
        waitForAnimation(stack);
        EXPECT_EQ(m_recorder.events, (std::vector<std::string>{"willHide second" + a, "willShow root" + a,
                                                               "didHide second" + a, "didShow root" + a}));
        EXPECT_FALSE(secondObject);
        EXPECT_TRUE(root->isVisible());
        EXPECT_EQ(root->getFrameRect().topLeft(), CPoint(0, 40));
        EXPECT_FALSE(m_backButton->isVisible());
        EXPECT_EQ(m_title->getFrameRect().x, 20);
        EXPECT_EQ(text(*m_title), "T:root-title");
        EXPECT_FALSE(m_right->isVisible());
        EXPECT_EQ(stack.views().size(), 1u);
    }

    m_recorder.events.clear();
    stack.popView(false);
    EXPECT_TRUE(m_recorder.events.empty());
}

TEST_F(ViewStack, CommonBackTextOnPushAndPopOnly)
{
    CDictionary dictionary;
    dictionary.texts["common-string.only.btn-back"] = "Back";
    setTranslationSource(&dictionary);
    CViewStackController stack(makeView("root"), info("r", "root-back", ""), m_backButton.get(),
                               m_title.get(), nullptr, false);
    stack.pushView(makeView("second"), info("s", "second-back", ""), false);
    EXPECT_EQ(text(*m_backButton), "Back");
    stack.pushView(makeView("third"), info("t", "third-back", ""), false);
    EXPECT_EQ(text(*m_backButton), "Back");
    stack.show();
    EXPECT_EQ(text(*m_backButton), "T:second-back");
    stack.popView(false);
    EXPECT_EQ(text(*m_backButton), "Back");
    setTranslationSource(nullptr);
}

TEST_F(ViewStack, PopToAndOwnership)
{
    IWindow* root = makeView("root");
    CViewStackController stack(root, info("r", "", ""), m_backButton.get(), m_title.get(), nullptr, false);
    stack.addEventsListener(&m_recorder);
    IWindow* second = makeView("second");
    stack.pushView(second, info("s", "", ""), false);
    IWindow* third = makeView("third");
    QPointer<QObject> thirdObject = third->qObject();
    stack.pushView(third, info("t", "", ""), false);
    m_recorder.events.clear();

    stack.popToView(second);
    EXPECT_EQ(m_recorder.events, (std::vector<std::string>{"willHide third", "willShow second",
                                                           "didHide third", "didShow second"}));
    EXPECT_FALSE(thirdObject);

    // A view that is not stacked pops down to the root.
    stack.pushView(makeView("fourth"), info("f", "", ""), false);
    CWidgetWindow stranger;
    stack.popToView(&stranger);
    EXPECT_EQ(stack.views(), std::vector<IWindow*>{root});
    EXPECT_FALSE(m_backButton->isVisible());
}

TEST_F(ViewStack, InsertRemoveReplaceWithoutReports)
{
    IWindow* root = makeView("root");
    CViewStackController stack(root, info("r", "", ""), nullptr, nullptr, nullptr, false);
    IWindow* top = makeView("top");
    stack.pushView(top, info("t", "", ""), false);
    stack.addEventsListener(&m_recorder);
    IWindow* middle = makeView("middle");
    stack.insertView(middle, info("m", "", ""), top);
    EXPECT_EQ(stack.views(), (std::vector<IWindow*>{root, middle, top}));
    EXPECT_FALSE(middle->isVisible());
    IWindow* other = makeView("other");
    stack.replaceView(middle, other);
    EXPECT_EQ(stack.views(), (std::vector<IWindow*>{root, other, top}));
    delete middle;
    stack.removeView(other);
    EXPECT_EQ(stack.views(), (std::vector<IWindow*>{root, top}));
    EXPECT_TRUE(m_recorder.events.empty());
}

TEST_F(ViewStack, ListenersFromACopy)
{
    CRecorder second;
    CViewStackController stack(makeView("root"), info("r", "", ""), nullptr, nullptr, nullptr, false);
    stack.addEventsListener(&m_recorder);
    stack.addEventsListener(&second);
    stack.addEventsListener(&m_recorder);
    // Added twice: one entry, moved to the end; removing the other during a
    // report keeps it from that report.
    m_recorder.removeOnReport = &second;
    stack.addEventsListener(&second);
    stack.pushView(makeView("next"), info("n", "", ""), false);
    EXPECT_EQ(m_recorder.events.size(), 4u);
    EXPECT_EQ(second.events, std::vector<std::string>{"willHide ?"});
}

TEST_F(ViewStack, SingleViewAnimations)
{
    CViewStackController stack;
    stack.addEventsListener(&m_recorder);
    IWindow* view = makeView("view");
    view->setWindowVisible(false);

    stack.slideViewIn(view, 2);
    waitForAnimation(stack);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->getFrameRect().topLeft(), CPoint(0, 40));
    stack.slideViewOut(view, 8);
    waitForAnimation(stack);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->getFrameRect().topLeft(), CPoint(0, 40));
    stack.animateViewVisibility(view, true);
    waitForAnimation(stack);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(qobject_cast<QWidget*>(view->qObject())->graphicsEffect(), nullptr);
    stack.fadeViewOut(view);
    waitForAnimation(stack);
    EXPECT_FALSE(view->isVisible());
    stack.resizeViewAnimated(view, CPosition(10, 50, 200, 100));
    waitForAnimation(stack);
    EXPECT_EQ(view->getFrameRect(), CPosition(10, 50, 200, 100));
    EXPECT_EQ(
        m_recorder.events,
        (std::vector<std::string>{"willShow view animated", "didShow view animated", "willHide view animated",
                                  "didHide view animated", "willShow view animated", "didShow view animated",
                                  "willHide view animated", "didHide view animated",
                                  "willResize view animated", "didResize view animated"}));
    EXPECT_FALSE(stack.isAnimating());
    delete view;
}

} // namespace
} // namespace Zavez::scl
