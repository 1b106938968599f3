// Action buttons over the buttons of both back-ends, and the skin loader's
// action button step.
#include "gui/ui/ActionButton.h"

#include "gui/base/ResLoader.h"
#include "scl/base/Assert.h"
#include "scl/ui/Button.h"
#include "scl/ui/Control.h"
#include "scl/ui/quick/QuickButton.h"
#include "scl/ui/widgets/WidgetButton.h"

#include "hol/base/xml/XmlElem.h"

#include <algorithm>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

template <typename TItem> bool contains(const std::vector<TItem>& items, const TItem& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

IActionButton::~IActionButton() = default;

IActionButton* IActionButton::createInstance(scl::WindowingSubsystem kind, scl::IButtonEvents* eventProcessor)
{
    SCL_ASSERT(eventProcessor != nullptr);
    return scl::createControlInstance<IActionButton, CActionButtonImpl<scl::CWidgetButton>,
                                      CActionButtonImpl<scl::CQuickButton>>(kind, eventProcessor);
}

bool IActionButton::hasAction(int32_t action) const
{
    return contains(m_actions, action);
}

bool IActionButton::setAction(int32_t action)
{
    if (hasAction(action))
    {
        m_currentAction = action;
        return true;
    }
    m_currentAction = 0;
    scl::WIN(this)->setText(CStringUtf8());
    return false;
}

void IActionButton::addAction(int32_t action)
{
    if (!hasAction(action))
        m_actions.push_back(action);
}

bool IActionButton::hasActionType(const CStringUtf8& type) const
{
    return contains(m_actionTypes, type);
}

void IActionButton::addActionType(const CStringUtf8& type)
{
    if (!hasActionType(type))
        m_actionTypes.push_back(type);
}

void IActionButton::clearActions()
{
    m_actions.clear();
    m_actionTypes.clear();
}

void CResLoader::loadActionButtonControl(scl::IWindow* parent, int controlId, const CStringUtf8& path,
                                         int style, IActionButton* button) const
{
    auto* base = dynamic_cast<scl::IButton*>(button);
    SCL_ASSERT(base != nullptr);
    loadButtonControl(parent, controlId, path, style, CStringUtf8(), base, CStringUtf8(), true);
    button->clearActions();
    std::vector<CXmlElem> actions;
    getNode(path).children("action", actions);
    for (const CXmlElem& action : actions)
        if (action.hasAttribute("type"))
            button->addActionType(action.attribute("type").value());
}

} // namespace Zavez::gui
