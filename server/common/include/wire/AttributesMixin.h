#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// An open list of named text attributes (key, value), in the order received;
// keys are neither unique nor sorted. The server attaches new facts to a
// table or a tournament this way without a new protocol field. Its owners
// put it last on the wire.
class CAttributesMixin
{
public:
    using Attribute = std::pair<hol::base::CStringUtf8, hol::base::CStringUtf8>;
    using Attributes = std::vector<Attribute>;

    // On the wire: the count as vu32, then key and value as texts per pair.
    using Form = wire::CVectorForm<wire::VU32Form, wire::CPairForm<wire::CTextForm, wire::CTextForm>>;

    Attributes attributes;

    bool operator==(const CAttributesMixin& other) const { return attributes == other.attributes; }
    bool operator!=(const CAttributesMixin& other) const { return !(*this == other); }

    void writeAttributes(COutStream& stream) const { Form::write(stream, attributes); }
    // Empties the list first.
    void readAttributes(CInStream& stream)
    {
        attributes.clear();
        Form::read(stream, attributes);
    }
    uint64_t attributesSize() const { return Form::size(attributes, 0); }

    // "attributes=" and the list text; the version is not used.
    hol::base::CStringUtf8 attributesToString(uint32_t protocolVersion) const;
    // Appends "[", the pairs joined by ",", "]" and returns the text.
    hol::base::CStringUtf8& appendAttributesList(hol::base::CStringUtf8& text) const;
    hol::base::CStringUtf8 joinAttributes(const hol::base::CStringUtf8& separator) const;
    static hol::base::CStringUtf8 attributeToString(const Attribute& attribute);
};

} // namespace Zavez
