// A date hint and a date-time text from the input (split at the first line
// feed) through the pattern derivation and the five date formatters, under
// English and German locale data, with and without a translated month name.
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinLS.h"
#include "hol/base/Exception.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

class CStrings final : public Zavez::gui::CSkinLS
{
public:
    Zavez::gui::CNLSDictionary& skinDictionary() const override { return m_skin; }

private:
    mutable Zavez::gui::CNLSDictionary m_skin;
};

bool toText(const uint8_t* first, const uint8_t* last, hol::base::CStringUtf8& text)
{
    try
    {
        text =
            hol::base::CStringUtf8(reinterpret_cast<const char*>(first), static_cast<size_t>(last - first));
        return true;
    }
    catch (const hol::base::EUtf8EncodingException&)
    {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CStrings strings;
    static const bool prepared = []
    {
        ::setenv("TZ", "UTC-3", 1);
        hol::base::system::CMutexLocker lock(strings.skinDictionary().mutex());
        strings.skinDictionary().bundle().loadFromLines(std::vector<hol::base::CStringUtf8>{
            "common-format.month.full.3:=Ma'rz", "common-format.month.full.12:=Dezember"});
        return true;
    }();
    (void)prepared;

    const uint8_t* const end = data + size;
    const uint8_t* split = data;
    while (split != end && *split != '\n')
        ++split;
    hol::base::CStringUtf8 hint;
    hol::base::CStringUtf8 dateTime;
    if (!toText(data, split, hint) || !toText(split == end ? end : split + 1, end, dateTime))
        return 0;

    const bool parses =
        QDateTime::fromString(QString::fromUtf8(dateTime.c_str(), static_cast<int>(dateTime.byteSize())),
                              Qt::ISODate)
            .isValid();
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)})
    {
        QLocale::setDefault(locale);
        const hol::base::CStringUtf8 datePattern = Zavez::gui::CSkinLS::datePattern(hint);
        const hol::base::CStringUtf8 timePattern = Zavez::gui::CSkinLS::timePattern(hint);
        const hol::base::CStringUtf8 time = strings.formatTime(dateTime, hint);
        const hol::base::CStringUtf8 date = strings.formatDate(dateTime, hint);
        const hol::base::CStringUtf8 both = strings.formatDateAndTime(dateTime, hint, hint);
        strings.formatSpecialDateTime(dateTime);
        strings.formatSpecialTime(dateTime);
        // An unparsable text comes back as it is.
        if (!parses && (time != dateTime || date != dateTime || both != dateTime))
            std::abort();
        // The model's form read directly agrees with Qt's reading of the
        // same moment written with "T".
        if (parses && dateTime.byteSize() == 19 && dateTime.c_str()[10] == ' ')
        {
            std::string withT(dateTime.c_str(), dateTime.byteSize());
            withT[10] = 'T';
            if (strings.formatDateAndTime(hol::base::CStringUtf8(withT.c_str()), hint, hint) != both)
                std::abort();
        }
        if (timePattern.isEmpty() || (hint.isEmpty() && datePattern.isEmpty()))
            std::abort(); // the locale's formats are never empty
    }
    return 0;
}
