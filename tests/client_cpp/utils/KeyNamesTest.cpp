// Hot-key names from real key events: the platform layer's codes named by
// the key table.
#include "platform/VirtualKeys.h"
#include "utils/VirtualKeyNames.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace
{

// Records the hot-key name of every key pressed on it.
class CKeyNameRecorder : public QWidget
{
public:
    std::string lastName;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        lastName = m_names.name(Zavez::cc::windowsVirtualKey(*event)).c_str();
    }

private:
    Zavez::utils::CVirtualKeyNames m_names;
};

TEST(VirtualKeyNames, TableEntriesAndGaps)
{
    const Zavez::utils::CVirtualKeyNames names;
    const struct
    {
        uint32_t code;
        const char* name;
    } cases[] = {
        {0x08, "Backspace"}, {0x0D, "Enter"}, {0x1B, "Esc"},  {0x21, "PgUp"},  {0x2E, "Del"},
        {0x30, "0"},         {0x39, "9"},     {0x41, "A"},    {0x5A, "Z"},     {0x5D, "Menu"},
        {0x60, "0"},         {0x69, "9"},     {0x6A, "*"},    {0x6B, "+"},     {0x6D, "-"},
        {0x6E, "."},         {0x6F, "/"},     {0x70, "F1"},   {0x7B, "F12"},   {0x90, "NumLock"},
        {0xBA, ";"},         {0xBD, "-"},     {0xC0, "`"},    {0xDC, "\\"},    {0xDE, "'"},
        // No entry: never a hot key.
        {0x09, ""},          {0x2C, ""},      {0x5B, ""},     {0x7C, ""},      {0x6C, ""},
        {0xFFFFFFFF, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(names.name(c.code).c_str()), c.name) << std::hex << c.code;
    int named = 0;
    for (uint32_t code = 0; code < 0x100; ++code)
        named += names.name(code).isEmpty() ? 0 : 1;
    EXPECT_EQ(named, 96);
}

TEST(VirtualKeyNames, KeypadAndMainRowKeysNameAlikeFromKeyEvents)
{
    CKeyNameRecorder widget;
    widget.show();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    } cases[] = {
        {Qt::Key_5, Qt::NoModifier, "5"},       {Qt::Key_5, Qt::KeypadModifier, "5"},
        {Qt::Key_0, Qt::KeypadModifier, "0"},   {Qt::Key_Minus, Qt::NoModifier, "-"},
        {Qt::Key_Minus, Qt::KeypadModifier, "-"}, {Qt::Key_Period, Qt::NoModifier, "."},
        {Qt::Key_Period, Qt::KeypadModifier, "."}, {Qt::Key_Slash, Qt::NoModifier, "/"},
        {Qt::Key_Slash, Qt::KeypadModifier, "/"}, {Qt::Key_Asterisk, Qt::KeypadModifier, "*"},
        {Qt::Key_Plus, Qt::KeypadModifier, "+"}, {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
        {Qt::Key_Q, Qt::NoModifier, "Q"},        {Qt::Key_F5, Qt::NoModifier, "F5"},
        {Qt::Key_Escape, Qt::NoModifier, "Esc"}, {Qt::Key_BracketLeft, Qt::NoModifier, "["},
        {Qt::Key_Tab, Qt::NoModifier, ""},       {Qt::Key_Print, Qt::NoModifier, ""},
    };
    for (const auto& c : cases)
    {
        widget.lastName = "unset";
        QTest::keyClick(&widget, c.key, c.modifiers);
        EXPECT_EQ(widget.lastName, c.name) << c.key << " " << int(c.modifiers);
    }
}

} // namespace
