#include "scl/ui/widgets/WidgetMenu.h"

#include "scl/base/Assert.h"
#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/QtMenuEventWatcher.h"
#include "scl/ui/widgets/QtMenuProxyStyle.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStyle>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

// ---- items

CWidgetMenuItem::CWidgetMenuItem(const CStringUtf8& text, const CStringUtf8& shortcut, bool applicationWide)
{
    createAction(text, -1, shortcut, applicationWide);
}

CWidgetMenuItem::CWidgetMenuItem(const CStringUtf8& text, int commandId, const CStringUtf8& shortcut,
                                 bool applicationWide)
{
    createAction(text, commandId, shortcut, applicationWide);
}

CWidgetMenuItem::CWidgetMenuItem(IMenu* subMenu, const CStringUtf8& shortcut, bool applicationWide)
{
    createAction(subMenu ? subMenu->title() : CStringUtf8(), -1, shortcut, applicationWide);
    setSubMenu(subMenu);
}

CWidgetMenuItem::CWidgetMenuItem(QObject* action, bool ownsQObject)
{
    m_action = action;
    m_ownsQObject = ownsQObject;
    if (auto* qaction = qobject_cast<QAction*>(action))
        m_subMenu = IMenu::fromQObject(qaction->menu());
}

CWidgetMenuItem::~CWidgetMenuItem() = default;

QAction* CWidgetMenuItem::qAction() const
{
    return qobject_cast<QAction*>(qObject());
}

void CWidgetMenuItem::setSubMenu(IMenu* menu)
{
    IMenuItem::setSubMenu(menu);
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    auto* widgetMenu = dynamic_cast<CWidgetMenu*>(menu);
    action->setMenu(widgetMenu && widgetMenu->isAlive() ? widgetMenu->qMenu() : nullptr);
}

bool CWidgetMenuItem::isSeparator() const
{
    return qAction()->isSeparator();
}

IMenu* CWidgetMenuItem::parentMenu() const
{
    QObject* parent = qAction()->parent();
    if (qobject_cast<QMenu*>(parent) || qobject_cast<QMenuBar*>(parent))
        return IMenu::fromQObject(parent);
    return nullptr;
}

CStringUtf8 CWidgetMenuItem::text() const
{
    return fromQString(qAction()->text());
}

void CWidgetMenuItem::setText(const CStringUtf8& text)
{
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    if (text == CStringUtf8("-"))
    {
        action->setSeparator(true);
        return;
    }
    if (action->isSeparator())
        action->setSeparator(false);
    action->setText(toQString(text));
}

bool CWidgetMenuItem::isChecked() const
{
    return qAction()->isChecked();
}

void CWidgetMenuItem::setChecked(bool checked)
{
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    if (!action->isCheckable())
        action->setCheckable(true);
    action->setChecked(checked);
}

bool CWidgetMenuItem::isEnabled() const
{
    return qAction()->isEnabled();
}

void CWidgetMenuItem::setEnabled(bool enabled)
{
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    action->setEnabled(enabled);
}

int64_t CWidgetMenuItem::data() const
{
    return qAction()->data().toLongLong();
}

void CWidgetMenuItem::setData(int64_t data)
{
    qAction()->setData(QVariant::fromValue<qlonglong>(data));
}

void CWidgetMenuItem::setShortcut(const CStringUtf8& keys, bool applicationWide)
{
    if (keys.isEmpty())
        return;
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    action->setShortcut(QKeySequence(toQString(keys), QKeySequence::NativeText));
    if (applicationWide)
        action->setShortcutContext(Qt::ApplicationShortcut);
}

void CWidgetMenuItem::setIcon(const CImage& image)
{
    QAction* action = qAction();
    const QSignalBlocker blocker(action);
    action->setIcon(image.isNull() ? QIcon() : QIcon(image.pixmap()));
}

void CWidgetMenuItem::createAction(const CStringUtf8& text, int commandId, const CStringUtf8& shortcut,
                                   bool applicationWide)
{
    SCL_ASSERT(m_action == nullptr);
    m_action = new QAction(nullptr);
    IMenuItem::createAction(text, commandId, shortcut, applicationWide);
}

// ---- menus

CWidgetMenu::CWidgetMenu(bool isMenuBar) : IMenu(isMenuBar)
{
    m_menu = isMenuBar ? static_cast<QObject*>(new QMenuBar()) : static_cast<QObject*>(new QMenu());
    m_ownsQObject = true;
    m_watcher = new QtMenuEventWatcher(this);
    postCreate(CStringUtf8());
}

CWidgetMenu::CWidgetMenu(const CStringUtf8& title) : IMenu(false)
{
    m_menu = new QMenu();
    m_ownsQObject = true;
    m_watcher = new QtMenuEventWatcher(this);
    postCreate(title);
}

CWidgetMenu::CWidgetMenu(QObject* menu, bool ownsQObject) : IMenu(false)
{
    m_menu = menu;
    m_ownsQObject = ownsQObject;
    m_watcher = new QtMenuEventWatcher(this);
}

CWidgetMenu::~CWidgetMenu()
{
    delete m_watcher;
    m_watcher = nullptr;
    // The widget may outlive this menu (a menu bar that a main window owns):
    // it must not keep a style that goes with the menu.
    if (m_proxyStyle && isAlive())
        if (QWidget* widget = qWidget())
            widget->setStyle(nullptr);
}

QWidget* CWidgetMenu::qWidget() const
{
    return qobject_cast<QWidget*>(qObject());
}

QMenu* CWidgetMenu::qMenu() const
{
    SCL_ASSERT(!m_isMenuBar);
    return qobject_cast<QMenu*>(qObject());
}

QMenuBar* CWidgetMenu::qMenuBar() const
{
    SCL_ASSERT(m_isMenuBar);
    return qobject_cast<QMenuBar*>(qObject());
}

void CWidgetMenu::setEventsListener(IMenuEvents* listener)
{
    IMenu::setEventsListener(listener);
    if (!listener)
    {
        m_watcher->setLastMenuBarSize(CSize(0, 0));
        return;
    }
    if (!isAlive())
        return;
    if (QWidget* widget = qWidget(); widget && !widget->isHidden())
    {
        const QRect frame = widget->frameGeometry();
        m_watcher->setLastMenuBarSize(
            CSize(frame.right() - frame.left() + 1, frame.bottom() - frame.top() + 1));
    }
}

IMenuItem* CWidgetMenu::removeMenuItem(IMenuItem* item)
{
    IMenuItem* removed = IMenu::removeMenuItem(item);
    if (!removed)
        return nullptr;
    if (isAlive() && removed->isAlive())
        if (QWidget* widget = qWidget())
        {
            const QSignalBlocker blocker(widget);
            widget->removeAction(qobject_cast<QAction*>(removed->qObject()));
        }
    removed->acquireQObject();
    return removed;
}

int CWidgetMenu::exec(const CPoint& globalPos)
{
    QAction* chosen = qMenu()->exec(QPoint(globalPos.x, globalPos.y), nullptr);
    if (IMenuItem* item = IMenuItem::fromQAction(chosen))
        return item->commandId();
    return IMenu::exec(globalPos);
}

CStringUtf8 CWidgetMenu::title() const
{
    return fromQString(qMenu()->title());
}

void CWidgetMenu::setTitle(const CStringUtf8& title)
{
    QMenu* menu = qMenu();
    const QSignalBlocker blocker(menu);
    menu->setTitle(toQString(title));
}

bool CWidgetMenu::toolTipsVisible() const
{
    return qMenu()->toolTipsVisible();
}

void CWidgetMenu::setToolTipsVisible(bool visible)
{
    qMenu()->setToolTipsVisible(visible);
}

IMenuItem* CWidgetMenu::parentItem() const
{
    if (m_isMenuBar)
        return nullptr;
    return IMenuItem::fromQAction(qMenu()->menuAction());
}

void CWidgetMenu::insertNativeItem(IMenuItem* before, IMenuItem* item)
{
    QWidget* widget = qWidget();
    if (!widget || !item || !item->isAlive())
        return;
    const QSignalBlocker blocker(widget);
    auto* action = qobject_cast<QAction*>(item->releaseQObject());
    if (!action)
        return;
    if (before && before->isAlive())
        widget->insertAction(qobject_cast<QAction*>(before->qObject()), action);
    else
        widget->addAction(action);
    action->setParent(widget);
}

void CWidgetMenu::setProxyStyle(QStyle* style)
{
    qWidget()->setStyle(style);
    // The previous style goes only once the widget no longer uses it.
    m_proxyStyle.reset(style);
}

void CWidgetMenu::applyStyle(const CStringUtf8& styleSheet, unsigned shadowColor, const CPoint& shadowOffset,
                             unsigned checkMarkColor)
{
    if (m_isMenuBar)
    {
        QMenuBar* bar = qMenuBar();
        if (!styleSheet.isEmpty())
            bar->setStyleSheet(toQString(styleSheet));
        if (shadowColor != 0)
            setProxyStyle(new QtMenuBarProxyStyle(shadowColor, shadowOffset));
        return;
    }
    QMenu* menu = qMenu();
    if (!styleSheet.isEmpty())
        menu->setStyleSheet(toQString(styleSheet));
    if (checkMarkColor != 0)
        setProxyStyle(new QtMenuProxyStyle(checkMarkColor));
}

void CWidgetMenu::popup(const CPoint& globalPos)
{
    qMenu()->popup(QPoint(globalPos.x, globalPos.y), nullptr);
}

} // namespace Zavez::scl
