#include "clientcore/FeatureSwitches.h"

#include <algorithm>
#include <iterator>

namespace Zavez::cc
{

namespace
{

// The features this build carries. 0 is in the list as the build has always
// had it: a caller asking about "no feature" gets yes.
constexpr int32_t kEnabledFeatures[] = {
    0,     40000, 40001, 40002, 40003, 40004, 40005, 40006, 40101, 40102, 40103, 40104, 40105,
    40108, 40109, 40110, 40111, 40112, 40113, 40115, 40116, 40117, 40118, 40119, 40120, 40121,
    40122, 40125, 40126, 40145, 40146, 40147, 40148, 40149, 40150, 40151, 40152, 40155, 40156,
    40157, 40164, 40165, 40166, 40167, 40168, 40169, 40170, 40171, 40172, 40173, 40174, 40176,
    40177, 40178, 40179, 40193, 40196, 40197, 40202, 40209, 40212, 40213, 40217,
};

} // namespace

bool isFeatureEnabled(int32_t feature)
{
    return std::find(std::begin(kEnabledFeatures), std::end(kEnabledFeatures), feature) !=
           std::end(kEnabledFeatures);
}

} // namespace Zavez::cc
