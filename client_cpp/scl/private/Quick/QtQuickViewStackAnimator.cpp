#include "scl/private/Quick/QtQuickViewStackAnimator.h"

#include "scl/base/Assert.h"
#include "scl/private/Quick/QtQuickControl.h"
#include "scl/ui/Static.h"
#include "scl/ui/ViewStackController.h"

#include <QDebug>
#include <QEasingCurve>
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QtMath>

#include <array>

namespace Zavez::scl
{

namespace
{

enum Factory
{
    kParallelGroup,
    kSequentialGroup,
    kXAnimator,
    kYAnimator,
    kOpacityAnimator,
    kNumberAnimation,
    kFastBlur,
    kFactoryCount
};

struct CFactoryDocument
{
    const char* factory;
    const char* type;
    const char* document;
};

const std::array<CFactoryDocument, kFactoryCount> kDocuments = {{
    {"createParallelAnimationGroup", "ParallelAnimation",
     "import QtQuick 2.12\nimport QtQuick.Controls 2.12\nParallelAnimation {\n    id: parallelAni\n    "
     "objectName: \"parallelAnimation\"\n    function addAnimation( ani ) {\n        var list = [];\n        "
     "for( var i = 0; i < parallelAni.animations.length; i++ )\n            list.push( "
     "parallelAni.animations[i] );\n        list.push( ani );\n        parallelAni.animations = list;\n    "
     "}\n}"},
    {"createSequentialAnimationGroup", "SequentialAnimation",
     "import QtQuick 2.12\nimport QtQuick.Controls 2.12\nSequentialAnimation {\n    id: sequentialAni\n    "
     "objectName: \"sequentialAnimation\"\n    function addAnimation( ani ) {\n        var list = [];\n      "
     "  "
     "for( var i = 0; i < sequentialAni.animations.length; i++ )\n            list.push( "
     "sequentialAni.animations[i] );\n        list.push( ani );\n        sequentialAni.animations = list;\n  "
     "  "
     "}\n}"},
    {"createXAnimator", "XAnimator",
     "import QtQuick 2.12\nimport QtQuick.Controls 2.12\nXAnimator {\n    objectName: \"xAnimator\"\n}"},
    {"createYAnimator", "YAnimator",
     "import QtQuick 2.12\nimport QtQuick.Controls 2.12\nYAnimator {\n    objectName: \"yAnimator\"\n}"},
    {"createOpacityAnimator", "OpacityAnimator",
     "import QtQuick 2.12\nimport QtQuick.Controls 2.12\nOpacityAnimator {\n    objectName: "
     "\"opacityAnimator\"\n}"},
    {"createNumberAnimation", "NumberAnimation",
     "import QtQuick 2.12\nNumberAnimation {\n    objectName: \"numberAnimation\"\n}"},
    {"createFastBlurItem", "FastBlur",
     "import QtQuick 2.12\nimport QtGraphicalEffects 1.0\nFastBlur {\n    objectName: \"fastBlur\"\n}"},
}};

// Compiled once per process; children of the shared engine, so they go
// with it when the engine is released.
std::array<QPointer<QQmlComponent>, kFactoryCount>& components()
{
    static std::array<QPointer<QQmlComponent>, kFactoryCount> cache;
    return cache;
}

QHash<QString, QString>& documentOverrides()
{
    static QHash<QString, QString> overrides;
    return overrides;
}

QQmlComponent* componentFor(Factory factory)
{
    QPointer<QQmlComponent>& cached = components()[factory];
    if (cached)
        return cached;
    const CFactoryDocument& entry = kDocuments[factory];
    const QString name = QLatin1String(entry.factory);
    const QString document = documentOverrides().value(name, QString::fromUtf8(entry.document));
    QQmlEngine* engine = QtQuickControl::engine();
    auto* component = new QQmlComponent(engine, engine);
    component->setData(document.toUtf8(), QUrl());
    if (component->status() != QQmlComponent::Ready)
    {
        qDebug().noquote() << QStringLiteral("QtQuickViewStackAnimator::") + name +
                                  QStringLiteral(" failed: ") + component->errorString();
        component->deleteLater();
        return nullptr;
    }
    cached = component;
    return component;
}

QObject* createObject(Factory factory, QObject* parent)
{
    QQmlComponent* component = componentFor(factory);
    if (!component)
        return nullptr;
    QObject* object = component->create();
    if (!object)
    {
        qDebug().noquote() << QStringLiteral("QQmlComponent::create() failed for ") +
                                  QLatin1String(kDocuments[factory].type) + QStringLiteral(" !!!");
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(parent);
    return object;
}

// clang-format off
void checkGroupParent(QObject* parentObject)
{
    SCL_ASSERT(qobject_cast<QQuickWindow *>( parentObject ) != nullptr || qobject_cast<QQuickItem *>( parentObject ) != nullptr);
}
// clang-format on

QQuickItem* itemOf(QObject* object)
{
    return qobject_cast<QQuickItem*>(object);
}

bool isTopLevelWindow(IWindow* view)
{
    return qobject_cast<QQuickWindow*>(view->qObject()) != nullptr;
}

} // namespace

QtQuickViewStackAnimator::QtQuickViewStackAnimator(CViewStackController* controller)
    : QtViewStackAnimatorBase(controller)
{
    m_duration = 250;
}

QtQuickViewStackAnimator::~QtQuickViewStackAnimator()
{
    shutDown();
}

QObject* QtQuickViewStackAnimator::createParallelAnimationGroup(QObject* parentObject)
{
    checkGroupParent(parentObject);
    return createObject(kParallelGroup, parentObject);
}

QObject* QtQuickViewStackAnimator::createSequentialAnimationGroup(QObject* parentObject)
{
    checkGroupParent(parentObject);
    return createObject(kSequentialGroup, parentObject);
}

QObject* QtQuickViewStackAnimator::createXAnimator(QObject* parent)
{
    return createObject(kXAnimator, parent);
}

QObject* QtQuickViewStackAnimator::createYAnimator(QObject* parent)
{
    return createObject(kYAnimator, parent);
}

QObject* QtQuickViewStackAnimator::createOpacityAnimator(QObject* parent)
{
    return createObject(kOpacityAnimator, parent);
}

QObject* QtQuickViewStackAnimator::createNumberAnimation(QObject* parent)
{
    return createObject(kNumberAnimation, parent);
}

QQuickItem* QtQuickViewStackAnimator::createFastBlurItem(QQuickItem* item)
{
    if (!item)
        return nullptr;
    QQmlComponent* component = componentFor(kFastBlur);
    if (!component)
        return nullptr;
    QObject* object = component->create();
    auto* blur = qobject_cast<QQuickItem*>(object);
    if (!blur)
    {
        delete object;
        qDebug().noquote() << QStringLiteral("QQmlComponent::create() failed for FastBlur !!!");
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(blur, QQmlEngine::CppOwnership);
    blur->setParent(item->parentItem());
    blur->setParentItem(item->parentItem());
    blur->setPosition(item->position());
    blur->setSize(item->size());
    blur->setProperty("source", QVariant::fromValue(item));
    return blur;
}

bool QtQuickViewStackAnimator::addAnimationToGroup(QObject* animation, QObject* group)
{
    if (!animation || !group)
        return false;
    return QMetaObject::invokeMethod(group, "addAnimation", Qt::DirectConnection,
                                     Q_ARG(QVariant, QVariant::fromValue(animation)));
}

void QtQuickViewStackAnimator::setDocumentForTesting(const QString& factory, const QString& document)
{
    if (document.isEmpty())
        documentOverrides().remove(factory);
    else
        documentOverrides().insert(factory, document);
    for (int i = 0; i < kFactoryCount; ++i)
        if (factory == QLatin1String(kDocuments[i].factory))
        {
            delete components()[i].data();
            components()[i] = nullptr;
        }
}

QObject* QtQuickViewStackAnimator::ensureGroup(QObject* parent)
{
    if (!m_group)
        m_group = createParallelAnimationGroup(parent);
    return m_group;
}

bool QtQuickViewStackAnimator::addAnimator(Animator kind, QObject* groupParent, QQuickItem* item,
                                           int duration, double from, double to, int easing)
{
    if (!item || !groupParent)
        return false;
    QObject* group = ensureGroup(groupParent);
    if (!group)
        return false;
    QObject* animator = kind == Animator::x   ? createXAnimator(group)
                        : kind == Animator::y ? createYAnimator(group)
                                              : createOpacityAnimator(group);
    if (!animator)
        return false;
    animator->setProperty("target", QVariant::fromValue<QQuickItem*>(item));
    animator->setProperty("duration", duration);
    animator->setProperty("from", from);
    animator->setProperty("to", to);
    animator->setProperty("easing", QEasingCurve(static_cast<QEasingCurve::Type>(easing)));
    if (!addAnimationToGroup(animator, group))
    {
        delete animator;
        return false;
    }
    return true;
}

void QtQuickViewStackAnimator::dropEmptyGroup(bool groupExisted, bool added)
{
    if (!groupExisted && !added && m_group)
    {
        delete m_group.data();
        m_group = nullptr;
    }
}

void QtQuickViewStackAnimator::start()
{
    if (m_isAnimation)
        return;
    if (!m_group)
    {
        finishWithoutGroup();
        return;
    }
    m_isAnimation = true;
    // Queued: a group also stops while the view it hangs from is being
    // destroyed, and that view must not be reported on then.
    connect(m_group, SIGNAL(stopped()), this, SLOT(onAnimationDone()), Qt::QueuedConnection);
    // A group whose view goes away mid-run takes the group with it: the
    // animation ends there, from the event loop, as the view is still being
    // destroyed when its children go and must not be reported on then.
    connect(
        m_group, &QObject::destroyed, this,
        [this]()
        {
            if (m_isAnimation && !m_group)
                finish();
        },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(m_group, "start", Qt::DirectConnection);
}

void QtQuickViewStackAnimator::onAnimationDone()
{
    // A late call of a group already finished with leaves the next run be.
    if (!m_isAnimation || (m_group && sender() != m_group))
        return;
    if (m_group)
        m_group->setParent(nullptr);
    finish();
}

void QtQuickViewStackAnimator::stop()
{
    if (!m_group)
        return;
    // Cut short, the views still end where the run would put them.
    m_group->disconnect(this);
    QMetaObject::invokeMethod(m_group, "stop", Qt::DirectConnection);
    if (!m_group)
        return;
    QQmlListReference animations(m_group, "animations");
    for (int i = 0; i < animations.count(); ++i)
    {
        QObject* animator = animations.at(i);
        auto* item = animator->property("target").value<QQuickItem*>();
        if (!item)
            continue;
        const double to = animator->property("to").toDouble();
        const QString kind = animator->objectName();
        if (kind == QLatin1String("xAnimator"))
            item->setX(to);
        else if (kind == QLatin1String("yAnimator"))
            item->setY(to);
        else if (kind == QLatin1String("opacityAnimator"))
            item->setOpacity(to);
    }
}

void QtQuickViewStackAnimator::finish()
{
    if (IWindow* view = windowOf(m_fadeView); view && m_fadeView->property("isFadeAnimation").toBool())
    {
        const bool show = m_fadeView->property("fadeInOut").toBool();
        m_fadeView->setProperty("fadeInOut", QVariant());
        m_fadeView->setProperty("isFadeAnimation", QVariant());
        m_fadeView->setProperty("slideInOut", QVariant());
        if (show)
        {
            view->setWindowVisible(true);
            CViewStackController::checkForScrollable(view);
            m_controller->reportDidShow(view, nullptr, true);
        }
        else
        {
            view->setWindowVisible(false);
            if (QQuickItem* item = itemOf(view->qObject()))
                item->setOpacity(1);
            m_controller->reportDidHide(view, true);
        }
        m_fadeView = nullptr;
    }
    QtViewStackAnimatorBase::finish();
}

void QtQuickViewStackAnimator::animateSlide(IWindow* newView, IWindow* oldView, const QPoint& newEnd,
                                            const QPoint& oldEnd)
{
    const bool groupExisted = m_group;
    bool added = false;
    const auto slide = [&](IWindow* view, const QPoint& end)
    {
        QQuickItem* item = itemOf(movedObject(view));
        if (!item)
            return;
        if (qRound(item->x()) != end.x() && addAnimator(Animator::x, newView->qObject(), item, m_duration,
                                                        item->x(), end.x(), QEasingCurve::OutCubic))
            added = true;
        if (qRound(item->y()) != end.y() && addAnimator(Animator::y, newView->qObject(), item, m_duration,
                                                        item->y(), end.y(), QEasingCurve::OutCubic))
            added = true;
    };
    slide(oldView, oldEnd);
    slide(newView, newEnd);
    if (added)
        return;
    dropEmptyGroup(groupExisted, added);
    moveObject(movedObject(newView), newEnd);
    newView->setWindowVisible(true);
    oldView->setWindowVisible(false);
    moveObject(movedObject(oldView), oldEnd);
}

void QtQuickViewStackAnimator::animateViewSlide(IWindow* view, bool show, bool horizontal, bool vertical,
                                                const QPoint& start, const QPoint& end)
{
    const bool groupExisted = m_group;
    bool added = false;
    const int duration = dynamic_cast<IStatic*>(view) ? m_duration * 2 : m_duration;
    if (QQuickItem* item = itemOf(movedObject(view)))
    {
        if (horizontal && addAnimator(Animator::x, view->qObject(), item, duration, start.x(), end.x(),
                                      QEasingCurve::OutCubic))
            added = true;
        if (vertical && addAnimator(Animator::y, view->qObject(), item, duration, start.y(), end.y(),
                                    QEasingCurve::OutCubic))
            added = true;
    }
    if (added)
        return;
    dropEmptyGroup(groupExisted, added);
    if (show)
    {
        moveObject(movedObject(view), end);
        view->setWindowVisible(true);
    }
    else
    {
        view->setWindowVisible(false);
        moveObject(movedObject(view), end);
    }
}

void QtQuickViewStackAnimator::animateOpacityFade(bool show)
{
    IWindow* view = windowOf(m_fadeView);
    if (!view)
        return;
    const bool groupExisted = m_group;
    bool added = false;
    QQuickItem* item = isTopLevelWindow(view) ? nullptr : itemOf(view->qObject());
    if (item)
    {
        added = addAnimator(Animator::opacity, view->qObject(), item, qRound(m_duration * 0.5),
                            show ? 0.0 : 1.0, show ? 1.0 : 0.0, QEasingCurve::InSine);
        if (added && show)
            item->setOpacity(0);
    }
    if (added)
        return;
    dropEmptyGroup(groupExisted, added);
    view->setWindowVisible(show);
}

void QtQuickViewStackAnimator::animateCrossFade(bool show, IWindow* otherView)
{
    (void)otherView;
    IWindow* view = windowOf(m_fadeView);
    if (!view)
        return;
    animateOpacityFade(show);
    if (m_group)
    {
        m_fadeView->setProperty("fadeInOut", show);
        m_fadeView->setProperty("isFadeAnimation", true);
        // Visible from the start, so that the fade in is seen.
        if (show)
            view->setWindowVisible(true);
    }
    else
    {
        // Shown or hidden already; the reports follow when started.
        m_fadeView->setProperty("slideInOut", show);
    }
}

void QtQuickViewStackAnimator::animateResize(const CPosition& geometry)
{
    // At once; the report follows when the animator is started.
    if (IWindow* view = windowOf(m_newView))
        view->setGeometry(CPosition(geometry.left(), geometry.top(), geometry.width, geometry.height));
}

} // namespace Zavez::scl
