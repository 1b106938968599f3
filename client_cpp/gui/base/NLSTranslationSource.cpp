#include "gui/base/NLSTranslationSource.h"

#include "gui/base/NLSDictionary.h"

namespace Zavez::gui
{

hol::base::CStringUtf8 CNLSTranslationSource::translate(const hol::base::CStringUtf8& key) const
{
    return CNLSDictionary::translate(key);
}

bool CNLSTranslationSource::containsKey(const hol::base::CStringUtf8& key) const
{
    return CNLSDictionary::hasText(key);
}

hol::base::CStringUtf8 CNLSTranslationSource::languageTag() const
{
    return CNLSDictionary::instance().getPrefix();
}

} // namespace Zavez::gui
