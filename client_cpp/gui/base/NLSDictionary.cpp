#include "gui/base/NLSDictionary.h"

#include "cdm/Translator.h"
#include "valuetext/StringBundle.h"

#include <memory>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

class CDictionaryTranslator : public cdm::ITranslator
{
public:
    CStringUtf8 translate(const CStringUtf8& key) const override
    {
        return CNLSDictionary::instance().translate(key);
    }
    CStringUtf8 language() const override { return CNLSDictionary::instance().getPrefix(); }
};

} // namespace

CNLSDictionary& CNLSDictionary::instance()
{
    // Never destroyed: the model's thread may translate during the exit.
    static CNLSDictionary* s_dictionary = new CNLSDictionary;
    return *s_dictionary;
}

CNLSDictionary::CNLSDictionary() : m_bundle(new CStringBundle) {}

CNLSDictionary::~CNLSDictionary()
{
    delete m_bundle;
}

void CNLSDictionary::loadFromFile(const CStringUtf8& path)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_bundle->loadFromFile(path);
}

void CNLSDictionary::clear()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_bundle->clear();
}

CStringUtf8 CNLSDictionary::translate(const CStringUtf8& key)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_bundle->findString(key, m_prefix);
}

bool CNLSDictionary::hasKey(const CStringUtf8& key)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_bundle->containsKey(key, m_prefix);
}

CStringUtf8 CNLSDictionary::getPrefix()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_prefix;
}

void CNLSDictionary::setPrefix(const CStringUtf8& language)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_prefix = language;
}

void CNLSDictionary::bind()
{
    cdm::setTranslator(std::make_shared<CDictionaryTranslator>());
}

const std::vector<CLanguageEntry>& languagesList()
{
    static const std::vector<CLanguageEntry> s_languages = {
        {"language.english", ""},    {"language.german", "de"},  {"language.russian", "ru"},
        {"language.georgian", "ge"}, {"language.spanish", "es"}, {"language.french", "fr"},
    };
    return s_languages;
}

} // namespace Zavez::gui
