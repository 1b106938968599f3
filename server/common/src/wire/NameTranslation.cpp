#include "wire/NameTranslation.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CNameTranslation::toString(uint32_t) const
{
    wire::CRecordText t;
    t.text("CNameTranslation( skin = ", skin).text(", lang = ", lang).text(", text = \"", text)("\" )");
    return t.take();
}

} // namespace Zavez
