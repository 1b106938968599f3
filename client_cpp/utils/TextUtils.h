#pragma once

#include "hol/base/StringUtf8.h"

namespace Zavez::utils
{

// The second text (a player's display name) when the room's configuration
// shows display names and the text is not empty; else the first (the
// nickname).
hol::base::CStringUtf8 pickAlternativeText(const hol::base::CStringUtf8& first,
                                           const hol::base::CStringUtf8& second);
// Set from the room's configuration ("UseDisplayNameInsteadOfNickInClient")
// whenever it arrives; off until then.
void setAlternativeTextsEnabled(bool enabled);
bool alternativeTextsEnabled();

} // namespace Zavez::utils
