#include "hol/base/SentryEvent.h"

#include <mutex>

namespace hol::base
{

namespace
{

struct SService
{
    std::mutex mutex;
    bool initialized = false;
    std::vector<std::pair<CStringUtf8, CStringUtf8>> tags;
    std::vector<CSentryEvent::SReport> sent;
};

// Only the latest reports are kept, so a long run cannot grow the list
// without bound.
constexpr size_t MaxKeptReports = 1000;

SService& service()
{
    static SService instance;
    return instance;
}

} // namespace

CSentryEvent::CSentryEvent(int level, const CStringUtf8& message) : m_level(level), m_message(256)
{
    m_message += message;
}

CSentryEvent::~CSentryEvent()
{
    try
    {
        SService& s = service();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.initialized)
        {
            return;
        }
        SReport report;
        report.level = m_level;
        report.message = m_message;
        report.extra = m_extra;
        report.tags = s.tags;
        if (s.sent.size() == MaxKeptReports)
        {
            s.sent.erase(s.sent.begin());
        }
        s.sent.push_back(std::move(report));
    }
    catch (...)
    {
        // A report that cannot be sent is lost; the destructor must not throw.
    }
}

void CSentryEvent::addExtra(const CStringUtf8& key, int64_t value)
{
    SExtra extra;
    extra.key = key;
    extra.isNumber = true;
    extra.number = value;
    m_extra.push_back(extra);
}

void CSentryEvent::addExtra(const CStringUtf8& key, const CStringUtf8& value)
{
    SExtra extra;
    extra.key = key;
    extra.text = value;
    m_extra.push_back(extra);
}

void CSentryEvent::initialize()
{
    SService& s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.initialized = true;
}

void CSentryEvent::shutdown()
{
    SService& s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.initialized = false;
}

bool CSentryEvent::isInitialized()
{
    SService& s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.initialized;
}

void CSentryEvent::setTag(const CStringUtf8& key, const CStringUtf8& value)
{
    SService& s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (auto& tag : s.tags)
    {
        if (tag.first == key)
        {
            tag.second = value;
            return;
        }
    }
    s.tags.emplace_back(key, value);
}

std::vector<CSentryEvent::SReport> CSentryEvent::sentReports()
{
    SService& s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.sent;
}

void CSentryEvent::clearSentReports()
{
    SService& s = service();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sent.clear();
}

} // namespace hol::base
