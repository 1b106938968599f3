#pragma once

#include "hol/base/SentryEvent.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/logging/LoggingManager.h"
#include "hol/base/xml/XmlElem.h"

#include <tinyxml.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace valuetexttest
{

using hol::base::CStringUtf8;

// Counts how often a text occurs in what the process-wide logging manager
// holds. Nothing configures logging in these tests, so every line lands in
// its start-up buffer.
inline size_t logCount(const std::string& needle)
{
    const std::string text = hol::base::logging::CLoggingManager::instance().initBuffer().text().c_str();
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
    {
        ++count;
    }
    return count;
}

// Error reports sent while the object lives, read back from the in-memory
// report list.
class CReports
{
public:
    CReports()
    {
        hol::base::CSentryEvent::initialize();
        hol::base::CSentryEvent::clearSentReports();
    }
    ~CReports()
    {
        hol::base::CSentryEvent::clearSentReports();
        hol::base::CSentryEvent::shutdown();
    }
    std::vector<hol::base::CSentryEvent::SReport> sent() const
    {
        return hol::base::CSentryEvent::sentReports();
    }
};

inline const hol::base::CSentryEvent::SExtra* findExtra(const hol::base::CSentryEvent::SReport& report,
                                                        const char* key)
{
    for (const auto& extra : report.extra)
    {
        if (extra.key == key)
        {
            return &extra;
        }
    }
    return nullptr;
}

// A parsed document kept alive with the handle of its root element.
class CDocument
{
public:
    explicit CDocument(const std::string& text)
    {
        m_document.Parse(text.c_str());
        if (m_document.Error() || m_document.RootElement() == nullptr)
        {
            throw std::runtime_error("bad test document: " + text);
        }
    }
    hol::base::xml::CXmlElem root() const { return hol::base::xml::CXmlElem(m_document.RootElement()); }

private:
    TiXmlDocument m_document;
};

} // namespace valuetexttest
