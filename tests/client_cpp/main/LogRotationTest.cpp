#include "client_cpp/clientcore/ClientProfile.h"

#include "main/StartUp.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

using zavez::test::CClientProfile;
using Files = std::map<std::string, std::string>;

// Each log file holds its own name, so every move shows.
TEST(LogRotationTest, EachFileMovesUpOneAndTheOldestGoes)
{
    struct SCase
    {
        const char* name;
        Files before;
        Files after;
    };
    const SCase cases[] = {
        {"no files", {}, {}},
        {"log.txt only", {{"log.txt", "0"}}, {{"log1.txt", "0"}}},
        {"a full set",
         {{"log.txt", "0"}, {"log1.txt", "1"}, {"log2.txt", "2"}, {"log3.txt", "3"}},
         {{"log1.txt", "0"}, {"log2.txt", "1"}, {"log3.txt", "2"}}},
        {"a gap", {{"log.txt", "0"}, {"log2.txt", "2"}}, {{"log1.txt", "0"}, {"log3.txt", "2"}}},
    };
    for (const SCase& c : cases)
    {
        CClientProfile profile;
        const std::string logs = profile.appSupport() + "logs/";
        for (const auto& [name, text] : c.before)
            CClientProfile::writeFile(logs + name, text);
        Zavez::main::rotateLogFiles();
        Files after;
        for (const char* name : {"log.txt", "log1.txt", "log2.txt", "log3.txt"})
            if (QFileInfo::exists(QString::fromStdString(logs + name)))
                after[name] = CClientProfile::readFile(logs + name);
        EXPECT_EQ(after, c.after) << c.name;
    }
}

} // namespace
