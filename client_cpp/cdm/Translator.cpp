#include "cdm/Translator.h"

#include <mutex>

namespace Zavez::cdm
{

namespace
{
std::mutex s_mutex;
std::shared_ptr<const ITranslator> s_translator;
// Counts installations; a translator's own count is added below it.
uint64_t s_installs = 0;
} // namespace

void setTranslator(std::shared_ptr<const ITranslator> translator)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_translator = std::move(translator);
    ++s_installs;
}

uint64_t translationsRevision()
{
    std::shared_ptr<const ITranslator> translator;
    uint64_t installs = 0;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        translator = s_translator;
        installs = s_installs;
    }
    if (!translator)
        return installs << 40;
    const uint64_t own = translator->revision();
    // The installations in the high bits, the translator's count below:
    // the sum grows with either (a translator's count stays below 2^40).
    return own == ITranslator::kUncounted ? ITranslator::kUncounted : (installs << 40) + own;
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
