#pragma once

// Menus of the forms: pop-up and context menus, their sub-menus and the
// menu bars of main windows. An item is known to the program by its command
// id; a chosen item reaches the owner through IMenuEvents. Menus exist over
// Qt Widgets only (a QMenu or QMenuBar, items QActions), also inside Qt
// Quick forms. A menu owns its items and an item its sub-menu. GUI thread
// only.

#include "scl/base/Position.h"

#include "hol/base/StringUtf8.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zavez::scl
{

class CImage;
class IMenu;
class IMenuItem;

// Dynamic properties the menus put on their Qt objects.
inline constexpr const char* kPropMenuCommandId = "menuCommandId";
inline constexpr const char* kPropMenuItemAddress = "sclMenuItemAddress";
inline constexpr const char* kPropMenuAddress = "sclMenuAddress";

// Listener of menu reports; never owned by the menus that call it.
class IMenuEvents
{
public:
    // The menu bar's widget got a size other than the one last recorded.
    virtual void menuBarSizeChanged(IMenu* menuBar, const CSize& oldSize, const CSize& newSize);
    // The user chose an item, or performCommand ran.
    virtual void menuItemSelected(IMenu* menu, IMenuItem* item, int commandId);
    virtual void popupMenuWillShow(IMenu* menu);
    virtual void popupMenuWillHide(IMenu* menu);

protected:
    ~IMenuEvents() = default;
};

class IMenuItem
{
public:
    virtual ~IMenuItem();
    IMenuItem(const IMenuItem&) = delete;
    IMenuItem& operator=(const IMenuItem&) = delete;

    // -1 when the item has none.
    virtual int commandId() const;
    virtual void setCommandId(int id);
    virtual IMenu* subMenu() const { return m_subMenu; }
    // Takes the sub-menu (null allowed); the previous one is destroyed.
    virtual void setSubMenu(IMenu* menu);
    virtual int kind() const = 0;
    virtual bool isSeparator() const = 0;
    virtual IMenu* parentMenu() const = 0;
    virtual hol::base::CStringUtf8 text() const = 0;
    // "-" makes the item a separator; any other text an ordinary item again.
    virtual void setText(const hol::base::CStringUtf8& text) = 0;
    virtual bool isChecked() const = 0;
    // A checked item becomes checkable first.
    virtual void setChecked(bool checked) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual int64_t data() const = 0;
    virtual void setData(int64_t data) = 0;
    // An empty text keeps the shortcut; applicationWide makes it work in
    // every window of the application.
    virtual void setShortcut(const hol::base::CStringUtf8& keys, bool applicationWide) = 0;
    // A null image removes the icon.
    virtual void setIcon(const CImage& image) = 0;
    virtual void createAction(const hol::base::CStringUtf8& text, int commandId,
                              const hol::base::CStringUtf8& shortcut, bool applicationWide);

    QObject* qObject() const;
    bool isAlive() const { return !m_action.isNull(); }
    bool ownsQObject() const { return m_ownsQObject; }
    // The menu that takes the item takes its Qt object too.
    QObject* releaseQObject();
    void acquireQObject();

    static IMenuItem* fromQAction(const QObject* action);

    static IMenuItem* createInstance(int kind, const hol::base::CStringUtf8& text,
                                     const hol::base::CStringUtf8& shortcut, bool applicationWide);
    static IMenuItem* createInstance(int kind, const hol::base::CStringUtf8& text, int commandId,
                                     const hol::base::CStringUtf8& shortcut, bool applicationWide);
    // An item titled after the sub-menu, owning it; null for a sub-menu of
    // another kind.
    static IMenuItem* createInstance(IMenu* subMenu, const hol::base::CStringUtf8& shortcut,
                                     bool applicationWide);
    // An item over an existing QAction; null for anything else.
    static IMenuItem* createInstance(QObject* action, bool ownsQObject);

protected:
    IMenuItem() = default;

    QPointer<QObject> m_action;
    bool m_ownsQObject = false;
    IMenu* m_subMenu = nullptr;
};

class IMenu
{
public:
    virtual ~IMenu();
    IMenu(const IMenu&) = delete;
    IMenu& operator=(const IMenu&) = delete;

    virtual IMenuEvents* eventsListener() const { return m_eventsListener; }
    virtual void setEventsListener(IMenuEvents* listener);
    // Takes the item out, handing it to the caller; null when it is not one
    // of this menu's own items.
    virtual IMenuItem* removeMenuItem(IMenuItem* item);
    // Modal at a global position; the chosen item's command id, 0 without a
    // choice.
    virtual int exec(const CPoint& globalPos);
    virtual int kind() const = 0;
    virtual hol::base::CStringUtf8 title() const = 0;
    virtual void setTitle(const hol::base::CStringUtf8& title) = 0;
    virtual bool toolTipsVisible() const = 0;
    virtual void setToolTipsVisible(bool visible) = 0;
    // The item whose sub-menu this menu is.
    virtual IMenuItem* parentItem() const = 0;
    virtual void insertNativeItem(IMenuItem* before, IMenuItem* item) = 0;
    // Colours are 0xAABBGGRR; zero colours and an empty sheet change nothing.
    virtual void applyStyle(const hol::base::CStringUtf8& styleSheet, unsigned shadowColor,
                            const CPoint& shadowOffset, unsigned checkMarkColor) = 0;
    virtual void popup(const CPoint& globalPos) = 0;

    bool isMenuBar() const { return m_isMenuBar; }
    bool isEmpty() const { return m_items.empty(); }
    const std::vector<IMenuItem*>& items() const { return m_items; }
    IMenuItem* itemAt(size_t pos);
    const IMenuItem* itemAt(size_t pos) const;
    // Direct items first, then the sub-menus in order.
    IMenuItem* findItemByCommandId(int commandId);
    const IMenuItem* findItemByCommandId(int commandId) const;
    void appendMenuItem(IMenuItem* item);
    void insertMenuItem(size_t pos, IMenuItem* item);
    void appendSeparator();
    void insertSeparator(size_t pos);
    IMenuItem* removeMenuItem(size_t pos);
    void deleteMenuItem(IMenuItem* item);
    void deleteMenuItem(size_t pos);
    void deleteAllItems();
    void enableItem(int commandId, bool enabled);
    void checkItem(int commandId, bool checked);
    void setItemData(int commandId, int64_t data);
    // Reports the item's command to the listener as if it was chosen; false
    // when no item has the id or nobody listens.
    bool performCommand(int commandId);
    QObject* qObject() const;
    bool isAlive() const { return !m_menu.isNull(); }
    bool ownsQObject() const { return m_ownsQObject; }
    // A form that puts a menu bar into its main window takes the Qt object.
    QObject* releaseQObject();
    void acquireQObject();

    static IMenu* fromQObject(const QObject* object);

    // Kind 0: a menu bar or pop-up menu as asked; kind 1: a pop-up menu, no
    // menu bar; other kinds: nothing.
    static IMenu* createInstance(int kind, bool isMenuBar);
    // A pop-up menu with a title, for any kind.
    static IMenu* createInstance(int kind, const hol::base::CStringUtf8& title);
    // A menu over an existing QMenu; null for anything else.
    static IMenu* createInstance(QObject* menu, bool ownsQObject);

protected:
    explicit IMenu(bool isMenuBar) : m_isMenuBar(isMenuBar) {}
    // Set-up of a menu from a factory.
    void postCreate(const hol::base::CStringUtf8& title);

    QPointer<QObject> m_menu;
    bool m_ownsQObject = false;
    const bool m_isMenuBar;
    std::vector<IMenuItem*> m_items;
    IMenuEvents* m_eventsListener = nullptr;
};

} // namespace Zavez::scl
