#pragma once

// Icons cut from one skin strip, one row per code the server sends (a
// player's level, for example): read once when a form loads its skin, then
// asked which icon belongs to a code. The icons are shared: a caller that
// keeps one shares its ownership. GUI thread only.

#include "hol/base/StringUtf8.h"

#include <map>
#include <memory>

namespace Zavez::scl
{
class CImage;
}

namespace Zavez::gui
{
class CResLoader;
}

namespace Zavez::utils
{

class CIconsByCode
{
public:
    using IconMap = std::map<hol::base::CStringUtf8, std::shared_ptr<scl::CImage>>;

    // Replaces the content: the "icons" image matrix of the element and its
    // "rows/row" codes, a row's icon at column 0 and its "idx" row, else at
    // the count of coded rows before it. No "icons": empty. A missing
    // "rows" throws EElementNotFound, a bad "idx" EConversionException.
    void load(const gui::CResLoader& loader, const hol::base::CStringUtf8& path);
    bool isEmpty() const { return m_icons.empty(); }
    bool contains(const hol::base::CStringUtf8& code) const { return m_icons.count(code) != 0; }
    // Null for an unknown code.
    std::shared_ptr<scl::CImage> find(const hol::base::CStringUtf8& code) const;
    void clear() { m_icons.clear(); }
    const IconMap& icons() const { return m_icons; }

private:
    IconMap m_icons;
};

} // namespace Zavez::utils
