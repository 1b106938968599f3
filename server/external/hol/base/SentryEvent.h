#pragma once

#include "hol/base/NoCopy.h"
#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace hol::base
{

// An error report built on the stack: the caller appends to its message and
// adds extra values by key; the destructor sends it once error reporting has
// been initialised, and sends nothing before.
//
// No outside reporting service exists here: sent reports are kept in a
// process-wide in-memory list that can be read back.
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
    };

    CSentryEvent(int level, const CStringUtf8& message = CStringUtf8());
    // Sends the report when reporting is initialised; never throws.
    ~CSentryEvent();

    CStringUtf8& message() { return m_message; }
    void addExtra(const CStringUtf8& key, int64_t value);
    void addExtra(const CStringUtf8& key, const CStringUtf8& value);

    // The reporting service: reports are sent only between initialize() and
    // shutdown(); every registered tag goes with each report.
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

} // namespace hol::base
