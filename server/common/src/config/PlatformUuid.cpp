#include "config/PlatformUuid.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>

namespace Zavez
{

namespace
{

// Names this application in the derivation, so other applications that
// derive from the same machine id get unrelated values. It is no secret:
// the result only has to be stable and not reveal the machine id.
const char s_applicationId[] = "zavez-client-device-id";

const size_t s_machineIdDigits = 32;

// The machine id: 32 lower-case hex digits on the first line. Anything else
// (missing, empty, "uninitialized", cut or longer) is no id.
bool readMachineId(const char* path, std::string& id)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        return false;
    }
    char buffer[s_machineIdDigits + 2] = {};
    file.read(buffer, sizeof(buffer));
    const std::streamsize count = file.gcount();
    if (count < static_cast<std::streamsize>(s_machineIdDigits))
    {
        return false;
    }
    if (count > static_cast<std::streamsize>(s_machineIdDigits) && buffer[s_machineIdDigits] != '\n')
    {
        return false;
    }
    id.assign(buffer, s_machineIdDigits);
    for (char digit : id)
    {
        if (!std::isxdigit(static_cast<unsigned char>(digit)))
        {
            return false;
        }
    }
    return id.find_first_not_of('0') != std::string::npos;
}

} // namespace

hol::base::CStringUtf8 getPlatformUuid()
{
    return getPlatformUuid("/etc/machine-id");
}

hol::base::CStringUtf8 getPlatformUuid(const char* machineIdPath)
{
    std::string id;
    if (machineIdPath == nullptr || !readMachineId(machineIdPath, id))
    {
        return hol::base::CStringUtf8();
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    if (HMAC(EVP_sha256(), s_applicationId, sizeof(s_applicationId) - 1,
             reinterpret_cast<const unsigned char*>(id.data()), id.size(), digest, &digestSize) == nullptr ||
        digestSize < 16)
    {
        return hol::base::CStringUtf8();
    }
    // Shaped as a random (version 4, RFC 4122 variant) UUID.
    digest[6] = static_cast<unsigned char>((digest[6] & 0x0F) | 0x40);
    digest[8] = static_cast<unsigned char>((digest[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof(text), "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  digest[0], digest[1], digest[2], digest[3], digest[4], digest[5], digest[6], digest[7],
                  digest[8], digest[9], digest[10], digest[11], digest[12], digest[13], digest[14],
                  digest[15]);
    return hol::base::CStringUtf8(text);
}

} // namespace Zavez
