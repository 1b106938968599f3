#include "platform/DeviceLabel.h"

#include "config/PlatformUuid.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>

using hol::base::CStringUtf8;
using Zavez::platform::CDeviceFacts;
using Zavez::platform::CNetworkInterfaceFacts;

namespace
{

struct SLabelCase
{
    const char* what;
    CDeviceFacts facts;
    const char* label;
};

TEST(DeviceLabel, ComposedInItsFixedOrder)
{
    const SLabelCase cases[] = {
        {"everything",
         {"5f3a-uuid", "10.15", "aa:bb", {{1920, 1080}}},
         "platform=M;os=M;os_ver=10.15;device_id=5f3a-uuid;mac=aa:bb;res=1920x1080"},
        {"a separator in the version",
         {"id", "10.15;beta", "", {{1920, 1080}}},
         "platform=M;os=M;os_ver=10.15 beta;device_id=id;res=1920x1080"},
        {"no id: the address stands in",
         {"", "", "aa:bb", {{800, 600}}},
         "platform=M;os=M;device_id=aa:bb;mac=aa:bb;res=800x600"},
        {"neither id nor address", {"", "12", "", {{800, 600}}}, "platform=M;os=M;os_ver=12;res=800x600"},
        {"two screens",
         {"id", "", "", {{1920, 1080}, {1280, 1024}}},
         "platform=M;os=M;device_id=id;res=1920x1080,1280x1024"},
        {"no screen", {"id", "", "", {}}, "platform=M;os=M;device_id=id;res="},
    };
    for (const SLabelCase& c : cases)
        EXPECT_EQ(std::string(Zavez::platform::composeDeviceLabel(c.facts).c_str()), c.label) << c.what;
}

struct SInterfaceCase
{
    const char* what;
    std::vector<CNetworkInterfaceFacts> interfaces;
    const char* address;
};

TEST(DeviceLabel, HardwareAddressPrefersTheWirelessInterface)
{
    const SInterfaceCase cases[] = {
        {"first with an address", {{"lo", "00:00", true}, {"eth0", "", false}, {"eth1", "e1", false}}, "e1"},
        {"wlan0 replaces an earlier one",
         {{"eth0", "e0", false}, {"wlan0", "w0", false}, {"eth1", "e1", false}},
         "w0"},
        {"the name is case-sensitive", {{"eth0", "e0", false}, {"Wlan0", "w0", false}}, "e0"},
        {"loopback only", {{"lo", "00:00", true}}, ""},
        {"none", {}, ""},
    };
    for (const SInterfaceCase& c : cases)
        EXPECT_EQ(std::string(Zavez::platform::chooseHardwareAddress(c.interfaces).c_str()), c.address)
            << c.what;
}

// The real platform layer (offscreen): the derived device id, the screens,
// and no hardware address on Linux.
TEST(DeviceLabel, CollectedFromThePlatform)
{
    // Kept for the whole process: the offscreen platform frees its screens
    // only with the process.
    static int argc = 1;
    static char name[] = "device-label-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    ASSERT_NE(application, nullptr);
    const std::string label = Zavez::platform::collectDeviceLabel().c_str();
    EXPECT_EQ(label.rfind("platform=M;os=M", 0), 0u) << label;
    const CStringUtf8 uuid = Zavez::getPlatformUuid();
    if (!uuid.isEmpty())
    {
        EXPECT_NE(label.find(std::string(";device_id=") + uuid.c_str()), std::string::npos) << label;
    }
    EXPECT_EQ(label.find(";mac="), std::string::npos) << label;
    const size_t resolution = label.find(";res=");
    ASSERT_NE(resolution, std::string::npos) << label;
    EXPECT_NE(label.find('x', resolution), std::string::npos) << label;
}

} // namespace
