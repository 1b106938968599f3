#pragma once

#include "scl/ui/Translation.h"

namespace Zavez::gui
{

// The control library's translations from the process-wide dictionary: its
// texts, its keys and its language tag. The application core binds one when
// the program's strings are loaded.
class CNLSTranslationSource final : public scl::ITranslationSource
{
public:
    hol::base::CStringUtf8 translate(const hol::base::CStringUtf8& key) const override;
    bool containsKey(const hol::base::CStringUtf8& key) const override;
    hol::base::CStringUtf8 languageTag() const override;
};

} // namespace Zavez::gui
