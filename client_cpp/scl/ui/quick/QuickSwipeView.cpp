#include "scl/ui/quick/QuickSwipeView.h"

#include "scl/base/Assert.h"
#include "scl/private/Quick/QtQuickSwipeView.h"

#include <QFont>
#include <QMetaObject>
#include <QQuickItem>
#include <QVariant>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CQuickSwipeView::CQuickSwipeView() = default;

// The window objects bound to the wrappers and the view only detach; the
// QML tree goes with the control base.
CQuickSwipeView::~CQuickSwipeView() = default;

QtQuickSwipeView* CQuickSwipeView::quickSwipeView() const
{
    return static_cast<QtQuickSwipeView*>(quickHost());
}

QQuickItem* CQuickSwipeView::qSwipeViewItem() const
{
    const QtQuickSwipeView* host = quickSwipeView();
    QQuickItem* qItem = host && isWindow() ? host->viewItem() : nullptr;
    SCL_ASSERT(qItem != nullptr);
    return qItem;
}

void CQuickSwipeView::dropWindows()
{
    m_viewWindow.reset();
    m_pageWindows.clear();
}

void CQuickSwipeView::destroyWindow()
{
    CQuickControl::destroyWindow();
    dropWindows();
}

void CQuickSwipeView::create(IWindow* parent, const CPosition& position, unsigned style, int controlId)
{
    dropWindows();
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* host = new QtQuickSwipeView(this);
    setQuickHost(host);
    if (!parent || !parent->isWindow() || !host->createItem(parent->qObject()))
    {
        if (!saved.empty())
            delete static_cast<int*>(extractFrontSavedParam(saved));
        abandonCreation(saved);
        return;
    }
    postCreateControlAndRestoreParams(host->item(), controlId, saved);
    if (!isWindow())
        return;
    m_viewWindow = std::make_unique<CQuickWindow>(qSwipeViewItem(), false);
    ISwipeView::create(parent, position, style, controlId);
    if (!m_pageIndicatorImages.isEmpty())
        QMetaObject::invokeMethod(qItem(), "enableCustomPageIndicator");
    updateStyle();
}

int CQuickSwipeView::count() const
{
    return isWindow() ? qSwipeViewItem()->property("count").toInt() : 0;
}

int CQuickSwipeView::currentIndex() const
{
    return isWindow() ? qSwipeViewItem()->property("currentIndex").toInt() : -1;
}

IWindow* CQuickSwipeView::pageOfWrapper(const QQuickItem* wrapper) const
{
    if (!wrapper)
        return nullptr;
    const QList<QQuickItem*> children = wrapper->childItems();
    return children.isEmpty() ? nullptr : IWindow::windowFromQObject(children.front());
}

int CQuickSwipeView::wrapperIndex(const QQuickItem* wrapper) const
{
    if (!wrapper)
        return -1;
    for (size_t i = 0; i < m_pageWindows.size(); ++i)
        if (m_pageWindows[i]->isWindow() && m_pageWindows[i]->qObject() == wrapper)
            return static_cast<int>(i);
    return -1;
}

IWindow* CQuickSwipeView::currentItem() const
{
    if (!isWindow())
        return nullptr;
    auto* wrapper = qvariant_cast<QQuickItem*>(qSwipeViewItem()->property("currentItem"));
    return wrapperIndex(wrapper) >= 0 ? pageOfWrapper(wrapper) : nullptr;
}

std::vector<IWindow*> CQuickSwipeView::items() const
{
    // The pages themselves, so that a caller can hand one back to
    // removeItem; a wrapper that lost its page stands for itself.
    std::vector<IWindow*> pages;
    pages.reserve(m_pageWindows.size());
    for (const auto& wrapperWindow : m_pageWindows)
    {
        IWindow* page = wrapperWindow->isWindow()
                            ? pageOfWrapper(static_cast<QQuickItem*>(wrapperWindow->qObject()))
                            : nullptr;
        pages.push_back(page ? page : wrapperWindow.get());
    }
    return pages;
}

QQuickItem* CQuickSwipeView::pageItemOf(IWindow* page) const
{
    if (!page || !page->isWindow() || page->windowingSubsystem() != windowingSubsystem())
        return nullptr;
    // A top-level window cannot be put inside an item.
    return qobject_cast<QQuickItem*>(page->qObject());
}

void CQuickSwipeView::adoptWrapper(const QVariant& returned, int at)
{
    auto* wrapperItem = qobject_cast<QQuickItem*>(returned.value<QObject*>());
    SCL_ASSERT(wrapperItem != nullptr);
    auto window = std::make_unique<CQuickWindow>(wrapperItem, false);
    if (at < 0 || at > static_cast<int>(m_pageWindows.size()))
        at = static_cast<int>(m_pageWindows.size());
    m_pageWindows.insert(m_pageWindows.begin() + at, std::move(window));
    if (!m_pageIndicatorImages.isEmpty())
        quickSwipeView()->updateItem();
}

void CQuickSwipeView::addSwipeViewItem(IWindow* page)
{
    QQuickItem* pageItem = pageItemOf(page);
    if (!pageItem || !isWindow())
        return;
    QVariant wrapper;
    if (!QMetaObject::invokeMethod(qItem(), "addSwipeViewItem", Q_RETURN_ARG(QVariant, wrapper),
                                   Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject*>(pageItem)))) ||
        !wrapper.isValid())
        return;
    adoptWrapper(wrapper, -1);
}

void CQuickSwipeView::insertSwipeViewItem(int index, IWindow* page)
{
    QQuickItem* pageItem = pageItemOf(page);
    if (!pageItem || !isWindow())
        return;
    const int pages = count();
    QVariant wrapper;
    if (!QMetaObject::invokeMethod(qItem(), "insertSwipeViewItem", Q_RETURN_ARG(QVariant, wrapper),
                                   Q_ARG(QVariant, index),
                                   Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject*>(pageItem)))) ||
        !wrapper.isValid())
        return;
    // The view appends for an index outside 0 … count, and so does the list.
    adoptWrapper(wrapper, index >= 0 && index <= pages ? index : -1);
}

void CQuickSwipeView::decrementCurrentIndex()
{
    if (isWindow())
        QMetaObject::invokeMethod(qSwipeViewItem(), "decrementCurrentIndex");
}

void CQuickSwipeView::incrementCurrentIndex()
{
    if (isWindow())
        QMetaObject::invokeMethod(qSwipeViewItem(), "incrementCurrentIndex");
}

IWindow* CQuickSwipeView::itemAt(int index) const
{
    if (!isWindow())
        return nullptr;
    QQuickItem* wrapper = nullptr;
    QMetaObject::invokeMethod(qSwipeViewItem(), "itemAt", Q_RETURN_ARG(QQuickItem*, wrapper), Q_ARG(int, index));
    return wrapperIndex(wrapper) >= 0 ? pageOfWrapper(wrapper) : nullptr;
}

void CQuickSwipeView::removeItem(IWindow* page)
{
    if (!page || !isWindow())
        return;
    for (size_t i = 0; i < m_pageWindows.size(); ++i)
    {
        const CQuickWindow& wrapperWindow = *m_pageWindows[i];
        if (wrapperWindow.isWindow() &&
            pageOfWrapper(static_cast<QQuickItem*>(wrapperWindow.qObject())) == page)
        {
            takeItem(static_cast<int>(i));
            return;
        }
    }
}

IWindow* CQuickSwipeView::takeItem(int index)
{
    if (!isWindow())
        return nullptr;
    QQuickItem* wrapper = nullptr;
    if (!QMetaObject::invokeMethod(qSwipeViewItem(), "takeItem", Q_RETURN_ARG(QQuickItem*, wrapper),
                                   Q_ARG(int, index)) ||
        !wrapper)
        return nullptr;
    IWindow* page = nullptr;
    const int at = wrapperIndex(wrapper);
    if (at >= 0)
    {
        page = pageOfWrapper(wrapper);
        if (page)
            page->setParent(parentWindow(true));
        m_pageWindows.erase(m_pageWindows.begin() + at);
    }
    delete wrapper;
    if (!m_pageIndicatorImages.isEmpty())
        quickSwipeView()->updateItem();
    return page;
}

void CQuickSwipeView::setCurrentIndex(int index)
{
    if (isWindow())
        QMetaObject::invokeMethod(qSwipeViewItem(), "setCurrentIndex", Q_ARG(int, index));
}

void CQuickSwipeView::getText(CStringUtf8& text) const
{
    text = CStringUtf8();
}

void CQuickSwipeView::setText(const CStringUtf8& text)
{
    (void)text;
}

void CQuickSwipeView::setQFont(const QFont& font)
{
    CQuickWindow::setQFont(font);
    if (isWindow())
        qSwipeViewItem()->setProperty("font", font);
}

void CQuickSwipeView::updateStyle()
{
    CQuickWindow::updateStyle();
    QtQuickSwipeView* host = quickSwipeView();
    if (!host || !isWindow())
        return;
    const CTextOffsets& margins = textOffsets();
    QQuickItem* view = qSwipeViewItem();
    view->setProperty("leftPadding", static_cast<double>(margins.left));
    view->setProperty("topPadding", static_cast<double>(margins.top));
    view->setProperty("rightPadding", static_cast<double>(margins.right));
    view->setProperty("bottomPadding", static_cast<double>(margins.bottom));
    host->updateItem();
}

} // namespace Zavez::scl
