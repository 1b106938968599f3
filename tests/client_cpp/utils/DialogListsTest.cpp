// The filter and table-creation lists on real combo boxes, required marks
// and the one-of-several buttons on real controls, and the ticket order
// under both settings of the room.
#include "QtUtilsFixture.h"

#include "../scl/ControlsFixture.h"
#include "scl/ui/widgets/WidgetButton.h"
#include "scl/ui/widgets/WidgetComboBox.h"
#include "scl/ui/widgets/WidgetStatic.h"
#include "utils/GameTypeGroups.h"
#include "utils/QtWidgetUtils.h"
#include "wire/GrantTicketInfo.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>

#include <string>
#include <vector>

namespace
{

namespace qzu = Zavez::utils::QtZavezUtils;
using hol::base::CStringUtf8;
using Zavez::scl::CPosition;

std::string listText(const QComboBox& list, int index)
{
    return list.itemText(index).toStdString();
}

class DialogLists : public zavez::test::CQtUtilsFixture
{
protected:
    void SetUp() override
    {
        zavez::test::CQtUtilsFixture::SetUp();
        addStrings({"common-string.list.value-not-set:=Any", "common-string.table-stakes-fmt:=%1/%2",
                    "common-string.table-buyin-fmt:=Buy-in %1 - %2"});
    }

    static std::string converterText(const Zavez::CValueTextConverter& converter, int value)
    {
        return converter.getItem(value).text.c_str();
    }
};

TEST_F(DialogLists, NotSetEntriesAndValues)
{
    QComboBox list;
    const struct
    {
        const char* name;
        std::function<void()> fill;
        QVariant notSet;
        int count;
        QVariant second;
    } cases[] = {
        {"game types", [&] { qzu::fillGameTypes(list, true); }, 0, 12, int('H')},
        {"speeds", [&] { qzu::fillSpeeds(list, {2, 5}, true); }, 0, 3, 2u},
        {"stakes", [&] { qzu::fillStakes(list, {50, 100}, true); }, 0, 3, qlonglong(50)},
        {"seats", [&] { qzu::fillTableSizes(list, {6, 9}, true, 'H'); }, 0, 3, 6u},
        {"numbers", [&] { qzu::fillNumbers(list, {7}, true); }, 0, 2, 7u},
        {"pot types", [&] { qzu::fillPotTypes(list, true); }, -1, 4, int('F')},
        {"scoring", [&] { qzu::fillScoringMethods(list, true); }, -1, 4, int('O')},
        {"mixed games", [&] { qzu::fillMixedGames(list, true); }, -1, 3, QStringLiteral("HORSE")},
        {"money types", [&] { qzu::fillMoneyTypes(list, {'A', 'F'}, true, false); }, 0, 3, int('A')},
    };
    for (const auto& c : cases)
    {
        c.fill();
        ASSERT_EQ(list.count(), c.count) << c.name;
        EXPECT_EQ(listText(list, 0), "Any") << c.name;
        EXPECT_EQ(list.itemData(0), c.notSet) << c.name;
        EXPECT_EQ(list.itemData(1), c.second) << c.name;
    }
    qzu::fillPotTypes(list, false);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(listText(list, 2), converterText(Zavez::potTypeConverter, 'U'));
    qzu::fillGameTypes(list, false);
    ASSERT_EQ(list.count(), 11);
    EXPECT_EQ(list.itemData(10).toInt(), int('R'));
    EXPECT_EQ(listText(list, 0), converterText(Zavez::gameTypeConverter, 'H'));
    EXPECT_EQ(qzu::filterGameTypes().size(), 11u);
}

TEST_F(DialogLists, RefillEmitsNoSelectionSignalAndKeepsBlocking)
{
    QComboBox list;
    qzu::fillNumbers(list, {1, 2, 3}, false);
    list.setCurrentIndex(2);
    QSignalSpy changes(&list, SIGNAL(currentIndexChanged(int)));
    qzu::fillNumbers(list, {4, 5}, true);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(list.signalsBlocked());
    EXPECT_EQ(list.count(), 3);
    list.blockSignals(true);
    qzu::fillGameTypes(list, false);
    EXPECT_TRUE(list.signalsBlocked());
}

TEST_F(DialogLists, ChineseSeatsAndTableCreationCurrencies)
{
    QComboBox list;
    for (const int type : {'I', 'L', 'M'})
    {
        qzu::fillTableSizes(list, {6, 9, 10}, false, type);
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.itemData(0).toUInt(), 2u);
        EXPECT_EQ(list.itemData(1).toUInt(), 3u);
    }
    qzu::fillTableSizes(list, {6}, false, 'U');
    EXPECT_EQ(list.itemData(1).toUInt(), 4u);

    Zavez::CCurrencyInfo creatable = m_currencies.getCurrencyInfo('B');
    creatable.setFlag(Zavez::CCurrencyInfo::AllowTableCreation, true);
    m_currencies.updateCurrency(creatable);
    qzu::fillMoneyTypes(list, {'A', 'B', 'Q'}, false, true);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemData(0).toInt(), int('B'));
    qzu::fillMoneyTypes(list, {'A', 'B', 'Q'}, false, false);
    EXPECT_EQ(list.count(), 3);
}

TEST_F(DialogLists, StakesWithBuyInRange)
{
    QComboBox list;
    qzu::fillStakesWithBuyIn(list, {50}, false, 'H', '_', 'U');
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(listText(list, 0), "50/100\nBuy-in 2000 - 10000");
    EXPECT_EQ(list.itemData(0).toLongLong(), 50);

    // A broken configuration never offers a negative buy-in.
    loadConfig("", "default-min-rate=\"20\" default-max-rate=\"100\"",
               "default-min-rate=\"-5\" default-max-rate=\"-10\"");
    qzu::fillStakesWithBuyIn(list, {50}, false, 'H', '_', 'U');
    EXPECT_EQ(listText(list, 0), "50/100\nBuy-in 0 - 0");

    // Without the buy-in pattern only the stakes show.
    addStrings({"common-string.table-stakes-fmt:=%1/%2"});
    qzu::fillStakesWithBuyIn(list, {50}, true, 'H', '_', 'U');
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemData(0).toInt(), 0);
    EXPECT_EQ(listText(list, 1), "50/100");
}

class CQuietComboEvents : public Zavez::scl::IComboBoxEvents
{
};

class CQuietButtonEvents : public Zavez::scl::IButtonEvents
{
public:
    void buttonClicked(Zavez::scl::IButton* source) override { (void)source; }
};

class DialogControls : public scltest::CParentFixture
{
protected:
    CQuietComboEvents m_comboEvents;
    CQuietButtonEvents m_buttonEvents;
};

TEST_F(DialogControls, ComboControlTwins)
{
    Zavez::scl::CWidgetComboBox box(&m_comboEvents);
    box.create(m_parent.get(), CPosition(10, 10, 160, 24), textFont(), 0, 7);
    qzu::fillPotTypes(box, true);
    ASSERT_EQ(box.getCount(), 4);
    EXPECT_EQ(box.getItemData(0), -1);
    EXPECT_EQ(box.getItemData(3), int64_t('U'));
    qzu::fillTableSizes(box, {6}, false, 'I');
    ASSERT_EQ(box.getCount(), 2);
    EXPECT_EQ(box.getItemData(1), 3);
    qzu::fillGameTypes(box, false);
    EXPECT_EQ(box.getCount(), 11);
}

TEST_F(DialogControls, RequiredMarks)
{
    const struct
    {
        const char* text;
        const char* marked;
    } cases[] = {{"Name", "Name *"}, {"Name *", "Name *"}, {"*Name", "*Name"}, {"", " *"}};
    for (const auto& c : cases)
    {
        QLabel label(QString::fromUtf8(c.text));
        qzu::markRequired(label);
        EXPECT_EQ(label.text().toStdString(), c.marked);
        Zavez::scl::CWidgetStatic control;
        control.create(m_parent.get(), CPosition(10, 10, 100, 20), c.text, textFont(), 0, 5);
        qzu::markRequired(control);
        EXPECT_EQ(std::string(control.getText().c_str()), c.marked);
    }
    Zavez::scl::CWidgetStatic unmade;
    qzu::markRequired(unmade);
    EXPECT_TRUE(unmade.getText().isEmpty());
    qzu::markRequired(std::unique_ptr<Zavez::scl::IStatic>());
}

TEST_F(DialogControls, ShowOnlyButton)
{
    Zavez::scl::CWidgetButton first(&m_buttonEvents, false, false);
    Zavez::scl::CWidgetButton unmade(&m_buttonEvents, false, false);
    Zavez::scl::CWidgetButton third(&m_buttonEvents, false, false);
    first.create(m_parent.get(), CPosition(10, 10, 80, 30), "One", textFont(), 0, 41, nullptr, nullptr);
    third.create(m_parent.get(), CPosition(100, 10, 80, 30), "Three", textFont(), 0, 43, nullptr, nullptr);
    const std::vector<Zavez::scl::IButton*> buttons = {&first, &unmade, &third, nullptr, &first};
    const struct
    {
        bool enabled;
        int index;
        bool firstShown, firstEnabled, thirdShown, thirdEnabled;
    } cases[] = {
        {true, 0, true, true, false, false},
        {true, 2, false, false, true, true},
        {false, 2, false, false, true, false},
        {true, 1, false, false, false, false},
        {true, 7, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        qzu::showOnlyButton(c.enabled, c.index, buttons);
        EXPECT_EQ(first.isVisible(), c.firstShown) << c.index;
        EXPECT_EQ(first.isEnabled(), c.firstEnabled) << c.index;
        EXPECT_EQ(third.isVisible(), c.thirdShown) << c.index;
        EXPECT_EQ(third.isEnabled(), c.thirdEnabled) << c.index;
    }
}

Zavez::CGrantTicketInfo ticket(unsigned id, const char* expires, int64_t amount)
{
    Zavez::CGrantTicketInfo info;
    info.id = id;
    info.expirationDate = CStringUtf8(expires);
    info.amount = amount;
    return info;
}

class TicketOrder : public zavez::test::CQtUtilsFixture
{
};

TEST_F(TicketOrder, BothSettings)
{
    const std::vector<Zavez::CGrantTicketInfo> tickets = {
        ticket(1, "2026-12-31 00:00:00", 100), ticket(2, "2026-07-01 00:00:00", 900),
        ticket(3, "0000-00-00 00:00:00", 500), ticket(4, "2026-07-01 00:00:00", 300),
        ticket(5, "2026-03-01 00:00:00", 100)};
    const struct
    {
        const char* property;
        std::vector<unsigned> order;
    } cases[] = {
        // The null expiry counts as earliest when dates lead.
        {"<property-bool name=\"PrefereTicketWithNearExpirationDate\" value=\"true\"/>", {3, 5, 4, 2, 1}},
        {"<property-bool name=\"PrefereTicketWithNearExpirationDate\" value=\"false\"/>", {5, 1, 4, 3, 2}},
    };
    for (const auto& c : cases)
    {
        loadConfig(c.property);
        std::vector<Zavez::CGrantTicketInfo> sorted = tickets;
        qzu::sortTickets(sorted);
        std::vector<unsigned> ids;
        for (const auto& t : sorted)
            ids.push_back(t.id);
        EXPECT_EQ(ids, c.order) << c.property;
    }
}

} // namespace
