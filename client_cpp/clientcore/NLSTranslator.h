#pragma once

#include "cdm/Translator.h"

namespace Zavez::cc
{

// The data model's translator over the GUI's process-wide dictionary: one
// dictionary in the process. Installed once the program's strings are loaded.
class CNLSTranslator : public cdm::ITranslator
{
public:
    hol::base::CStringUtf8 translate(const hol::base::CStringUtf8& key) const override;
    hol::base::CStringUtf8 language() const override;
    uint64_t revision() const override;
};

} // namespace Zavez::cc
