#pragma once

// Tab-like behaviour for a set of buttons of either back-end: pushing one
// holds it down and releases the one held before. A button may also carry a
// check mark of its own, held down apart from the others and left alone by
// push. While held down a button loses its hover and link looks (style bits
// 2 and 4); releasing it gives back the style it had when it was added.
// Buttons whose window does not exist (yet or any more) stay listed and are
// skipped.

#include <initializer_list>
#include <vector>

namespace Zavez::scl
{

class IButton;

class CButtonsGroup
{
public:
    CButtonsGroup() = default;

    // Appends the buttons up to the first null one; the first must not be
    // null.
    void add(std::initializer_list<IButton*> buttons);
    void add(IButton* button) { add({button}); }
    void clear() { m_btns.clear(); }
    void reset();

    void push(IButton* button);
    void pushByIdx(int ctlIdx);
    void pushByDlgCtlId(int id);
    void check(IButton* button, bool on);
    void checkByIdx(int ctlIdx, bool on);
    void checkByDlgCtlId(int id, bool on);

    int pushedIndex() const;
    int pushedDlgCtlId() const;
    IButton* pushedButton() const;
    std::vector<int> markedIndexes() const;
    std::vector<int> markedDlgCtlIds() const;
    bool isPushedByDlgCtlId(int id) const;

    void enableWindow(bool enable);
    bool isWindow() const;
    bool isEmpty() const { return m_btns.empty(); }
    int size() const { return static_cast<int>(m_btns.size()); }
    // An index beyond the end throws std::out_of_range.
    IButton* buttonAt(int index) const;
    int buttonIndex(const IButton* button) const;
    int buttonWithDlgCtlIdIndex(int id) const;
    IButton* buttonWithDlgCtlId(int id) const;
    // The enabled button with the smallest anchored left edge; the first
    // added wins a tie. Null when none is enabled.
    IButton* mostLeftTabButton() const;

private:
    struct CEntry
    {
        IButton* pBtn = nullptr;
        bool marked = false;
        int savedStyle = 0;
    };

    static bool hasWindow(const CEntry& entry);
    // Held down: hover and link bits off. Released: the saved style back.
    static void hold(CEntry& entry, bool marked);
    static void release(CEntry& entry);

    std::vector<CEntry> m_btns;
};

} // namespace Zavez::scl
