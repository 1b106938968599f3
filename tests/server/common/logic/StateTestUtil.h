#pragma once

// Round trips of seats and game states from random content. Seats carry
// their discards only from one protocol version on, and an older reader
// keeps what the seat held, so the versions start there; every version
// after it is covered by the bounds and the all-fields version.

#include <gtest/gtest.h>

#include <string>

#include "PlayerRecordsTestUtil.h"
#include "logic/BaseSeat.h"

namespace Zavez
{
namespace test
{

template <class R> void markSeatsChanged(R& state)
{
    for (auto& seat : state.seats)
        seat.markChanged();
}

// prepare(R&) makes a random instance one that travels in full (seats
// marked changed).
template <class R, class Prepare> void checkStateRoundTrips(Prepare prepare, int instances = 20)
{
    wire::test::Random random(20261217);
    for (const uint32_t version : {CBaseSeat::kDiscardsVersion, CBaseSeat::kMoneyTypeVersion - 1,
                                   CBaseSeat::kMoneyTypeVersion, kAllFieldsProtocolVersion})
    {
        for (int i = 0; i < instances; ++i)
        {
            SCOPED_TRACE(::testing::Message() << "protocol version " << version << ", instance " << i);
            R original;
            wire::test::fillRandom(original, random);
            prepare(original);
            const std::string bytes = wire::test::bytesAt(original, version);

            R dirty;
            wire::test::fillRandom(dirty, random);
            const R fresh = readBack<R>(bytes, version);
            const R overwritten = readBack<R>(bytes, version, dirty);
            EXPECT_EQ(wire::test::bytesAt(fresh, version), bytes);
            EXPECT_EQ(str(fresh.toString(kAllFieldsProtocolVersion)),
                      str(overwritten.toString(kAllFieldsProtocolVersion)));
            for (size_t cut : {size_t(0), bytes.size() / 2, bytes.size() - 1,
                               static_cast<size_t>(random() % bytes.size())})
                EXPECT_TRUE(readFails<R>(bytes.substr(0, cut), version)) << "cut at " << cut;
        }
    }
}

} // namespace test
} // namespace Zavez
