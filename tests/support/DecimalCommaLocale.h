#pragma once

#include <clocale>
#include <cstdlib>
#include <stdlib.h>
#include <string>

namespace zavez::test
{

// Switches the C library to a decimal-comma locale (de_DE.UTF-8), built into
// a temporary folder when the system lacks it (no change to the system);
// the locale's name, or empty when localedef or its sources are missing.
// The caller sets LC_ALL back to "C" afterwards.
inline std::string decimalCommaLocale()
{
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr)
        return "de_DE.UTF-8";
    char folder[] = "/tmp/zavez-locale-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        return {};
    const std::string command =
        std::string("localedef -i de_DE -f UTF-8 ") + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return {};
    ::setenv("LOCPATH", folder, 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ? "de_DE.UTF-8" : std::string();
}

} // namespace zavez::test
