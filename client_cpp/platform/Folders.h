#pragma once

#include "hol/base/StringUtf8.h"

namespace Zavez::cc
{

// The folders of the client on Linux. Each text ends in "/"; the functions
// only compose paths, they neither create nor check them.

// The user's data location + "Solvanta Zavez/": the logs, the old notes file.
hol::base::CStringUtf8 getAppSupportFolderPath();
// The user's cache location + "DovovudaVavaz/": the installed content, fonts,
// avatars and the update file list.
hol::base::CStringUtf8 getDataFolderPath();
// The installed program's shared resources: the program's folder +
// "../share/solvanta-zavez/", or the folder named by ZAVEZ_RESOURCE_DIR.
hol::base::CStringUtf8 getBundleResourcePath();
// The resource folder + "content/": the source of the installed content.
hol::base::CStringUtf8 getBundleContentPath();
// The folder that holds the program.
hol::base::CStringUtf8 getBundleFolderPath();
hol::base::CStringUtf8 getBundlePath();

// The text with a "/" added when it lacks one (the empty text stays empty).
hol::base::CStringUtf8 withTrailingSlash(const hol::base::CStringUtf8& path);

} // namespace Zavez::cc
