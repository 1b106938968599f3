#pragma once

#include "hol/base/StringUtf8.h"

#include <dirent.h>

namespace hol::base::system
{

// Folder queries and path texts. None of them throws (allocation aside).

// True for an existing folder, and for the empty path.
bool isDirectory(const CStringUtf8& path);
// True when folder + name (joined without a separator) is an existing folder.
bool isSubDirectory(const CStringUtf8& folder, const CStringUtf8& name);
// Creates every missing folder of the path; false at the first failure.
bool makeDirectories(const CStringUtf8& path);
// Removes folder + "/" + name (name alone for an empty folder); a failure is
// ignored.
void removeFile(const CStringUtf8& folder, const CStringUtf8& name);
CStringUtf8 rootDirectory();
// TMPDIR, or "/var/tmp" when it is not set.
CStringUtf8 tempDirectory();
// The temporary folder, "/" and the name.
CStringUtf8 tempFilePath(const CStringUtf8& name);
// Returns the folder part of the path; the file name part (a last component
// holding a ".") goes to fileName, which is left as it was otherwise.
CStringUtf8 splitPath(const CStringUtf8& path, CStringUtf8& fileName);
// A path beginning with "." prefixed by the current folder and "/"; any
// other path unchanged.
CStringUtf8 absolutePath(const CStringUtf8& path);

// Walks the entries of a folder ("." and ".." included, in the system's
// order). Copies share the open folder; the last one closes it. A folder that
// cannot be opened gives an iterator at the end. Copies stay in one thread.
class CDirIterator
{
public:
    // Stands on the first entry of the folder ("." for the empty path).
    explicit CDirIterator(const CStringUtf8& path);
    // The end iterator.
    CDirIterator();
    CDirIterator(const CDirIterator& other);
    CDirIterator& operator=(const CDirIterator& other);
    ~CDirIterator();

    // The current entry's name; empty at the end.
    const CStringUtf8& name() const { return m_name; }
    bool atEnd() const { return m_name.isEmpty(); }
    // Advances; the name becomes empty at the end.
    void next();

private:
    void release();

    CStringUtf8 m_name;
    DIR* m_directory = nullptr;
    long* m_referenceCount = nullptr;
};

} // namespace hol::base::system
