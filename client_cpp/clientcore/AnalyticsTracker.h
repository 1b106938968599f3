#pragma once

#include "hol/base/StringUtf8.h"

namespace Zavez::cc
{

// Where the manager queues its analytics hits; each hit carries the client
// id the caller gives. The tracker posts the queued hits itself.
class IAnalyticsTracker
{
public:
    virtual ~IAnalyticsTracker() = default;

    // A "screenview" hit with the screen name in "cd".
    virtual void trackScreenView(const hol::base::CStringUtf8& clientId,
                                 const hol::base::CStringUtf8& screenName) = 0;
    // "event" hits: "chat"/"sent", "cashier"/"click", "openaccount"/"click",
    // "sit2table"/"click".
    virtual void trackChatSent(const hol::base::CStringUtf8& clientId) = 0;
    virtual void trackCashierClick(const hol::base::CStringUtf8& clientId) = 0;
    virtual void trackOpenAccountClick(const hol::base::CStringUtf8& clientId) = 0;
    virtual void trackSitToTableClick(const hol::base::CStringUtf8& clientId) = 0;
};

} // namespace Zavez::cc
