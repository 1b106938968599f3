#pragma once

#include <string>

namespace zavez::test
{

// The value-texts document a room sends in ConfigureClient ("convertersXML"):
// every converter the client requires, each key with the text it has now.
std::string convertersXml();

} // namespace zavez::test
