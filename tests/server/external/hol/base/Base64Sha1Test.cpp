#include "hol/base/Base64.h"
#include "hol/base/Sha1.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using hol::base::base64Decode;
using hol::base::base64Encode;
using hol::base::CSHA1;

namespace
{

std::string b64(const std::string& bytes)
{
    return base64Encode(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

std::string sha1Hex(const std::string& bytes)
{
    CSHA1 sha;
    sha.update(bytes);
    sha.final();
    return sha.hexDigest();
}

std::string opensslSha1Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EXPECT_EQ(1, EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr));
    std::string hex;
    char two[3];
    for (unsigned i = 0; i < length; ++i)
    {
        std::snprintf(two, sizeof(two), "%02x", digest[i]);
        hex += two;
    }
    return hex;
}

std::string opensslBase64(const std::string& bytes)
{
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n));
}

std::string randomByteString(std::mt19937& rng, size_t n)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(n, '\0');
    for (auto& c : s)
        c = static_cast<char>(byte(rng));
    return s;
}

} // namespace

TEST(Base64Test, Rfc4648Vectors)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases)
    {
        EXPECT_EQ(encoded, b64(plain)) << plain;
        EXPECT_EQ(plain, base64Decode(encoded)) << encoded;
    }
}

TEST(Base64Test, AllByteValuesAndAlphabetEnds)
{
    EXPECT_EQ("+/+/", b64(std::string("\xfb\xff\xbf", 3)));
    EXPECT_EQ(std::string("\xfb\xff\xbf", 3), base64Decode("+/+/"));
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(opensslBase64(all), b64(all));
    EXPECT_EQ(all, base64Decode(b64(all)));
}

TEST(Base64Test, NullPointerWithZeroLengthIsEmpty)
{
    EXPECT_EQ("", base64Encode(nullptr, 0));
}

TEST(Base64Test, LenientDecoderStopsAtFirstForeignCharacter)
{
    struct Case
    {
        const char* text;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"Zm", "f"},             // group cut after two characters
        {"Zm9", "fo"},           // cut after three
        {"Z", ""},               // a single leftover carries no full byte
        {"Zm9v Zm9v", "foo"},    // blank after a whole group
        {"Zm9vZg Zm9v", "foof"}, // a partial group before the blank is a final group
        {"Zm9vZ Zm9v", "foo"},   // one character before the blank gives nothing
        {"Zg==Zm9v", "f"},       // text after padding is ignored
        {"Zm9v\nYmFy", "foo"},   // a line break stops decoding too
        {"Zm9v-_", "foo"},       // URL-safe characters are not in the alphabet
        {"=Zm9v", ""},           // padding first: nothing
        {"Zm9v\xc3\xa9", "foo"}, // non-ASCII byte
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bytes, base64Decode(c.text)) << '"' << c.text << '"';
}

TEST(Base64Test, RandomInputsMatchOpenSslAndRoundTrip)
{
    std::mt19937 rng(20241216);
    for (size_t n = 0; n <= 200; ++n)
    {
        const std::string bytes = randomByteString(rng, n);
        const std::string encoded = b64(bytes);
        ASSERT_EQ(opensslBase64(bytes), encoded) << "length " << n;
        ASSERT_EQ(bytes, base64Decode(encoded)) << "length " << n;
    }
}

TEST(Sha1Test, Fips180Vectors)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmno"
         "pqr"
         "stnopqrstu",
         "a49b2446a02c645bf419f995b67091253a04a259"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& [input, digest] : cases)
    {
        EXPECT_EQ(digest, sha1Hex(input)) << input.substr(0, 40);
        EXPECT_EQ(digest, opensslSha1Hex(input));
    }
}

TEST(Sha1Test, WriteDigestGivesTheRawBytesOfHexDigest)
{
    CSHA1 sha;
    sha.update(std::string("abc"));
    sha.final();
    std::ostringstream out;
    sha.writeDigest(out);
    const std::string raw = out.str();
    ASSERT_EQ(20u, raw.size());
    const std::string expected(
        "\xa9\x99\x3e\x36\x47\x06\x81\x6a\xba\x3e\x25\x71\x78\x50\xc2\x6c\x9c\xd0\xd8\x9d", 20);
    EXPECT_EQ(expected, raw);

    CSHA1 empty;
    empty.final();
    std::ostringstream emptyOut;
    empty.writeDigest(emptyOut);
    EXPECT_EQ(
        std::string("\xda\x39\xa3\xee\x5e\x6b\x4b\x0d\x32\x55\xbf\xef\x95\x60\x18\x90\xaf\xd8\x07\x09", 20),
        emptyOut.str());
}

TEST(Sha1Test, PaddingEdgesMatchOpenSsl)
{
    // 55 bytes fit the length into the last block; 56 to 63 need a second one.
    std::mt19937 rng(7);
    for (size_t n : {0, 1, 54, 55, 56, 57, 62, 63, 64, 65, 119, 120, 127, 128, 129})
    {
        const std::string bytes = randomByteString(rng, n);
        EXPECT_EQ(opensslSha1Hex(bytes), sha1Hex(bytes)) << "length " << n;
        const std::string letters(n, 'a');
        EXPECT_EQ(opensslSha1Hex(letters), sha1Hex(letters)) << "letters, length " << n;
    }
}

TEST(Sha1Test, RandomInputsMatchOpenSsl)
{
    std::mt19937 rng(99);
    for (size_t n = 0; n <= 200; ++n)
    {
        const std::string bytes = randomByteString(rng, n);
        ASSERT_EQ(opensslSha1Hex(bytes), sha1Hex(bytes)) << "length " << n;
    }
}

TEST(Sha1Test, RandomChunkingEqualsOneShot)
{
    std::mt19937 rng(1234);
    for (int round = 0; round < 200; ++round)
    {
        const std::string bytes = randomByteString(rng, std::uniform_int_distribution<size_t>(0, 400)(rng));
        CSHA1 sha;
        size_t pos = 0;
        while (pos < bytes.size())
        {
            const size_t piece = std::uniform_int_distribution<size_t>(0, 70)(rng);
            sha.update(bytes.substr(pos, piece));
            pos += piece;
        }
        sha.final();
        ASSERT_EQ(sha1Hex(bytes), sha.hexDigest()) << "round " << round;
    }
}

TEST(Sha1Test, StreamUpdateEqualsStringUpdate)
{
    std::mt19937 rng(5);
    for (size_t n : {0, 63, 64, 65, 1000})
    {
        const std::string bytes = randomByteString(rng, n);
        std::istringstream in(bytes);
        CSHA1 sha;
        sha.update(std::string("prefix"));
        sha.update(in);
        sha.final();
        EXPECT_EQ(opensslSha1Hex("prefix" + bytes), sha.hexDigest()) << "length " << n;
    }
}

TEST(Sha1Test, ResetStartsANewDigest)
{
    CSHA1 sha;
    sha.update(std::string("something else"));
    sha.final();
    sha.reset();
    sha.update(std::string("abc"));
    sha.final();
    EXPECT_EQ("a9993e364706816aba3e25717850c26c9cd0d89d", sha.hexDigest());
}

TEST(Sha1Test, FromFileHashesTheFileBytes)
{
    char path[] = "/tmp/zavez_sha1_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    std::mt19937 rng(3);
    const std::string bytes = randomByteString(rng, 10000) + std::string("\0\r\n\x1a", 4);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    EXPECT_EQ(opensslSha1Hex(bytes), CSHA1::fromFile(path));
    std::remove(path);
}

TEST(Sha1Test, FromFileOfMissingFileIsDigestOfEmptyInput)
{
    EXPECT_EQ("da39a3ee5e6b4b0d3255bfef95601890afd80709",
              CSHA1::fromFile("/nonexistent/dir/zavez-no-such-file"));
    EXPECT_EQ("da39a3ee5e6b4b0d3255bfef95601890afd80709", CSHA1::fromFile(""));
}
