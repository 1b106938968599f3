#include "utils/VirtualKeyNames.h"

#include <string>

namespace Zavez::utils
{

using hol::base::CStringUtf8;

CVirtualKeyNames::CVirtualKeyNames()
{
    m_names.max_load_factor(1.0f);
    static const struct
    {
        uint32_t code;
        const char* name;
    } kNamed[] = {
        {0x08, "Backspace"}, {0x0D, "Enter"},  {0x10, "Shift"},    {0x11, "Ctrl"},       {0x12, "Alt"},
        {0x13, "Pause"},     {0x14, "CapsLock"}, {0x1B, "Esc"},    {0x20, "Space"},      {0x21, "PgUp"},
        {0x22, "PgDown"},    {0x23, "End"},    {0x24, "Home"},     {0x25, "Left"},       {0x26, "Up"},
        {0x27, "Right"},     {0x28, "Down"},   {0x2D, "Ins"},      {0x2E, "Del"},        {0x5D, "Menu"},
        {0x6A, "*"},         {0x6B, "+"},      {0x6D, "-"},        {0x6E, "."},          {0x6F, "/"},
        {0x90, "NumLock"},   {0x91, "ScrollLock"}, {0xBA, ";"},    {0xBB, "="},          {0xBC, ","},
        {0xBD, "-"},         {0xBE, "."},      {0xBF, "/"},        {0xC0, "`"},          {0xDB, "["},
        {0xDC, "\\"},        {0xDD, "]"},      {0xDE, "'"},
    };
    for (const auto& entry : kNamed)
        m_names.emplace(entry.code, CStringUtf8(entry.name));
    for (uint32_t digit = 0; digit < 10; ++digit)
    {
        const CStringUtf8 text(std::string(1, static_cast<char>('0' + digit)).c_str());
        m_names.emplace(0x30 + digit, text);
        // The keypad digits are the same hot keys as the main row's.
        m_names.emplace(0x60 + digit, text);
    }
    for (uint32_t letter = 0; letter < 26; ++letter)
        m_names.emplace(0x41 + letter, CStringUtf8(std::string(1, static_cast<char>('A' + letter)).c_str()));
    for (uint32_t f = 1; f <= 12; ++f)
        m_names.emplace(0x6F + f, CStringUtf8(("F" + std::to_string(f)).c_str()));
}

CStringUtf8 CVirtualKeyNames::name(uint32_t code) const
{
    const auto found = m_names.find(code);
    return found == m_names.end() ? CStringUtf8() : found->second;
}

} // namespace Zavez::utils
