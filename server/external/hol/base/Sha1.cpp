#include "hol/base/Sha1.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>

namespace hol::base
{

namespace
{

inline uint32_t rotl(uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

CSHA1::CSHA1()
{
    reset();
}

void CSHA1::reset()
{
    m_state[0] = 0x67452301u;
    m_state[1] = 0xEFCDAB89u;
    m_state[2] = 0x98BADCFEu;
    m_state[3] = 0x10325476u;
    m_state[4] = 0xC3D2E1F0u;
    std::memset(m_buffer, 0, sizeof(m_buffer));
    m_buffered = 0;
    m_blocks = 0;
}

void CSHA1::update(const std::string& bytes)
{
    update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void CSHA1::update(std::istream& in)
{
    char chunk[64];
    while (in)
    {
        in.read(chunk, sizeof(chunk));
        const std::streamsize got = in.gcount();
        if (got <= 0)
            break;
        update(reinterpret_cast<const unsigned char*>(chunk), static_cast<size_t>(got));
    }
}

void CSHA1::update(const unsigned char* bytes, size_t count)
{
    while (count > 0)
    {
        const size_t take = std::min(count, sizeof(m_buffer) - m_buffered);
        std::memcpy(m_buffer + m_buffered, bytes, take);
        m_buffered += take;
        bytes += take;
        count -= take;
        if (m_buffered == sizeof(m_buffer))
        {
            processBlock(m_buffer);
            ++m_blocks;
            m_buffered = 0;
        }
    }
}

void CSHA1::final()
{
    const uint64_t bitLength = (m_blocks * 64 + m_buffered) * 8;
    // 0x80, zeros up to 56 bytes modulo 64, then the 64-bit length: one block
    // when fewer than 56 bytes are pending, two otherwise.
    unsigned char padding[72] = {0x80};
    const size_t zeros = (m_buffered < 56 ? 56 - m_buffered : 120 - m_buffered);
    for (int i = 0; i < 8; ++i)
        padding[zeros + i] = static_cast<unsigned char>(bitLength >> (56 - 8 * i));
    update(padding, zeros + 8);
}

void CSHA1::writeDigest(std::ostream& out) const
{
    char bytes[20];
    for (int i = 0; i < 20; ++i)
        bytes[i] = static_cast<char>((m_state[i / 4] >> (24 - 8 * (i % 4))) & 0xFF);
    out.write(bytes, sizeof(bytes));
}

std::string CSHA1::hexDigest() const
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(40);
    for (int i = 0; i < 20; ++i)
    {
        const unsigned byte = (m_state[i / 4] >> (24 - 8 * (i % 4))) & 0xFF;
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex;
}

std::string CSHA1::fromFile(const std::string& path)
{
    CSHA1 sha;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (file)
    {
        unsigned char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof(chunk), file.get())) > 0)
            sha.update(chunk, got);
    }
    sha.final();
    return sha.hexDigest();
}

void CSHA1::processBlock(const unsigned char* block)
{
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = (uint32_t(block[4 * i]) << 24) | (uint32_t(block[4 * i + 1]) << 16) |
               (uint32_t(block[4 * i + 2]) << 8) | uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 80; ++i)
        w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);

    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3], e = m_state[4];
    for (int i = 0; i < 80; ++i)
    {
        uint32_t f, k;
        if (i < 20)
        {
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        }
        else if (i < 40)
        {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        }
        else if (i < 60)
        {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        }
        else
        {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        const uint32_t t = rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rotl(b, 30);
        b = a;
        a = t;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
}

} // namespace hol::base
