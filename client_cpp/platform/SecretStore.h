#pragma once

#include "hol/base/StringUtf8.h"

namespace Zavez::cc
{

// Secrets of the client in the user's Secret Service (libsecret), under the
// application's own schema and a key name. Without a reachable Secret
// Service nothing is stored and nothing is found: a secret never falls back
// to a clear-text store.
bool storeSecret(const hol::base::CStringUtf8& key, const hol::base::CStringUtf8& secret);
// The stored secret; false (and `secret` empty) when none.
bool lookupSecret(const hol::base::CStringUtf8& key, hol::base::CStringUtf8& secret);
bool clearSecret(const hol::base::CStringUtf8& key);

} // namespace Zavez::cc
