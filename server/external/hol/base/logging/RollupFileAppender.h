#pragma once

#include "hol/base/logging/FileAppender.h"

#include <cstdint>

namespace hol
{
namespace base
{
namespace logging
{

// A file appender that starts a new file at every multiple of its period
// ("every": a whole number and "d", "h" or "m", counted from 1970-01-01
// 00:00:00 UTC). The file part of "file-name" is a template whose "%1" is
// replaced by the stamp "YYYY-MM-DD_hh-mm-ss" of the period's start. With
// "logs-cleanup-period", each roll removes the files of the folder whose
// stamp is at least that old.
class CRollupFileAppender : public CFileAppender
{
public:
    CRollupFileAppender(const CStringUtf8& name, LogLevel level, const CStringUtf8& baseDirectory);

    void configure(const xml::CXmlElem element) override;
    // Closes the file, then "every" 1d without clean-up.
    void setDefaults() override;
    void save(xml::CXmlWriter& writer) override;
    void write(const char* text, size_t length) override;

    // Throw ELoggingException for a refused text and the string layer's
    // conversion error for a number that is no number.
    void setEvery(const CStringUtf8& text);
    void setCleanupPeriod(const CStringUtf8& text);

    int64_t periodMs() const { return m_periodMs; }
    int64_t cleanupPeriodMs() const { return m_cleanupPeriodMs; }
    bool cleanupEnabled() const { return m_cleanup; }
    // UTC seconds at which the next file starts.
    int64_t nextRollSeconds() const { return m_nextRoll; }

    // The file part with "%1" replaced by the stamp of the time.
    CStringUtf8 stampedName(int64_t seconds) const;
    // Whether the name fits the template with a stamp of a real date in
    // place of "%1"; the stamp's time goes to stampSeconds.
    static bool matchStampedName(const CStringUtf8& name, const CStringUtf8& templateName,
                                 int64_t& stampSeconds);

private:
    int64_t parsePeriod(const CStringUtf8& text, const char* what) const;
    void roll(int64_t now);
    void cleanup(int64_t now);

    CStringUtf8 m_everyText;
    CStringUtf8 m_cleanupText;
    int64_t m_nextRoll = 0;
    int64_t m_periodMs = 0;
    int64_t m_cleanupPeriodMs = 0;
    bool m_cleanup = false;
};

} // namespace logging
} // namespace base
} // namespace hol

// The factory of the type "rollup-file".
class CRollupFileAppenderFactory : public hol::base::logging::IAppenderFactory
{
public:
    std::unique_ptr<hol::base::logging::IAppender>
    create(const hol::base::CStringUtf8& name, hol::base::logging::LogLevel level,
           const hol::base::CStringUtf8& baseDirectory) override;
};
