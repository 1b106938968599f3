#include "wire/Translation.h"

namespace Zavez
{

hol::base::CStringUtf8 CTranslation::toString(uint32_t) const
{
    hol::base::CStringUtf8 text("CTranslation( ");
    text += key;
    text.append(" := ");
    text += value;
    text.append(" )");
    return text;
}

} // namespace Zavez
