// Phone masks from the server's country records ("phoneFormat"): one "."
// per digit, the calling code's digits in the first places.
#include "utils/PhoneMask.h"

#include "hol/base/Exception.h"

#include <QRegExp>
#include <QString>

#include <string>

namespace Zavez::utils::QtZavezUtils
{

using hol::base::CStringUtf8;

namespace
{

std::string decimalDigits(int code)
{
    return code > 0 ? std::to_string(code) : std::string();
}

} // namespace

CStringUtf8 makePhoneMask(const CStringUtf8& mask, int countryCode, bool asRegularExpression)
{
    const std::string code = decimalDigits(countryCode);
    size_t used = 0;
    std::string out;
    const char* bytes = mask.c_str();
    for (size_t i = 0; i < mask.byteSize(); ++i)
    {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The masks are ASCII; anything else cannot be one mask character.
        if (c >= 0x80)
            throw hol::base::EAnsiEncodingException();
        if (c == 0)
            out += "\\0";
        else if (c == '.')
        {
            if (used < code.size())
            {
                const char digit = code[used++];
                if (!asRegularExpression && digit == '9')
                    out += '\\';
                out += digit;
            }
            else
                out += asRegularExpression ? "\\d" : "9";
        }
        else if (asRegularExpression && (c == '(' || c == ')' || c == '+'))
        {
            out += '\\';
            out += static_cast<char>(c);
        }
        else
            out += static_cast<char>(c);
    }
    return CStringUtf8(out.c_str(), out.size());
}

bool isValidPhoneNumber(const CStringUtf8& phone, const CStringUtf8& mask, int countryCode)
{
    QString pattern;
    if (mask.isEmpty() || countryCode == 0)
        pattern = QStringLiteral("[0-9]*");
    else
    {
        int64_t remaining = countryCode;
        int freePlaces = 0;
        const char* bytes = mask.c_str();
        for (size_t i = 0; i < mask.byteSize(); ++i)
        {
            if (bytes[i] != '.')
                continue;
            if (remaining == 0)
                ++freePlaces;
            remaining /= 10;
        }
        pattern = QStringLiteral("\\+%1[0-9]{%2}").arg(countryCode).arg(freePlaces);
    }
    return QRegExp(pattern, Qt::CaseSensitive)
        .exactMatch(QString::fromUtf8(phone.c_str(), static_cast<int>(phone.byteSize())));
}

} // namespace Zavez::utils::QtZavezUtils
