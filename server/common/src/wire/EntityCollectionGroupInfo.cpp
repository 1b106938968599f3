#include "wire/EntityCollectionGroupInfo.h"

namespace Zavez
{

CEntityCollectionGroupInfo::CEntityCollectionGroupInfo() : CPlaceholderRecord("CEntityCollectionGroupInfo") {}

} // namespace Zavez
