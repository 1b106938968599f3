#include "wire/TransactionNotificationInfo.h"

namespace Zavez
{

CTransactionNotificationInfo::CTransactionNotificationInfo()
    : CPlaceholderRecord("CTransactionNotificationInfo")
{
}

} // namespace Zavez
