#include "hol/base/logging/RollupFileAppender.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/LogClock.h"
#include "hol/base/system/Folder.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"

#include <cstdio>
#include <cstring>

namespace hol
{
namespace base
{
namespace logging
{

namespace
{
constexpr int64_t MinimumPeriodMs = 60000;

int64_t floorDiv(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "NNNN-NN-NN_NN-NN-NN"
bool hasStampShape(const char* text)
{
    static const char shape[] = "NNNN-NN-NN_NN-NN-NN";
    for (size_t i = 0; i < DateTimeLength; ++i)
    {
        if (shape[i] == 'N' ? !isDigit(text[i]) : text[i] != shape[i])
        {
            return false;
        }
    }
    return true;
}
} // namespace

CRollupFileAppender::CRollupFileAppender(const CStringUtf8& name, LogLevel level,
                                         const CStringUtf8& baseDirectory)
    : CFileAppender(name, level, baseDirectory)
{
}

int64_t CRollupFileAppender::parsePeriod(const CStringUtf8& text, const char* what) const
{
    const CStringUtf8 message = CStringUtf8("CRollupFileAppender: '") + text + CStringUtf8("' is invalid ") +
                                CStringUtf8(what) + CStringUtf8(" param");
    const CStringUtf8 trimmed = text.trimmed();
    if (trimmed.isEmpty())
    {
        throw ELoggingException(message);
    }
    for (const char* p = trimmed.begin(); p != trimmed.end(); ++p)
    {
        if (static_cast<unsigned char>(*p) < 1 || static_cast<unsigned char>(*p) > 127)
        {
            throw ELoggingException(message);
        }
    }
    int64_t unitMs = 0;
    switch (trimmed.end()[-1])
    {
    case 'd':
        unitMs = 86400000;
        break;
    case 'h':
        unitMs = 3600000;
        break;
    case 'm':
        unitMs = 60000;
        break;
    default:
        throw ELoggingException(message);
    }
    const CStringUtf8 number(trimmed.begin(), trimmed.byteSize() - 1);
    const int32_t count = static_cast<int32_t>(number.toUInt32(10));
    const int64_t period = static_cast<int64_t>(static_cast<double>(count) * (unitMs / 1000) * 1000.0);
    if (period < MinimumPeriodMs)
    {
        throw ELoggingException(message);
    }
    return period;
}

void CRollupFileAppender::setEvery(const CStringUtf8& text)
{
    const int64_t period = parsePeriod(text, "every");
    m_everyText = text.trimmed();
    m_periodMs = period;
    const int64_t periodSeconds = period / 1000;
    m_nextRoll = (floorDiv(utcNowSeconds(), periodSeconds) + 1) * periodSeconds;
}

void CRollupFileAppender::setCleanupPeriod(const CStringUtf8& text)
{
    const int64_t period = parsePeriod(text, "logsCleanupPeriod");
    m_cleanupText = text.trimmed();
    m_cleanupPeriodMs = period;
}

void CRollupFileAppender::configure(const xml::CXmlElem element)
{
    readFileOptions(element);
    setEvery(element.attribute("every").value());
    if (element.hasAttribute("logs-cleanup-period"))
    {
        setCleanupPeriod(element.attribute("logs-cleanup-period").value());
        m_cleanup = true;
    }
    else
    {
        m_cleanup = false;
    }
    splitFileName(element.attribute("file-name").value());
    if (std::strstr(m_filePart.c_str(), "%1") == nullptr)
    {
        throw ELoggingException("Rollup file name must contains template part '%1' for timestamp.");
    }
    openFile(directoryPrefix() + stampedName(utcNowSeconds()));
}

void CRollupFileAppender::setDefaults()
{
    CFileAppender::setDefaults();
    setEvery("1d");
    m_cleanup = false;
}

void CRollupFileAppender::save(xml::CXmlWriter& writer)
{
    CFileAppender::save(writer);
    writer.writeAttribute("every", m_everyText);
    if (m_cleanup)
    {
        writer.writeAttribute("logs-cleanup-period", m_cleanupText);
    }
}

void CRollupFileAppender::write(const char* text, size_t length)
{
    system::CMutexLocker lock(m_mutex);
    try
    {
        const int64_t now = utcNowSeconds();
        if (now >= m_nextRoll)
        {
            if (m_cleanup)
            {
                cleanup(now);
            }
            roll(now);
        }
    }
    catch (const std::exception&)
    {
        // The roll is tried again with the next line; this one still goes to
        // the file that is open.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(length), text);
    }
    writeToFile(text, length);
}

void CRollupFileAppender::roll(int64_t now)
{
    // After a pause of several periods the appender moves straight to the
    // period that holds now: no empty files for the periods in between.
    const int64_t periodSeconds = m_periodMs / 1000;
    const int64_t periodStart = floorDiv(now, periodSeconds) * periodSeconds;
    openFile(directoryPrefix() + stampedName(periodStart));
    m_nextRoll = periodStart + periodSeconds;
}

void CRollupFileAppender::cleanup(int64_t now)
{
    const CStringUtf8 directory = system::absolutePath(m_directoryPart);
    for (system::CDirIterator entry(directory); !entry.atEnd(); entry.next())
    {
        int64_t stamp = 0;
        if (!matchStampedName(entry.name(), m_filePart, stamp))
        {
            continue;
        }
        if ((now - stamp) * 1000 >= m_cleanupPeriodMs)
        {
            system::removeFile(directory, entry.name());
        }
    }
}

CStringUtf8 CRollupFileAppender::stampedName(int64_t seconds) const
{
    char stamp[DateTimeLength + 1];
    formatDateTime(seconds, stamp);
    stamp[10] = '_';
    stamp[13] = '-';
    stamp[16] = '-';
    return m_filePart.arg(CStringUtf8(stamp));
}

bool CRollupFileAppender::matchStampedName(const CStringUtf8& name, const CStringUtf8& templateName,
                                           int64_t& stampSeconds)
{
    const char* position = name.begin();
    const char* const nameEnd = name.end();
    bool stampSeen = false;
    for (const char* t = templateName.begin(); t != templateName.end(); ++t)
    {
        if (t[0] == '%' && t + 1 != templateName.end() && t[1] == '1')
        {
            if (static_cast<size_t>(nameEnd - position) < DateTimeLength || !hasStampShape(position))
            {
                return false;
            }
            int64_t seconds = 0;
            // A name shaped like a stamp that holds no real date is not ours.
            if (!parseDateTime(position, seconds))
            {
                return false;
            }
            if (!stampSeen)
            {
                stampSeconds = seconds;
                stampSeen = true;
            }
            position += DateTimeLength;
            ++t;
            continue;
        }
        if (position == nameEnd || *position != *t)
        {
            return false;
        }
        ++position;
    }
    return stampSeen && position == nameEnd;
}

} // namespace logging
} // namespace base
} // namespace hol

std::unique_ptr<hol::base::logging::IAppender>
CRollupFileAppenderFactory::create(const hol::base::CStringUtf8& name, hol::base::logging::LogLevel level,
                                   const hol::base::CStringUtf8& baseDirectory)
{
    return std::make_unique<hol::base::logging::CRollupFileAppender>(name, level, baseDirectory);
}
