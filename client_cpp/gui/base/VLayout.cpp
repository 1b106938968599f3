#include "gui/base/VLayout.h"

#include "gui/ui/ZavezPanel.h"
#include "scl/ui/Control.h"
#include "scl/ui/widgets/Grid.h"

#include <algorithm>
#include <cstdlib>

namespace Zavez::gui
{

namespace
{

scl::IControl* asControl(scl::IWindow* window)
{
    return dynamic_cast<scl::IControl*>(window);
}

IZavezPanel* asPanel(scl::IWindow* window)
{
    return dynamic_cast<IZavezPanel*>(window);
}

} // namespace

// ---- Item

CVLayout::Item::Item(scl::IWindow* window, bool stretchable, bool movable)
    : m_window(window), m_stretchable(stretchable), m_movable(movable)
{
    m_savedPosition = currentPosition();
}

bool CVLayout::Item::isVisible() const
{
    return m_window != nullptr && m_window->isWindow() && !m_window->isHidden();
}

scl::CPosition CVLayout::Item::currentPosition() const
{
    if (m_window == nullptr)
        return scl::CPosition();
    if (const scl::IControl* control = asControl(m_window))
        return control->position();
    if (const IZavezPanel* panel = asPanel(m_window))
        return panel->position();
    return m_window->getFrameRect();
}

void CVLayout::Item::setPosition(const scl::CPosition& position)
{
    if (m_window == nullptr)
        return;
    if (scl::IControl* control = asControl(m_window))
    {
        m_window->setGeometry(position);
        control->setReferencePosition(position);
        return;
    }
    if (IZavezPanel* panel = asPanel(m_window))
    {
        // The panel places its window from its own position.
        panel->setPosition(position);
        return;
    }
    m_window->setGeometry(position);
}

void CVLayout::Item::setTop(int y)
{
    if (m_window == nullptr)
        return;
    scl::CPosition position = currentPosition();
    const int top = position.top();
    if (y == top)
        return;
    position.y += y - top;
    setPosition(position);
}

void CVLayout::Item::setTopAndHeight(int y, int height)
{
    if (m_window == nullptr)
        return;
    scl::CPosition position = currentPosition();
    const int top = position.top();
    if (y == top && height == position.height)
        return;
    // The anchored top edge moves to y whatever the vertical anchor.
    position.height = height;
    position.y += y - position.top();
    setPosition(position);
}

void CVLayout::Item::show()
{
    if (m_window == nullptr)
        return;
    if (auto* grid = dynamic_cast<scl::CGrid*>(m_window))
        grid->setEnabled(true);
    m_window->setVisible(true);
}

void CVLayout::Item::hide()
{
    if (m_window == nullptr)
        return;
    m_window->setVisible(false);
    if (auto* grid = dynamic_cast<scl::CGrid*>(m_window))
        grid->setEnabled(false);
}

// ---- Group

void CVLayout::Group::removeItem(const Item* item)
{
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [item](const Item& at) { return &at == item; });
    if (found != m_items.end())
        m_items.erase(found);
}

CVLayout::Item* CVLayout::Group::findItem(const scl::IWindow* window)
{
    for (Item& item : m_items)
        if (item.window() == window)
            return &item;
    return nullptr;
}

void CVLayout::Group::show()
{
    for (Item& item : m_items)
        item.show();
    m_enabled = true;
}

void CVLayout::Group::hide()
{
    for (Item& item : m_items)
        item.hide();
    m_enabled = false;
}

bool CVLayout::Group::hasStretchable() const
{
    return stretchableCount() > 0;
}

bool CVLayout::Group::hasMovable() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const Item& item) { return item.isMovable(); });
}

int CVLayout::Group::stretchableCount() const
{
    return static_cast<int>(
        std::count_if(m_items.begin(), m_items.end(), [](const Item& item) { return item.isStretchable(); }));
}

int CVLayout::Group::fixedHeight() const
{
    int height = 0;
    for (const Item& item : m_items)
        if (!item.isStretchable() && item.isVisible())
            height += item.savedPosition().height;
    return height;
}

void CVLayout::Group::savePositions()
{
    for (Item& item : m_items)
        item.savePosition();
}

scl::CPosition CVLayout::Group::currentArea() const
{
    scl::CPosition area;
    for (const Item& item : m_items)
        if (item.isVisible())
            area = area.united(item.currentPosition());
    return area;
}

scl::CPosition CVLayout::Group::savedArea() const
{
    scl::CPosition area;
    for (const Item& item : m_items)
        if (item.isVisible())
            area = area.united(item.savedPosition());
    return area;
}

int CVLayout::Group::moveTopTo(int y)
{
    if (!m_enabled)
        return 0;
    const int shift = y - currentArea().top();
    for (Item& item : m_items)
        item.setTop(item.currentPosition().top() + shift);
    return shift;
}

int CVLayout::Group::layoutFrom(int y, int height)
{
    if (!m_enabled)
        return 0;
    const int stretchable = stretchableCount();
    const int stretchHeight = stretchable > 0 ? (height - fixedHeight()) / stretchable : 0;
    const int shift = y - currentArea().top();
    int grown = 0;
    for (Item& item : m_items)
    {
        if (item.isStretchable())
        {
            const int before = item.currentPosition().height;
            item.setTopAndHeight(item.currentPosition().top() + shift + grown, stretchHeight);
            grown += item.currentPosition().height - before;
        }
        else if (item.isMovable())
        {
            item.setTop(item.currentPosition().top() + shift + grown);
        }
    }
    return shift;
}

// ---- the layout

int CVLayout::addGroup(const Group& group)
{
    const int id = m_nextId++;
    m_groups.emplace_back(id, group);
    return id;
}

int CVLayout::prependGroup(const Group& group)
{
    const int id = m_nextId++;
    m_groups.emplace(m_groups.begin(), id, group);
    return id;
}

int CVLayout::insertGroupBefore(const Group& group, int id)
{
    const auto found =
        std::find_if(m_groups.begin(), m_groups.end(), [id](const auto& entry) { return entry.first == id; });
    if (found == m_groups.end())
        return prependGroup(group);
    const int newId = m_nextId++;
    m_groups.emplace(found, newId, group);
    return newId;
}

void CVLayout::removeGroup(int id)
{
    const auto found =
        std::find_if(m_groups.begin(), m_groups.end(), [id](const auto& entry) { return entry.first == id; });
    if (found != m_groups.end())
        m_groups.erase(found);
}

CVLayout::Group* CVLayout::findGroup(int id)
{
    for (auto& entry : m_groups)
        if (entry.first == id)
            return &entry.second;
    return nullptr;
}

void CVLayout::showGroup(int id)
{
    if (Group* group = findGroup(id))
        group->show();
}

void CVLayout::hideGroup(int id)
{
    if (Group* group = findGroup(id))
        group->hide();
}

void CVLayout::savePositions()
{
    for (auto& entry : m_groups)
        entry.second.savePositions();
}

scl::CPosition CVLayout::area() const
{
    scl::CPosition united;
    for (const auto& entry : m_groups)
        if (entry.second.isEnabled())
            united = united.united(entry.second.currentArea());
    return united;
}

int CVLayout::enabledGroupCount() const
{
    return static_cast<int>(std::count_if(m_groups.begin(), m_groups.end(),
                                          [](const auto& entry) { return entry.second.isEnabled(); }));
}

int CVLayout::stretchableGroupCount() const
{
    return static_cast<int>(std::count_if(
        m_groups.begin(), m_groups.end(),
        [](const auto& entry) { return entry.second.isEnabled() && entry.second.hasStretchable(); }));
}

int CVLayout::fixedGroupsHeight() const
{
    int height = 0;
    for (const auto& entry : m_groups)
        if (entry.second.isEnabled() && !entry.second.hasStretchable())
            height += entry.second.savedArea().height;
    return height;
}

void CVLayout::relayout()
{
    const scl::CPosition whole = area();
    const int stretchGroups = stretchableGroupCount();
    const int stretchHeight = stretchGroups > 0 ? (whole.height - fixedGroupsHeight()) / stretchGroups : 0;
    int y = whole.top();
    int reported = 0;
    for (auto& entry : m_groups)
    {
        Group& group = entry.second;
        if (!group.isEnabled())
            continue;
        int shift = 0;
        if (group.hasStretchable())
            shift = group.layoutFrom(y, stretchHeight);
        else if (group.hasMovable())
            shift = group.moveTopTo(y);
        // The owner moves its further windows by the last shift whose size
        // differs from the one reported so far.
        if (std::abs(shift) != std::abs(reported))
            reported = shift;
        y += group.currentArea().height;
    }
    if (m_callback)
        m_callback(*this, reported);
}

} // namespace Zavez::gui
