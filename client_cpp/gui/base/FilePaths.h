#pragma once

#include "hol/base/StringUtf8.h"

namespace Zavez::gui
{

// The folder and the name joined by one separator, added only when the folder
// is not empty and neither side has one there already. Nothing else is
// normalised: "a/" and "/b" give "a//b", "." and ".." stay.
hol::base::CStringUtf8 joinPath(const hol::base::CStringUtf8& folder, const hol::base::CStringUtf8& name);

// Existence tests of skin files and folders (the file test is true for
// folders too). While the cache is active every answer, negative ones
// included, is kept per exact path text until the cache is cleared or
// switched: a file added meanwhile stays unseen. GUI thread only.
bool cachedFileExists(const hol::base::CStringUtf8& path);
bool cachedDirExists(const hol::base::CStringUtf8& path);
// Requests nest: the cache is active while enables outnumber disables. Both
// maps are emptied whenever the cache switches on or off.
void enableDirExistsCache(bool enable);
void clearDirExistsCache();

} // namespace Zavez::gui
