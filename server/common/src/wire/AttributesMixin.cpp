#include "wire/AttributesMixin.h"

namespace Zavez
{

using hol::base::CStringUtf8;

CStringUtf8 CAttributesMixin::attributesToString(uint32_t) const
{
    CStringUtf8 text("attributes=");
    return appendAttributesList(text);
}

CStringUtf8& CAttributesMixin::appendAttributesList(CStringUtf8& text) const
{
    text.append("[");
    text += joinAttributes(CStringUtf8(","));
    text.append("]");
    return text;
}

CStringUtf8 CAttributesMixin::joinAttributes(const CStringUtf8& separator) const
{
    CStringUtf8 text;
    for (size_t i = 0; i < attributes.size(); ++i)
    {
        if (i != 0)
            text += separator;
        text += attributeToString(attributes[i]);
    }
    return text;
}

CStringUtf8 CAttributesMixin::attributeToString(const Attribute& attribute)
{
    CStringUtf8 text(attribute.first);
    text.append(":");
    text += attribute.second;
    return text;
}

} // namespace Zavez
