#include "utils/TextUtils.h"

#include <atomic>

namespace Zavez::utils
{

namespace
{
std::atomic<bool> s_alternativeTexts{false};
} // namespace

hol::base::CStringUtf8 pickAlternativeText(const hol::base::CStringUtf8& first,
                                           const hol::base::CStringUtf8& second)
{
    return alternativeTextsEnabled() && !second.isEmpty() ? second : first;
}

void setAlternativeTextsEnabled(bool enabled)
{
    s_alternativeTexts.store(enabled);
}

bool alternativeTextsEnabled()
{
    return s_alternativeTexts.load();
}

} // namespace Zavez::utils
