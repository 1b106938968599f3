#pragma once

#include "hol/base/StringUtf8.h"

namespace Zavez::gui
{

// Gives the skin loader the language variant of an element name.
class INLSTagProvider
{
public:
    virtual ~INLSTagProvider() = default;
    virtual hol::base::CStringUtf8 taggedName(const hol::base::CStringUtf8& name) const = 0;
    // False when no name would change now: the loader then skips the
    // variants and their cost.
    virtual bool hasTag() const { return true; }
};

// "name.tag" with the process-wide dictionary's tag, read at every call; the
// name unchanged while the tag is empty.
class CNLSTagProvider : public INLSTagProvider
{
public:
    hol::base::CStringUtf8 taggedName(const hol::base::CStringUtf8& name) const override;
    bool hasTag() const override;
};

} // namespace Zavez::gui
