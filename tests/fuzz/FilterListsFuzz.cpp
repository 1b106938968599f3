// Input: a stored filter list as the settings hand it over (any UTF-8 text).
// Each reader takes it; what a reader keeps is written and read back to the
// same values.
#include "hol/base/StringUtf8.h"
#include "utils/FilterLists.h"
#include "valuetext/ValueTextConverters.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Zavez::registerValueTextConverters();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using hol::base::CStringUtf8;
    namespace lists = Zavez::utils::filterlists;
    const char* bytes = reinterpret_cast<const char*>(data);
    // Settings texts reach the readers as valid UTF-8.
    if (!CStringUtf8::isValidUtf8(bytes, size))
        return 0;
    const CStringUtf8 text(bytes, size);

    const auto ints = lists::readInt32List(text);
    const std::set<int32_t> intSet(ints.begin(), ints.end());
    const auto intsAgain = lists::readInt32List(lists::writeInt32List(intSet));
    if (std::set<int32_t>(intsAgain.begin(), intsAgain.end()) != intSet || intSet.count(0) != 0)
        std::abort();

    const auto uints = lists::readUInt32List(text);
    const std::set<uint32_t> uintSet(uints.begin(), uints.end());
    const auto uintsAgain = lists::readUInt32List(lists::writeUInt32List(uintSet));
    if (std::set<uint32_t>(uintsAgain.begin(), uintsAgain.end()) != uintSet || uintSet.count(0) != 0)
        std::abort();

    for (const Zavez::CValueTextConverter* converter : {&Zavez::gameTypeConverter, &Zavez::potTypeConverter})
    {
        const auto keys = lists::readKeyList(text, *converter);
        const std::set<int32_t> keySet(keys.begin(), keys.end());
        const auto keysAgain = lists::readKeyList(lists::writeKeyList(keySet, *converter), *converter);
        if (std::set<int32_t>(keysAgain.begin(), keysAgain.end()) != keySet)
            std::abort();
    }
    return 0;
}
