#include "utils/FilterLists.h"

#include "hol/base/Exception.h"
#include "valuetext/ValueTextConverter.h"

using hol::base::CStringUtf8;

namespace Zavez::utils::filterlists
{

namespace
{

// Calls take(piece) for every non-empty piece; a piece whose conversion
// throws is skipped.
template <typename Take> void forEachPiece(const CStringUtf8& text, Take take)
{
    if (text.isEmpty())
        return;
    for (const CStringUtf8& piece : text.split(";"))
    {
        if (piece.isEmpty())
            continue;
        try
        {
            take(piece);
        }
        catch (const hol::base::EConversionException&)
        {
        }
    }
}

template <typename Values, typename Write> CStringUtf8 writeList(const Values& values, Write write)
{
    CStringUtf8 text;
    for (const auto& value : values)
    {
        text += write(value);
        text += ';';
    }
    return text;
}

} // namespace

std::vector<int32_t> readInt32List(const CStringUtf8& text)
{
    std::vector<int32_t> values;
    forEachPiece(text,
                 [&](const CStringUtf8& piece)
                 {
                     const int32_t value = piece.toInt32(10);
                     if (value != 0)
                         values.push_back(value);
                 });
    return values;
}

std::vector<uint32_t> readUInt32List(const CStringUtf8& text)
{
    std::vector<uint32_t> values;
    forEachPiece(text,
                 [&](const CStringUtf8& piece)
                 {
                     const uint32_t value = piece.toUInt32(10);
                     if (value != 0)
                         values.push_back(value);
                 });
    return values;
}

std::vector<int32_t> readKeyList(const CStringUtf8& text, const CValueTextConverter& converter)
{
    std::vector<int32_t> values;
    forEachPiece(text,
                 [&](const CStringUtf8& piece)
                 {
                     // An unknown key gives the default item, whose value is 0.
                     const int32_t value = converter.getItemByKey(piece).value;
                     if (value != 0)
                         values.push_back(value);
                 });
    return values;
}

CStringUtf8 writeInt32List(const std::set<int32_t>& values)
{
    return writeList(values, [](int32_t value) { return CStringUtf8::fromInt32(value); });
}

CStringUtf8 writeUInt32List(const std::set<uint64_t>& values)
{
    return writeList(values,
                     [](uint64_t value) { return CStringUtf8::fromUInt32(static_cast<uint32_t>(value)); });
}

CStringUtf8 writeUInt32List(const std::set<uint32_t>& values)
{
    return writeList(values, [](uint32_t value) { return CStringUtf8::fromUInt32(value); });
}

CStringUtf8 writeKeyList(const std::set<int32_t>& values, const CValueTextConverter& converter)
{
    return writeList(values, [&](int32_t value) { return converter.getItem(value).key; });
}

} // namespace Zavez::utils::filterlists
