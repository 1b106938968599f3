#pragma once

#include <cstdint>
#include <type_traits>

#include "hol/base/Exception.h"
#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"

namespace Zavez
{

// Stands in for a wire record whose fields are not built yet, so that every
// message type that carries one can be created. It refuses to be written,
// read or sized (hol::base::ELogicError "ERROR: not implemented: <class>::
// <operation>"): a message holding one fails loudly instead of putting or
// taking bytes that do not match the peer's. A real record replaces the
// placeholder under the same class name and header.
class CPlaceholderRecord : public ISerializable
{
public:
    explicit CPlaceholderRecord(const char* className) : m_className(className) {}

    void write(COutStream&) const override { fail("write"); }
    void read(CInStream&) override { fail("read"); }
    uint64_t size(uint32_t) const override { fail("size"); }
    hol::base::CStringUtf8 toString(uint32_t) const override
    {
        hol::base::CStringUtf8 text(m_className);
        text.append("{not implemented}");
        return text;
    }

    const char* className() const { return m_className; }

private:
    [[noreturn]] void fail(const char* operation) const
    {
        hol::base::CStringUtf8 text("ERROR: not implemented: ");
        text.append(m_className);
        text.append("::");
        text.append(operation);
        throw hol::base::ELogicError(text);
    }

    const char* m_className;
};

// True for a record class that is still a placeholder.
template <class R> constexpr bool kIsPlaceholderRecord = std::is_base_of_v<CPlaceholderRecord, R>;

} // namespace Zavez
