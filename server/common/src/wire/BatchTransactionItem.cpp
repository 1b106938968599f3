#include "wire/BatchTransactionItem.h"

namespace Zavez
{

CBatchTransactionItem::CBatchTransactionItem() : CPlaceholderRecord("CBatchTransactionItem") {}

} // namespace Zavez
