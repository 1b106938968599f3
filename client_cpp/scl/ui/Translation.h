#pragma once

// The control library sits below the translated-strings dictionary and the
// skins, so it reaches them through this seam: one process-wide source
// bound by the layer above (the dictionary), and the per-skin string source
// that the view stack's entries carry. Unbound, a key is its own text and
// numbers are read and written the "en" way.

#include "hol/base/StringUtf8.h"

namespace Zavez::scl
{

class ITranslationSource
{
public:
    virtual ~ITranslationSource() = default;
    virtual hol::base::CStringUtf8 translate(const hol::base::CStringUtf8& key) const = 0;
    virtual bool containsKey(const hol::base::CStringUtf8& key) const = 0;
    // The language tag of the client's language; empty when none is set.
    virtual hol::base::CStringUtf8 languageTag() const = 0;
};

// A skin's own strings, falling back to the process-wide ones.
class ISkinStringSource
{
public:
    virtual ~ISkinStringSource() = default;
    virtual hol::base::CStringUtf8 getString(const hol::base::CStringUtf8& key) const = 0;
};

// Not owned; null unbinds. GUI thread.
void setTranslationSource(const ITranslationSource* source);
const ITranslationSource* translationSource();

hol::base::CStringUtf8 translate(const hol::base::CStringUtf8& key);
bool hasTranslation(const hol::base::CStringUtf8& key);
hol::base::CStringUtf8 languageTag();
// The language tag, "en" when none is set: the locale of number texts.
hol::base::CStringUtf8 numberLocaleName();

} // namespace Zavez::scl
