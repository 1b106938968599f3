#include "scl/ui/ViewStackController.h"

#include "scl/ui/Ampersands.h"
#include "scl/ui/Control.h"
#include "scl/ui/Form.h"
#include "scl/ui/Translation.h"
#include "scl/private/Quick/QtQuickViewStackAnimator.h"
#include "scl/ui/widgets/QtViewStackAnimator.h"

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{
const CStringUtf8 kCommonBackKey("common-string.only.btn-back");
}

CViewStackItemInfo::CViewStackItemInfo(const ISkinStringSource* skinStrings, const CStringUtf8& titleKey,
                                       const CStringUtf8& backTitleKey, const CStringUtf8& rightButtonKey)
    : m_skinStrings(skinStrings), m_titleKey(titleKey), m_backTitleKey(backTitleKey),
      m_rightButtonKey(rightButtonKey)
{
}

CStringUtf8 CViewStackItemInfo::text(const CStringUtf8& key) const
{
    if (key.isEmpty())
        return key;
    return m_skinStrings ? m_skinStrings->getString(key) : translate(key);
}

CStringUtf8 CViewStackItemInfo::title() const
{
    return escapeAmpersands(text(m_titleKey));
}

CStringUtf8 CViewStackItemInfo::backTitle() const
{
    return text(m_backTitleKey);
}

CStringUtf8 CViewStackItemInfo::rightButtonText() const
{
    return text(m_rightButtonKey);
}

void IViewStackControllerEvents::viewStackWillShowView(CViewStackController*, IWindow*,
                                                       const CViewStackItemInfo*, bool)
{
}
void IViewStackControllerEvents::viewStackWillHideView(CViewStackController*, IWindow*, bool) {}
void IViewStackControllerEvents::viewStackDidShowView(CViewStackController*, IWindow*,
                                                      const CViewStackItemInfo*, bool)
{
}
void IViewStackControllerEvents::viewStackDidHideView(CViewStackController*, IWindow*, bool) {}
void IViewStackControllerEvents::viewStackWillResizeView(CViewStackController*, IWindow*, bool) {}
void IViewStackControllerEvents::viewStackDidResizeView(CViewStackController*, IWindow*, bool) {}

CViewStackController::CViewStackController() = default;

CViewStackController::CViewStackController(IWindow* rootView, CViewStackItemInfo* rootInfo,
                                           IWindow* backButton, IWindow* title, IWindow* rightButton,
                                           bool rootHasBackButton)
    : m_backButton(backButton), m_title(title), m_rightButton(rightButton),
      m_rootHasBackButton(rootHasBackButton)
{
    if (auto* form = dynamic_cast<IForm*>(rootView))
        form->setDeleteOnClose(false);
    m_views.emplace_back(rootView, rootInfo);
    updateNavigationBarForTop(false);
}

CViewStackController::~CViewStackController()
{
    m_listeners.clear();
    destroyAnimator();
    clear();
}

void CViewStackController::addEventsListener(IViewStackControllerEvents* listener)
{
    removeEventsListener(listener);
    m_listeners.push_back(listener);
}

void CViewStackController::removeEventsListener(IViewStackControllerEvents* listener)
{
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
}

template <typename Call> void CViewStackController::report(Call call)
{
    // A listener may add or remove listeners while it is told: the report
    // walks a copy and skips those removed meanwhile.
    const std::vector<IViewStackControllerEvents*> copy = m_listeners;
    for (IViewStackControllerEvents* listener : copy)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            call(listener);
}

void CViewStackController::reportWillShow(IWindow* view, const CViewStackItemInfo* info, bool animated)
{
    report([&](IViewStackControllerEvents* l) { l->viewStackWillShowView(this, view, info, animated); });
}

void CViewStackController::reportWillHide(IWindow* view, bool animated)
{
    report([&](IViewStackControllerEvents* l) { l->viewStackWillHideView(this, view, animated); });
}

void CViewStackController::reportDidShow(IWindow* view, const CViewStackItemInfo* info, bool animated)
{
    report([&](IViewStackControllerEvents* l) { l->viewStackDidShowView(this, view, info, animated); });
}

void CViewStackController::reportDidHide(IWindow* view, bool animated)
{
    report([&](IViewStackControllerEvents* l) { l->viewStackDidHideView(this, view, animated); });
}

void CViewStackController::reportWillResize(IWindow* view, bool animated)
{
    report([&](IViewStackControllerEvents* l) { l->viewStackWillResizeView(this, view, animated); });
}

void CViewStackController::reportDidResize(IWindow* view, bool animated)
{
    report([&](IViewStackControllerEvents* l) { l->viewStackDidResizeView(this, view, animated); });
}

std::vector<IWindow*> CViewStackController::views() const
{
    std::vector<IWindow*> result;
    result.reserve(m_views.size());
    for (const Entry& entry : m_views)
        result.push_back(entry.first);
    return result;
}

const CViewStackItemInfo* CViewStackController::topInfo() const
{
    return m_views.empty() ? nullptr : m_views.back().second;
}

bool CViewStackController::isAnimating() const
{
    return m_animator && m_animator->isAnimation();
}

void CViewStackController::destroyView(IWindow* view)
{
    if (!view)
        return;
    auto* form = dynamic_cast<IForm*>(view);
    if (form && view->isWindow())
        form->closeForm(-1);
    else
        view->destroyWindow();
    delete view;
}

void CViewStackController::checkForScrollable(IWindow* view)
{
    if (auto* form = dynamic_cast<IForm*>(view))
        form->checkForScrollable(false);
}

QtViewStackAnimatorBase* CViewStackController::ensureAnimator(WindowingSubsystem kind)
{
    if (m_animator && m_animator->windowingSubsystem() != static_cast<int>(kind))
        destroyAnimator();
    if (!m_animator)
    {
        if (kind == WindowingSubsystem::wsWidgets)
            m_animator = new QtViewStackAnimator(this);
        else if (kind == WindowingSubsystem::wsQuick)
            m_animator = new QtQuickViewStackAnimator(this);
        else
            return nullptr;
    }
    if (m_animationDuration > 0)
        m_animator->setDuration(m_animationDuration);
    return m_animator;
}

void CViewStackController::destroyAnimator()
{
    delete m_animator.data();
    m_animator = nullptr;
}

void CViewStackController::finishAnimation()
{
    if (m_animator && m_animator->isAnimation())
        m_animator->stopAndFinish();
}

bool CViewStackController::assembledWaiting() const
{
    return m_animator && !m_animator->isAnimation() && m_animator->hasAssembledAnimation();
}

CStringUtf8 CViewStackController::backText(bool useCommonBack) const
{
    if (useCommonBack && hasTranslation(kCommonBackKey))
        return translate(kCommonBackKey);
    if (m_views.size() >= 2)
    {
        const CViewStackItemInfo* below = m_views[m_views.size() - 2].second;
        return below ? below->backTitle() : CStringUtf8();
    }
    if (m_views.size() == 1 && m_rootHasBackButton && m_views.front().second)
        return m_views.front().second->backTitle();
    return CStringUtf8();
}

void CViewStackController::updateNavigationBarForTop(bool useCommonBack)
{
    const CViewStackItemInfo* info = topInfo();
    updateNavigationBar(info ? info->title() : CStringUtf8(), backText(useCommonBack),
                        info ? info->rightButtonText() : CStringUtf8());
}

void CViewStackController::updateNavigationBar(const CStringUtf8& title, const CStringUtf8& back,
                                               const CStringUtf8& right)
{
    if (m_manageNavigationBar && m_backButton && m_backButton->isWindow())
    {
        if (m_backButtonUseText)
            m_backButton->setText(back);
        const size_t count = m_views.size();
        if (count > static_cast<size_t>(baseCount()) && !m_backButton->isVisible())
            showBackButton(true);
        else if (count <= static_cast<size_t>(baseCount()) && m_backButton->isVisible())
            hideBackButtonNow();
    }
    if (m_title && m_title->isWindow())
    {
        m_title->setText(title);
        if (!m_title->isVisible())
            m_title->setWindowVisible(true);
    }
    if (m_rightButton && m_rightButton->isWindow())
    {
        m_rightButton->setText(right);
        m_rightButton->setWindowVisible(!right.isEmpty());
    }
}

void CViewStackController::showBackButton(bool animated)
{
    if (!m_manageNavigationBar || !m_backButton || m_views.size() <= static_cast<size_t>(baseCount()))
        return;
    CPosition newTitle;
    const bool hasTitle = m_title && m_title->isWindow();
    if (hasTitle)
    {
        auto* titleControl = dynamic_cast<IControl*>(m_title);
        m_titlePosition = titleControl ? titleControl->position() : m_title->getFrameRect();
        newTitle = m_titlePosition;
        const int e = m_backButton->getFrameRect().width + 10;
        if (newTitle.hAnchor == 0)
            newTitle.x += e;
        else if (newTitle.hAnchor == 1)
            newTitle.width -= e;
    }
    if (animated)
    {
        if (QtViewStackAnimatorBase* animator = ensureAnimator(m_backButton->windowingSubsystem()))
            animator->setVisibleAndPosition(m_backButton, true, hasTitle ? m_title : nullptr, newTitle);
        return;
    }
    if (hasTitle)
    {
        if (auto* titleControl = dynamic_cast<IControl*>(m_title))
            titleControl->setPosition(newTitle);
        else
            m_title->setGeometry(newTitle);
    }
}

void CViewStackController::hideBackButtonNow()
{
    const bool hasTitle = m_title && m_title->isWindow();
    if (QtViewStackAnimatorBase* animator = ensureAnimator(m_backButton->windowingSubsystem()))
        animator->setVisibleAndPosition(m_backButton, false, hasTitle ? m_title : nullptr, m_titlePosition);
}

bool CViewStackController::startAnimation(bool assembledWasWaiting)
{
    if (!assembledWasWaiting && m_animator)
        m_animator->start();
    return true;
}

void CViewStackController::show()
{
    SCL_ASSERT(!m_views.empty());
    IWindow* top = m_views.back().first;
    SCL_ASSERT(top->isWindow());
    const CViewStackItemInfo* info = m_views.back().second;
    reportWillShow(top, info, false);
    if (!top->isVisible())
        top->setVisible(true);
    updateNavigationBarForTop(false);
    checkForScrollable(top);
    reportDidShow(top, info, false);
}

void CViewStackController::hide()
{
    SCL_ASSERT(!m_views.empty());
    IWindow* top = m_views.back().first;
    SCL_ASSERT(top->isWindow());
    reportWillHide(top, false);
    if (top->isVisible())
        top->setWindowVisible(false);
    if (m_manageNavigationBar && m_backButton && m_backButton->isWindow() && m_backButton->isVisible())
        m_backButton->setWindowVisible(false);
    if (m_title && m_title->isWindow() && m_title->isVisible())
        m_title->setWindowVisible(false);
    if (m_rightButton && m_rightButton->isWindow() && m_rightButton->isVisible())
        m_rightButton->setWindowVisible(false);
    reportDidHide(top, false);
}

void CViewStackController::pushView(IWindow* view, CViewStackItemInfo* info, bool animated)
{
    if (animated && isAnimating())
    {
        delete info;
        destroyView(view);
        return;
    }
    IWindow* old = m_views.empty() ? nullptr : m_views.back().first;
    const bool waiting = assembledWaiting();
    QtViewStackAnimatorBase* animator = nullptr;
    if (animated && old)
    {
        animator = ensureAnimator(m_views.front().first->windowingSubsystem());
        if (animator)
            animator->preparePushSlide(old, view, false);
    }
    const bool runs = animator != nullptr;
    if (old)
        reportWillHide(old, runs);
    if (!runs)
    {
        if (old)
            old->setWindowVisible(false);
        view->setWindowVisible(true);
    }
    if (auto* form = dynamic_cast<IForm*>(view))
        form->setDeleteOnClose(false);
    m_views.emplace_back(view, info);
    reportWillShow(view, info, runs);
    updateNavigationBarForTop(true);
    if (runs)
    {
        startAnimation(waiting);
        return;
    }
    if (old)
        reportDidHide(old, false);
    checkForScrollable(view);
    reportDidShow(view, info, false);
}

void CViewStackController::popView(bool animated)
{
    if (m_views.size() < 2 || (animated && isAnimating()))
        return;
    IWindow* old = m_views.back().first;
    IWindow* below = m_views[m_views.size() - 2].first;
    const bool waiting = assembledWaiting();
    QtViewStackAnimatorBase* animator = nullptr;
    if (animated)
    {
        animator = ensureAnimator(m_views.front().first->windowingSubsystem());
        if (animator)
            animator->preparePopSlide(old, below, true);
    }
    const bool runs = animator != nullptr;
    reportWillHide(old, runs);
    delete m_views.back().second;
    m_views.pop_back();
    const CViewStackItemInfo* newInfo = m_views.back().second;
    reportWillShow(below, newInfo, runs);
    updateNavigationBarForTop(true);
    if (runs)
    {
        startAnimation(waiting);
        return;
    }
    old->setWindowVisible(false);
    below->setWindowVisible(true);
    reportDidHide(old, false);
    checkForScrollable(below);
    reportDidShow(below, newInfo, false);
    destroyView(old);
}

void CViewStackController::popToView(IWindow* view)
{
    finishAnimation();
    while (m_views.size() >= 2 && m_views.back().first != view)
    {
        IWindow* old = m_views.back().first;
        reportWillHide(old, false);
        delete m_views.back().second;
        m_views.pop_back();
        if (m_views.back().first == view)
            reportWillShow(view, m_views.back().second, false);
        reportDidHide(old, false);
        destroyView(old);
    }
    IWindow* top = m_views.back().first;
    top->setWindowVisible(true);
    updateNavigationBarForTop(false);
    checkForScrollable(top);
    reportDidShow(top, m_views.back().second, false);
}

void CViewStackController::popToRootView(bool animated)
{
    if (m_views.size() < 2)
        return;
    finishAnimation();
    if (!animated)
    {
        popToView(m_views.front().first);
        return;
    }
    while (m_views.size() > 2)
    {
        const Entry entry = m_views[m_views.size() - 2];
        reportWillHide(entry.first, false);
        m_views.erase(m_views.end() - 2);
        delete entry.second;
        reportDidHide(entry.first, false);
        destroyView(entry.first);
    }
    popView(true);
}

void CViewStackController::removeView(IWindow* view)
{
    if (m_views.size() < 2)
        return;
    if (m_views.back().first == view)
    {
        popView(false);
        return;
    }
    for (auto it = m_views.begin(); it != m_views.end(); ++it)
        if (it->first == view)
        {
            delete it->second;
            m_views.erase(it);
            destroyView(view);
            return;
        }
}

void CViewStackController::insertView(IWindow* view, CViewStackItemInfo* info, IWindow* beforeView)
{
    if (m_views.empty())
    {
        delete info;
        destroyView(view);
        return;
    }
    auto it = std::find_if(m_views.begin(), m_views.end(),
                           [beforeView](const Entry& entry) { return entry.first == beforeView; });
    if (it == m_views.end())
    {
        pushView(view, info, false);
        return;
    }
    if (auto* form = dynamic_cast<IForm*>(view))
        form->setDeleteOnClose(false);
    view->setWindowVisible(false);
    m_views.insert(it, Entry(view, info));
}

void CViewStackController::replaceView(IWindow* oldView, IWindow* newView)
{
    for (Entry& entry : m_views)
        if (entry.first == oldView)
        {
            if (auto* form = dynamic_cast<IForm*>(newView))
                form->setDeleteOnClose(false);
            entry.first = newView;
            return;
        }
}

void CViewStackController::clear()
{
    destroyAnimator();
    while (!m_views.empty())
    {
        const Entry entry = m_views.back();
        m_views.pop_back();
        destroyView(entry.first);
        delete entry.second;
    }
}

void CViewStackController::fadeViewIn(IWindow* view, IWindow* otherView)
{
    if (isAnimating())
    {
        reportWillShow(view, nullptr, false);
        view->setWindowVisible(true);
        if (otherView && otherView->isWindow())
            otherView->setWindowVisible(false);
        reportDidShow(view, nullptr, false);
        return;
    }
    reportWillShow(view, nullptr, true);
    const bool waiting = assembledWaiting();
    if (QtViewStackAnimatorBase* animator = ensureAnimator(view->windowingSubsystem()))
    {
        animator->prepareCrossFade(view, otherView, true);
        startAnimation(waiting);
    }
}

void CViewStackController::fadeViewOut(IWindow* view)
{
    if (isAnimating())
    {
        reportWillHide(view, false);
        view->setWindowVisible(false);
        reportDidHide(view, false);
        return;
    }
    reportWillHide(view, true);
    const bool waiting = assembledWaiting();
    if (QtViewStackAnimatorBase* animator = ensureAnimator(view->windowingSubsystem()))
    {
        animator->prepareCrossFade(view, nullptr, false);
        startAnimation(waiting);
    }
}

void CViewStackController::animateViewVisibility(IWindow* view, bool show)
{
    const bool running = isAnimating();
    if (show)
        reportWillShow(view, nullptr, !running);
    else
        reportWillHide(view, !running);
    if (running)
    {
        view->setWindowVisible(show);
        if (show)
            reportDidShow(view, nullptr, false);
        else
            reportDidHide(view, false);
        return;
    }
    const bool waiting = assembledWaiting();
    if (QtViewStackAnimatorBase* animator = ensureAnimator(view->windowingSubsystem()))
    {
        animator->prepareOpacityFade(view, show);
        startAnimation(waiting);
    }
}

void CViewStackController::slideViewIn(IWindow* view, int edges)
{
    slideViewsIn({view}, edges, true);
}

void CViewStackController::slideViewOut(IWindow* view, int edges)
{
    slideViewsOut({view}, edges, true);
}

void CViewStackController::slideViewsIn(const std::vector<IWindow*>& views, int edges, bool start)
{
    if (views.empty())
        return;
    for (IWindow* view : views)
        reportWillShow(view, nullptr, true);
    finishAnimation();
    const bool waiting = assembledWaiting();
    if (QtViewStackAnimatorBase* animator = ensureAnimator(views.front()->windowingSubsystem()))
    {
        for (IWindow* view : views)
            animator->prepareEdgeSlide(view, true, edges);
        if (start)
            startAnimation(waiting);
    }
}

void CViewStackController::slideViewsOut(const std::vector<IWindow*>& views, int edges, bool start)
{
    if (views.empty())
        return;
    for (IWindow* view : views)
        reportWillHide(view, true);
    finishAnimation();
    const bool waiting = assembledWaiting();
    if (QtViewStackAnimatorBase* animator = ensureAnimator(views.front()->windowingSubsystem()))
    {
        for (IWindow* view : views)
            animator->prepareEdgeSlide(view, false, edges);
        if (start)
            startAnimation(waiting);
    }
}

void CViewStackController::resizeViewAnimated(IWindow* view, const CPosition& target)
{
    reportWillResize(view, true);
    finishAnimation();
    const bool waiting = assembledWaiting();
    if (QtViewStackAnimatorBase* animator = ensureAnimator(view->windowingSubsystem()))
    {
        animator->prepareResize(view, target);
        startAnimation(waiting);
    }
}

} // namespace Zavez::scl
