#include "scl/sclbuttonsgroup/ButtonsGroup.h"

#include "scl/base/Assert.h"
#include "scl/ui/Button.h"

#include <stdexcept>

namespace Zavez::scl
{

namespace
{

// Hover row and link look: a held tab shows neither.
constexpr int kHeldClearedStyle = 2 | 4;

void applyStyle(IButton& button, int style)
{
    IControl& control = CTRL(button);
    if (control.style() == style)
        return;
    control.setStyleFlags(style);
    IWindow& window = WIN(button);
    if (window.isWindow())
    {
        window.updateStyle();
        window.refresh();
    }
}

} // namespace

void CButtonsGroup::add(std::initializer_list<IButton*> buttons)
{
    SCL_ASSERT(buttons.size() > 0 && *buttons.begin() != nullptr && "btn != 0");
    for (IButton* btn : buttons)
    {
        if (btn == nullptr)
            break;
        m_btns.push_back(CEntry{btn, false, CTRL(*btn).style()});
    }
}

bool CButtonsGroup::hasWindow(const CEntry& entry)
{
    SCL_ASSERT(entry.pBtn != nullptr && "m_btns[i].pBtn");
    return WIN(*entry.pBtn).isWindow();
}

void CButtonsGroup::hold(CEntry& entry, bool marked)
{
    entry.marked = marked;
    applyStyle(*entry.pBtn, CTRL(*entry.pBtn).style() & ~kHeldClearedStyle);
    entry.pBtn->setSelected(true);
}

void CButtonsGroup::release(CEntry& entry)
{
    entry.marked = false;
    applyStyle(*entry.pBtn, entry.savedStyle);
    entry.pBtn->setSelected(false);
}

void CButtonsGroup::reset()
{
    for (CEntry& entry : m_btns)
        if (hasWindow(entry) && (entry.marked || entry.pBtn->m_selected))
            release(entry);
}

void CButtonsGroup::push(IButton* button)
{
    for (CEntry& entry : m_btns)
    {
        if (!hasWindow(entry))
            continue;
        const bool target = entry.pBtn == button;
        if (entry.pBtn->m_selected)
        {
            // A marked button stays down for anyone else; pushing it turns
            // its mark into the group's pushed state.
            if (entry.marked)
            {
                if (target)
                    hold(entry, false);
            }
            else if (!target)
                release(entry);
        }
        else if (target)
            hold(entry, false);
    }
}

void CButtonsGroup::pushByIdx(int ctlIdx)
{
    SCL_ASSERT(ctlIdx >= 0 && static_cast<size_t>(ctlIdx) < m_btns.size() && "ctlIdx < m_btns.size()");
    push(m_btns[static_cast<size_t>(ctlIdx)].pBtn);
}

void CButtonsGroup::pushByDlgCtlId(int id)
{
    if (IButton* button = buttonWithDlgCtlId(id))
        push(button);
}

void CButtonsGroup::check(IButton* button, bool on)
{
    for (CEntry& entry : m_btns)
    {
        if (!hasWindow(entry) || entry.pBtn != button)
            continue;
        if (entry.marked && !on)
            release(entry);
        else if (!entry.marked && !entry.pBtn->m_selected && on)
            hold(entry, true);
        return;
    }
}

void CButtonsGroup::checkByIdx(int ctlIdx, bool on)
{
    SCL_ASSERT(ctlIdx >= 0 && static_cast<size_t>(ctlIdx) < m_btns.size() && "ctlIdx < m_btns.size()");
    check(m_btns[static_cast<size_t>(ctlIdx)].pBtn, on);
}

void CButtonsGroup::checkByDlgCtlId(int id, bool on)
{
    if (IButton* button = buttonWithDlgCtlId(id))
        check(button, on);
}

int CButtonsGroup::pushedIndex() const
{
    for (size_t i = 0; i < m_btns.size(); ++i)
        if (hasWindow(m_btns[i]) && m_btns[i].pBtn->m_selected && !m_btns[i].marked)
            return static_cast<int>(i);
    return -1;
}

int CButtonsGroup::pushedDlgCtlId() const
{
    const IButton* button = pushedButton();
    return button ? WIN(*button).dlgCtrlId() : -1;
}

IButton* CButtonsGroup::pushedButton() const
{
    const int index = pushedIndex();
    return index < 0 ? nullptr : m_btns[static_cast<size_t>(index)].pBtn;
}

std::vector<int> CButtonsGroup::markedIndexes() const
{
    std::vector<int> indexes;
    for (size_t i = 0; i < m_btns.size(); ++i)
        if (hasWindow(m_btns[i]) && m_btns[i].marked)
            indexes.push_back(static_cast<int>(i));
    return indexes;
}

std::vector<int> CButtonsGroup::markedDlgCtlIds() const
{
    std::vector<int> ids;
    for (const int index : markedIndexes())
        ids.push_back(WIN(*m_btns[static_cast<size_t>(index)].pBtn).dlgCtrlId());
    return ids;
}

bool CButtonsGroup::isPushedByDlgCtlId(int id) const
{
    const IButton* button = buttonWithDlgCtlId(id);
    return button != nullptr && button->m_selected;
}

void CButtonsGroup::enableWindow(bool enable)
{
    for (CEntry& entry : m_btns)
        if (hasWindow(entry))
            WIN(*entry.pBtn).setEnabled(enable);
}

bool CButtonsGroup::isWindow() const
{
    for (const CEntry& entry : m_btns)
        if (hasWindow(entry))
            return true;
    return false;
}

IButton* CButtonsGroup::buttonAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_btns.size())
        throw std::out_of_range("CButtonsGroup::buttonAt: index out of range");
    return m_btns[static_cast<size_t>(index)].pBtn;
}

int CButtonsGroup::buttonIndex(const IButton* button) const
{
    for (size_t i = 0; i < m_btns.size(); ++i)
    {
        SCL_ASSERT(m_btns[i].pBtn != nullptr && "m_btns[i].pBtn");
        if (m_btns[i].pBtn == button)
            return static_cast<int>(i);
    }
    return -1;
}

int CButtonsGroup::buttonWithDlgCtlIdIndex(int id) const
{
    for (size_t i = 0; i < m_btns.size(); ++i)
        if (hasWindow(m_btns[i]) && WIN(*m_btns[i].pBtn).dlgCtrlId() == id)
            return static_cast<int>(i);
    return -1;
}

IButton* CButtonsGroup::buttonWithDlgCtlId(int id) const
{
    const int index = buttonWithDlgCtlIdIndex(id);
    return index < 0 ? nullptr : m_btns[static_cast<size_t>(index)].pBtn;
}

IButton* CButtonsGroup::mostLeftTabButton() const
{
    IButton* best = nullptr;
    int bestLeft = 0;
    for (const CEntry& entry : m_btns)
    {
        if (!hasWindow(entry) || !WIN(*entry.pBtn).isEnabled())
            continue;
        const int left = CTRL(*entry.pBtn).position().left();
        if (best == nullptr || left < bestLeft)
        {
            best = entry.pBtn;
            bestLeft = left;
        }
    }
    return best;
}

} // namespace Zavez::scl
