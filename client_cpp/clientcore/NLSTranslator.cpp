#include "clientcore/NLSTranslator.h"

#include "gui/base/NLSDictionary.h"

namespace Zavez::cc
{

hol::base::CStringUtf8 CNLSTranslator::translate(const hol::base::CStringUtf8& key) const
{
    return gui::CNLSDictionary::instance().getText(key);
}

uint64_t CNLSTranslator::revision() const
{
    return gui::CNLSDictionary::instance().revision();
}

hol::base::CStringUtf8 CNLSTranslator::language() const
{
    return gui::CNLSDictionary::instance().getPrefix();
}

} // namespace Zavez::cc
