// The sign-up checks, their validators and the phone masks, with the room's
// configuration deciding the player-name check.
#include "QtUtilsFixture.h"

#include "hol/base/Exception.h"
#include "utils/PhoneMask.h"
#include "utils/QtWidgetUtils.h"

#include <QFile>
#include <QLineEdit>
#include <QRegExpValidator>

#include <cstdint>
#include <memory>
#include <string>

namespace
{

namespace qzu = Zavez::utils::QtZavezUtils;
using hol::base::CStringUtf8;
using zavez::test::CQtUtilsFixture;

class InputChecks : public CQtUtilsFixture
{
};

TEST_F(InputChecks, NicknamesFollowTheRoomSetting)
{
    const struct
    {
        const char* text;
        bool strict;
    } cases[] = {
        {"Player_01", true},  {"", true},           {"a~!@#$%^&*()_+|`=\";%:?*/,.-z", true},
        {"two words", false}, {"Иван", false},     {"José", false},
        {"it's", false},      {"tab\there", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(qzu::isValidNickname(c.text), c.strict) << c.text;
        EXPECT_EQ(qzu::isValidNickname(CStringUtf8(c.text)), c.strict) << c.text;
        EXPECT_EQ(qzu::isValidNickname(QString::fromUtf8(c.text)), c.strict) << c.text;
    }
    loadConfig("<property-bool name=\"AllowOnlyAlphanumericCharactersInPlayerName\" value=\"false\"/>");
    for (const auto& c : cases)
        EXPECT_TRUE(qzu::isValidNickname(c.text)) << c.text;
    // The validator keeps the strict pattern whatever the setting says.
    std::unique_ptr<QRegExpValidator> validator(qzu::makeNicknameValidator());
    QString name = QStringLiteral("two words");
    int position = 0;
    EXPECT_EQ(validator->validate(name, position), QValidator::Invalid);
}

TEST_F(InputChecks, EmailDashedNumbersAndFreeText)
{
    const struct
    {
        const char* text;
        bool email;
        bool dashed;
        bool free;
    } cases[] = {
        {"ann+poker@mail.example.com", true, false, true},
        {"ann@shop.online", true, false, true},
        {"ann@art.museum", true, false, true},
        {"ann@x.c", false, false, true},
        {"ann@example", false, false, true},
        {"@example.com", false, false, true},
        {"", false, false, true},
        {"12-05-1990", false, true, true},
        {"12/05/1990", false, false, true},
        {"12-05", false, false, true},
        {"It's a nice day", false, false, true},
        {"Привет", false, false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(qzu::isValidEmail(c.text), c.email) << c.text;
        EXPECT_EQ(qzu::isValidDashedNumbers(CStringUtf8(c.text)), c.dashed) << c.text;
        EXPECT_EQ(qzu::isValidFreeText(QString::fromUtf8(c.text)), c.free) << c.text;
    }
    // Validators on a real line edit: the caller owns and attaches them.
    QLineEdit edit;
    std::unique_ptr<QRegExpValidator> email(qzu::makeEmailValidator());
    EXPECT_EQ(email->parent(), nullptr);
    edit.setValidator(email.get());
    edit.setText(QStringLiteral("ann@shop.online"));
    EXPECT_TRUE(edit.hasAcceptableInput());
    std::unique_ptr<QRegExpValidator> dashed(qzu::makeDashedNumbersValidator());
    edit.setValidator(dashed.get());
    EXPECT_FALSE(edit.hasAcceptableInput());
    std::unique_ptr<QRegExpValidator> free(qzu::makeFreeTextValidator());
    edit.setValidator(free.get());
    EXPECT_TRUE(edit.hasAcceptableInput());
    edit.setValidator(nullptr);
}

TEST(PhoneMask, MasksAndChecks)
{
    const struct
    {
        const char* mask;
        int code;
        bool regex;
        const char* expected;
    } masks[] = {
        {"(...)", 380, true, "\\(380\\)"},
        {"(...)", 9, false, "(\\999)"},
        {"+. (...) ...-..-..", 7, false, "+7 (999) 999-99-99"},
        {"+. (...) ...-..-..", 7, true, "\\+7 \\(\\d\\d\\d\\) \\d\\d\\d-\\d\\d-\\d\\d"},
        {"...", 0, false, "999"},
        {"...", -5, true, "\\d\\d\\d"},
        {"", 44, true, ""},
    };
    for (const auto& m : masks)
        EXPECT_EQ(std::string(qzu::makePhoneMask(m.mask, m.code, m.regex).c_str()), m.expected) << m.mask;
    EXPECT_THROW(qzu::makePhoneMask(CStringUtf8("(..é)"), 1, true), hol::base::EAnsiEncodingException);

    const struct
    {
        const char* phone;
        const char* mask;
        int code;
        bool valid;
    } phones[] = {
        {"+79161234567", "+. (...) ...-..-..", 7, true},
        {"+7916123456", "+. (...) ...-..-..", 7, false},
        {"79161234567", "+. (...) ...-..-..", 7, false},
        {"+380441234567", "+... (..) ...-..-..", 380, true},
        {"", "", 7, true},
        {"0123456789", "", 7, true},
        {"12ab", "", 0, false},
        {"", "+. (...)", 7, false},
    };
    for (const auto& p : phones)
        EXPECT_EQ(qzu::isValidPhoneNumber(p.phone, p.mask, p.code), p.valid) << p.phone << " " << p.mask;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace
{

// The fuzz target's own checks over its seeds and a fixed run of random and
// mask-shaped inputs, so they run in the sanitizer build too.
TEST(PhoneMask, FuzzTargetRunsClean)
{
    for (const char* seed : {"russia", "ukraine"})
    {
        QFile file(QStringLiteral(ZAVEZ_SOURCE_DIR "/tests/fuzz/seeds/phone_mask/") + QString::fromUtf8(seed));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << seed;
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
    const char alphabet[] = {'.', '(', ')', '+', '-', ' ', '9', '0', '\\', '\0', 'a', '\xC3', '\xA9', '\xFF'};
    uint32_t state = 12345;
    for (int round = 0; round < 3000; ++round)
    {
        std::string input;
        const size_t length = size_t(round % 40);
        for (size_t i = 0; i < length; ++i)
        {
            state = state * 1664525u + 1013904223u;
            input += round % 2 ? alphabet[(state >> 16) % sizeof(alphabet)] : char(state >> 24);
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
}

} // namespace
