#include "scl/ui/widgets/QtMenuEventWatcher.h"

#include "scl/ui/widgets/WidgetMenu.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QToolTip>

namespace Zavez::scl
{

namespace
{

QWidget* menuWidget(const CWidgetMenu* menu)
{
    return menu->isAlive() ? menu->qWidget() : nullptr;
}

} // namespace

QtMenuEventWatcher::QtMenuEventWatcher(CWidgetMenu* menu) : m_menu(menu)
{
    QWidget* widget = menuWidget(menu);
    if (!widget)
        return;
    widget->installEventFilter(this);
    if (auto* bar = qobject_cast<QMenuBar*>(widget))
    {
        connect(bar, &QMenuBar::triggered, this, &QtMenuEventWatcher::onMenuAction);
    }
    else if (auto* popup = qobject_cast<QMenu*>(widget))
    {
        connect(popup, &QMenu::triggered, this, &QtMenuEventWatcher::onMenuAction);
        if (!menu->isMenuBar())
        {
            connect(popup, &QMenu::aboutToShow, this, &QtMenuEventWatcher::onMenuAboutToShow);
            connect(popup, &QMenu::aboutToHide, this, &QtMenuEventWatcher::onMenuAboutToHide);
        }
    }
}

QtMenuEventWatcher::~QtMenuEventWatcher()
{
    if (QWidget* widget = menuWidget(m_menu))
    {
        disconnect(widget, nullptr, this, nullptr);
        widget->removeEventFilter(this);
    }
}

void QtMenuEventWatcher::onMenuAboutToShow()
{
    if (IMenuEvents* listener = m_menu->eventsListener())
        listener->popupMenuWillShow(m_menu);
}

void QtMenuEventWatcher::onMenuAboutToHide()
{
    if (IMenuEvents* listener = m_menu->eventsListener())
        listener->popupMenuWillHide(m_menu);
}

void QtMenuEventWatcher::onMenuAction(QAction* action)
{
    if (m_menu->isMenuBar() || !action || action->isSeparator())
        return;
    IMenuItem* item = IMenuItem::fromQAction(action);
    if (!item)
        return;
    IMenu* current = m_menu;
    // Qt reports the choice on every menu above the item's own too; the
    // item's own menu reports it when it has a listener.
    if (current->eventsListener())
        if (IMenu* own = item->parentMenu(); own && own != current)
            return;
    while (!current->eventsListener())
    {
        IMenuItem* holder = current->parentItem();
        if (!holder)
            return;
        current = holder->parentMenu();
        if (!current)
            return;
    }
    current->eventsListener()->menuItemSelected(current, item, item->commandId());
}

bool QtMenuEventWatcher::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* widget = menuWidget(m_menu);
    if (!widget || watched != widget)
        return false;
    if (event->type() == QEvent::ToolTip)
    {
        auto* popup = m_menu->isMenuBar() ? nullptr : qobject_cast<QMenu*>(widget);
        QAction* active = popup ? popup->activeAction() : nullptr;
        if (active && !active->toolTip().isEmpty() && popup->toolTipsVisible())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), active->toolTip());
        else
            QToolTip::hideText();
    }
    else if (event->type() == QEvent::Resize && m_menu->isMenuBar())
    {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        const CSize newSize(size.width(), size.height());
        if (newSize != m_lastMenuBarSize)
        {
            if (IMenuEvents* listener = m_menu->eventsListener())
                listener->menuBarSizeChanged(m_menu, m_lastMenuBarSize, newSize);
            m_lastMenuBarSize = newSize;
        }
    }
    return false;
}

} // namespace Zavez::scl
