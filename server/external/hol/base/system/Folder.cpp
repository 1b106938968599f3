#include "hol/base/system/Folder.h"

#include "hol/base/Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace hol::base::system
{

namespace
{

bool existingFolder(const char* path)
{
    struct stat info;
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

bool isDirectory(const CStringUtf8& path)
{
    return path.isEmpty() || existingFolder(path.c_str());
}

bool isSubDirectory(const CStringUtf8& folder, const CStringUtf8& name)
{
    return existingFolder((folder + name).c_str());
}

bool makeDirectories(const CStringUtf8& path)
{
    if (isDirectory(path))
    {
        return true;
    }
    std::string text(path.c_str());
    if (text.back() != '/')
    {
        text.push_back('/');
    }
    for (size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1))
    {
        if (slash == 0)
        {
            continue;
        }
        const std::string prefix = text.substr(0, slash);
        if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
        {
            return false;
        }
    }
    // "Already exists" is also what a file in the way answers.
    return existingFolder(path.c_str());
}

void removeFile(const CStringUtf8& folder, const CStringUtf8& name)
{
    CStringUtf8 path;
    if (!folder.isEmpty())
    {
        path += folder;
        path.append("/");
    }
    path += name;
    std::remove(path.c_str());
}

CStringUtf8 rootDirectory()
{
    return CStringUtf8("/");
}

CStringUtf8 tempDirectory()
{
    const char* value = std::getenv("TMPDIR");
    // An empty or undecodable TMPDIR would name no usable folder.
    if (value != nullptr && value[0] != '\0' && CStringUtf8::isValidUtf8(value))
    {
        return CStringUtf8(value);
    }
    return CStringUtf8("/var/tmp");
}

CStringUtf8 tempFilePath(const CStringUtf8& name)
{
    CStringUtf8 path = tempDirectory();
    path.append("/");
    path += name;
    return path;
}

CStringUtf8 splitPath(const CStringUtf8& path, CStringUtf8& fileName)
{
    const std::string text(path.c_str());
    const size_t separator = text.find_last_of("/\\");
    if (separator == std::string::npos)
    {
        if (!text.empty() && (text[0] == '~' || text[0] == '.'))
        {
            return path;
        }
        fileName = path;
        return CStringUtf8();
    }
    const std::string last = text.substr(separator + 1);
    if (last.find('.') == std::string::npos)
    {
        return path;
    }
    fileName = CStringUtf8(last.data(), last.size());
    return CStringUtf8(text.data(), separator);
}

CStringUtf8 absolutePath(const CStringUtf8& path)
{
    if (path.isEmpty() || *path.begin() != '.')
    {
        return path;
    }
    char folder[1024];
    // When the current folder cannot be read (or is not UTF-8), the path is
    // left as it is.
    if (::getcwd(folder, sizeof(folder)) == nullptr || !CStringUtf8::isValidUtf8(folder))
    {
        return path;
    }
    CStringUtf8 result(folder);
    result.append("/");
    result += path;
    return result;
}

CDirIterator::CDirIterator(const CStringUtf8& path)
{
    m_directory = ::opendir(path.isEmpty() ? "." : path.c_str());
    if (m_directory != nullptr)
    {
        m_referenceCount = new long(1);
        next();
    }
}

CDirIterator::CDirIterator() = default;

CDirIterator::CDirIterator(const CDirIterator& other)
    : m_name(other.m_name), m_directory(other.m_directory), m_referenceCount(other.m_referenceCount)
{
    if (m_referenceCount != nullptr)
    {
        ++*m_referenceCount;
    }
}

CDirIterator& CDirIterator::operator=(const CDirIterator& other)
{
    if (this != &other)
    {
        if (other.m_referenceCount != nullptr)
        {
            ++*other.m_referenceCount;
        }
        release();
        m_name = other.m_name;
        m_directory = other.m_directory;
        m_referenceCount = other.m_referenceCount;
    }
    return *this;
}

CDirIterator::~CDirIterator()
{
    release();
}

void CDirIterator::release()
{
    if (m_referenceCount != nullptr && --*m_referenceCount == 0)
    {
        ::closedir(m_directory);
        delete m_referenceCount;
    }
    m_directory = nullptr;
    m_referenceCount = nullptr;
}

void CDirIterator::next()
{
    m_name = CStringUtf8();
    if (m_directory == nullptr)
    {
        return;
    }
    while (const dirent* entry = ::readdir(m_directory))
    {
        // A name that is not UTF-8 cannot be given out as text; it is skipped.
        if (CStringUtf8::isValidUtf8(entry->d_name))
        {
            m_name = CStringUtf8(entry->d_name);
            return;
        }
    }
}

} // namespace hol::base::system
