#pragma once

// Small text functions the whole client shares: replacing, trimming a
// trailing ellipsis, ending with a line feed, limiting stacked combining
// marks, and joining the members of a container with a separator (the
// filter panels show their chosen criteria this way). Free of skins and
// widgets, so that lower layers may use them; the mnemonic-mark helpers sit
// with the control library (utils/QtZavezUtils.h).

#include "hol/base/StringUtf8.h"
#include "valuetext/ValueTextConverter.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace Zavez::utils::QtZavezUtils
{

// Every occurrence of `what` (compared by bytes) becomes `with`; the search
// goes on after the inserted text, so a replacement holding `what` is not
// replaced again. An empty `what` changes nothing.
void replaceAll(hol::base::CStringUtf8& text, const hol::base::CStringUtf8& what,
                const hol::base::CStringUtf8& with);
// The text without a trailing "...".
hol::base::CStringUtf8 removeTrailingEllipsis(const hol::base::CStringUtf8& text);
// The text ending with a line feed; the empty text stays empty.
hol::base::CStringUtf8 appendNewlineIfMissing(const hol::base::CStringUtf8& text);
// The canonical decomposition (NFD) of the text with at most `maxMarks`
// combining marks after each other: marks stacked by the hundred make a
// name spill over the lines around it. Base characters always stay.
hol::base::CStringUtf8 limitCombiningMarks(const hol::base::CStringUtf8& text, uint64_t maxMarks);

namespace detail
{

// Elements whose text is empty add nothing while the result is empty, so
// leading empty elements leave no separator behind; later ones do.
template <class Container, class ToText>
hol::base::CStringUtf8 joinWith(const Container& items, const hol::base::CStringUtf8& separator,
                                const ToText& toText)
{
    hol::base::CStringUtf8 result;
    for (const auto& item : items)
    {
        const hol::base::CStringUtf8 text = toText(item);
        if (!result.isEmpty())
            result += separator;
        result += text;
    }
    return result;
}

} // namespace detail

// Containers: a vector, a list or a set (walked in its own order).
template <class Container>
hol::base::CStringUtf8 joinTexts(const Container& texts, const hol::base::CStringUtf8& separator)
{
    return detail::joinWith(texts, separator, [](const hol::base::CStringUtf8& text) { return text; });
}

// Unsigned 64-bit or signed 32-bit numbers, in decimal.
template <class Container>
hol::base::CStringUtf8 joinNumbers(const Container& numbers, const hol::base::CStringUtf8& separator)
{
    using Number = typename Container::value_type;
    static_assert(std::is_same_v<Number, uint64_t> || std::is_same_v<Number, int32_t>,
                  "joinNumbers takes unsigned 64-bit or signed 32-bit numbers");
    return detail::joinWith(numbers, separator,
                            [](Number n)
                            {
                                if constexpr (std::is_same_v<Number, uint64_t>)
                                    return hol::base::CStringUtf8::fromUInt64(n, 10);
                                else
                                    return hol::base::CStringUtf8::fromInt32(n, 10);
                            });
}

// Enumeration values by the texts of their converter items ("unknown" for a
// value the converter does not know).
template <class Container>
hol::base::CStringUtf8 joinConverted(const Container& values, const CValueTextConverter& converter,
                                     const hol::base::CStringUtf8& separator)
{
    return detail::joinWith(values, separator,
                            [&converter](const typename Container::value_type& value)
                            { return converter.getItem(static_cast<int32_t>(value)).text; });
}

// Elements through the given function; an empty function throws
// std::bad_function_call at the first element.
template <class Container>
hol::base::CStringUtf8
joinMapped(const Container& items,
           const std::function<hol::base::CStringUtf8(const typename Container::value_type&)>& toText,
           const hol::base::CStringUtf8& separator)
{
    return detail::joinWith(items, separator, toText);
}

} // namespace Zavez::utils::QtZavezUtils
