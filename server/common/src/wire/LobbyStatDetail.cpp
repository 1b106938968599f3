#include "wire/LobbyStatDetail.h"

namespace Zavez
{

CLobbyStatDetail::CLobbyStatDetail() : CPlaceholderRecord("CLobbyStatDetail") {}

} // namespace Zavez
