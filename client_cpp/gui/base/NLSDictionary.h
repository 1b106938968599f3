#pragma once

#include "hol/base/StringUtf8.h"

#include <mutex>
#include <vector>

namespace Zavez
{
class CStringBundle;
}

namespace Zavez::gui
{

// The translated strings of the whole process: one string bundle and the
// language whose texts are looked up first (the "prefix", "" for English).
// The data model's thread translates too, so every access holds the mutex;
// bind() puts the dictionary behind the model's translator seam.
class CNLSDictionary
{
public:
    static CNLSDictionary& instance();

    // Recursive: a caller that loads under the lock may translate as well.
    std::recursive_mutex& mutex() { return m_mutex; }

    // Replaces the texts with those of a "key:=text" file; the file layer's
    // error when it cannot be read.
    void loadFromFile(const hol::base::CStringUtf8& path);
    void clear();
    // The text of "key.language", else of the key, else the key itself.
    hol::base::CStringUtf8 translate(const hol::base::CStringUtf8& key);
    bool hasKey(const hol::base::CStringUtf8& key);

    hol::base::CStringUtf8 getPrefix();
    void setPrefix(const hol::base::CStringUtf8& language);

    // Installs the dictionary as the data model's translator.
    void bind();

private:
    CNLSDictionary();
    ~CNLSDictionary();

    std::recursive_mutex m_mutex;
    CStringBundle* m_bundle;
    hol::base::CStringUtf8 m_prefix;
};

// One selectable language: the key of its display name and its code.
struct CLanguageEntry
{
    hol::base::CStringUtf8 nameKey;
    hol::base::CStringUtf8 code;
};

// The selectable languages, English (the empty code) first.
const std::vector<CLanguageEntry>& languagesList();

} // namespace Zavez::gui
