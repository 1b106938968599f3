#pragma once

#include "hol/base/NoCopy.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"
#include "hol/base/logging/Appender.h"
#include "hol/base/logging/BufferAppender.h"
#include "hol/base/logging/LoggingItem.h"
#include "hol/base/logging/LoggingQueue.h"
#include "hol/base/system/Mutex.h"
#include "hol/base/system/Runnable.h"
#include "hol/base/system/Thread.h"

#include <atomic>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace hol
{
namespace base
{
namespace logging
{

// One routing rule: channels whose name begins with the prefix get the level
// and write to the appenders (the longest matching prefix wins).
struct CLoggerEntry
{
    CStringUtf8 prefix;
    std::vector<CStringUtf8> appenderNames;
    LogLevel level = INFO;
};

// Routes the lines of every channel to the configured appenders. One instance
// serves the process (instance()); it lives from the first channel's
// construction to process exit. Until the first configure every channel
// writes to the start-up buffer "InitLogger", whose text the configuration
// hands to the first appender it creates.
//
// Lines are written on the logging thread under the manager's mutex
// (synchronous mode). After startThread they are dealt to four queues
// instead and a writer thread of the manager's own writes them, in the order
// in which they were numbered.
class CLoggingManager : public config::IConfigurable, public system::IRunnable, private NoCopy
{
public:
    CLoggingManager();
    ~CLoggingManager() override;

    // The process-wide manager, created on the first call and deleted at exit.
    static CLoggingManager& instance();

    void registerLogger(CLogger* channel);
    // Forgets a channel that is going away (its routes included).
    void unregisterLogger(CLogger* channel);

    // Synchronous mode: writes the line now; asynchronous mode: queues it.
    void enqueue(std::shared_ptr<CLoggingItem> item);
    // Writes the line to every appender of its channel's route whose level it
    // reaches. An appender that fails is reported on the standard error
    // stream; the failure never reaches the logging site.
    void writeItem(const CLoggingItem& item);

    void resetRoutes();
    void applyRoutes();

    // Throws ELoggingException "Duplicate appender type name: <type>".
    void registerAppenderFactory(const CStringUtf8& type, std::unique_ptr<IAppenderFactory> factory);

    // Replaces the whole configuration from a logging element.
    void configure(const xml::CXmlElem element) override;
    // Everything from INFO up to one console appender "main".
    void setDefaults() override;
    // Writes the configuration into the element the caller opened; throws
    // std::out_of_range when never configured.
    void save(xml::CXmlWriter& writer) override;

    // Routes every channel to the start-up buffer, drops its text, forgets the
    // channels and deletes entries, appenders and factories. Run once.
    void shutdown();

    // Asynchronous mode.
    void startThread();
    // Stops and joins the writer, then writes every line still queued; later
    // lines are written synchronously again.
    void stopThread();
    bool isAsynchronous() const { return m_asynchronous.load(); }
    void run() override;

    // Inspection, for the configuration's callers and tests.
    CBufferAppender& initBuffer() { return m_initBuffer; }
    // Null when no appender has that name.
    IAppender* findAppender(const CStringUtf8& name);
    std::vector<IAppender*> route(CLogger* channel);

    // "debug" 0 ... "none" 5; anything else throws ELoggingException.
    static LogLevel levelFromName(const CStringUtf8& name);
    static const char* levelName(LogLevel level);
    // Splits at ",", trims every item and drops the empty ones.
    static std::vector<CStringUtf8> splitAppenderNames(const CStringUtf8& text);

private:
    struct AppenderSlot
    {
        CStringUtf8 type;
        std::unique_ptr<IAppender> appender;
    };

    void configureAppenders(const xml::CXmlElem& element);
    void createAppender(const xml::CXmlElem& element);
    void configureLoggers(const xml::CXmlElem& element);
    void addLoggerEntry(const xml::CXmlElem& element);
    void saveEntry(xml::CXmlWriter& writer, const CLoggerEntry& entry);
    void drainQueues();
    void writePendingInOrder();
    // Waits (bounded) until the writer has written every line numbered so far.
    void waitForWriter();

    bool m_shutDown = false;
    system::CMutex m_mutex;
    CStringUtf8 m_baseDirectory;
    std::unordered_map<CStringUtf8, std::unique_ptr<IAppenderFactory>> m_factories;
    std::vector<std::unique_ptr<CLoggerEntry>> m_entries;
    // Ordered by name, so that a saved configuration reads the same each time.
    std::map<CStringUtf8, AppenderSlot> m_appenders;
    std::vector<CLogger*> m_channels;
    CBufferAppender m_initBuffer;
    std::unordered_map<CLogger*, std::vector<IAppender*>> m_routes;

    std::vector<std::shared_ptr<CLoggingQueue>> m_queues;
    std::atomic<uint64_t> m_ticket{0};
    std::atomic<bool> m_asynchronous{false};
    std::atomic<bool> m_stop{false};
    system::CThread m_writerThread;
    // Next ticket to write; written only by the writer (and by stopThread
    // after the join).
    std::atomic<uint64_t> m_readingTicket{0};
    // Lines taken from the queues ahead of a line that is numbered but not
    // queued yet; only the writer touches them.
    std::map<uint64_t, std::shared_ptr<CLoggingItem>> m_pending;
};

} // namespace logging
} // namespace base
} // namespace hol
