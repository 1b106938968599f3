#pragma once

#include "clientcore/SimpleAppManager.h"

#include "hol/base/StringUtf8.h"

namespace zavez::test
{

// The application manager with the system's language set by the test.
class CTestManager : public Zavez::cc::CSimpleAppManager
{
public:
    hol::base::CStringUtf8 language = "en-US";

protected:
    hol::base::CStringUtf8 systemLanguage() override { return language; }
};

} // namespace zavez::test
