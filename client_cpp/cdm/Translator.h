#pragma once

#include "hol/base/StringUtf8.h"

#include <memory>

namespace Zavez::cdm
{

// Where the data model gets the texts it shows for its own keys (time-out
// answers, protocol warnings, server choice errors). The translated-strings
// dictionary of the user interface is bound here; until then a key is its
// own text.
class ITranslator
{
public:
    virtual ~ITranslator() = default;
    virtual hol::base::CStringUtf8 translate(const hol::base::CStringUtf8& key) const = 0;
    // The language the user interface shows, as servers are told it.
    virtual hol::base::CStringUtf8 language() const { return hol::base::CStringUtf8(); }
    // A number that grows whenever a translation may change; kUncounted
    // when the translator keeps no count.
    static constexpr uint64_t kUncounted = ~uint64_t(0);
    virtual uint64_t revision() const { return kUncounted; }
};

// Installs the process-wide translator (null: keys stand for themselves).
void setTranslator(std::shared_ptr<const ITranslator> translator);
// The translation of the key by the installed translator, or the key.
hol::base::CStringUtf8 translate(const hol::base::CStringUtf8& key);

// The installed translator's language; empty without one.
hol::base::CStringUtf8 currentLanguage();

// A number that grows whenever translate() may answer differently (another
// translator, or the installed one's count); ITranslator::kUncounted when
// the installed translator keeps no count.
uint64_t translationsRevision();

} // namespace Zavez::cdm
