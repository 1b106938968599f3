#include "hol/base/SentryEvent.h"

#include <mutex>

namespace hol::base
{

namespace
{
// Only the latest reports are kept, so a long run cannot grow the list
// without bound.
constexpr size_t MaxKeptReports = 1000;

// Every report about to be sent loses the module list that the reporting
// layer attaches; the hook never drops a report.
CSentryEvent::SReport beforeSend(CSentryEvent::SReport report)
{
    for (auto it = report.keys.begin(); it != report.keys.end(); ++it)
    {
        if (*it == "debug_meta")
        {
            report.keys.erase(it);
            break;
        }
    }
    return report;
}
} // namespace

bool CSentryEvent::SReport::hasKey(const char* key) const
{
    for (const CStringUtf8& k : keys)
        if (k == key)
            return true;
    return false;
}

// The stand-in for the reporting SDK: options, a running flag, the hook and
// the transport, which keeps reports in memory and hands them to the send
// function when one was given.
struct CSentry::SLayer
{
    mutable std::mutex mutex;
    bool running = false;
    int starts = 0;
    CStringUtf8 dsn;
    CStringUtf8 environment;
    CSentry::SendFunction send;
    CSentryEvent::SReport (*hook)(CSentryEvent::SReport) = nullptr;
    std::vector<CSentryEvent::SReport> sent;
};

CSentry& CSentry::instance()
{
    static CSentry sentry;
    return sentry;
}

CSentry::CSentry() : m_layer(std::make_unique<SLayer>()) {}

CSentry::~CSentry() = default;

void CSentry::init(const CStringUtf8& dsn)
{
    init(dsn, SendFunction());
}

void CSentry::init(const CStringUtf8& dsn, SendFunction send)
{
    // One atomic exchange: racing calls start the layer once.
    if (m_initialized.exchange(true))
        return;
    start(dsn, std::move(send));
}

void CSentry::start(const CStringUtf8& dsn, SendFunction send)
{
    std::lock_guard<std::mutex> lock(m_layer->mutex);
    m_layer->dsn = dsn;
    m_layer->send = std::move(send);
    m_layer->hook = &beforeSend;
    m_layer->running = true;
    ++m_layer->starts;
}

void CSentry::setEnvironment(const CStringUtf8& environment)
{
    if (m_initialized.load())
        return;
    std::lock_guard<std::mutex> lock(m_layer->mutex);
    m_layer->environment = environment;
}

void CSentry::setTag(const CStringUtf8& name, const CStringUtf8& value)
{
    system::CMutexLocker lock(m_tagsMutex);
    m_tags[name] = value;
}

std::map<CStringUtf8, CStringUtf8> CSentry::tags()
{
    system::CMutexLocker lock(m_tagsMutex);
    return m_tags;
}

void CSentry::shutdown()
{
    std::lock_guard<std::mutex> lock(m_layer->mutex);
    m_layer->running = false;
}

void CSentry::reopen()
{
    if (!m_initialized.exchange(true))
    {
        start(CStringUtf8(), SendFunction());
        return;
    }
    std::lock_guard<std::mutex> lock(m_layer->mutex);
    m_layer->running = true;
}

bool CSentry::isRunning() const
{
    std::lock_guard<std::mutex> lock(m_layer->mutex);
    return m_initialized.load() && m_layer->running;
}

int CSentry::startCount() const
{
    std::lock_guard<std::mutex> lock(m_layer->mutex);
    return m_layer->starts;
}

CStringUtf8 CSentry::dsn() const
{
    std::lock_guard<std::mutex> lock(m_layer->mutex);
    return m_layer->dsn;
}

CStringUtf8 CSentry::environment() const
{
    std::lock_guard<std::mutex> lock(m_layer->mutex);
    return m_layer->environment;
}

void CSentry::setUser(int32_t id, const CStringUtf8& name)
{
    system::CMutexLocker lock(m_tagsMutex);
    m_hasUser = true;
    m_userId = id;
    m_userName = name;
}

void CSentry::clearUser()
{
    system::CMutexLocker lock(m_tagsMutex);
    m_hasUser = false;
    m_userId = 0;
    m_userName = CStringUtf8();
}

bool CSentry::user(int32_t& id, CStringUtf8& name)
{
    system::CMutexLocker lock(m_tagsMutex);
    if (!m_hasUser)
        return false;
    id = m_userId;
    name = m_userName;
    return true;
}

void CSentry::capture(CSentryEvent::SReport report)
{
    if (!m_initialized.load())
        return;
    SendFunction send;
    {
        std::lock_guard<std::mutex> lock(m_layer->mutex);
        if (!m_layer->running)
            return;
        report.environment = m_layer->environment;
        report.keys.clear();
        report.keys.emplace_back("level");
        report.keys.emplace_back("message");
        if (!report.extra.empty())
            report.keys.emplace_back("extra");
        if (!report.tags.empty())
            report.keys.emplace_back("tags");
        if (!report.environment.isEmpty())
            report.keys.emplace_back("environment");
        if (report.hasUser)
            report.keys.emplace_back("user");
        report.keys.emplace_back("debug_meta");
        report = m_layer->hook(std::move(report));
        if (m_layer->sent.size() == MaxKeptReports)
            m_layer->sent.erase(m_layer->sent.begin());
        m_layer->sent.push_back(report);
        send = m_layer->send;
    }
    // The send function runs outside the layer's lock, as an SDK transport would.
    if (send)
        send(report);
}

std::vector<CSentryEvent::SReport> CSentry::sentReports() const
{
    std::lock_guard<std::mutex> lock(m_layer->mutex);
    return m_layer->sent;
}

void CSentry::clearSentReports()
{
    std::lock_guard<std::mutex> lock(m_layer->mutex);
    m_layer->sent.clear();
}

CSentryEvent::CSentryEvent(int level, const CStringUtf8& message) : m_level(level), m_message(256)
{
    m_message += message;
}

CSentryEvent::~CSentryEvent()
{
    try
    {
        CSentry& sentry = CSentry::instance();
        if (!sentry.isInitialized())
            return;
        SReport report;
        report.level = m_level;
        report.message = m_message;
        report.extra = m_extra;
        // Tags are copied under the wrapper's mutex; the layer's own work
        // runs outside it.
        for (const auto& tag : sentry.tags())
            report.tags.emplace_back(tag.first, tag.second);
        report.hasUser = sentry.user(report.userId, report.userName);
        sentry.capture(std::move(report));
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
    CSentry::instance().reopen();
}

void CSentryEvent::shutdown()
{
    CSentry::instance().shutdown();
}

bool CSentryEvent::isInitialized()
{
    return CSentry::instance().isRunning();
}

void CSentryEvent::setTag(const CStringUtf8& key, const CStringUtf8& value)
{
    CSentry::instance().setTag(key, value);
}

std::vector<CSentryEvent::SReport> CSentryEvent::sentReports()
{
    return CSentry::instance().sentReports();
}

void CSentryEvent::clearSentReports()
{
    CSentry::instance().clearSentReports();
}

} // namespace hol::base
