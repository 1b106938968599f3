#include "utils/TextTools.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace Zavez::utils::QtZavezUtils
{

using hol::base::CStringUtf8;

void replaceAll(CStringUtf8& text, const CStringUtf8& what, const CStringUtf8& with)
{
    if (what.isEmpty())
        return;
    const char* from = text.begin();
    bool replaced = false;
    CStringUtf8 result;
    result.reserve(text.byteSize() + with.byteSize());
    const size_t size = what.byteSize();
    // Byte search over the whole text, so a NUL inside it ends nothing.
    for (const char* p = from; p + size <= text.end();)
    {
        if (std::memcmp(p, what.begin(), size) == 0)
        {
            result.appendBytes(from, p);
            result += with;
            p += size;
            from = p;
            replaced = true;
        }
        else
        {
            ++p;
        }
    }
    if (!replaced)
        return;
    result.appendBytes(from, text.end());
    // Stored through the validating assignment: the result is UTF-8 again.
    text.assignBytes(result.begin(), result.byteSize());
}

CStringUtf8 removeTrailingEllipsis(const CStringUtf8& text)
{
    static const CStringUtf8 ellipsis("...");
    if (!text.endsWith(ellipsis))
        return text;
    return CStringUtf8(text.begin(), text.end() - 3);
}

CStringUtf8 appendNewlineIfMissing(const CStringUtf8& text)
{
    if (text.isEmpty() || text.end()[-1] == '\n')
        return text;
    CStringUtf8 result(text);
    result += '\n';
    return result;
}

CStringUtf8 limitCombiningMarks(const CStringUtf8& text, uint64_t maxMarks)
{
    const QString decomposed = QString::fromUtf8(text.c_str(), static_cast<int>(text.byteSize()))
                                   .normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    uint64_t marks = 0;
    for (const QChar unit : decomposed)
    {
        const QChar::Category category = unit.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining)
        {
            if (marks < maxMarks)
                kept.append(unit);
            ++marks;
        }
        else
        {
            kept.append(unit);
            marks = 0;
        }
    }
    const QByteArray bytes = kept.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace Zavez::utils::QtZavezUtils
