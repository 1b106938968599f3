#pragma once

#include "hol/base/NoCopy.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace hol::base
{

// An error report built on the stack: the caller appends to its message and
// adds extra values by key; the destructor sends it once error reporting has
// been initialised, and sends nothing before.
//
// No outside reporting service exists here: a small local layer stands in
// for the reporting SDK (see CSentry); sent reports are kept in memory, where
// they can be read back, and go nowhere else unless a send function was given.
class CSentryEvent : private NoCopy
{
public:
    static constexpr int LevelError = 2;

    struct SExtra
    {
        CStringUtf8 key;
        bool isNumber = false;
        int64_t number = 0;
        CStringUtf8 text;
    };

    struct SReport
    {
        int level = 0;
        CStringUtf8 message;
        std::vector<SExtra> extra;
        std::vector<std::pair<CStringUtf8, CStringUtf8>> tags;
        CStringUtf8 environment;
        // The reported user (the logged-in player), when one is set.
        bool hasUser = false;
        int32_t userId = 0;
        CStringUtf8 userName;
        // The event's top-level keys as sent ("level", "message", "extra", ...).
        std::vector<CStringUtf8> keys;

        bool hasKey(const char* key) const;
    };

    CSentryEvent(int level, const CStringUtf8& message = CStringUtf8());
    // Sends the report when reporting is initialised; never throws.
    ~CSentryEvent();

    CStringUtf8& message() { return m_message; }
    void addExtra(const CStringUtf8& key, int64_t value);
    void addExtra(const CStringUtf8& key, const CStringUtf8& value);

    // Switches for tests and tools over the process-wide CSentry: reports are
    // sent only between initialize() and shutdown() (initialize() opens the
    // local layer again after a shutdown); every registered tag goes with
    // each report.
    static void initialize();
    static void shutdown();
    static bool isInitialized();
    static void setTag(const CStringUtf8& key, const CStringUtf8& value);
    static std::vector<SReport> sentReports();
    static void clearSentReports();

private:
    int m_level;
    CStringUtf8 m_message;
    std::vector<SExtra> m_extra;
};

// The process-wide error-reporting state: the initialised flag (set once by
// the first init and kept for the process), the tags sent with every report
// and the environment. Nothing in the client calls init: the address of the
// reporting service (the DSN) is a deployment setting, and without it every
// report is built and dropped.
class CSentry : private NoCopy
{
public:
    using SendFunction = std::function<void(const CSentryEvent::SReport&)>;

    static CSentry& instance();

    // A wrapper of its own (tests); the client uses instance().
    CSentry();
    ~CSentry();

    // Does nothing once initialised; otherwise sets the flag and starts the
    // reporting layer with the DSN, the environment (when set) and the
    // before-send hook.
    void init(const CStringUtf8& dsn);
    // The same, with a function that receives every report sent.
    void init(const CStringUtf8& dsn, SendFunction send);
    // Only before init; ignored afterwards.
    void setEnvironment(const CStringUtf8& environment);
    // Inserts or replaces a tag. Throws EOSError "lock mutex" / "unlock mutex".
    void setTag(const CStringUtf8& name, const CStringUtf8& value);
    std::map<CStringUtf8, CStringUtf8> tags();
    // The user every later report names (the player after a login), and no
    // user again. Same errors as setTag.
    void setUser(int32_t id, const CStringUtf8& name);
    void clearUser();
    // False (and the outputs untouched) while no user is set.
    bool user(int32_t& id, CStringUtf8& name);
    // Stops the reporting layer; the initialised flag stays set.
    void shutdown();
    bool isInitialized() const { return m_initialized.load(); }

    CStringUtf8 dsn() const;
    CStringUtf8 environment() const;
    // Hands one report to the reporting layer: dropped unless initialised
    // and running; the before-send hook removes "debug_meta".
    void capture(CSentryEvent::SReport report);

    // The local layer's record of what was sent (the latest 1000).
    std::vector<CSentryEvent::SReport> sentReports() const;
    void clearSentReports();
    // Opens the layer again after shutdown (tests and tools).
    void reopen();
    bool isRunning() const;
    // How many times the layer was started (once per process in the client).
    int startCount() const;

private:
    struct SLayer;

    void start(const CStringUtf8& dsn, SendFunction send);

    std::atomic<bool> m_initialized{false};
    system::CMutex m_tagsMutex;
    std::map<CStringUtf8, CStringUtf8> m_tags;
    bool m_hasUser = false;
    int32_t m_userId = 0;
    CStringUtf8 m_userName;
    std::unique_ptr<SLayer> m_layer;
};

} // namespace hol::base
