#include "gui/base/Languages.h"

namespace Zavez::gui
{

const std::vector<CLanguageEntry>& languagesList()
{
    static const std::vector<CLanguageEntry> s_languages = {
        {"language.english", ""},    {"language.german", "de"},  {"language.russian", "ru"},
        {"language.georgian", "ge"}, {"language.spanish", "es"}, {"language.french", "fr"},
    };
    return s_languages;
}

} // namespace Zavez::gui
