#pragma once

// The menu interfaces over Qt Widgets: an item is a QAction, a menu a QMenu
// (pop-up, context or sub-menu) or a QMenuBar. Each menu owns an event
// watcher that turns the Qt menu's signals and events into IMenuEvents
// reports. Program changes block the Qt object's signals, so only the
// user's actions raise reports.

#include "scl/ui/Menu.h"

#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QStyle;
class QWidget;

namespace Zavez::scl
{

class QtMenuEventWatcher;

class CWidgetMenuItem : public IMenuItem
{
public:
    CWidgetMenuItem(const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& shortcut,
                    bool applicationWide);
    CWidgetMenuItem(const hol::base::CStringUtf8& text, int commandId, const hol::base::CStringUtf8& shortcut,
                    bool applicationWide);
    // Titled after the sub-menu, owning it.
    CWidgetMenuItem(IMenu* subMenu, const hol::base::CStringUtf8& shortcut, bool applicationWide);
    // Over an existing QAction; the sub-menu is the library menu of its menu.
    CWidgetMenuItem(QObject* action, bool ownsQObject);
    ~CWidgetMenuItem() override;

    QAction* qAction() const;

    void setSubMenu(IMenu* menu) override;
    int kind() const override { return 0; }
    bool isSeparator() const override;
    IMenu* parentMenu() const override;
    hol::base::CStringUtf8 text() const override;
    void setText(const hol::base::CStringUtf8& text) override;
    bool isChecked() const override;
    void setChecked(bool checked) override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    int64_t data() const override;
    void setData(int64_t data) override;
    void setShortcut(const hol::base::CStringUtf8& keys, bool applicationWide) override;
    void setIcon(const CImage& image) override;
    void createAction(const hol::base::CStringUtf8& text, int commandId,
                      const hol::base::CStringUtf8& shortcut, bool applicationWide) override;
};

class CWidgetMenu : public IMenu
{
public:
    explicit CWidgetMenu(bool isMenuBar);
    explicit CWidgetMenu(const hol::base::CStringUtf8& title);
    // Over an existing QMenu (never a menu bar).
    CWidgetMenu(QObject* menu, bool ownsQObject);
    ~CWidgetMenu() override;

    // The Qt object as a widget; null when it is none.
    QWidget* qWidget() const;
    QMenu* qMenu() const;
    QMenuBar* qMenuBar() const;
    QtMenuEventWatcher* watcher() const { return m_watcher; }

    void setEventsListener(IMenuEvents* listener) override;
    IMenuItem* removeMenuItem(IMenuItem* item) override;
    int exec(const CPoint& globalPos) override;
    int kind() const override { return 0; }
    hol::base::CStringUtf8 title() const override;
    void setTitle(const hol::base::CStringUtf8& title) override;
    bool toolTipsVisible() const override;
    void setToolTipsVisible(bool visible) override;
    IMenuItem* parentItem() const override;
    void insertNativeItem(IMenuItem* before, IMenuItem* item) override;
    void applyStyle(const hol::base::CStringUtf8& styleSheet, unsigned shadowColor,
                    const CPoint& shadowOffset, unsigned checkMarkColor) override;
    void popup(const CPoint& globalPos) override;

    using IMenu::removeMenuItem;

private:
    void setProxyStyle(QStyle* style);

    QtMenuEventWatcher* m_watcher = nullptr;
    // The skin's proxy style; a widget never owns its style, so the menu
    // keeps it and takes it off the widget before it goes.
    std::unique_ptr<QStyle> m_proxyStyle;
};

} // namespace Zavez::scl
