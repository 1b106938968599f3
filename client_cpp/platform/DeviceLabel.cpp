#include "platform/DeviceLabel.h"

#include "config/PlatformUuid.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#if defined(__APPLE__)
#include <QNetworkInterface>
#endif

namespace Zavez::platform
{

using hol::base::CStringUtf8;

namespace
{
CStringUtf8 utf8(const QString& text)
{
    return CStringUtf8(text.toUtf8().constData());
}

#if defined(__APPLE__)
CStringUtf8 platformHardwareAddress()
{
    std::vector<CNetworkInterfaceFacts> interfaces;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
    {
        interfaces.push_back({utf8(interface.name()), utf8(interface.hardwareAddress()),
                              (interface.flags() & QNetworkInterface::IsLoopBack) != 0});
    }
    return chooseHardwareAddress(interfaces);
}
#else
// Linux sends the derived device id only: a hardware address would tell
// the servers more about the machine than they need.
CStringUtf8 platformHardwareAddress()
{
    return CStringUtf8();
}
#endif
} // namespace

CStringUtf8 composeDeviceLabel(const CDeviceFacts& facts)
{
    const std::string version = [&]
    {
        // A ";" would end the value early.
        std::string text = facts.systemVersion.c_str();
        for (char& c : text)
            c = c == ';' ? ' ' : c;
        return text;
    }();
    const CStringUtf8 deviceId = facts.deviceId.isEmpty() ? facts.hardwareAddress : facts.deviceId;
    CStringUtf8 label("platform=M;os=M");
    if (!version.empty())
        label += CStringUtf8(";os_ver=") + CStringUtf8(version.c_str());
    if (!deviceId.isEmpty())
        label += ";device_id=" + deviceId;
    if (!facts.hardwareAddress.isEmpty())
        label += ";mac=" + facts.hardwareAddress;
    label += ";res=";
    for (size_t i = 0; i < facts.screens.size(); ++i)
    {
        if (i != 0)
            label += ",";
        label += CStringUtf8::fromInt32(facts.screens[i].width) + "x" +
                 CStringUtf8::fromInt32(facts.screens[i].height);
    }
    return label;
}

CStringUtf8 chooseHardwareAddress(const std::vector<CNetworkInterfaceFacts>& interfaces)
{
    CStringUtf8 chosen;
    for (const CNetworkInterfaceFacts& interface : interfaces)
    {
        if (interface.loopback || interface.hardwareAddress.isEmpty())
            continue;
        const bool wireless = interface.name == "wlan0";
        if (wireless || chosen.isEmpty())
            chosen = interface.hardwareAddress;
        if (wireless)
            break;
    }
    return chosen;
}

CStringUtf8 collectDeviceLabel()
{
    CDeviceFacts facts;
    facts.deviceId = getPlatformUuid();
    facts.systemVersion = utf8(QSysInfo::productVersion());
    facts.hardwareAddress = platformHardwareAddress();
    for (const QScreen* screen : QGuiApplication::screens())
        facts.screens.push_back({screen->size().width(), screen->size().height()});
    return composeDeviceLabel(facts);
}

} // namespace Zavez::platform
