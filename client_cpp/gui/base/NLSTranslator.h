#pragma once

#include "cdm/Translator.h"

namespace Zavez::gui
{

// The data model's translator over the process-wide dictionary: what the
// application core installs once the program's strings are loaded.
class CNLSTranslator : public cdm::ITranslator
{
public:
    hol::base::CStringUtf8 translate(const hol::base::CStringUtf8& key) const override;
    hol::base::CStringUtf8 language() const override;
};

} // namespace Zavez::gui
