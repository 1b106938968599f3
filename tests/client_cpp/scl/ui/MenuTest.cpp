// Menus over real QMenu, QMenuBar and QAction objects: items, separators,
// look-ups, the road of a chosen item to its listener, modal choices and
// menu-bar size reports, styles, and destruction after Qt went first.

#include "scl/base/QtText.h"
#include "scl/ui/widgets/QtMenuEventWatcher.h"
#include "scl/ui/widgets/QtMenuProxyStyle.h"
#include "scl/ui/widgets/WidgetMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>
#include <vector>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;

struct Report
{
    IMenu* menu;
    IMenuItem* item;
    int commandId;
};

class CListener : public IMenuEvents
{
public:
    std::vector<Report> chosen;
    std::vector<std::pair<CSize, CSize>> sizes;
    int shown = 0;
    int hidden = 0;

    void menuItemSelected(IMenu* menu, IMenuItem* item, int commandId) override
    {
        chosen.push_back({menu, item, commandId});
    }
    void menuBarSizeChanged(IMenu*, const CSize& oldSize, const CSize& newSize) override
    {
        sizes.emplace_back(oldSize, newSize);
    }
    void popupMenuWillShow(IMenu*) override { ++shown; }
    void popupMenuWillHide(IMenu*) override { ++hidden; }
};

IMenuItem* newItem(const char* text, int commandId)
{
    return IMenuItem::createInstance(0, CStringUtf8(text), commandId, CStringUtf8(), false);
}

QAction* actionOf(IMenuItem* item)
{
    return qobject_cast<QAction*>(item->qObject());
}

TEST(Menu, FactoriesByKind)
{
    struct Case
    {
        int kind;
        bool menuBar;
        bool made;
    };
    const Case cases[] = {
        {0, true, true}, {0, false, true}, {1, true, false}, {1, false, true}, {2, false, false}};
    for (const Case& c : cases)
    {
        std::unique_ptr<IMenu> menu(IMenu::createInstance(c.kind, c.menuBar));
        EXPECT_EQ(menu != nullptr, c.made) << c.kind << "," << c.menuBar;
        if (!menu)
            continue;
        EXPECT_EQ(menu->isMenuBar(), c.menuBar);
        EXPECT_EQ(IMenu::fromQObject(menu->qObject()), menu.get());
        auto* widgetMenu = dynamic_cast<CWidgetMenu*>(menu.get());
        ASSERT_NE(widgetMenu, nullptr);
        if (!c.menuBar)
        {
            EXPECT_TRUE(widgetMenu->qMenu()->toolTipsVisible());
        }
    }
    std::unique_ptr<IMenu> titled(IMenu::createInstance(7, CStringUtf8("Tables")));
    ASSERT_NE(titled, nullptr);
    EXPECT_EQ(titled->title(), CStringUtf8("Tables"));

    QObject notAMenu;
    EXPECT_EQ(IMenu::createInstance(&notAMenu, false), nullptr);
    EXPECT_EQ(IMenuItem::createInstance(&notAMenu, false), nullptr);
}

TEST(Menu, ItemTextsSeparatorsAndStates)
{
    std::unique_ptr<IMenuItem> item(
        IMenuItem::createInstance(0, CStringUtf8("Open"), CStringUtf8("Ctrl+F"), true));
    EXPECT_EQ(item->commandId(), -1);
    EXPECT_EQ(item->text(), CStringUtf8("Open"));
    EXPECT_EQ(actionOf(item.get())->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    EXPECT_EQ(actionOf(item.get())->shortcutContext(), Qt::ApplicationShortcut);
    EXPECT_EQ(IMenuItem::fromQAction(item->qObject()), item.get());

    item->setText(CStringUtf8("-"));
    EXPECT_TRUE(item->isSeparator());
    EXPECT_EQ(item->text(), CStringUtf8("Open"));
    item->setText(CStringUtf8("Close"));
    EXPECT_FALSE(item->isSeparator());
    EXPECT_EQ(item->text(), CStringUtf8("Close"));

    EXPECT_FALSE(actionOf(item.get())->isCheckable());
    item->setChecked(true);
    EXPECT_TRUE(actionOf(item.get())->isCheckable());
    EXPECT_TRUE(item->isChecked());

    item->setData(-(int64_t(1) << 40));
    EXPECT_EQ(item->data(), -(int64_t(1) << 40));
    item->setShortcut(CStringUtf8(), false);
    EXPECT_EQ(actionOf(item.get())->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
}

TEST(Menu, InsertMoveRemoveAndFind)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(0, false));
    IMenuItem* a = newItem("A", 1);
    IMenuItem* b = newItem("B", 2);
    menu->appendMenuItem(a);
    menu->appendSeparator();
    menu->appendMenuItem(b);
    auto* qmenu = qobject_cast<QMenu*>(menu->qObject());
    ASSERT_EQ(qmenu->actions().size(), 3);
    EXPECT_TRUE(qmenu->actions()[1]->isSeparator());
    EXPECT_EQ(a->parentMenu(), menu.get());
    EXPECT_FALSE(a->ownsQObject());

    // Appending a present item moves it to the end, in both lists.
    menu->appendMenuItem(a);
    ASSERT_EQ(menu->items().size(), 3u);
    EXPECT_EQ(menu->items().back(), a);
    EXPECT_EQ(qmenu->actions().back(), actionOf(a));
    menu->insertMenuItem(0, a);
    EXPECT_EQ(menu->itemAt(0), a);
    EXPECT_EQ(qmenu->actions().front(), actionOf(a));

    // Direct items win over sub-menu items with the same id.
    IMenu* sub = IMenu::createInstance(0, CStringUtf8("More"));
    IMenuItem* deep = newItem("Deep B", 2);
    IMenuItem* onlyDeep = newItem("Deep C", 3);
    sub->appendMenuItem(deep);
    sub->appendMenuItem(onlyDeep);
    IMenuItem* holder = IMenuItem::createInstance(sub, CStringUtf8(), false);
    EXPECT_EQ(holder->text(), CStringUtf8("More"));
    menu->appendMenuItem(holder);
    EXPECT_EQ(menu->findItemByCommandId(2), b);
    EXPECT_EQ(menu->findItemByCommandId(3), onlyDeep);
    EXPECT_EQ(menu->findItemByCommandId(4), nullptr);
    EXPECT_EQ(sub->parentItem(), holder);

    menu->enableItem(3, false);
    EXPECT_FALSE(onlyDeep->isEnabled());
    menu->checkItem(1, true);
    EXPECT_TRUE(a->isChecked());
    menu->setItemData(2, 99);
    EXPECT_EQ(b->data(), 99);

    // Removing hands the item back; its QAction leaves the Qt menu.
    std::unique_ptr<IMenu> other(IMenu::createInstance(0, false));
    EXPECT_EQ(other->removeMenuItem(b), nullptr);
    std::unique_ptr<IMenuItem> removed(menu->removeMenuItem(b));
    ASSERT_EQ(removed.get(), b);
    EXPECT_TRUE(b->ownsQObject());
    EXPECT_FALSE(qmenu->actions().contains(actionOf(b)));
    EXPECT_EQ(actionOf(b)->parent(), qmenu);

    // An item another menu holds leaves it when this menu takes it.
    other->appendMenuItem(removed.release());
    menu->appendMenuItem(b);
    EXPECT_TRUE(other->isEmpty());
    EXPECT_EQ(b->parentMenu(), menu.get());

    menu->deleteAllItems();
    EXPECT_TRUE(menu->isEmpty());
    EXPECT_TRUE(qmenu->actions().isEmpty());
}

TEST(Menu, ChosenItemsReachTheNearestListener)
{
    CListener top;
    CListener own;
    std::unique_ptr<IMenu> menu(IMenu::createInstance(0, false));
    menu->setEventsListener(&top);
    IMenu* sub = IMenu::createInstance(0, CStringUtf8("Sub"));
    IMenuItem* inner = newItem("Inner", 12);
    sub->appendMenuItem(inner);
    menu->appendMenuItem(IMenuItem::createInstance(sub, CStringUtf8(), false));
    IMenuItem* direct = newItem("Direct", 11);
    menu->appendMenuItem(direct);
    menu->appendSeparator();

    actionOf(direct)->trigger();
    actionOf(inner)->trigger();
    ASSERT_EQ(top.chosen.size(), 2u);
    EXPECT_EQ(top.chosen[0].menu, menu.get());
    EXPECT_EQ(top.chosen[0].commandId, 11);
    EXPECT_EQ(top.chosen[1].menu, menu.get());
    EXPECT_EQ(top.chosen[1].item, inner);
    EXPECT_EQ(top.chosen[1].commandId, 12);

    // A sub-menu with its own listener keeps its items to itself.
    sub->setEventsListener(&own);
    actionOf(inner)->trigger();
    EXPECT_EQ(top.chosen.size(), 2u);
    ASSERT_EQ(own.chosen.size(), 1u);
    EXPECT_EQ(own.chosen[0].menu, sub);

    // Separators and foreign actions are never reported.
    actionOf(menu->items().back())->trigger();
    QAction foreign(QStringLiteral("foreign"));
    qobject_cast<QMenu*>(menu->qObject())->addAction(&foreign);
    foreign.trigger();
    EXPECT_EQ(top.chosen.size(), 2u);
}

TEST(Menu, PerformCommand)
{
    CListener listener;
    std::unique_ptr<IMenu> menu(IMenu::createInstance(0, false));
    IMenu* sub = IMenu::createInstance(0, CStringUtf8("Sub"));
    IMenuItem* inner = newItem("Inner", 5);
    sub->appendMenuItem(inner);
    menu->appendMenuItem(IMenuItem::createInstance(sub, CStringUtf8(), false));

    EXPECT_FALSE(menu->performCommand(5));
    menu->setEventsListener(&listener);
    EXPECT_FALSE(menu->performCommand(6));
    EXPECT_TRUE(listener.chosen.empty());
    EXPECT_TRUE(menu->performCommand(5));
    ASSERT_EQ(listener.chosen.size(), 1u);
    EXPECT_EQ(listener.chosen[0].menu, menu.get());
    EXPECT_EQ(listener.chosen[0].item, inner);
}

TEST(Menu, MenuBarItemsAreNotReportedButSizesAre)
{
    CListener listener;
    std::unique_ptr<IMenu> bar(IMenu::createInstance(0, true));
    IMenuItem* item = newItem("Lobby", 3);
    bar->appendMenuItem(item);
    bar->setEventsListener(&listener);
    actionOf(item)->trigger();
    EXPECT_TRUE(listener.chosen.empty());

    auto* qbar = qobject_cast<QMenuBar*>(bar->qObject());
    qbar->resize(300, 24);
    qbar->show();
    QTest::qWait(1);
    qbar->resize(300, 24);
    qbar->resize(320, 26);
    ASSERT_GE(listener.sizes.size(), 1u);
    EXPECT_EQ(listener.sizes.back().second, CSize(320, 26));
    EXPECT_EQ(listener.sizes.back().first, CSize(300, 24));
    const size_t reports = listener.sizes.size();
    qbar->resize(320, 26);
    EXPECT_EQ(listener.sizes.size(), reports);

    // A listener set on the shown bar starts from its frame size.
    bar->setEventsListener(nullptr);
    bar->setEventsListener(&listener);
    const QSize frame = qbar->frameGeometry().size();
    EXPECT_EQ(dynamic_cast<CWidgetMenu*>(bar.get())->watcher()->lastMenuBarSize(),
              CSize(frame.width(), frame.height()));
}

TEST(Menu, ExecAnswersTheChosenCommand)
{
    CListener listener;
    std::unique_ptr<IMenu> menu(IMenu::createInstance(0, false));
    menu->setEventsListener(&listener);
    IMenuItem* withId = newItem("Join", 21);
    IMenuItem* withoutId = IMenuItem::createInstance(0, CStringUtf8("Watch"), CStringUtf8(), false);
    menu->appendMenuItem(withId);
    menu->appendMenuItem(withoutId);
    auto* qmenu = qobject_cast<QMenu*>(menu->qObject());

    const auto choose = [qmenu](QAction* action)
    {
        QTimer::singleShot(0, qmenu,
                           [qmenu, action]
                           {
                               if (action)
                               {
                                   qmenu->setActiveAction(action);
                                   QTest::keyClick(qmenu, Qt::Key_Return);
                               }
                               else
                               {
                                   QTest::keyClick(qmenu, Qt::Key_Escape);
                               }
                           });
    };
    choose(nullptr);
    EXPECT_EQ(menu->exec(CPoint(50, 50)), 0);
    choose(actionOf(withId));
    EXPECT_EQ(menu->exec(CPoint(50, 50)), 21);
    choose(actionOf(withoutId));
    EXPECT_EQ(menu->exec(CPoint(50, 50)), -1);
    EXPECT_EQ(listener.shown, 3);
    EXPECT_EQ(listener.hidden, 3);
    ASSERT_EQ(listener.chosen.size(), 2u);
    EXPECT_EQ(listener.chosen[0].commandId, 21);
}

TEST(Menu, ToolTipsOfTheActiveAction)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(0, false));
    IMenuItem* tipped = newItem("Join", 1);
    IMenuItem* bare = newItem("", 2);
    menu->appendMenuItem(tipped);
    menu->appendMenuItem(bare);
    actionOf(tipped)->setToolTip(QStringLiteral("Sit at the first free seat"));
    auto* qmenu = qobject_cast<QMenu*>(menu->qObject());
    qmenu->popup(QPoint(30, 30));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qmenu));

    // The pointer rests on the action, which is also the active one.
    const auto askForTip = [qmenu](IMenuItem* item)
    {
        QAction* action = actionOf(item);
        qmenu->setActiveAction(action);
        const QPoint at = qmenu->actionGeometry(action).center();
        QHelpEvent event(QEvent::ToolTip, at, qmenu->mapToGlobal(at));
        QApplication::sendEvent(qmenu, &event);
    };
    const auto tipGone = [] { return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000); };
    askForTip(tipped);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Sit at the first free seat"));

    // An action without a tip hides the one left from another action.
    askForTip(bare);
    EXPECT_TRUE(tipGone());

    menu->setToolTipsVisible(false);
    askForTip(tipped);
    EXPECT_TRUE(tipGone());
    qmenu->hide();
}

TEST(Menu, StylesAreAppliedOnlyWhenGiven)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(0, false));
    auto* qmenu = qobject_cast<QMenu*>(menu->qObject());
    QStyle* before = qmenu->style();
    menu->applyStyle(CStringUtf8(), 0, CPoint(), 0);
    EXPECT_EQ(qmenu->style(), before);
    EXPECT_TRUE(qmenu->styleSheet().isEmpty());

    menu->applyStyle(CStringUtf8(), 0xff0000ff, CPoint(1, 1), 0xff00ff00);
    auto* check = dynamic_cast<QtMenuProxyStyle*>(qmenu->style());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->checkMarkColor(), 0xff00ff00u);
    menu->applyStyle(CStringUtf8("QMenu { color: red; }"), 0, CPoint(), 0xff0000ffu);
    EXPECT_EQ(qmenu->styleSheet(), QStringLiteral("QMenu { color: red; }"));

    std::unique_ptr<IMenu> bar(IMenu::createInstance(0, true));
    bar->applyStyle(CStringUtf8(), 0x80000000, CPoint(1, 2), 0xff00ff00);
    auto* shadow = dynamic_cast<QtMenuBarProxyStyle*>(qobject_cast<QWidget*>(bar->qObject())->style());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->shadowOffset(), CPoint(1, 2));
    EXPECT_EQ(packedToQColor(0x80ff0010), QColor(0x10, 0, 0xff, 0x80));

    // A bar owned by a main window outlives its menu; it keeps no style of it.
    QMainWindow window;
    window.setMenuBar(qobject_cast<QMenuBar*>(bar->releaseQObject()));
    bar.reset();
    EXPECT_EQ(dynamic_cast<QtMenuBarProxyStyle*>(window.menuBar()->style()), nullptr);
    window.menuBar()->addAction(QStringLiteral("Still drawn"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.grab().isNull());
}

TEST(Menu, DestroyedAfterQtDeletedItsObject)
{
    CListener listener;
    auto* menu = IMenu::createInstance(0, false);
    menu->setEventsListener(&listener);
    IMenu* sub = IMenu::createInstance(0, CStringUtf8("Sub"));
    sub->appendMenuItem(newItem("Inner", 1));
    menu->appendMenuItem(IMenuItem::createInstance(sub, CStringUtf8(), false));
    menu->appendMenuItem(newItem("Outer", 2));
    delete menu->qObject();
    EXPECT_FALSE(menu->isAlive());
    EXPECT_FALSE(menu->items().front()->isAlive());
    delete menu;

    // A wrapper forgets its address but leaves the Qt menu alone.
    QMenu plain;
    {
        std::unique_ptr<IMenu> wrapper(IMenu::createInstance(&plain, false));
        ASSERT_NE(wrapper, nullptr);
        wrapper->appendMenuItem(newItem("Wrapped", 4));
    }
    EXPECT_EQ(plain.actions().size(), 1);
    EXPECT_EQ(IMenuItem::fromQAction(plain.actions().front()), nullptr);
}

} // namespace
} // namespace Zavez::scl
