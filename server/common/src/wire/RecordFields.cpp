#include "wire/RecordFields.h"

#include "hol/base/Exception.h"

namespace Zavez
{
namespace wire
{
namespace detail
{

void throwTooManyElements()
{
    throw hol::base::ELogicError("ERROR: The maximum length of serialized vector exceed");
}

void throwCountTooLong()
{
    throw hol::base::ELogicError("vector size too long");
}

} // namespace detail
} // namespace wire
} // namespace Zavez
