// The client program as a user starts it: one copy per profile, and an
// ordered stop on SIGTERM.

#include "client_cpp/clientcore/ClientProfile.h"

#include "support/ChildProcess.h"
#include "support/PollUntil.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace
{

using zavez::test::CChildProcess;
using zavez::test::CClientProfile;
using zavez::test::pollUntil;

std::vector<std::string> clientCommand(const CClientProfile& profile)
{
    std::vector<std::string> command{"env", "QT_QPA_PLATFORM=offscreen"};
    for (const std::string& variable : profile.environment())
        command.push_back(variable);
    command.push_back(ZAVEZ_CLIENT_PROGRAM);
    return command;
}

bool logHas(const CClientProfile& profile, const std::string& text)
{
    return profile.logText().find(text) != std::string::npos;
}

// Nothing listens on port 1: the client keeps trying and stays up.
TEST(ClientProgramTest, ASecondCopyActivatesTheFirstAndEndsWithTwo)
{
    CClientProfile profile(1);
    CChildProcess first(clientCommand(profile));
    ASSERT_TRUE(pollUntil([&] { return logHas(profile, "The app manager has been started."); },
                          std::chrono::seconds(60)))
        << first.output();

    CChildProcess second(clientCommand(profile));
    EXPECT_EQ(second.wait(std::chrono::seconds(60)), 2) << second.output();
    // The second copy rotated the logs before it found the first, and
    // touched nothing else: the first goes on writing its file, now log1.txt.
    auto firstLogHas = [&](const char* text)
    { return profile.logText("log1.txt").find(text) != std::string::npos; };
    EXPECT_TRUE(firstLogHas("The app manager has been started.")) << profile.logText("log1.txt");
    EXPECT_TRUE(pollUntil([&] { return firstLogHas("Activation requested by another instance."); },
                          std::chrono::seconds(30)))
        << profile.logText("log1.txt");
    EXPECT_EQ(profile.logText(), "");

    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(std::chrono::seconds(60)), 0) << first.output();
}

TEST(ClientProgramTest, SigtermStopsInOrderWithZero)
{
    CClientProfile profile(1);
    CChildProcess client(clientCommand(profile));
    ASSERT_TRUE(pollUntil([&] { return logHas(profile, "The app manager has been started."); },
                          std::chrono::seconds(60)))
        << client.output();
    client.signal(SIGTERM);
    EXPECT_EQ(client.wait(std::chrono::seconds(60)), 0) << client.output();
    const std::string log = profile.logText();
    const size_t loopEnded = log.find("The event loop ended with 0");
    const size_t managerStops = log.find("The app manager is being stopped");
    const size_t baseStops = log.find("The simple app manager is being stopped");
    ASSERT_NE(loopEnded, std::string::npos) << log;
    ASSERT_NE(managerStops, std::string::npos) << log;
    ASSERT_NE(baseStops, std::string::npos) << log;
    EXPECT_LT(loopEnded, managerStops);
    EXPECT_LT(managerStops, baseStops);
}

} // namespace
