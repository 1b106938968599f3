#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace hol::base
{

// Incremental SHA-1 (FIPS 180). Full 64-byte blocks are processed as soon as
// they are complete, so at most 63 input bytes are ever pending.
class CSHA1
{
public:
    CSHA1();

    // Back to the initial state: a new digest may start.
    void reset();

    void update(const std::string& bytes);
    // Reads the stream to its end.
    void update(std::istream& in);

    // Appends the padding and the bit length; afterwards the state is the
    // digest. Does not reset: a new digest needs reset() or a new object.
    void final();

    // The 20 digest bytes, each state word most significant byte first.
    void writeDigest(std::ostream& out) const;
    // The digest as 40 lower-case hexadecimal digits.
    std::string hexDigest() const;

    // Hex digest of a file's bytes; a file that cannot be opened reads as
    // empty input.
    static std::string fromFile(const std::string& path);

private:
    void update(const unsigned char* bytes, size_t count);
    void processBlock(const unsigned char* block);

    uint32_t m_state[5];
    unsigned char m_buffer[64];
    size_t m_buffered = 0;
    uint64_t m_blocks = 0;
};

} // namespace hol::base
