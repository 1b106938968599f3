#pragma once

// Files the client downloads for itself (the players' avatars) are kept in a
// local folder under the data folder. A name with a folder part keeps it
// below the folder ("7/1007.png"); a plain name is spread over 64 hashed
// sub-folders. GUI thread only: nothing here locks.

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez::cc
{

class CLocalFolder
{
public:
    // No folder: local files cannot be reached.
    CLocalFolder() = default;
    // EOSError "Directory doesn't exist - '<path>'" unless the path is a
    // folder (the empty path counts as the current one); a "/" is added.
    explicit CLocalFolder(const hol::base::CStringUtf8& path);

    const hol::base::CStringUtf8& path() const { return m_path; }

private:
    hol::base::CStringUtf8 m_path;
};

// The full path of a file of the folder. The name's folder part is created
// below the folder when missing (EOSError "Cannot create directory - " and
// the folder); with mustExist the result is empty unless the file exists.
// Names come from servers and files: an absolute name or one with a ".."
// component is refused (EOSError "Invalid file name - '<name>'"), so the
// path always lies inside the folder.
hol::base::CStringUtf8 makeLocalFilePath(const CLocalFolder& folder, const hol::base::CStringUtf8& name,
                                         bool mustExist);
// The folder + the hashed sub-folder ("000" to "063": the hash's top six
// bits) + "/", created when missing (EOSError as above).
hol::base::CStringUtf8 hashedSubfolderPath(const CLocalFolder& folder, uint32_t hash);

// The folder of downloaded avatars: "avatars" of the data folder, created
// (EOSError "Cannot create " and the path) and set by the application core at
// start. Until then there is none (an empty path) and no avatar file is read.
void initAvatarsFolder(const hol::base::CStringUtf8& dataFolder);
void setAvatarsFolder(const CLocalFolder& folder);
const CLocalFolder& avatarsFolder();

} // namespace Zavez::cc
