#include "wire/RndBlock.h"

#include <cstring>

#include "hol/base/Exception.h"
#include "serializer/InStream.h"
#include "serializer/OutStream.h"

namespace Zavez
{

CRndBlock::CRndBlock(const void* bytes) : m_pos(0)
{
    std::memcpy(m_bytes.data(), bytes, m_bytes.size());
}

uint32_t CRndBlock::nextValue()
{
    if (m_pos + 4 > rndBlockSizeInBytes)
        throw hol::base::ELogicError("CRndBlock::nextValue: no value left in the block");
    const uint8_t* at = m_bytes.data() + m_pos;
    m_pos += 4;
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
           static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

void CRndBlock::write(COutStream& stream) const
{
    stream.write(m_bytes.data(), m_bytes.size());
}

void CRndBlock::read(CInStream& stream)
{
    stream.read(m_bytes.data(), m_bytes.size());
    m_pos = 0;
}

uint64_t CRndBlock::size(uint32_t) const
{
    return rndBlockSizeInBytes;
}

hol::base::CStringUtf8 CRndBlock::toString(uint32_t) const
{
    if (valuesLeft() == 0)
        return hol::base::CStringUtf8("CRndBlock( empty )");
    static const char kDigits[] = "0123456789ABCDEF";
    char text[] = "CRndBlock( 00000000...00000000 )";
    char* digit = text + 11;
    auto put = [&digit](uint8_t byte)
    {
        *digit++ = kDigits[byte >> 4];
        *digit++ = kDigits[byte & 0xF];
    };
    for (size_t i = 0; i < 4; ++i)
        put(m_bytes[i]);
    digit += 3;
    for (size_t i = rndBlockSizeInBytes - 4; i < rndBlockSizeInBytes; ++i)
        put(m_bytes[i]);
    return hol::base::CStringUtf8(text);
}

} // namespace Zavez
