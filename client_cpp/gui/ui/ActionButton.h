#pragma once

// A table action button: a skin button that knows the player actions it can
// perform (their ids and the skin's type names, both without duplicates)
// and the one it performs now. CActionButtonImpl joins it to a button of
// either back-end.

#include "scl/ui/Window.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Zavez::scl
{
class IButtonEvents;
}

namespace Zavez::gui
{

class IActionButton
{
public:
    virtual ~IActionButton();

    // 0 Widgets, 1 Quick, any other kind null; the caller owns the button.
    // The event processor must not be null.
    static IActionButton* createInstance(scl::WindowingSubsystem kind, scl::IButtonEvents* eventProcessor);

    bool hasAction(int32_t action) const;
    // An action the button has becomes current (true); any other clears the
    // current action and the button's text (false).
    bool setAction(int32_t action);
    void addAction(int32_t action);
    bool hasActionType(const hol::base::CStringUtf8& type) const;
    void addActionType(const hol::base::CStringUtf8& type);
    // Empties both lists; the current action stays.
    void clearActions();

    int32_t currentAction() const { return m_currentAction; }
    const std::vector<int32_t>& actions() const { return m_actions; }
    const std::vector<hol::base::CStringUtf8>& actionTypes() const { return m_actionTypes; }

protected:
    IActionButton() = default;

private:
    int32_t m_currentAction = 0;
    std::vector<int32_t> m_actions;
    std::vector<hol::base::CStringUtf8> m_actionTypes;
};

// TButton: scl::CWidgetButton or scl::CQuickButton.
template <typename TButton> class CActionButtonImpl : public IActionButton, public TButton
{
public:
    explicit CActionButtonImpl(scl::IButtonEvents* eventProcessor)
        : IActionButton(), TButton(eventProcessor, false, false)
    {
    }
};

} // namespace Zavez::gui
