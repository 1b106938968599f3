#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez::utils
{

// Base of the lobby's list comparators: the last step of every column's
// order, names and then ids, both in the sort direction.
class ListPresentationManagerItemComparatorBase
{
public:
    explicit ListPresentationManagerItemComparatorBase(bool ascending) : m_ascending(ascending) {}
    virtual ~ListPresentationManagerItemComparatorBase() = default;

    // The name and id of the first row (true) or the second (false).
    virtual hol::base::CStringUtf8 rowName(bool first) const = 0;
    virtual uint32_t rowId(bool first) const = 0;

    // True when the first row stands before the second by name (bytes),
    // then by id.
    bool compareByNameAndId() const;

    // -1, 0 or 1 by bytes, as strcmp orders texts.
    static int compareBytes(const hol::base::CStringUtf8& a, const hol::base::CStringUtf8& b);

protected:
    bool m_ascending;
};

} // namespace Zavez::utils
