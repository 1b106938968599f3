#include "config/PlatformUuid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{

// A machine-id file of its own in the temporary folder, removed afterwards.
class CMachineIdFile
{
public:
    explicit CMachineIdFile(const std::string& content)
    {
        char name[] = "/tmp/zavez-machine-id-XXXXXX";
        const int fd = mkstemp(name);
        EXPECT_GE(fd, 0);
        if (fd >= 0)
        {
            close(fd);
        }
        m_path = name;
        std::ofstream(m_path, std::ios::binary) << content;
    }
    ~CMachineIdFile() { std::remove(m_path.c_str()); }
    const char* path() const { return m_path.c_str(); }

private:
    std::string m_path;
};

// Upper-case hex digits in the 8-4-4-4-12 groups of a version 4 UUID with the
// RFC 4122 variant.
bool isUuidShaped(const std::string& text)
{
    if (text.size() != 36)
    {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i)
    {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
        {
            return false;
        }
    }
    return text[14] == '4' && std::string("89AB").find(text[19]) != std::string::npos;
}

const char* const s_machineId = "4f8e6d5c3b2a19087766554433221100";

TEST(PlatformUuidTest, DerivesAStableUuidShapedValueThatHidesTheMachineId)
{
    const CMachineIdFile file(std::string(s_machineId) + "\n");
    const std::string uuid = Zavez::getPlatformUuid(file.path()).c_str();
    EXPECT_TRUE(isUuidShaped(uuid)) << uuid;
    EXPECT_EQ(uuid, Zavez::getPlatformUuid(file.path()).c_str()) << "stable across calls";

    std::string bare = uuid;
    bare.erase(std::remove(bare.begin(), bare.end(), '-'), bare.end());
    std::string lowered;
    for (char c : bare)
    {
        lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_NE(lowered, s_machineId);
    EXPECT_EQ(lowered.find(std::string(s_machineId).substr(0, 8)), std::string::npos);

    const CMachineIdFile other("00000000000000000000000000000001\n");
    EXPECT_NE(uuid, Zavez::getPlatformUuid(other.path()).c_str());

    const CMachineIdFile withoutNewline(s_machineId);
    EXPECT_EQ(uuid, Zavez::getPlatformUuid(withoutNewline.path()).c_str());
}

TEST(PlatformUuidTest, NoUsableSourceGivesAnEmptyText)
{
    const char* const contents[] = {
        "",
        "uninitialized\n",
        "00000000000000000000000000000000\n",
        "4f8e6d5c3b2a1908776655443322110\n",
        "4f8e6d5c3b2a19087766554433221100aa\n",
        "4f8e6d5c3b2a1908776655443322110g\n",
    };
    for (const char* content : contents)
    {
        SCOPED_TRACE(content);
        const CMachineIdFile file(content);
        EXPECT_TRUE(Zavez::getPlatformUuid(file.path()).isEmpty());
    }
    EXPECT_TRUE(Zavez::getPlatformUuid("/nonexistent/zavez/machine-id").isEmpty());
    EXPECT_TRUE(Zavez::getPlatformUuid("/tmp").isEmpty()) << "a folder is no source";
    EXPECT_TRUE(Zavez::getPlatformUuid(nullptr).isEmpty());
}

} // namespace
