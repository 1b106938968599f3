#include "hol/base/logging/Logger.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/LogClock.h"
#include "hol/base/logging/LoggingItem.h"
#include "hol/base/logging/LoggingManager.h"

#include <pthread.h>

#include <cstring>
#include <new>

namespace hol
{
namespace base
{
namespace logging
{

namespace
{
// Longest message written; longer ones are cut at a character boundary.
constexpr size_t MaxMessageBytes = 1000000;
// Bytes of a line besides the message and the channel name, with room to spare.
constexpr size_t FixedLineBytes = 80;

const char s_levelTexts[][6] = {"DEBUG", "INFO ", "WARN ", "ERROR", "FATAL"};

// The time text changes once a second: each thread keeps the last one.
void currentTimeText(char (&text)[DateTimeLength + 1])
{
    thread_local int64_t cachedSecond = INT64_MIN;
    thread_local char cachedText[DateTimeLength + 1];
    const int64_t now = utcNowSeconds();
    if (now != cachedSecond)
    {
        formatDateTime(now, cachedText);
        cachedSecond = now;
    }
    std::memcpy(text, cachedText, sizeof text);
}
} // namespace

CLogger::CLogger(const CStringUtf8& name) : CLogger(name, CLoggingManager::instance()) {}

CLogger::CLogger(const CStringUtf8& name, CLoggingManager& manager)
    : m_name(name), m_level(INFO), m_manager(&manager)
{
    manager.registerLogger(this);
}

CLogger::~CLogger()
{
    if (CLoggingManager* manager = this->manager())
    {
        manager->unregisterLogger(this);
    }
}

void CLogger::log(uint32_t level, const char* text)
{
    if (level > static_cast<uint32_t>(NONE))
    {
        throw ELoggingException(CStringUtf8("Wrong level value: ") + CStringUtf8::fromUInt32(level, 10));
    }
    CLoggingManager* manager = this->manager();
    // NONE is a threshold, never the level of a line.
    if (manager == nullptr || level == static_cast<uint32_t>(NONE))
    {
        return;
    }
    if (text == nullptr)
    {
        text = "";
    }
    size_t messageLength = ::strnlen(text, MaxMessageBytes);
    if (messageLength == MaxMessageBytes)
    {
        // Never leave half a character at the end of a cut message. A
        // sequence is at most six bytes long; further back the text is no
        // UTF-8 anyway and is cut at the limit.
        size_t cut = messageLength;
        while (cut > 0 && messageLength - cut < 5 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        {
            --cut;
        }
        if ((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80)
        {
            messageLength = cut;
        }
    }

    std::shared_ptr<CLoggingItem> item;
    try
    {
        item = std::make_shared<CLoggingItem>();
    }
    catch (const std::bad_alloc&)
    {
        return;
    }
    item->channel = this;
    item->level = static_cast<LogLevel>(level);
    item->capacity = messageLength + m_name.byteSize() + FixedLineBytes;
    item->text.reset(new (std::nothrow) char[item->capacity]);
    if (!item->text)
    {
        return;
    }

    char* out = item->text.get();
    *out++ = '-';
    std::memcpy(out, s_levelTexts[level], 5);
    out += 5;
    std::memcpy(out, ":<*", 3);
    out += 3;
    unsigned long threadDigits = static_cast<unsigned long>(::pthread_self()) % 10000;
    for (int i = 3; i >= 0; --i)
    {
        out[i] = static_cast<char>('0' + threadDigits % 10);
        threadDigits /= 10;
    }
    out += 4;
    *out++ = '>';
    *out++ = ' ';
    char timeText[DateTimeLength + 1];
    currentTimeText(timeText);
    std::memcpy(out, timeText, DateTimeLength);
    out += DateTimeLength;
    *out++ = ' ';
    *out++ = '[';
    std::memcpy(out, m_name.c_str(), m_name.byteSize());
    out += m_name.byteSize();
    *out++ = ']';
    *out++ = ' ';
    std::memcpy(out, text, messageLength);
    out += messageLength;
    *out++ = '\n';
    *out++ = '\n';
    *out = '\0';
    item->length = static_cast<uint64_t>(out - item->text.get());

    try
    {
        manager->enqueue(std::move(item));
    }
    catch (const std::bad_alloc&)
    {
        // Out of memory: the line is dropped like one whose buffer failed.
    }
}

} // namespace logging
} // namespace base
} // namespace hol
