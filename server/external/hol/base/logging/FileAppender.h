#pragma once

#include "hol/base/logging/Appender.h"
#include "hol/base/system/Mutex.h"

#include <memory>

namespace hol
{
namespace base
{
namespace logging
{

class CLogFile;

// Writes the lines to one file ("file-name"), created with mode 0600 and
// written through to the system after every line, so that the lines that
// explain a crash are in the file. Attributes: "file-name" (required),
// "owner" and "group" (kept and saved only), "truncate" ("true" empties the
// file when it is opened; otherwise lines are appended).
class CFileAppender : public IAppender
{
public:
    CFileAppender(const CStringUtf8& name, LogLevel level, const CStringUtf8& baseDirectory);
    ~CFileAppender() override;

    void configure(const xml::CXmlElem element) override;
    // Closes the file; later lines are dropped.
    void setDefaults() override;
    void save(xml::CXmlWriter& writer) override;
    // A failing write is reported on the standard error stream, never thrown.
    void write(const char* text, size_t length) override;

    const CStringUtf8& filePart() const { return m_filePart; }
    const CStringUtf8& directoryPart() const { return m_directoryPart; }
    bool isOpen();

protected:
    void readFileOptions(const xml::CXmlElem& element);
    void splitFileName(const CStringUtf8& fileName);
    // An empty path closes the file. A failing open throws EOSError
    // "Open file '<path>'" and keeps the previous file.
    void openFile(const CStringUtf8& path);
    void writeToFile(const char* text, size_t length);
    // The directory part and "/", or nothing for an empty directory part.
    CStringUtf8 directoryPrefix() const;

    CStringUtf8 m_filePart;
    CStringUtf8 m_directoryPart;
    CStringUtf8 m_owner;
    CStringUtf8 m_group;
    system::CMutex m_mutex;
    std::unique_ptr<CLogFile> m_file;
    bool m_truncate = false;
};

} // namespace logging
} // namespace base
} // namespace hol

// The factory of the type "file".
class CFileAppenderFactory : public hol::base::logging::IAppenderFactory
{
public:
    std::unique_ptr<hol::base::logging::IAppender>
    create(const hol::base::CStringUtf8& name, hol::base::logging::LogLevel level,
           const hol::base::CStringUtf8& baseDirectory) override;
};
