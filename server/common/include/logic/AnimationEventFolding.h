#pragma once

// Folding of a game state's animation events before the replay: runs of
// like events (a round of dealing, several pots paid out, several blinds
// posted) become one event whose mergedValues list the later events' values,
// so that the table animates them at once. The values appended per event
// are the layout the replay reads (logic/ClientGameStateBase.h), so that
// replaying a folded list gives the same states as the events one by one.

#include <vector>

#include "wire/AnimationEvent.h"

namespace Zavez
{

class CClientGameStateBase;

// Folds `events` in place. `state` is the game state the events arrived
// with; `previous` the state before it, whose active and dealer seats the
// change-active and change-dealer events get appended.
void compactAnimationEvents(std::vector<CAnimationEvent>& events, const CClientGameStateBase& state,
                            const CClientGameStateBase& previous);

} // namespace Zavez
