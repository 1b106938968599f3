#include "gui/base/NLSTagProvider.h"

#include "gui/base/NLSDictionary.h"

namespace Zavez::gui
{

hol::base::CStringUtf8 CNLSTagProvider::taggedName(const hol::base::CStringUtf8& name) const
{
    const hol::base::CStringUtf8 tag = CNLSDictionary::instance().getPrefix();
    if (tag.isEmpty())
        return name;
    hol::base::CStringUtf8 tagged = name;
    tagged.appendAscii('.');
    tagged += tag;
    return tagged;
}

bool CNLSTagProvider::hasTag() const
{
    return !CNLSDictionary::instance().getPrefix().isEmpty();
}

} // namespace Zavez::gui
