#include "scl/ui/Menu.h"

#include "scl/base/Assert.h"
#include "scl/ui/widgets/WidgetMenu.h"

#include <QAction>
#include <QMenu>
#include <QQuickItem>
#include <QVariant>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

void IMenuEvents::menuBarSizeChanged(IMenu*, const CSize&, const CSize&) {}
void IMenuEvents::menuItemSelected(IMenu*, IMenuItem*, int) {}
void IMenuEvents::popupMenuWillShow(IMenu*) {}
void IMenuEvents::popupMenuWillHide(IMenu*) {}

namespace
{

void* addressProperty(const QObject* object, const char* name)
{
    if (!object)
        return nullptr;
    const QVariant address = object->property(name);
    if (!address.isValid() || !address.canConvert<void*>())
        return nullptr;
    return address.value<void*>();
}

} // namespace

// ---- items

IMenuItem::~IMenuItem()
{
    if (QObject* action = m_action.data())
    {
        if (m_ownsQObject)
            delete action;
        else
            action->setProperty(kPropMenuItemAddress, QVariant());
    }
    delete m_subMenu;
}

int IMenuItem::commandId() const
{
    bool ok = false;
    const int id = qObject()->property(kPropMenuCommandId).toInt(&ok);
    return ok ? id : -1;
}

void IMenuItem::setCommandId(int id)
{
    qObject()->setProperty(kPropMenuCommandId, id);
}

void IMenuItem::setSubMenu(IMenu* menu)
{
    if (menu == m_subMenu)
        return;
    delete m_subMenu;
    m_subMenu = menu;
}

void IMenuItem::createAction(const CStringUtf8& text, int commandId, const CStringUtf8& shortcut,
                             bool applicationWide)
{
    if (m_action.isNull())
        return;
    m_ownsQObject = true;
    m_action->setProperty(kPropMenuItemAddress, QVariant::fromValue(static_cast<void*>(this)));
    setText(text);
    setCommandId(commandId);
    setShortcut(shortcut, applicationWide);
}

QObject* IMenuItem::qObject() const
{
    SCL_ASSERT(m_action != nullptr);
    return m_action;
}

QObject* IMenuItem::releaseQObject()
{
    m_ownsQObject = false;
    return m_action;
}

void IMenuItem::acquireQObject()
{
    m_ownsQObject = true;
}

IMenuItem* IMenuItem::fromQAction(const QObject* action)
{
    return static_cast<IMenuItem*>(addressProperty(action, kPropMenuItemAddress));
}

IMenuItem* IMenuItem::createInstance(int kind, const CStringUtf8& text, const CStringUtf8& shortcut,
                                     bool applicationWide)
{
    (void)kind;
    return new CWidgetMenuItem(text, shortcut, applicationWide);
}

IMenuItem* IMenuItem::createInstance(int kind, const CStringUtf8& text, int commandId,
                                     const CStringUtf8& shortcut, bool applicationWide)
{
    (void)kind;
    return new CWidgetMenuItem(text, commandId, shortcut, applicationWide);
}

IMenuItem* IMenuItem::createInstance(IMenu* subMenu, const CStringUtf8& shortcut, bool applicationWide)
{
    if (!subMenu || subMenu->kind() != 0)
        return nullptr;
    return new CWidgetMenuItem(subMenu, shortcut, applicationWide);
}

IMenuItem* IMenuItem::createInstance(QObject* action, bool ownsQObject)
{
    if (!qobject_cast<QAction*>(action))
        return nullptr;
    return new CWidgetMenuItem(action, ownsQObject);
}

// ---- menus

IMenu::~IMenu()
{
    m_eventsListener = nullptr;
    // The items do not own their QActions here: those die with the Qt menu.
    while (!m_items.empty())
    {
        IMenuItem* item = m_items.back();
        m_items.pop_back();
        delete item;
    }
    if (QObject* menu = m_menu.data())
    {
        if (m_ownsQObject)
            delete menu;
        else
            menu->setProperty(kPropMenuAddress, QVariant());
    }
}

void IMenu::setEventsListener(IMenuEvents* listener)
{
    m_eventsListener = listener;
}

IMenuItem* IMenu::removeMenuItem(IMenuItem* item)
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found == m_items.end())
        return nullptr;
    item->acquireQObject();
    m_items.erase(found);
    return item;
}

int IMenu::exec(const CPoint& globalPos)
{
    (void)globalPos;
    return 0;
}

IMenuItem* IMenu::itemAt(size_t pos)
{
    SCL_ASSERT(pos < m_items.size());
    return m_items[pos];
}

const IMenuItem* IMenu::itemAt(size_t pos) const
{
    SCL_ASSERT(pos < m_items.size());
    return m_items[pos];
}

const IMenuItem* IMenu::findItemByCommandId(int commandId) const
{
    for (const IMenuItem* item : m_items)
        if (item->commandId() == commandId)
            return item;
    for (const IMenuItem* item : m_items)
        if (const IMenu* sub = item->subMenu())
            if (const IMenuItem* found = sub->findItemByCommandId(commandId))
                return found;
    return nullptr;
}

IMenuItem* IMenu::findItemByCommandId(int commandId)
{
    return const_cast<IMenuItem*>(static_cast<const IMenu*>(this)->findItemByCommandId(commandId));
}

void IMenu::appendMenuItem(IMenuItem* item)
{
    insertMenuItem(m_items.size(), item);
}

void IMenu::insertMenuItem(size_t pos, IMenuItem* item)
{
    if (!item)
        return;
    // An item belongs to one menu: one held by another menu leaves it first,
    // so that no two menus ever own it.
    if (IMenu* other = item->isAlive() ? item->parentMenu() : nullptr; other && other != this)
        other->removeMenuItem(item);
    removeMenuItem(item);
    IMenuItem* before = nullptr;
    if (pos < m_items.size())
    {
        before = m_items[pos];
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(pos), item);
    }
    else
    {
        m_items.push_back(item);
    }
    insertNativeItem(before, item);
}

void IMenu::appendSeparator()
{
    insertSeparator(m_items.size());
}

void IMenu::insertSeparator(size_t pos)
{
    static const CStringUtf8 separator("-");
    insertMenuItem(pos, IMenuItem::createInstance(kind(), separator, CStringUtf8(), false));
}

IMenuItem* IMenu::removeMenuItem(size_t pos)
{
    SCL_ASSERT(pos < m_items.size());
    return removeMenuItem(m_items[pos]);
}

void IMenu::deleteMenuItem(IMenuItem* item)
{
    delete removeMenuItem(item);
}

void IMenu::deleteMenuItem(size_t pos)
{
    SCL_ASSERT(pos < m_items.size());
    deleteMenuItem(m_items[pos]);
}

void IMenu::deleteAllItems()
{
    while (!m_items.empty())
    {
        IMenuItem* item = m_items.back();
        m_items.pop_back();
        item->acquireQObject();
        delete item;
    }
}

void IMenu::enableItem(int commandId, bool enabled)
{
    if (IMenuItem* item = findItemByCommandId(commandId))
        item->setEnabled(enabled);
}

void IMenu::checkItem(int commandId, bool checked)
{
    if (IMenuItem* item = findItemByCommandId(commandId))
        item->setChecked(checked);
}

void IMenu::setItemData(int commandId, int64_t data)
{
    if (IMenuItem* item = findItemByCommandId(commandId))
        item->setData(data);
}

bool IMenu::performCommand(int commandId)
{
    IMenuItem* item = findItemByCommandId(commandId);
    if (!item || !m_eventsListener)
        return false;
    m_eventsListener->menuItemSelected(this, item, item->commandId());
    return true;
}

QObject* IMenu::qObject() const
{
    SCL_ASSERT(m_menu != nullptr);
    return m_menu;
}

QObject* IMenu::releaseQObject()
{
    m_ownsQObject = false;
    return m_menu;
}

void IMenu::acquireQObject()
{
    m_ownsQObject = true;
}

IMenu* IMenu::fromQObject(const QObject* object)
{
    return static_cast<IMenu*>(addressProperty(object, kPropMenuAddress));
}

void IMenu::postCreate(const CStringUtf8& title)
{
    qObject()->setProperty(kPropMenuAddress, QVariant::fromValue(static_cast<void*>(this)));
    if (!title.isEmpty())
        setTitle(title);
    if (!m_isMenuBar)
        setToolTipsVisible(true);
}

IMenu* IMenu::createInstance(int kind, bool isMenuBar)
{
    if (kind == 0 || (kind == 1 && !isMenuBar))
        return new CWidgetMenu(isMenuBar);
    return nullptr;
}

IMenu* IMenu::createInstance(int kind, const CStringUtf8& title)
{
    (void)kind;
    return new CWidgetMenu(title);
}

IMenu* IMenu::createInstance(QObject* menu, bool ownsQObject)
{
    if (!qobject_cast<QMenu*>(menu))
        return nullptr;
    return new CWidgetMenu(menu, ownsQObject);
}

} // namespace Zavez::scl
