// The amount edits' currency formatter over the formatter tests' currencies
// and rates, on a real edit with its currency mask.
#include "QtUtilsFixture.h"

#include "../scl/ControlsFixture.h"
#include "scl/ui/widgets/WidgetEdit.h"
#include "utils/EditControlCurrencyFormatter.h"

#include <QLineEdit>
#include <QLocale>
#include <QValidator>

#include <string>

namespace
{

using hol::base::CStringUtf8;
using Zavez::utils::CEditControlCurrencyFormatter;

class CQuietEditEvents : public Zavez::scl::IEditEvents
{
};

class EditCurrencyFormatter : public zavez::test::CQtUtilsFixture
{
protected:
    void SetUp() override
    {
        zavez::test::CQtUtilsFixture::SetUp();
        m_widget = std::make_unique<QWidget>();
        m_widget->resize(300, 100);
        m_parent = std::make_unique<Zavez::scl::CWidgetWindow>(m_widget.get(), false);
        m_edit = std::make_unique<Zavez::scl::CWidgetEdit>(&m_editEvents, false);
        Zavez::scl::CFont font;
        font.setFace("DejaVu Sans");
        font.setPointSize(10);
        m_edit->create(m_parent.get(), Zavez::scl::CPosition(10, 10, 120, 24), "", font, 0, 31);
    }

    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        m_edit.reset();
        m_parent.reset();
        m_widget.reset();
        zavez::test::CQtUtilsFixture::TearDown();
    }

    static std::string str(const CStringUtf8& text) { return text.c_str(); }

    static QValidator::State validate(const QValidator* validator, const char* text)
    {
        QString input = QString::fromUtf8(text);
        int position = input.size();
        return validator->validate(input, position);
    }

    CQuietEditEvents m_editEvents;
    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<Zavez::scl::CWidgetWindow> m_parent;
    std::unique_ptr<Zavez::scl::CWidgetEdit> m_edit;
};

TEST_F(EditCurrencyFormatter, NormalizedTexts)
{
    const CEditControlCurrencyFormatter dollars(m_edit.get(), nullptr, m_currencies.getCurrencyInfo('A'));
    EXPECT_EQ(str(dollars.groupSeparator()), ",");
    EXPECT_EQ(str(dollars.decimalSeparator()), ".");
    const struct
    {
        const char* typed;
        const char* normalized;
    } cases[] = {{"1,234.50", "1234.50"}, {"1,234.00", "1234"}, {"1,234.", "1234"}, {"", ""},
                 {"12.05", "12.05"},      {"abc", "abc"}};
    for (const auto& c : cases)
        EXPECT_EQ(str(dollars.normalizedText(c.typed)), c.normalized) << c.typed;

    const CEditControlCurrencyFormatter yen(m_edit.get(), nullptr, m_currencies.getCurrencyInfo('Y'));
    EXPECT_EQ(str(yen.normalizedText("1,234.00")), "1234.00");
}

TEST_F(EditCurrencyFormatter, MaskRefusesDecimalsOfACurrencyWithout)
{
    CEditControlCurrencyFormatter yen(m_edit.get(), nullptr, m_currencies.getCurrencyInfo('Y'));
    m_edit->setNumberMaskAsCurrency(true, "en", &yen,
                                    yen.displayCurrency().prec);
    ASSERT_NE(m_edit->validator(), nullptr);
    EXPECT_EQ(validate(m_edit->validator(), "1,234"), QValidator::Acceptable);
    EXPECT_EQ(validate(m_edit->validator(), "12.5"), QValidator::Invalid);
    m_edit->setNumberMaskAsCurrency(false, "en", nullptr, 0);

    CEditControlCurrencyFormatter dollars(m_edit.get(), nullptr, m_currencies.getCurrencyInfo('A'));
    m_edit->setNumberMaskAsCurrency(true, "en", &dollars, 2);
    EXPECT_EQ(validate(m_edit->validator(), "1,234.5"), QValidator::Acceptable);
    m_edit->setNumberMaskAsCurrency(false, "en", nullptr, 0);
}

TEST_F(EditCurrencyFormatter, ParsingAndFormatting)
{
    // The process default locale is not what reads the number.
    QLocale::setDefault(QLocale(QLocale::German));
    const CEditControlCurrencyFormatter dollars(m_edit.get(), nullptr, m_currencies.getCurrencyInfo('A'));
    double value = -1;
    EXPECT_TRUE(dollars.parseAmount("1,234.50", value, nullptr));
    EXPECT_DOUBLE_EQ(value, 1234.5);
    EXPECT_TRUE(dollars.parseAmount("", value, nullptr));
    EXPECT_DOUBLE_EQ(value, 0);
    EXPECT_FALSE(dollars.parseAmount("12x", value, nullptr));
    EXPECT_DOUBLE_EQ(value, 0);
    EXPECT_EQ(str(dollars.formattedText("1234.5")), str(Zavez::utils::ZavezFormatter::formatMoney(123450, 'A', false)));
    EXPECT_EQ(str(dollars.formattedText("1234.5")), "1,234.50");
    EXPECT_EQ(str(dollars.formattedText("1,234.00")), "1,234");
    EXPECT_EQ(str(dollars.formattedText("12x")), "12x");

    // In German the record's "." is read as the language's decimal comma.
    Zavez::gui::CNLSDictionary::instance().setPrefix("de");
    EXPECT_TRUE(dollars.parseAmount("1,234.50", value, nullptr));
    EXPECT_DOUBLE_EQ(value, 1234.5);
}

TEST_F(EditCurrencyFormatter, DisplayCurrencyOtherThanTheTables)
{
    m_display = 'F';
    const CEditControlCurrencyFormatter table(m_edit.get(), nullptr, m_currencies.getCurrencyInfo('A'));
    EXPECT_EQ(table.displayCurrency().mt, 'F');
    double value = 0;
    ASSERT_TRUE(table.parseAmount("10.01", value, nullptr));
    const int64_t amount = Zavez::utils::ZavezFormatter::fromDisplayCurrency('A', value);
    const std::string shown = str(table.formattedText("10.01"));
    EXPECT_EQ(shown, str(Zavez::utils::ZavezFormatter::formatMoney(amount, 'A', false)));
    EXPECT_NE(amount, 1001);
    EXPECT_EQ(shown.substr(0, 3), "10.");
}

} // namespace
