#pragma once

// Text forms of wire records: a one-line builder with one appender per kind
// of value, so that each record's toString reads like its label list, and
// the hooks through which those texts reach money formatting and the
// value-text tables.
//
// Text forms go to logs, often of messages just received: they never throw
// for what a peer sent. A letter code outside ASCII prints as "\xNN" instead
// of making the text invalid UTF-8.

#include <cstdint>
#include <type_traits>

#include "hol/base/StringUtf8.h"

namespace Zavez
{
namespace wire
{

// The value-text tables whose translation keys record texts print.
enum class EValueText
{
    GameType,
    PotType,
    MoneyType,
    MoneyTransactionType,
    GameSpeed,
    TournamentState,
    TournamentType,
    TournamentPrizeDistribution,
    SharedPrizeType,
    PlayerFeatureType,
    ClubFeatureType,
    AnimationType,
    PlayerAction
};

// The translation key of a value in the process-wide value-text converter of
// that table ("gt.holdem" for 'H' in GameType); "default" for a value the
// converter lacks, and for every value until the converters are filled.
hol::base::CStringUtf8 valueTextKey(EValueText table, int value);

// The text of an amount of money type `moneyType` (-1: none) as record texts
// print it: formatted by the money type's currency, never converted.
hol::base::CStringUtf8 fundsText(long long amount, int moneyType);

// A warning about a value a peer sent that an operation could not use.
void logRecordWarning(const hol::base::CStringUtf8& message);

// Appends a letter code: the letter, "\0" for 0, "\xNN" for a byte outside
// ASCII, the decimal number for a value beyond one byte.
void appendLetter(hol::base::CStringUtf8& text, int value);

// The text of a record whose label list is an operation of its own:
// opening literal, the list, closing literal.
hol::base::CStringUtf8 framedText(const char* opening, const hol::base::CStringUtf8& fields, const char* closing);

class CRecordText
{
public:
    CRecordText() { m_text.reserve(256); }

    // A literal (labels, separators, frames).
    CRecordText& operator()(const char* literal)
    {
        m_text.append(literal);
        return *this;
    }

    // Integers in decimal, with "-" when negative. Booleans and letters have
    // appenders of their own, so that a flag is never printed by accident as
    // a number or a letter code as its character number.
    template <class T> CRecordText& num(const char* label, T value)
    {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>,
                      "num() prints integers; use digit/trueFalse/letter");
        m_text.append(label);
        if constexpr (std::is_signed_v<T>)
            appendSigned(static_cast<int64_t>(value));
        else
            appendUnsigned(static_cast<uint64_t>(value));
        return *this;
    }
    CRecordText& letter(const char* label, int value)
    {
        m_text.append(label);
        appendLetter(m_text, value);
        return *this;
    }
    CRecordText& key(const char* label, EValueText table, int value)
    {
        m_text.append(label);
        m_text += valueTextKey(table, value);
        return *this;
    }
    CRecordText& funds(const char* label, long long amount, int moneyType)
    {
        m_text.append(label);
        m_text += fundsText(amount, moneyType);
        return *this;
    }
    // "0" / "1".
    CRecordText& digit(const char* label, bool value)
    {
        m_text.append(label);
        m_text.append(value ? "1" : "0");
        return *this;
    }
    CRecordText& trueFalse(const char* label, bool value)
    {
        m_text.append(label);
        m_text.append(value ? "true" : "false");
        return *this;
    }
    CRecordText& yesNo(const char* label, bool value)
    {
        m_text.append(label);
        m_text.append(value ? "yes" : "no");
        return *this;
    }
    // At most 13 significant digits ("%0.13g").
    CRecordText& real(const char* label, double value);
    CRecordText& text(const char* label, const hol::base::CStringUtf8& value)
    {
        m_text.append(label);
        m_text += value;
        return *this;
    }

    // A list member: its count; when not zero a line break, then per element
    // "[" index "] (" the element's text ")" and a line break. elementText(i)
    // gives the text of element i.
    template <class F> CRecordText& list(const char* label, size_t count, F elementText)
    {
        m_text.append(label);
        appendUnsigned(count);
        return lines(count, elementText);
    }
    // The elements of a list without its count, as list() prints them.
    template <class F> CRecordText& lines(size_t count, F elementText)
    {
        if (count != 0)
            m_text.append("\n");
        for (size_t i = 0; i < count; ++i)
        {
            m_text.append("[");
            appendUnsigned(i);
            m_text.append("] (");
            m_text += elementText(i);
            m_text.append(")\n");
        }
        return *this;
    }

    hol::base::CStringUtf8& str() { return m_text; }
    const hol::base::CStringUtf8& str() const { return m_text; }
    hol::base::CStringUtf8 take() { return std::move(m_text); }

private:
    void appendSigned(int64_t value);
    void appendUnsigned(uint64_t value);

    hol::base::CStringUtf8 m_text;
};

} // namespace wire
} // namespace Zavez
