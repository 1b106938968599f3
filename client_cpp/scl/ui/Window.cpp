#include "scl/ui/Window.h"

#include "scl/ui/Form.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

IWindow::IWindow() = default;

IWindow::IWindow(QObject* object, bool owns)
{
    if (object)
        IWindow::attachQObject(object, owns);
}

IWindow::~IWindow()
{
    // Virtual calls reach this class's own versions here: the back-ends'
    // extensions have already run in their own destructors.
    if (m_ownsQtObject)
        IWindow::destroyWindow();
    else
        IWindow::detachQObject();
}

IWindow& IWindow::operator=(const IWindow& other)
{
    if (this != &other)
        attachQObject(other.qObject(), false);
    return *this;
}

QString IWindow::objectNameFor(const QObject* object)
{
    return QStringLiteral("HOL") + QString::number(reinterpret_cast<quintptr>(object), 16).toUpper();
}

void IWindow::attachQObject(QObject* object, bool owns)
{
    m_window = object;
    m_ownsQtObject = owns;
    if (!object)
        return;
    object->setProperty(kPropObjAddress, QVariant::fromValue(static_cast<void*>(this)));
    object->setObjectName(objectNameFor(object));
}

void IWindow::postCreateWindow(QObject* qObject, int controlId)
{
    SCL_ASSERT(m_window == nullptr && qObject != nullptr);
    m_window = qObject;
    m_ownsQtObject = true;
    qObject->setObjectName(objectNameFor(qObject));
    setDlgCtrlId(controlId);
    qObject->setProperty(kPropObjAddress, QVariant::fromValue(static_cast<void*>(this)));
}

void IWindow::detachQObject()
{
    stopAllTimers();
    if (!isWindow())
        return;
    m_window->setProperty(kPropObjAddress, QVariant());
    m_window = nullptr;
    m_ownsQtObject = false;
}

void IWindow::destroyWindow()
{
    stopAllTimers();
    if (!isWindow())
        return;

    // A child's destruction may take later children with it, so each is
    // looked up again through its Qt object before it is destroyed.
    std::vector<QPointer<QObject>> children;
    for (IWindow* child : childWindows())
    {
        SCL_ASSERT(child->isWindow());
        children.emplace_back(child->qObject());
    }
    for (const QPointer<QObject>& child : children)
    {
        if (child.isNull())
            continue;
        IWindow* window = windowFromQObject(child);
        // A child form goes as if closed, so that its close hooks run.
        if (auto* form = dynamic_cast<IForm*>(window))
            form->closeForm(-1);
        else if (window)
            window->destroyWindow();
    }

    QObject* object = m_window;
    m_window = nullptr;
    if (!object)
        return;
    if (auto* quickWindow = qobject_cast<QQuickWindow*>(object); quickWindow && quickWindow->isTopLevel())
        quickWindow->hide();
    delete object;
}

void IWindow::setVisible(bool visible)
{
    setWindowVisible(visible);
}

QObject* IWindow::qObject() const
{
    SCL_ASSERT(!m_window.isNull());
    return m_window;
}

int IWindow::dlgCtrlId() const
{
    if (!isWindow())
        return -1;
    bool ok = false;
    const int id = m_window->property(kPropDlgCtrlId).toInt(&ok);
    return ok ? id : -1;
}

void IWindow::setDlgCtrlId(int id)
{
    qObject()->setProperty(kPropDlgCtrlId, id);
}

CStringUtf8 IWindow::ctrlTag() const
{
    const QVariant tag = qObject()->property(kPropCtrlTag);
    if (!tag.isValid())
        return CStringUtf8();
    return fromQString(tag.toString());
}

void IWindow::setCtrlTag(const CStringUtf8& tag)
{
    qObject()->setProperty(kPropCtrlTag, toQString(tag));
}

namespace
{

// A candidate without a window of its own still counts when it is a
// scroll container: its scrolled content stands for it.
IWindow* childCandidateWindow(QObject* candidate)
{
    if (IWindow* window = IWindow::windowFromQObject(candidate))
        return window;
    if (auto* scrollArea = qobject_cast<QScrollArea*>(candidate))
        return IWindow::windowFromQObject(scrollArea->widget());
    if (auto* item = qobject_cast<QQuickItem*>(candidate);
        item && item->objectName() == QLatin1String("scrollView"))
        return IWindow::windowFromQObject(item->property("contentItem").value<QQuickItem*>());
    return nullptr;
}

} // namespace

std::vector<IWindow*> IWindow::childWindows() const
{
    SCL_ASSERT(isWindow());
    std::vector<QObject*> candidates;
    QObject* object = m_window;
    if (auto* quickWidget = qobject_cast<QQuickWidget*>(object))
    {
        if (QQuickItem* root = quickWidget->rootObject())
            for (QQuickItem* item : root->childItems())
                candidates.push_back(item);
    }
    else if (auto* widget = qobject_cast<QWidget*>(object))
    {
        for (QObject* child : widget->children())
            if (child->isWidgetType())
                candidates.push_back(child);
    }
    else if (auto* quickWindow = qobject_cast<QQuickWindow*>(object))
    {
        for (QQuickItem* item : quickWindow->contentItem()->childItems())
            candidates.push_back(item);
    }
    else if (auto* item = qobject_cast<QQuickItem*>(object))
    {
        for (QQuickItem* child : item->childItems())
            candidates.push_back(child);
    }

    std::vector<IWindow*> result;
    for (QObject* candidate : candidates)
        if (IWindow* window = childCandidateWindow(candidate))
            result.push_back(window);
    return result;
}

IWindow* IWindow::childWindowByDlgCtrlId(int id) const
{
    for (IWindow* child : childWindows())
        if (child->dlgCtrlId() == id)
            return child;
    return nullptr;
}

IWindow* IWindow::rootWindow(bool includeTopLevel) const
{
    IWindow* root = parentWindow(includeTopLevel);
    if (!root)
        return nullptr;
    while (IWindow* parent = root->parentWindow(includeTopLevel))
        root = parent;
    return root;
}

IWindow* IWindow::topLevelParent(bool includeTopLevel) const
{
    IWindow* current = parentWindow(includeTopLevel);
    while (current && !current->isTopLevel())
    {
        IWindow* parent = current->parentWindow(includeTopLevel);
        if (!parent)
            break;
        current = parent;
    }
    return current;
}

QScreen* IWindow::screen() const
{
    if (!isWindow())
        return QGuiApplication::primaryScreen();
    const QVariant owner = m_window->property(kPropOwnerScreen);
    if (owner.isValid())
        if (auto* screen = owner.value<QScreen*>())
            return screen;

    QScreen* found = nullptr;
    if (windowingSubsystem() == WindowingSubsystem::wsWidgets)
    {
        const IWindow* top = isTopLevel() ? this : rootWindow(false);
        if (top && top->isWindow())
            if (auto* widget = qobject_cast<QWidget*>(top->m_window.data()))
                if (QWindow* native = widget->windowHandle())
                    found = native->screen();
    }
    else if (windowingSubsystem() == WindowingSubsystem::wsQuick)
    {
        if (auto* quickWindow = qobject_cast<QQuickWindow*>(m_window.data()))
            found = quickWindow->screen();
        else if (auto* item = qobject_cast<QQuickItem*>(m_window.data()); item && item->window())
            found = item->window()->screen();
    }
    return found ? found : QGuiApplication::primaryScreen();
}

namespace
{

// The position with its anchor point replaced.
CPosition withPoint(const CPosition& position, const CPoint& point)
{
    CPosition moved = position;
    moved.x = point.x;
    moved.y = point.y;
    return moved;
}

} // namespace

CPosition IWindow::mapFromGlobal(const CPosition& position) const
{
    return withPoint(position, mapFromGlobal(static_cast<const CPoint&>(position)));
}

CPosition IWindow::mapToGlobal(const CPosition& position) const
{
    return withPoint(position, mapToGlobal(static_cast<const CPoint&>(position)));
}

void IWindow::move(int x, int y)
{
    const CPosition frame = getFrameRect();
    setGeometry(CPosition(x, y, frame.width, frame.height, 0, 0));
}

void IWindow::resize(int width, int height)
{
    const CPosition frame = getFrameRect();
    setGeometry(CPosition(frame.x, frame.y, width, height, 0, 0));
}

void IWindow::setGeometry(int x, int y, int width, int height)
{
    setGeometry(CPosition(x, y, width, height, 0, 0));
}

void IWindow::setClientSize(const CSize& size)
{
    const CPosition client = getClientRect();
    const int dw = size.width - client.width;
    const int dh = size.height - client.height;
    if (dw == 0 && dh == 0)
        return;
    CPosition frame = getFrameRect();
    frame.width += dw;
    frame.height += dh;
    if (isFullScreen())
    {
        frame.x -= dw / 2;
        frame.y -= dh / 2;
    }
    setGeometry(frame);
}

void IWindow::applyFontChange(bool pushFont, const CFont& font)
{
    if (!isWindow())
        return;
    if (pushFont)
        setQFont(font.qfont());
    updateStyle();
    refresh();
}

void IWindow::setFont(const CFont& font)
{
    CControlText::setFont(font);
    applyFontChange(!isAltFontActive() && !isHoverFontActive(), m_textFont);
}

void IWindow::setAltFont(const CFont& font)
{
    CControlText::setAltFont(font);
    applyFontChange(isAltFontActive(), m_altFont);
}

void IWindow::setHoverFont(const CFont& font)
{
    CControlText::setHoverFont(font);
    applyFontChange(isHoverFontActive(), m_hoverFont);
}

void IWindow::setAdjustFont(bool adjust)
{
    CControlText::setAdjustFont(adjust);
    applyFontChange(false, m_textFont);
}

void IWindow::setTextOffsets(const CTextOffsets& offsets)
{
    CControlText::setTextOffsets(offsets);
    applyFontChange(false, m_textFont);
}

IWindow* IWindow::windowFromQObject(const QObject* object)
{
    if (!object)
        return nullptr;
    const QVariant address = object->property(kPropObjAddress);
    if (!address.isValid() || !address.canConvert<void*>())
        return nullptr;
    return static_cast<IWindow*>(address.value<void*>());
}

std::vector<IWindow*> IWindow::topLevelWindows()
{
    std::vector<IWindow*> result;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (IWindow* found = windowFromQObject(window))
            result.push_back(found);
    return result;
}

IWindow* IWindow::focusWindow()
{
    QObject* object = QGuiApplication::focusObject();
    while (object)
    {
        if (IWindow* window = windowFromQObject(object))
            return window->isVisible() ? window : nullptr;
        if (auto* item = qobject_cast<QQuickItem*>(object))
            object = item->parentItem();
        else if (object->isWidgetType())
            object = object->parent();
        else
            return nullptr;
    }
    return nullptr;
}

CPoint IWindow::cursorPos()
{
    const QPoint pos = QCursor::pos();
    return CPoint(pos.x(), pos.y());
}

void IWindow::setCursorPos(const CPoint& point)
{
    QCursor::setPos(point.x, point.y);
}

void IWindow::showTopLevelWindows()
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->setVisible(true);
}

} // namespace Zavez::scl
