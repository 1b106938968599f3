#pragma once

// A stack of views (panels or forms) in a container panel with a
// navigation bar: a title, a back button and a right-hand button. The
// bottom entry is the root; pushView shows a new view on top, popView
// returns to the one below. Forms that stack no views use the same
// controller for single-view animations. The controller owns every view on
// its stack and every entry description given to it. GUI thread only.

#include "scl/base/Position.h"
#include "scl/ui/Window.h"
#include "scl/ui/widgets/QtViewStackAnimator.h"

#include "hol/base/StringUtf8.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace Zavez::scl
{

class CViewStackController;
class ISkinStringSource;

// The navigation-bar texts of one entry, as translation keys of a skin.
class CViewStackItemInfo
{
public:
    CViewStackItemInfo(const ISkinStringSource* skinStrings, const hol::base::CStringUtf8& titleKey,
                       const hol::base::CStringUtf8& backTitleKey,
                       const hol::base::CStringUtf8& rightButtonKey);

    // The title with lone ampersands doubled, so that none is a shortcut.
    hol::base::CStringUtf8 title() const;
    hol::base::CStringUtf8 backTitle() const;
    hol::base::CStringUtf8 rightButtonText() const;

    const ISkinStringSource* m_skinStrings;
    hol::base::CStringUtf8 m_titleKey;
    hol::base::CStringUtf8 m_backTitleKey;
    hol::base::CStringUtf8 m_rightButtonKey;

private:
    hol::base::CStringUtf8 text(const hol::base::CStringUtf8& key) const;
};

class IViewStackControllerEvents
{
public:
    virtual void viewStackWillShowView(CViewStackController* controller, IWindow* view,
                                       const CViewStackItemInfo* info, bool animated);
    virtual void viewStackWillHideView(CViewStackController* controller, IWindow* view, bool animated);
    virtual void viewStackDidShowView(CViewStackController* controller, IWindow* view,
                                      const CViewStackItemInfo* info, bool animated);
    virtual void viewStackDidHideView(CViewStackController* controller, IWindow* view, bool animated);
    virtual void viewStackWillResizeView(CViewStackController* controller, IWindow* view, bool animated);
    virtual void viewStackDidResizeView(CViewStackController* controller, IWindow* view, bool animated);

protected:
    ~IViewStackControllerEvents() = default;
};

class CViewStackController
{
public:
    CViewStackController();
    CViewStackController(IWindow* rootView, CViewStackItemInfo* rootInfo, IWindow* backButton, IWindow* title,
                         IWindow* rightButton, bool rootHasBackButton);
    ~CViewStackController();
    CViewStackController(const CViewStackController&) = delete;
    CViewStackController& operator=(const CViewStackController&) = delete;

    void addEventsListener(IViewStackControllerEvents* listener);
    void removeEventsListener(IViewStackControllerEvents* listener);
    std::vector<IWindow*> views() const;
    bool isAnimating() const;
    void show();
    void hide();
    void pushView(IWindow* view, CViewStackItemInfo* info, bool animated);
    void popView(bool animated);
    void popToView(IWindow* view);
    void popToRootView(bool animated);
    void removeView(IWindow* view);
    void insertView(IWindow* view, CViewStackItemInfo* info, IWindow* beforeView);
    void replaceView(IWindow* oldView, IWindow* newView);
    void clear();
    void fadeViewIn(IWindow* view, IWindow* otherView);
    void fadeViewOut(IWindow* view);
    void animateViewVisibility(IWindow* view, bool show);
    void slideViewIn(IWindow* view, int edges);
    void slideViewOut(IWindow* view, int edges);
    void slideViewsIn(const std::vector<IWindow*>& views, int edges, bool start);
    void slideViewsOut(const std::vector<IWindow*>& views, int edges, bool start);
    void resizeViewAnimated(IWindow* view, const CPosition& target);

    void setManageNavigationBar(bool manage) { m_manageNavigationBar = manage; }
    void setBackButtonUseText(bool useText) { m_backButtonUseText = useText; }
    void setAnimationDuration(int milliseconds) { m_animationDuration = milliseconds; }
    int animationDuration() const { return m_animationDuration; }
    QtViewStackAnimatorBase* animator() const { return m_animator.data(); }
    const CViewStackItemInfo* topInfo() const;

    // Reports of the animator when an animation ends.
    void reportWillShow(IWindow* view, const CViewStackItemInfo* info, bool animated);
    void reportWillHide(IWindow* view, bool animated);
    void reportDidShow(IWindow* view, const CViewStackItemInfo* info, bool animated);
    void reportDidHide(IWindow* view, bool animated);
    void reportWillResize(IWindow* view, bool animated);
    void reportDidResize(IWindow* view, bool animated);
    // A form is closed with -1, any other window destroyed; then deleted.
    static void destroyView(IWindow* view);
    static void checkForScrollable(IWindow* view);

private:
    using Entry = std::pair<IWindow*, CViewStackItemInfo*>;
    template <typename Call> void report(Call call);

    QtViewStackAnimatorBase* ensureAnimator(WindowingSubsystem kind);
    void destroyAnimator();
    void finishAnimation();
    hol::base::CStringUtf8 backText(bool useCommonBack) const;
    void updateNavigationBar(const hol::base::CStringUtf8& title, const hol::base::CStringUtf8& back,
                             const hol::base::CStringUtf8& right);
    void updateNavigationBarForTop(bool useCommonBack);
    void showBackButton(bool animated);
    void hideBackButtonNow();
    int baseCount() const { return m_rootHasBackButton ? 0 : 1; }
    bool startAnimation(bool assembledWasWaiting);
    bool assembledWaiting() const;

    std::vector<Entry> m_views;
    IWindow* m_backButton = nullptr;
    IWindow* m_title = nullptr;
    IWindow* m_rightButton = nullptr;
    bool m_manageNavigationBar = true;
    CPosition m_titlePosition;
    QPointer<QtViewStackAnimatorBase> m_animator;
    int m_animationDuration = -1;
    bool m_rootHasBackButton = false;
    bool m_backButtonUseText = true;
    std::vector<IViewStackControllerEvents*> m_listeners;
};

} // namespace Zavez::scl
