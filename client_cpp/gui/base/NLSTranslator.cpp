#include "gui/base/NLSTranslator.h"

#include "gui/base/NLSDictionary.h"

namespace Zavez::gui
{

hol::base::CStringUtf8 CNLSTranslator::translate(const hol::base::CStringUtf8& key) const
{
    return CNLSDictionary::instance().getText(key);
}

hol::base::CStringUtf8 CNLSTranslator::language() const
{
    return CNLSDictionary::instance().getPrefix();
}

} // namespace Zavez::gui
