#pragma once

namespace Zavez
{
class CMessage;
}

namespace Zavez::cdm
{

struct CPlayerProfile;

// The profile's values that a registration and the operator's change of a
// player's details both send, under the fields of the same names.
void setProfileFields(CMessage& message, const CPlayerProfile& profile);
// No registration step left and no legal address.
void setNoLegalDetails(CMessage& message);

} // namespace Zavez::cdm
