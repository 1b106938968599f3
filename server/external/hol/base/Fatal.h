#pragma once

#include "hol/base/StringUtf8.h"

namespace hol::base
{

// Where a description goes before the process ends: the logging layer
// installs one that writes a FATAL line to the log. It must not throw.
using FatalSink = void (*)(const char* description);

// Replaces the sink (null: none); the previous one is returned.
FatalSink setFatalSink(FatalSink sink);

// Ends the process on a misuse it cannot survive, from places that may not
// throw (destructors): the description goes to the sink and to the standard
// error stream, then the process aborts. Behaves the same in every build:
// it never relies on an exception meeting a noexcept boundary.
[[noreturn]] void fatalError(const char* description) noexcept;
[[noreturn]] void fatalError(const CStringUtf8& description) noexcept;

} // namespace hol::base
