#include "hol/base/logging/FileAppender.h"

#include "hol/base/Exception.h"
#include "hol/base/system/Folder.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace hol
{
namespace base
{
namespace logging
{

// An open log file. Lines go straight to the descriptor: nothing waits in a
// buffer of ours when the process dies.
class CLogFile
{
public:
    CLogFile(const CStringUtf8& path, bool truncate)
    {
        const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND);
        m_descriptor = ::open(path.c_str(), flags, 0600);
        if (m_descriptor < 0)
        {
            throwOSError(CStringUtf8("Open file '") + path + CStringUtf8("'"), errno);
        }
    }
    ~CLogFile() { ::close(m_descriptor); }
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    void write(const char* bytes, size_t count)
    {
        while (count > 0)
        {
            const ssize_t written = ::write(m_descriptor, bytes, count);
            if (written < 0)
            {
                if (errno == EINTR)
                {
                    continue;
                }
                throwOSError("Write to file", errno);
            }
            bytes += written;
            count -= static_cast<size_t>(written);
        }
    }

private:
    int m_descriptor = -1;
};

CFileAppender::CFileAppender(const CStringUtf8& name, LogLevel level, const CStringUtf8& baseDirectory)
    : IAppender(name, level, baseDirectory)
{
}

CFileAppender::~CFileAppender() = default;

void CFileAppender::readFileOptions(const xml::CXmlElem& element)
{
    m_owner = element.hasAttribute("owner") ? element.attribute("owner").value() : CStringUtf8();
    m_group = element.hasAttribute("group") ? element.attribute("group").value() : CStringUtf8();
    m_truncate =
        element.hasAttribute("truncate") && element.attribute("truncate").value() == CStringUtf8("true");
}

void CFileAppender::splitFileName(const CStringUtf8& fileName)
{
    m_directoryPart = system::splitPath(fileName, m_filePart);
}

CStringUtf8 CFileAppender::directoryPrefix() const
{
    return m_directoryPart.isEmpty() ? CStringUtf8() : m_directoryPart + CStringUtf8("/");
}

void CFileAppender::configure(const xml::CXmlElem element)
{
    readFileOptions(element);
    const CStringUtf8 fileName = element.attribute("file-name").value();
    splitFileName(fileName);
    openFile(fileName);
}

void CFileAppender::setDefaults()
{
    m_filePart = CStringUtf8();
    openFile(m_filePart);
}

void CFileAppender::save(xml::CXmlWriter& writer)
{
    writer.writeAttribute("file-name", directoryPrefix() + m_filePart);
    if (!m_owner.isEmpty())
    {
        writer.writeAttribute("owner", m_owner);
    }
    if (!m_group.isEmpty())
    {
        writer.writeAttribute("group", m_group);
    }
    if (m_truncate)
    {
        writer.writeAttribute("truncate", "true");
    }
}

bool CFileAppender::isOpen()
{
    system::CMutexLocker lock(m_mutex);
    return m_file != nullptr;
}

void CFileAppender::openFile(const CStringUtf8& path)
{
    system::CMutexLocker lock(m_mutex);
    if (path.isEmpty())
    {
        m_file.reset();
        return;
    }
    CStringUtf8 resolved = path;
    const bool absolute = path.startsWith(CStringUtf8("/")) || std::strchr(path.c_str(), ':') != nullptr;
    if (!absolute && !baseDirectory().isEmpty())
    {
        resolved = baseDirectory() + CStringUtf8("/") + path;
    }
    auto file = std::make_unique<CLogFile>(resolved, m_truncate);
    m_file = std::move(file);
}

void CFileAppender::writeToFile(const char* text, size_t length)
{
    system::CMutexLocker lock(m_mutex);
    if (!m_file)
    {
        return;
    }
    try
    {
        m_file->write(text, length);
    }
    catch (const EOSError& e)
    {
        std::fprintf(stderr, "%s\n%.*s\n", e.what(), static_cast<int>(length), text);
    }
}

void CFileAppender::write(const char* text, size_t length)
{
    writeToFile(text, length);
}

} // namespace logging
} // namespace base
} // namespace hol

std::unique_ptr<hol::base::logging::IAppender>
CFileAppenderFactory::create(const hol::base::CStringUtf8& name, hol::base::logging::LogLevel level,
                             const hol::base::CStringUtf8& baseDirectory)
{
    return std::make_unique<hol::base::logging::CFileAppender>(name, level, baseDirectory);
}
