#pragma once

// A vertical stack of window groups of one form: when a group is hidden the
// groups below it move up, when it is shown again they move back, and
// stretchable items share the height the other groups leave free. The
// layout holds plain pointers to windows its owner keeps; it never creates,
// owns or deletes one. GUI thread only.

#include "scl/base/Position.h"

#include <functional>
#include <utility>
#include <vector>

namespace Zavez::scl
{
class IWindow;
}

namespace Zavez::gui
{

class CVLayout
{
public:
    // Called after every relayout with the layout and the shift it reports.
    using Callback = std::function<void(CVLayout&, int)>;

    class Item
    {
    public:
        // The saved position becomes the window's current one.
        Item(scl::IWindow* window, bool stretchable, bool movable);
        Item(const Item&) = default;
        Item& operator=(const Item&) = default;
        // Only forgets the window.
        ~Item() { m_window = nullptr; }

        scl::IWindow* window() const { return m_window; }
        bool isStretchable() const { return m_stretchable; }
        bool isMovable() const { return m_movable; }
        const scl::CPosition& savedPosition() const { return m_savedPosition; }
        void savePosition() { m_savedPosition = currentPosition(); }
        // The window exists, has its Qt object and is not hidden.
        bool isVisible() const;

        void setTop(int y);
        void setTopAndHeight(int y, int height);
        // The window's geometry, and for a control or a panel also the
        // position its resize rule scales from.
        void setPosition(const scl::CPosition& position);
        // A control's or panel's own position, another window's frame, the
        // empty position without a window.
        scl::CPosition currentPosition() const;

        // A grid is enabled before it shows and disabled after it hides.
        void show();
        void hide();

    private:
        scl::IWindow* m_window;
        bool m_stretchable;
        bool m_movable;
        scl::CPosition m_savedPosition;
    };

    class Group
    {
    public:
        void addItem(const Item& item) { m_items.push_back(item); }
        // The item must be one of this group's own.
        void removeItem(const Item* item);
        Item* findItem(const scl::IWindow* window);
        const std::vector<Item>& items() const { return m_items; }
        void clear() { m_items.clear(); }
        bool isEmpty() const { return m_items.empty(); }

        void show();
        void hide();
        bool isEnabled() const { return m_enabled; }
        void setEnabled(bool enabled) { m_enabled = enabled; }
        bool hasStretchable() const;
        bool hasMovable() const;
        int stretchableCount() const;
        // The saved heights of the shown non-stretchable items.
        int fixedHeight() const;
        void savePositions();

        scl::CPosition currentArea() const;
        scl::CPosition savedArea() const;

        // Both return the shift of the group's top edge; a disabled group
        // does nothing and returns 0.
        int moveTopTo(int y);
        int layoutFrom(int y, int height);

    private:
        std::vector<Item> m_items;
        bool m_enabled = true;
    };

    CVLayout() = default;
    explicit CVLayout(Callback callback) : m_callback(std::move(callback)) {}

    int addGroup(const Group& group);
    int prependGroup(const Group& group);
    // Before the group with that id; first when no group has it.
    int insertGroupBefore(const Group& group, int id);
    void removeGroup(int id);
    Group* findGroup(int id);
    void showGroup(int id);
    void hideGroup(int id);

    void relayout();
    void savePositions();
    bool isEmpty() const { return m_groups.empty(); }
    void clear() { m_groups.clear(); }

    // What relayout works from: the union of the enabled groups' current
    // areas, their count, the count of those with a stretchable item, and
    // the summed saved-area heights of those without one.
    scl::CPosition area() const;
    int enabledGroupCount() const;
    int stretchableGroupCount() const;
    int fixedGroupsHeight() const;

private:
    std::vector<std::pair<int, Group>> m_groups;
    int m_nextId = 1;
    Callback m_callback;
};

} // namespace Zavez::gui
