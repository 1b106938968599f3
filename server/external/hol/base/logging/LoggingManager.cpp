#include "hol/base/logging/LoggingManager.h"

#include "hol/base/Exception.h"
#include "hol/base/Fatal.h"
#include "hol/base/logging/ConsoleAppender.h"
#include "hol/base/logging/FileAppender.h"
#include "hol/base/logging/RollupFileAppender.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"

#include <tinyxml.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace hol
{
namespace base
{
namespace logging
{

namespace
{
const char* const s_levelNames[] = {"debug", "info", "warn", "error", "fatal", "none"};
constexpr size_t QueueCount = 4;

const char* const s_defaultConfiguration = "<logging appenders=\"main\" level=\"info\">"
                                           "<appender name=\"main\" type=\"console\"/>"
                                           "</logging>";

std::atomic<CLoggingManager*> s_instance{nullptr};
std::once_flag s_instanceOnce;

// The channel of the line that ends the process; made with the manager (so
// that every later configuration routes it) and never freed.
std::atomic<CLogger*> s_fatalChannel{nullptr};

void logFatal(const char* description)
{
    CLoggingManager* manager = s_instance.load();
    CLogger* channel = s_fatalChannel.load();
    if (manager == nullptr || channel == nullptr)
        return;
    channel->log(FATAL, description);
    // A queued line would end with the process.
    if (manager->isAsynchronous())
        manager->stopThread();
}

void destroyInstance()
{
    setFatalSink(nullptr);
    delete s_instance.exchange(nullptr);
}

CStringUtf8 attributeText(const xml::CXmlElem& element, const char* name)
{
    return element.attribute(name).value();
}

bool isListSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\r' || c == ' ';
}
} // namespace

CLoggingManager::CLoggingManager() : m_initBuffer("InitLogger", DEBUG, m_baseDirectory), m_writerThread(this)
{
    registerAppenderFactory("console", std::make_unique<CConsoleAppenderFactory>());
    registerAppenderFactory("file", std::make_unique<CFileAppenderFactory>());
    registerAppenderFactory("rollup-file", std::make_unique<CRollupFileAppenderFactory>());
    for (size_t i = 0; i < QueueCount; ++i)
    {
        m_queues.push_back(std::make_shared<CLoggingQueue>());
    }
}

CLoggingManager::~CLoggingManager()
{
    try
    {
        stopThread();
        shutdown();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "Logging shutdown failed: %s\n", e.what());
    }
}

CLoggingManager& CLoggingManager::instance()
{
    std::call_once(s_instanceOnce,
                   []
                   {
                       auto* manager = new CLoggingManager();
                       s_instance.store(manager);
                       s_fatalChannel.store(new CLogger("Hol.Fatal", *manager));
                       setFatalSink(&logFatal);
                       std::atexit(destroyInstance);
                   });
    CLoggingManager* manager = s_instance.load();
    if (manager == nullptr)
    {
        // Asked for after the exit handler ran (a static object's destructor
        // that logs): a manager without appenders that is never freed, so the
        // caller cannot touch freed memory.
        static CLoggingManager* late = new CLoggingManager();
        manager = late;
    }
    return *manager;
}

void CLoggingManager::registerLogger(CLogger* channel)
{
    system::CMutexLocker lock(m_mutex);
    m_channels.push_back(channel);
    channel->setLevel(INFO);
    m_routes[channel].push_back(&m_initBuffer);
}

void CLoggingManager::unregisterLogger(CLogger* channel)
{
    // Queued lines of the channel still need its route.
    waitForWriter();
    system::CMutexLocker lock(m_mutex);
    for (auto it = m_channels.begin(); it != m_channels.end(); ++it)
    {
        if (*it == channel)
        {
            m_channels.erase(it);
            break;
        }
    }
    m_routes.erase(channel);
}

void CLoggingManager::enqueue(std::shared_ptr<CLoggingItem> item)
{
    if (m_asynchronous.load())
    {
        const uint64_t ticket = m_ticket.fetch_add(1);
        item->ticket = ticket;
        m_queues[ticket % QueueCount]->push(std::move(item));
        return;
    }
    writeItem(*item);
}

void CLoggingManager::writeItem(const CLoggingItem& item)
{
    if (!item.text)
    {
        return;
    }
    system::CMutexLocker lock(m_mutex);
    auto found = m_routes.find(item.channel);
    if (found == m_routes.end())
    {
        return;
    }
    for (IAppender* appender : found->second)
    {
        if (item.level < appender->level())
        {
            continue;
        }
        try
        {
            appender->write(item.text.get(), static_cast<size_t>(item.length));
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "Log appender '%s' failed: %s\n", appender->name().c_str(), e.what());
        }
        catch (...)
        {
            std::fprintf(stderr, "Log appender '%s' failed\n", appender->name().c_str());
        }
    }
}

void CLoggingManager::resetRoutes()
{
    system::CMutexLocker lock(m_mutex);
    m_routes.clear();
    for (CLogger* channel : m_channels)
    {
        m_routes[channel].push_back(&m_initBuffer);
    }
}

void CLoggingManager::applyRoutes()
{
    system::CMutexLocker lock(m_mutex);
    for (CLogger* channel : m_channels)
    {
        const CStringUtf8& name = channel->name();
        const CLoggerEntry* chosen = nullptr;
        for (const auto& entry : m_entries)
        {
            if (name.startsWith(entry->prefix) &&
                (chosen == nullptr || entry->prefix.byteSize() > chosen->prefix.byteSize()))
            {
                chosen = entry.get();
            }
        }
        if (chosen == nullptr)
        {
            throw ELoggingException(CStringUtf8("Cannot select config entry for logger '") + name +
                                    CStringUtf8("'"));
        }
        std::vector<IAppender*> appenders;
        for (const CStringUtf8& appenderName : chosen->appenderNames)
        {
            auto found = m_appenders.find(appenderName);
            if (found == m_appenders.end())
            {
                throw ELoggingException(CStringUtf8("Cannot find appender '") + appenderName +
                                        CStringUtf8("' for logger '") + name + CStringUtf8("'"));
            }
            appenders.push_back(found->second.appender.get());
        }
        channel->setLevel(chosen->level);
        m_routes[channel] = std::move(appenders);
    }
}

void CLoggingManager::registerAppenderFactory(const CStringUtf8& type,
                                              std::unique_ptr<IAppenderFactory> factory)
{
    system::CMutexLocker lock(m_mutex);
    if (m_factories.find(type) != m_factories.end())
    {
        throw ELoggingException(CStringUtf8("Duplicate appender type name: ") + type);
    }
    m_factories.emplace(type, std::move(factory));
}

void CLoggingManager::configure(const xml::CXmlElem element)
{
    system::CMutexLocker lock(m_mutex);
    resetRoutes();
    configureAppenders(element);
    configureLoggers(element);
    applyRoutes();
}

void CLoggingManager::configureAppenders(const xml::CXmlElem& element)
{
    m_appenders.clear();
    std::vector<xml::CXmlElem> appenders;
    element.children("appender", appenders);
    for (const xml::CXmlElem& appender : appenders)
    {
        createAppender(appender);
    }
}

void CLoggingManager::createAppender(const xml::CXmlElem& element)
{
    const CStringUtf8 name = attributeText(element, "name");
    if (m_appenders.find(name) != m_appenders.end())
    {
        throw ELoggingException(CStringUtf8("Appender with name:") + name + CStringUtf8(" already exists."));
    }
    const CStringUtf8 type = attributeText(element, "type");
    auto factory = m_factories.find(type);
    if (factory == m_factories.end())
    {
        throw ELoggingException(CStringUtf8("Unknown appender type: '") + type + CStringUtf8("'"));
    }
    const LogLevel level =
        element.hasAttribute("level") ? levelFromName(attributeText(element, "level")) : DEBUG;
    std::unique_ptr<IAppender> appender = factory->second->create(name, level, m_baseDirectory);
    appender->configure(element);
    IAppender* stored = appender.get();
    m_appenders[name] = AppenderSlot{type, std::move(appender)};
    if (!m_initBuffer.isEmpty())
    {
        const CStringUtf8 collected = m_initBuffer.text();
        m_initBuffer.clear();
        stored->write(collected.c_str(), collected.byteSize());
    }
}

void CLoggingManager::configureLoggers(const xml::CXmlElem& element)
{
    m_entries.clear();
    auto first = std::make_unique<CLoggerEntry>();
    first->appenderNames = splitAppenderNames(attributeText(element, "appenders"));
    first->level = levelFromName(attributeText(element, "level"));
    m_entries.push_back(std::move(first));
    std::vector<xml::CXmlElem> loggers;
    element.children("logger", loggers);
    for (const xml::CXmlElem& logger : loggers)
    {
        addLoggerEntry(logger);
    }
}

void CLoggingManager::addLoggerEntry(const xml::CXmlElem& element)
{
    const CStringUtf8 prefix = attributeText(element, "prefix");
    for (const auto& entry : m_entries)
    {
        if (entry->prefix == prefix)
        {
            throw ELoggingException(CStringUtf8("Logger entry with name: '") + prefix +
                                    CStringUtf8("' already exists."));
        }
    }
    auto entry = std::make_unique<CLoggerEntry>();
    entry->prefix = prefix;
    entry->appenderNames = splitAppenderNames(attributeText(element, "appenders"));
    entry->level = levelFromName(attributeText(element, "level"));
    m_entries.push_back(std::move(entry));
}

void CLoggingManager::setDefaults()
{
    system::CMutexLocker lock(m_mutex);
    TiXmlDocument document;
    document.Parse(s_defaultConfiguration, nullptr, TIXML_ENCODING_UTF8);
    xml::checkDocument(document);
    configure(xml::CXmlElem(document.RootElement()));
}

void CLoggingManager::save(xml::CXmlWriter& writer)
{
    system::CMutexLocker lock(m_mutex);
    const CLoggerEntry& first = *m_entries.at(0);
    saveEntry(writer, first);
    for (const auto& slot : m_appenders)
    {
        const IAppender& appender = *slot.second.appender;
        writer.writeStartElement("appender");
        writer.writeAttribute("name", appender.name());
        writer.writeAttribute("type", slot.second.type);
        if (appender.level() != DEBUG)
        {
            writer.writeAttribute("level", levelName(appender.level()));
        }
        slot.second.appender->save(writer);
        writer.writeEndElement();
    }
    for (size_t i = 1; i < m_entries.size(); ++i)
    {
        writer.writeStartElement("logger");
        saveEntry(writer, *m_entries[i]);
        writer.writeEndElement();
    }
}

void CLoggingManager::saveEntry(xml::CXmlWriter& writer, const CLoggerEntry& entry)
{
    CStringUtf8 names;
    for (size_t i = 0; i < entry.appenderNames.size(); ++i)
    {
        if (i > 0)
        {
            names += CStringUtf8(", ");
        }
        names += entry.appenderNames[i];
    }
    writer.writeAttribute("prefix", entry.prefix);
    writer.writeAttribute("appenders", names);
    writer.writeAttribute("level", levelName(entry.level));
}

void CLoggingManager::shutdown()
{
    system::CMutexLocker lock(m_mutex);
    if (m_shutDown)
    {
        return;
    }
    resetRoutes();
    if (!m_initBuffer.isEmpty())
    {
        // Lines that never reached a configured appender are dropped.
        CSystemAppender failAppender("FailAppender", DEBUG, m_baseDirectory);
        const CStringUtf8 collected = m_initBuffer.text();
        failAppender.write(collected.c_str(), collected.byteSize());
    }
    m_initBuffer.clear();
    for (CLogger* channel : m_channels)
    {
        channel->detach();
    }
    m_channels.clear();
    m_routes.clear();
    m_entries.clear();
    m_appenders.clear();
    m_factories.clear();
    m_shutDown = true;
}

void CLoggingManager::startThread()
{
    if (m_asynchronous.exchange(true))
    {
        return;
    }
    m_stop.exchange(false);
    m_writerThread.start();
}

void CLoggingManager::stopThread()
{
    if (!m_asynchronous.load())
    {
        return;
    }
    m_stop.exchange(true);
    m_writerThread.join();
    m_asynchronous.exchange(false);
    // Lines numbered before the switch may still be on their way into a
    // queue: wait for them (bounded), then write whatever is left in order.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    drainQueues();
    while (m_readingTicket.load() != m_ticket.load() && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        drainQueues();
    }
    writePendingInOrder();
}

void CLoggingManager::run()
{
    bool stop = m_stop.load();
    drainQueues();
    while (!stop)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        stop = m_stop.load();
        drainQueues();
    }
}

void CLoggingManager::drainQueues()
{
    // The lines are dealt to the queues by ticket, but a logging site may be
    // overtaken between taking its ticket and queueing its line, so one queue
    // need not hold its lines in ticket order. Collect, then write by ticket.
    for (const auto& queue : m_queues)
    {
        while (std::shared_ptr<CLoggingItem> item = queue->pop())
        {
            const uint64_t ticket = item->ticket;
            m_pending.emplace(ticket, std::move(item));
        }
    }
    while (!m_pending.empty() && m_pending.begin()->first == m_readingTicket.load())
    {
        std::shared_ptr<CLoggingItem> item = std::move(m_pending.begin()->second);
        m_pending.erase(m_pending.begin());
        writeItem(*item);
        m_readingTicket.fetch_add(1);
    }
}

void CLoggingManager::writePendingInOrder()
{
    for (auto& pending : m_pending)
    {
        writeItem(*pending.second);
    }
    if (!m_pending.empty())
    {
        m_readingTicket.store(m_pending.rbegin()->first + 1);
    }
    m_pending.clear();
}

void CLoggingManager::waitForWriter()
{
    if (!m_asynchronous.load())
    {
        return;
    }
    const uint64_t target = m_ticket.load();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (m_asynchronous.load() && m_readingTicket.load() < target &&
           std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

IAppender* CLoggingManager::findAppender(const CStringUtf8& name)
{
    system::CMutexLocker lock(m_mutex);
    auto found = m_appenders.find(name);
    return found == m_appenders.end() ? nullptr : found->second.appender.get();
}

std::vector<IAppender*> CLoggingManager::route(CLogger* channel)
{
    system::CMutexLocker lock(m_mutex);
    auto found = m_routes.find(channel);
    return found == m_routes.end() ? std::vector<IAppender*>() : found->second;
}

LogLevel CLoggingManager::levelFromName(const CStringUtf8& name)
{
    for (LogLevel level = DEBUG; level <= NONE; ++level)
    {
        if (std::strcmp(name.c_str(), s_levelNames[level]) == 0)
        {
            return level;
        }
    }
    throw ELoggingException(CStringUtf8("Unknown logging level name: '") + name + CStringUtf8("'"));
}

const char* CLoggingManager::levelName(LogLevel level)
{
    return level >= DEBUG && level <= NONE ? s_levelNames[level] : "none";
}

std::vector<CStringUtf8> CLoggingManager::splitAppenderNames(const CStringUtf8& text)
{
    std::vector<CStringUtf8> names;
    const char* cursor = text.begin();
    const char* end = text.end();
    while (cursor <= end)
    {
        const char* comma = cursor;
        while (comma < end && *comma != ',')
        {
            ++comma;
        }
        const char* first = cursor;
        const char* last = comma;
        while (first < last && isListSpace(*first))
        {
            ++first;
        }
        while (last > first && isListSpace(last[-1]))
        {
            --last;
        }
        if (last > first)
        {
            names.emplace_back(first, static_cast<size_t>(last - first));
        }
        cursor = comma + 1;
    }
    return names;
}

} // namespace logging
} // namespace base
} // namespace hol
