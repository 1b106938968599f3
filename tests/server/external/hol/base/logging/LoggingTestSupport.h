#pragma once

#include "../system/TempFolder.h"
#include "hol/base/logging/LogClock.h"
#include "hol/base/logging/LoggingManager.h"
#include "hol/base/xml/XmlElem.h"

#include <tinyxml.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace logtest
{

using hol::base::CStringUtf8;
namespace logging = hol::base::logging;

// A clock the test sets by hand.
class CFakeClock : public logging::IClock
{
public:
    explicit CFakeClock(int64_t seconds = 0) : m_seconds(seconds) {}
    int64_t utcSeconds() const override { return m_seconds.load(); }
    void set(int64_t seconds) { m_seconds.store(seconds); }
    void advance(int64_t seconds) { m_seconds.fetch_add(seconds); }

private:
    std::atomic<int64_t> m_seconds;
};

// Installs a fake clock for the lifetime of the object.
class CClockScope
{
public:
    explicit CClockScope(int64_t seconds) : m_clock(seconds) { logging::setClock(&m_clock); }
    ~CClockScope() { logging::setClock(nullptr); }
    CFakeClock& clock() { return m_clock; }

private:
    CFakeClock m_clock;
};

// UTC seconds of a "YYYY-MM-DD hh:mm:ss" text.
inline int64_t at(const char* text)
{
    int64_t seconds = 0;
    if (!logging::parseDateTime(text, seconds))
    {
        throw std::runtime_error(std::string("bad test time ") + text);
    }
    return seconds;
}

// Keeps every line it is given; the test reads them back.
class CMemoryAppender : public logging::IAppender
{
public:
    using IAppender::IAppender;
    void configure(const hol::base::xml::CXmlElem) override {}
    void setDefaults() override {}
    void save(hol::base::xml::CXmlWriter&) override {}
    void write(const char* text, size_t length) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_writes.emplace_back(text, length);
    }
    std::vector<std::string> writes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writes;
    }
    std::string all()
    {
        std::string text;
        for (const std::string& write : writes())
        {
            text += write;
        }
        return text;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_writes;
};

class CMemoryAppenderFactory : public logging::IAppenderFactory
{
public:
    std::unique_ptr<logging::IAppender> create(const CStringUtf8& name, logging::LogLevel level,
                                               const CStringUtf8& baseDirectory) override
    {
        return std::make_unique<CMemoryAppender>(name, level, baseDirectory);
    }
};

// A parsed XML document whose root element configures something.
class CXmlText
{
public:
    explicit CXmlText(const std::string& text)
    {
        m_document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        hol::base::xml::checkDocument(m_document);
    }
    hol::base::xml::CXmlElem root() const { return hol::base::xml::CXmlElem(m_document.RootElement()); }

private:
    TiXmlDocument m_document;
};

inline CStringUtf8 text(const std::string& value)
{
    return CStringUtf8(value.c_str());
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::vector<std::string> folderEntries(const std::string& path)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path))
    {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The line that the calling thread's log call should produce.
inline std::string expectedLine(const char* levelText, const char* time, const char* channel,
                                const std::string& message)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04lu", static_cast<unsigned long>(::pthread_self()) % 10000);
    return std::string("-") + levelText + ":<*" + digits + "> " + time + " [" + channel + "] " + message +
           "\n\n";
}

} // namespace logtest
