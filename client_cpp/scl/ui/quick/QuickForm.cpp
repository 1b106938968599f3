#include "scl/ui/quick/QuickForm.h"

#include "scl/private/Quick/QtQuickControl.h"
#include "scl/private/Quick/QtQuickFormEventWatcher.h"
#include "scl/ui/Static.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Zavez::scl
{

namespace
{

const char* const kScrollWrapperDocument =
    "import QtQuick 2.12\nimport QtQuick.Controls 2.12\nFlickable {\n    objectName: \"scrollView\"; clip: "
    "true; pressDelay: 0\n    ScrollBar.horizontal: ScrollBar {\n        %1\n    }\n    ScrollBar.vertical: "
    "ScrollBar {\n        %2\n    }\n}";
const char* const kPolicyOn = "policy: ScrollBar.AlwaysOn; interactive: true";
const char* const kPolicyOff = "policy: ScrollBar.AlwaysOff";
// A panel may overflow its parent by this much and still fit.
constexpr int kFitTolerance = 2;

// One compiled wrapper per distinct document, kept for the life of the
// process on the shared engine.
QHash<QString, QQmlComponent*>& wrapperComponents()
{
    static auto* const components = new QHash<QString, QQmlComponent*>();
    return *components;
}

QQmlComponent* wrapperComponent(const QString& document)
{
    QQmlComponent*& component = wrapperComponents()[document];
    if (!component)
    {
        component = new QQmlComponent(QtQuickControl::engine());
        component->setData(document.toUtf8(), QUrl());
    }
    if (component->status() == QQmlComponent::Ready)
        return component;
    qDebug().noquote() << QStringLiteral("CQuickForm::checkForScrollable failed: ") +
                              component->errorString();
    delete component;
    wrapperComponents().remove(document);
    return nullptr;
}

} // namespace

CQuickForm::CQuickForm() = default;

CQuickForm::~CQuickForm()
{
    // The wrapper goes with its parent item or with closeForm.
    m_scrollWrapper = nullptr;
}

QString CQuickForm::scrollWrapperDocument(bool horizontal, bool vertical)
{
    return QString::fromLatin1(kScrollWrapperDocument)
        .arg(QLatin1String(horizontal ? kPolicyOn : kPolicyOff),
             QLatin1String(vertical ? kPolicyOn : kPolicyOff));
}

QObject* CQuickForm::createUnderlyingObject(IWindow* owner)
{
    QQuickItem* qOwnerItem = nullptr;
    QWindow* qOwnerWindow = nullptr;
    IWindow* ownerWindow = nullptr;
    if (owner)
    {
        auto* ownerForm = dynamic_cast<IForm*>(owner);
        if (ownerForm && !ownerForm->isCreatedPanel())
            ownerWindow = owner;
        else if (m_isPanel)
        {
            if (owner->isWindow())
                qOwnerItem = qobject_cast<QQuickItem*>(owner->qObject());
            ownerWindow = owner;
        }
        else
            ownerWindow = owner->rootWindow(true);
    }
    if (ownerWindow && ownerWindow->isWindow())
    {
        QObject* object = ownerWindow->qObject();
        switch (ownerWindow->windowingSubsystem())
        {
        case WindowingSubsystem::wsWidgets:
            if (auto* widget = qobject_cast<QWidget*>(object))
                qOwnerWindow = widget->windowHandle();
            break;
        case WindowingSubsystem::wsQuick:
            if (auto* window = qobject_cast<QQuickWindow*>(object))
            {
                qOwnerWindow = window;
                if (!qOwnerItem)
                    qOwnerItem = window->contentItem();
            }
            break;
        }
    }

    if (m_isPanel)
    {
        SCL_ASSERT(qOwnerItem != nullptr);
        return new QtCustomQuickItem(this, qOwnerItem);
    }

    auto* window = new QQuickWindow();
    if (!qOwnerWindow && qOwnerItem)
        qOwnerWindow = qOwnerItem->window();
    if (qOwnerWindow)
        window->setTransientParent(qOwnerWindow);
    if (QGuiApplication::screens().size() >= 2)
    {
        QScreen* screen = nullptr;
        if (qOwnerWindow)
            screen = qOwnerWindow->screen();
        else if (QWindow* focus = QGuiApplication::focusWindow())
            screen = focus->screen();
        if (screen)
            window->setProperty(kPropOwnerScreen, QVariant::fromValue(screen));
    }
    window->setFlags(Qt::WindowFlags(static_cast<int>(m_isDialog ? kDialogFlags : kTopLevelFlags)));
    return window;
}

QtFormEventWatcherBase* CQuickForm::createEventWatcher()
{
    return new QtQuickFormEventWatcher(this);
}

void CQuickForm::postCreateWindow(QObject* object, int controlId)
{
    CFormImpl<CQuickWindow>::postCreateWindow(object, controlId);
    // The core styled the window as a plain Quick window: the clear colour
    // is the form's.
    if (isWindow())
        updateStyle();
}

IWindow* CQuickForm::parentWindow(bool includeTopLevel) const
{
    if (m_scrollWrapper)
        return parentWindowOfItem(m_scrollWrapper);
    return CQuickWindow::parentWindow(includeTopLevel);
}

void CQuickForm::setGeometry(const CPosition& position)
{
    if (!m_scrollWrapper)
    {
        CQuickWindow::setGeometry(position);
        return;
    }
    const CPosition frame = getFrameRect();
    const int dw = position.width - frame.width;
    const int dh = position.height - frame.height;
    if (dw != 0 || dh != 0)
    {
        CQuickWindow::setGeometry(CPosition(frame.x, frame.y, position.width, position.height, 0, 0));
        QQuickItem* wrapper = m_scrollWrapper;
        wrapper->setSize(
            QSizeF(static_cast<int>(wrapper->width()) + dw, static_cast<int>(wrapper->height()) + dh));
        wrapper->setProperty("contentWidth", position.width);
        wrapper->setProperty("contentHeight", position.height);
    }
    const CPoint corner = position.topLeft();
    m_scrollWrapper->setPosition(QPointF(corner.x, corner.y));
}

void CQuickForm::setWindowVisible(bool show)
{
    CQuickWindow::setWindowVisible(show);
}

void CQuickForm::updateStyle()
{
    if (m_isPanel || !isWindow() || !isTopLevel())
        return;
    QQuickWindow* window = qWindow();
    if (isBorderlessFlagSet())
    {
        window->setColor(Qt::transparent);
        return;
    }
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (!window->clearBeforeRendering())
        window->setClearBeforeRendering(true);
    QT_WARNING_POP
    window->setColor(Qt::black);
}

void CQuickForm::updateControl()
{
    if (IStatic* background = m_backgroundStatic)
        if (auto* window = dynamic_cast<CQuickWindow*>(WIN(background)); window && window->isWindow())
            window->updateControl();
}

void CQuickForm::setMenuBar(IMenu* menu)
{
    (void)menu;
}

void CQuickForm::removeMenuBar() {}

CPosition CQuickForm::visibleFrameRect() const
{
    if (const QQuickItem* wrapper = m_scrollWrapper)
        return CPosition(static_cast<int>(wrapper->x()), static_cast<int>(wrapper->y()),
                         static_cast<int>(wrapper->width()), static_cast<int>(wrapper->height()), 0, 0);
    return getFrameRect();
}

QObject* CQuickForm::scrollArea() const
{
    return m_scrollWrapper.data();
}

void CQuickForm::unwrap()
{
    QQuickItem* wrapper = m_scrollWrapper;
    if (!wrapper)
        return;
    QQuickItem* panel = qItem();
    panel->setParentItem(wrapper->parentItem());
    panel->setPosition(wrapper->position());
    panel->setVisible(wrapper->isVisible());
    releaseWrapper();
}

void CQuickForm::releaseWrapper()
{
    QQuickItem* wrapper = m_scrollWrapper;
    m_scrollWrapper = nullptr;
    delete wrapper;
}

void CQuickForm::checkForScrollable(bool showScrollBars)
{
    // A Quick panel's bars always follow its overflow.
    (void)showScrollBars;
    if (!m_isPanel || !isWindow())
        return;
    IWindow* parent = parentWindow(true);
    if (!parent || !parent->isWindow())
        return;
    CPosition own = getFrameRect();
    if (const QQuickItem* wrapper = m_scrollWrapper)
    {
        own.x = static_cast<int>(wrapper->x());
        own.y = static_cast<int>(wrapper->y());
    }
    const CPosition outer = parent->getClientRect();
    const bool fits = own.x >= outer.width || own.y >= outer.height ||
                      (own.x + own.width <= outer.width + kFitTolerance &&
                       own.y + own.height <= outer.height + kFitTolerance);
    if (fits)
    {
        unwrap();
        return;
    }
    if (m_scrollWrapper)
        return;

    QQmlComponent* component = wrapperComponent(
        scrollWrapperDocument(own.x + own.width > outer.width, own.y + own.height > outer.height));
    if (!component)
        return;
    QObject* object = component->create();
    auto* wrapper = qobject_cast<QQuickItem*>(object);
    if (!wrapper)
    {
        delete object;
        return;
    }
    m_scrollWrapper = wrapper;
    QQuickItem* panel = qItem();
    wrapper->setParentItem(panel->parentItem());
    wrapper->setClip(true);
    wrapper->setSize(QSizeF(outer.width - own.x, outer.height - own.y));
    wrapper->setPosition(panel->position());
    wrapper->setZ(panel->z());
    auto* content = qvariant_cast<QQuickItem*>(wrapper->property("contentItem"));
    if (!content)
    {
        releaseWrapper();
        return;
    }
    panel->setParentItem(content);
    panel->setPosition(QPointF(0, 0));
    wrapper->setProperty("contentWidth", own.width);
    wrapper->setProperty("contentHeight", own.height);
    if (!isHidden())
    {
        wrapper->setVisible(true);
        panel->setVisible(true);
    }
}

void CQuickForm::resetScrollArea() {}

void CQuickForm::onClose(int result)
{
    IForm::onClose(result);
    // The panel goes on living in the wrapper's parent until it is
    // destroyed; the wrapper goes now.
    QQuickItem* wrapper = m_scrollWrapper;
    if (!wrapper)
        return;
    if (isWindow())
        if (QQuickItem* panel = qobject_cast<QQuickItem*>(qObject()))
            panel->setParent(wrapper->parentItem());
    releaseWrapper();
}

bool CQuickForm::formContextMenu(const CPoint& globalPos, const CPoint& pos, bool byMouse)
{
    IWindow* target = IWindow::focusWindow();
    if (!target || !target->isEnabled() || target->rootWindow(false) != static_cast<IWindow*>(this))
        return false;
    if (byMouse)
    {
        IWindow* targetParent = target->parentWindow(true);
        const CPoint inParent = targetParent ? targetParent->mapFromGlobal(globalPos) : globalPos;
        if (!target->getFrameRect().contains(inParent))
        {
            if (!isWindow())
                return false;
            QQuickItem* item = isTopLevel() ? contentItem() : qItem();
            IWindow* deepest = nullptr;
            QPointF point(pos.x, pos.y);
            while (item)
            {
                QQuickItem* child = item->childAt(point.x(), point.y());
                IWindow* window = child ? IWindow::windowFromQObject(child) : nullptr;
                if (!window)
                    break;
                point = child->mapFromItem(item, point);
                deepest = window;
                item = child;
            }
            if (!deepest || !deepest->isEnabled())
                return false;
            target = deepest;
        }
    }
    auto* menuTarget = dynamic_cast<IQuickContextMenuTarget*>(target);
    if (!menuTarget)
        return false;
    return menuTarget->showContextMenu(globalPos, target->mapFromGlobal(globalPos));
}

} // namespace Zavez::scl
