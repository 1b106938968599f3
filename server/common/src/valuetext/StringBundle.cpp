#include "valuetext/StringBundle.h"

#include "hol/base/Crc32.h"
#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/system/File.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Zavez
{

using hol::base::CStringUtf8;

hol::base::logging::CLogger stringBundleLog("Zavez.Config.CStringBundle");

namespace
{

const char separator[] = ":=";
constexpr size_t separatorSize = sizeof(separator) - 1;

// The bytes as a valid text for the log and the error report: every byte that
// is not part of a well-formed sequence becomes U+FFFD, so that a broken line
// still reaches both instead of failing in them.
CStringUtf8 printable(const char* first, const char* last)
{
    std::string text;
    text.reserve(static_cast<size_t>(last - first));
    while (first < last)
    {
        const size_t length = hol::base::CUtf8Checker::sequenceAt(first, static_cast<size_t>(last - first));
        if (length != 0)
        {
            text.append(first, length);
            first += length;
        }
        else
        {
            text.append("\xEF\xBF\xBD");
            ++first;
        }
    }
    return CStringUtf8(text.data(), text.size());
}

CStringUtf8 printable(const CStringUtf8& text)
{
    return printable(text.begin(), text.end());
}

CStringUtf8 quoted(const CStringUtf8& text)
{
    CStringUtf8 result("\"");
    result += printable(text);
    result += '"';
    return result;
}

void requireValid(const CStringUtf8& text)
{
    if (!text.isValid())
    {
        throw hol::base::EUtf8EncodingException();
    }
}

} // namespace

CStringBundle::CStringBundle() = default;

void CStringBundle::clear()
{
    m_entries.clear();
    m_keys.clear();
    m_text.clear();
    m_checksumValid = false;
}

void CStringBundle::loadFromFile(const CStringUtf8& path)
{
    HOL_LOG_INFO(stringBundleLog, CStringUtf8("Loading strings bundle from: ") + path);
    clear();
    hol::base::system::CFile file(path, hol::base::system::CFile::ReadOnly);
    std::vector<CStringUtf8> lines;
    if (file.readLines(lines) > 0)
    {
        loadFromLines(lines);
    }
    HOL_LOG_INFO(stringBundleLog, CStringUtf8("Loaded strings bundle from: ") + path);
}

void CStringBundle::loadFromLines(const std::vector<CStringUtf8>& lines)
{
    clear();
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const CStringUtf8& line = lines[i];
        try
        {
            const char* first = line.begin();
            const char* const last = line.end();
            if (i == 0 && line.byteSize() >= 3 && std::memcmp(first, "\xEF\xBB\xBF", 3) == 0)
            {
                first += 3;
            }
            if (first == last)
            {
                continue;
            }
            // Both bytes are ASCII, which never occurs inside a multi-byte
            // sequence: a byte search finds the first separator character.
            const char* const found = std::search(first, last, separator, separator + separatorSize);
            const CStringUtf8 key(first, static_cast<size_t>(found - first));
            const CStringUtf8 rawText =
                found == last
                    ? CStringUtf8()
                    : CStringUtf8(found + separatorSize, static_cast<size_t>(last - found) - separatorSize);
            addEntry(key, rawText);
        }
        catch (const hol::base::EEncodingException&)
        {
            HOL_LOG_ERROR(stringBundleLog, CStringUtf8("Encoding error at line ") +
                                               CStringUtf8::fromUInt64(i) + CStringUtf8(": ") + quoted(line));
            hol::base::CSentryEvent report(hol::base::CSentryEvent::LevelError, "Encoding error");
            report.addExtra("line", static_cast<int64_t>(static_cast<int32_t>(i)));
            report.addExtra("text", printable(line));
        }
    }
}

void CStringBundle::startLoadingRecords()
{
    HOL_LOG_INFO(stringBundleLog, "Loading strings bundle from vector");
    clear();
}

void CStringBundle::addRecord(const CStringUtf8& key, const CStringUtf8& text)
{
    try
    {
        requireValid(key);
        requireValid(text);
        addEntry(key, text);
    }
    catch (const hol::base::EEncodingException&)
    {
        HOL_LOG_ERROR(stringBundleLog,
                      CStringUtf8("Encoding error at ") + printable(key) + CStringUtf8(": ") + quoted(text));
        hol::base::CSentryEvent report(hol::base::CSentryEvent::LevelError, "Encoding error by key");
        report.addExtra("key", printable(key));
        report.addExtra("text", printable(text));
    }
}

void CStringBundle::finishLoadingRecords()
{
    HOL_LOG_INFO(stringBundleLog, "Loaded strings bundle from vector");
}

void CStringBundle::addEntry(const CStringUtf8& key, const CStringUtf8& rawText)
{
    if (m_entries.find(key) != m_entries.end())
    {
        HOL_LOG_WARN(stringBundleLog, CStringUtf8("Duplicate key in Strings bundle found; ignored: ") + key);
        return;
    }
    CStringUtf8 text = unescape(rawText);
    m_entries.emplace(key, std::move(text));
    m_keys.push_back(key);
}

const CStringUtf8* CStringBundle::find(const CStringUtf8& key, const CStringUtf8& suffix) const
{
    if (!suffix.isEmpty())
    {
        CStringUtf8 localized(key.byteSize() + suffix.byteSize() + 1);
        localized += key;
        localized += '.';
        localized += suffix;
        const auto found = m_entries.find(localized);
        if (found != m_entries.end())
        {
            return &found->second;
        }
    }
    const auto found = m_entries.find(key);
    return found != m_entries.end() ? &found->second : nullptr;
}

CStringUtf8 CStringBundle::findString(const CStringUtf8& key, const CStringUtf8& suffix) const
{
    const CStringUtf8* text = find(key, suffix);
    return text != nullptr ? *text : key;
}

bool CStringBundle::containsKey(const CStringUtf8& key, const CStringUtf8& suffix) const
{
    return find(key, suffix) != nullptr;
}

void CStringBundle::setString(const CStringUtf8& key, const CStringUtf8& text)
{
    const auto found = m_entries.find(key);
    if (found != m_entries.end())
    {
        found->second = text;
    }
    else
    {
        m_entries.emplace(key, text);
        m_keys.push_back(key);
    }
    contentChanged();
}

void CStringBundle::removeKey(const CStringUtf8& key)
{
    if (m_entries.erase(key) != 0)
    {
        m_keys.erase(std::find(m_keys.begin(), m_keys.end(), key));
    }
    contentChanged();
}

void CStringBundle::contentChanged()
{
    m_checksumValid = false;
    m_text.clear();
}

uint32_t CStringBundle::getChecksum()
{
    if (!m_checksumValid)
    {
        uint32_t state = 0xFFFFFFFFu;
        for (const CStringUtf8& key : m_keys)
        {
            const CStringUtf8& text = m_entries.at(key);
            hol::base::crc32Update(state, key.begin(), key.byteSize());
            hol::base::crc32Update(state, text.begin(), text.byteSize());
        }
        m_checksum = hol::base::crc32Final(state);
        m_checksumValid = true;
    }
    return m_checksum;
}

const CStringUtf8& CStringBundle::toText()
{
    if (m_text.isEmpty())
    {
        for (const CStringUtf8& key : m_keys)
        {
            m_text += key;
            m_text.append(separator);
            m_text += escape(m_entries.at(key));
            m_text += '\n';
        }
    }
    return m_text;
}

CStringUtf8 CStringBundle::escape(const CStringUtf8& text)
{
    std::string result;
    result.reserve(text.byteSize() + 8);
    for (const char c : text)
    {
        switch (c)
        {
        case '\t':
            result += "\\t";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\v':
            result += "\\v";
            break;
        case '=':
            result += "\\=";
            break;
        case '\\':
            result += "\\\\";
            break;
        default:
            result += c;
            break;
        }
    }
    return CStringUtf8(result.data(), result.size());
}

CStringUtf8 CStringBundle::unescape(const CStringUtf8& text)
{
    std::string result;
    result.reserve(text.byteSize());
    for (const char* p = text.begin(); p != text.end(); ++p)
    {
        if (*p != '\\')
        {
            result += *p;
            continue;
        }
        if (++p == text.end())
        {
            // A backslash that ends the text stands for nothing.
            break;
        }
        const unsigned char escaped = static_cast<unsigned char>(*p);
        if (escaped >= 0x80u)
        {
            throw hol::base::EAnsiEncodingException();
        }
        switch (escaped)
        {
        case 'n':
            result += '\n';
            break;
        case 'r':
            result += '\r';
            break;
        case 't':
            result += '\t';
            break;
        case 'v':
            result += '\v';
            break;
        default:
            // "=", a second backslash and every other ASCII character stand
            // for themselves.
            result += static_cast<char>(escaped);
            break;
        }
    }
    return CStringUtf8(result.data(), result.size());
}

} // namespace Zavez
