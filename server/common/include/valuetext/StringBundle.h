#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hol::base::logging
{
class CLogger;
}

namespace Zavez
{

// The channel "Zavez.Config.CStringBundle".
extern hol::base::logging::CLogger stringBundleLog;

// A set of translated texts: translation keys with their texts, loaded from a
// translation file ("key:=text" lines) or from translation records, looked up
// with an optional language suffix, and given back as records, as a checksum
// and as file text.
//
// Not safe for concurrent use: its owner serialises every call.
class CStringBundle
{
public:
    CStringBundle();

    void clear();

    // Each load replaces the whole content. A line or record that is not
    // valid UTF-8, or whose text escapes a character outside ASCII, is logged,
    // reported and skipped; the first of several entries of one key wins.
    // Throws EOSError when the file cannot be opened.
    void loadFromFile(const hol::base::CStringUtf8& path);
    void loadFromLines(const std::vector<hol::base::CStringUtf8>& lines);
    // TTranslation is the translation record: public texts `key` and `value`.
    template <typename TTranslation> void loadFromTranslations(const std::vector<TTranslation>& records);

    // The text of "key.suffix" when the suffix is not empty and present, else
    // the text of the key, else the key itself. A copy: it stays valid
    // whatever happens to the bundle or the key afterwards.
    hol::base::CStringUtf8 findString(const hol::base::CStringUtf8& key,
                                      const hol::base::CStringUtf8& suffix) const;
    bool containsKey(const hol::base::CStringUtf8& key, const hol::base::CStringUtf8& suffix) const;

    // Stores the text as it is (no unescaping); a new key goes last.
    void setString(const hol::base::CStringUtf8& key, const hol::base::CStringUtf8& text);
    void removeKey(const hol::base::CStringUtf8& key);

    // Replaces the vector's content with one record per entry, in order.
    template <typename TTranslation> void getTranslations(std::vector<TTranslation>& records) const;

    // CRC-32 over every key followed by its text, in order; cached.
    uint32_t getChecksum();
    // The content as a translation file; cached until the content changes.
    const hol::base::CStringUtf8& toText();

    // The file form of a text and back.
    static hol::base::CStringUtf8 escape(const hol::base::CStringUtf8& text);
    // Throws EAnsiEncodingException when a backslash escapes a character
    // outside ASCII.
    static hol::base::CStringUtf8 unescape(const hol::base::CStringUtf8& text);

private:
    const hol::base::CStringUtf8* find(const hol::base::CStringUtf8& key,
                                       const hol::base::CStringUtf8& suffix) const;
    void addEntry(const hol::base::CStringUtf8& key, const hol::base::CStringUtf8& rawText);
    void contentChanged();

    void startLoadingRecords();
    void addRecord(const hol::base::CStringUtf8& key, const hol::base::CStringUtf8& text);
    void finishLoadingRecords();

    std::unordered_map<hol::base::CStringUtf8, hol::base::CStringUtf8> m_entries;
    std::vector<hol::base::CStringUtf8> m_keys;
    bool m_checksumValid = false;
    uint32_t m_checksum = 0;
    hol::base::CStringUtf8 m_text;
};

template <typename TTranslation>
void CStringBundle::loadFromTranslations(const std::vector<TTranslation>& records)
{
    startLoadingRecords();
    for (const TTranslation& record : records)
    {
        addRecord(record.key, record.value);
    }
    finishLoadingRecords();
}

template <typename TTranslation> void CStringBundle::getTranslations(std::vector<TTranslation>& records) const
{
    records.clear();
    records.reserve(m_keys.size());
    for (const hol::base::CStringUtf8& key : m_keys)
    {
        TTranslation record;
        record.key = key;
        record.value = m_entries.at(key);
        records.push_back(std::move(record));
    }
}

} // namespace Zavez
