#pragma once

#include "hol/base/logging/Appender.h"
#include "hol/base/system/Mutex.h"

namespace hol
{
namespace base
{
namespace logging
{

// Keeps the lines in memory: the manager's start-up buffer "InitLogger",
// whose text the configuration hands to the first appender it creates.
class CBufferAppender : public IAppender
{
public:
    // Bound of the held text: when the held bytes plus a new line reach
    // Limit, only the last KeptCharacters characters, and no more bytes than
    // that, are kept before appending.
    static constexpr size_t Limit = 0x100000;
    static constexpr size_t KeptCharacters = 0x80000;

    CBufferAppender(const CStringUtf8& name, LogLevel level, const CStringUtf8& baseDirectory);

    void configure(const xml::CXmlElem) override {}
    void setDefaults() override {}
    void save(xml::CXmlWriter&) override {}
    // A line that is not valid UTF-8 throws the string layer's encoding error.
    void write(const char* text, size_t length) override;

    bool isEmpty();
    CStringUtf8 text();
    void clear();

private:
    system::CMutex m_mutex;
    CStringUtf8 m_text;
};

// Drops whatever it is given: at shutdown the lines that never reached a
// configured appender go here.
class CSystemAppender : public IAppender
{
public:
    using IAppender::IAppender;

    void configure(const xml::CXmlElem) override {}
    void setDefaults() override {}
    void save(xml::CXmlWriter&) override {}
    void write(const char*, size_t) override {}
};

} // namespace logging
} // namespace base
} // namespace hol
