#pragma once

#include "hol/base/StringUtf8.h"
#include "scl/ui/Translation.h"

namespace Zavez::scl
{
class CGrid;
}

namespace Zavez::gui
{

class CNLSDictionary;

// Translated strings and local date texts for dialogs, panels and
// formatters: the skin's dictionary first, the process-wide one second, and
// a key found in neither shows as itself.
//
// The date texts take the data model's UTC date-time texts (ISO form) and
// show them in local time, shaped by the default QLocale and by the skin's
// format keys. GUI thread only.
//
// It is the string source the control library's view-stack entries read
// their titles from.
class CSkinLS : public scl::ISkinStringSource
{
public:
    // The dictionary of the skin whose strings come first.
    virtual CNLSDictionary& skinDictionary() const = 0;

    hol::base::CStringUtf8 getString(const hol::base::CStringUtf8& key) const override;
    // The same lookup, for texts with place markers filled by arg().
    hol::base::CStringUtf8 getFormatString(const hol::base::CStringUtf8& key) const;
    bool hasString(const hol::base::CStringUtf8& key) const;

    // A text that is no date-time comes back unchanged. formatTime and
    // formatDate drop trailing blanks, "," and ".".
    hol::base::CStringUtf8 formatTime(const hol::base::CStringUtf8& dateTime,
                                      const hol::base::CStringUtf8& timeHint) const;
    hol::base::CStringUtf8 formatDate(const hol::base::CStringUtf8& dateTime,
                                      const hol::base::CStringUtf8& dateHint) const;
    hol::base::CStringUtf8 formatDateAndTime(const hol::base::CStringUtf8& dateTime,
                                             const hol::base::CStringUtf8& dateHint,
                                             const hol::base::CStringUtf8& timeHint) const;
    // In the skin's "common-format.*.special" forms; empty for an empty text
    // and for the null date-time.
    hol::base::CStringUtf8 formatSpecialDateTime(const hol::base::CStringUtf8& dateTime) const;
    hol::base::CStringUtf8 formatSpecialTime(const hol::base::CStringUtf8& dateTime) const;

    // The default locale's time format chosen by a hint: the short one when
    // the hint is set and holds no "ss", without the zone token.
    static hol::base::CStringUtf8 timePattern(const hol::base::CStringUtf8& hint);
    // The default locale's date format reshaped to the hint's weekday, year
    // and month forms; a hint without "d" or "M" is the pattern itself.
    static hol::base::CStringUtf8 datePattern(const hol::base::CStringUtf8& hint);

    // Titles every column of the grid with the text of the key prefix
    // followed by the column's id (a missing key shows as that key).
    void localizeGridHeaders(const hol::base::CStringUtf8& keyPrefix, scl::CGrid& grid) const;

protected:
    ~CSkinLS() override = default;

private:
    // The skin's text, else the process-wide one; false when neither has it.
    bool findText(const hol::base::CStringUtf8& key, hol::base::CStringUtf8& text) const;
};

} // namespace Zavez::gui
