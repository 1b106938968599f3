#include "gui/base/Languages.h"

#include <algorithm>

namespace Zavez::gui
{

std::vector<CLanguageEntry>& languagesList()
{
    static std::vector<CLanguageEntry> s_languages = {
        {"language.english", ""},    {"language.german", "de"},  {"language.russian", "ru"},
        {"language.georgian", "ge"}, {"language.spanish", "es"}, {"language.french", "fr"},
    };
    if (s_languages.empty())
        s_languages.push_back({"language.english", ""});
    return s_languages;
}

const hol::base::CStringUtf8& languageNameKey(const CLanguageEntry& entry)
{
    return entry.nameKey;
}

void removeLanguage(const hol::base::CStringUtf8& nameKey)
{
    std::vector<CLanguageEntry>& languages = languagesList();
    const auto found = std::find_if(languages.begin(), languages.end(),
                                    [&](const CLanguageEntry& entry) { return entry.nameKey == nameKey; });
    if (found != languages.end())
        languages.erase(found);
}

} // namespace Zavez::gui
