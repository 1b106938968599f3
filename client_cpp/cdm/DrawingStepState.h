#pragma once

#include <memory>

#include "logic/ClientGameStateBase.h"
#include "wire/AnimationEvent.h"

namespace Zavez
{

// One picture of a table window's stepping: the state before an animation
// event, the state while it runs (its first phase applied), the event and the
// state after it. The games store's cursor fills it; the states are either
// fresh copies owned by this view or states the store shares and never
// changes, so the window reads them without a lock.
struct CDrawingStepState
{
    std::shared_ptr<const CClientGameStateBase> before;
    std::shared_ptr<const CClientGameStateBase> during;
    CAnimationEvent event;
    std::shared_ptr<const CClientGameStateBase> after;

    CDrawingStepState() = default;
    // The view a window starts from: one state everywhere and no event.
    explicit CDrawingStepState(const std::shared_ptr<const CClientGameStateBase>& state)
        : before(state), during(state), after(state)
    {
    }
};

} // namespace Zavez
