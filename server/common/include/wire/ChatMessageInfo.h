#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One chat message: a table chat line, a quick message or a seat emoji. The
// chat code that builds or shows messages gives level and messageType their
// meaning; the record only carries them.
class CChatMessageInfo : public wire::CFieldRecord<CChatMessageInfo>
{
public:
    int32_t level = 0;
    hol::base::CStringUtf8 creationTime;
    uint32_t authorId = 0;
    hol::base::CStringUtf8 author; // the author's name
    hol::base::CStringUtf8 message;
    int8_t messageType = 1;
    hol::base::CStringUtf8 mColor; // "m-color": the message colour

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.level, wire::i32);
        sink(self.creationTime, wire::text);
        sink(self.authorId, wire::u32);
        sink(self.author, wire::text);
        sink(self.message, wire::text);
        sink(self.messageType, wire::i8);
        sink(self.mColor, wire::text);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // Every member equal, texts byte for byte: the chat history drops an
    // arriving message equal to the last one it holds.
    bool operator==(const CChatMessageInfo& other) const { return wire::fieldsEqual(*this, other); }
    bool operator!=(const CChatMessageInfo& other) const { return !(*this == other); }

    // Replaces message by its XML-escaped form.
    void escapeMessage() { message = message.toXmlEscaped(); }
};

} // namespace Zavez
