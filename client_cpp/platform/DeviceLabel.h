#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Zavez::platform
{

// What the device label tells the servers about this machine.
struct CDeviceFacts
{
    struct Screen
    {
        int32_t width = 0;
        int32_t height = 0;
    };

    hol::base::CStringUtf8 deviceId;
    hol::base::CStringUtf8 systemVersion;
    hol::base::CStringUtf8 hardwareAddress;
    std::vector<Screen> screens;
};

// One network interface as the platform lists it.
struct CNetworkInterfaceFacts
{
    hol::base::CStringUtf8 name;
    hol::base::CStringUtf8 hardwareAddress;
    bool loopback = false;
};

// The key=value text of "SetDeviceLabel": platform, system version, device
// id (the hardware address when there is no id), hardware address and the
// screens' sizes, e.g. "platform=M;os=M;os_ver=10.15;device_id=...;res=1920x1080".
hol::base::CStringUtf8 composeDeviceLabel(const CDeviceFacts& facts);

// The address of the first interface with one that is not a loopback, or
// of the first one named exactly "wlan0".
hol::base::CStringUtf8 chooseHardwareAddress(const std::vector<CNetworkInterfaceFacts>& interfaces);

// The label of this machine, built from the platform layer. GUI thread
// only (the screen list may not be read elsewhere); the model gets the text
// through cdm::CClientDataModel::setDeviceLabel. On Linux the device id is the
// derived platform id and no hardware address is sent.
hol::base::CStringUtf8 collectDeviceLabel();

} // namespace Zavez::platform
