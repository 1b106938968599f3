#pragma once

// The rich text a hyperlink keeps as its static's text: a style block for
// the anchor and one anchor element. Parsing reads the address and the
// display text back out of it.

#include "hol/base/StringUtf8.h"

namespace Zavez::scl
{

// The first anchor's address and its block's text. Without an anchor the
// address is empty and the text is the input, or, for markup, the text of
// its first non-empty block (so that a link shown without an address gives
// back its words, not its markup).
void parseLink(const hol::base::CStringUtf8& richText, hol::base::CStringUtf8& text,
               hol::base::CStringUtf8& url);

// The stored text for a link: an existing anchor in text is kept (only the
// style block goes in front); otherwise the address is url, or the text when
// url is empty. The display text is HTML-escaped and its blanks become
// "&nbsp;", so the link never wraps. An address that is not a valid URL
// shows the display text without a link.
hol::base::CStringUtf8 buildLinkText(const hol::base::CStringUtf8& anchorStyle,
                                     const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& url);

// The stored text of a link without an address: the display text, escaped
// and kept on one line, in the same style block.
hol::base::CStringUtf8 buildUnlinkedText(const hol::base::CStringUtf8& anchorStyle,
                                         const hol::base::CStringUtf8& text);

} // namespace Zavez::scl
