#include "wire/EntityCollectionPermissionInfo.h"

namespace Zavez
{

CEntityCollectionPermissionInfo::CEntityCollectionPermissionInfo()
    : CPlaceholderRecord("CEntityCollectionPermissionInfo")
{
}

} // namespace Zavez
