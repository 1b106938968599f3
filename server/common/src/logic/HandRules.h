#pragma once

// Card arithmetic shared by the combination, its comparison, texts and the
// evaluator.

#include <cstdint>
#include <cstring>

namespace Zavez
{
namespace handrules
{

constexpr int32_t kEmpty = -1;
constexpr int32_t kAce = 12;
constexpr int32_t kKing = 11;

// Arithmetic shift: an empty place (-1) has rank -1.
constexpr int32_t rankOf(int32_t card)
{
    return card >> 2;
}
constexpr int32_t suitOf(int32_t card)
{
    return card & 3;
}
constexpr bool sameRank(int32_t a, int32_t b)
{
    return a != kEmpty && b != kEmpty && rankOf(a) == rankOf(b);
}

// The top rank of the highest five ranks in a row of a rank mask (the
// wheel's is the five), or -1.
inline int32_t straightTopOfMask(uint32_t ranks)
{
    for (int32_t top = 12; top >= 4; --top)
    {
        const uint32_t run = 0x1Fu << (top - 4);
        if ((ranks & run) == run)
            return top;
    }
    const uint32_t wheel = (1u << 12) | 0xFu;
    return (ranks & wheel) == wheel ? 3 : -1;
}

inline bool isLetterOf(int32_t value, const char* letters)
{
    return value > 0 && value < 128 && std::strchr(letters, static_cast<char>(value)) != nullptr;
}
// Games where the lower hand wins (badugi, badacey, 2-7 triple and single
// draw, badeucy, razz).
inline bool isLowballGame(int32_t gameType)
{
    return isLetterOf(gameType, "BCDER^");
}
// Games whose hands have a low half.
inline bool hasLowHalfGame(int32_t gameType)
{
    return isLetterOf(gameType, "CEGPT]");
}

} // namespace handrules
} // namespace Zavez
