#pragma once

// Card codes from short texts for hand tests: "As Kd 10h 2c" or "As Kd Th";
// "Jk" is a printed joker (52), "--" or "##" a hidden card.

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zavez
{
namespace test
{

inline int32_t card(const std::string& text)
{
    static const std::string kRanks = "23456789TJQKA";
    static const std::string kSuits = "cdhs";
    std::string rank = text.substr(0, text.size() - 1);
    if (rank == "10")
        rank = "T";
    const size_t r = kRanks.find(rank);
    const size_t s = kSuits.find(text.back());
    if (rank.size() != 1 || r == std::string::npos || s == std::string::npos)
        throw std::invalid_argument("bad card " + text);
    return static_cast<int32_t>(r * 4 + s);
}

inline std::vector<int32_t> cards(const std::string& text)
{
    std::vector<int32_t> result;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word)
        result.push_back(word == "--" || word == "##" ? -1 : word == "Jk" ? 52 : card(word));
    return result;
}

} // namespace test
} // namespace Zavez
