#include "cdm/Translator.h"

#include <mutex>

namespace Zavez::cdm
{

namespace
{
std::mutex s_mutex;
std::shared_ptr<const ITranslator> s_translator;
} // namespace

void setTranslator(std::shared_ptr<const ITranslator> translator)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_translator = std::move(translator);
}

hol::base::CStringUtf8 translate(const hol::base::CStringUtf8& key)
{
    std::shared_ptr<const ITranslator> translator;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        translator = s_translator;
    }
    return translator ? translator->translate(key) : key;
}

hol::base::CStringUtf8 currentLanguage()
{
    std::shared_ptr<const ITranslator> translator;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        translator = s_translator;
    }
    return translator ? translator->language() : hol::base::CStringUtf8();
}

} // namespace Zavez::cdm
