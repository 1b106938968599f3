// The drop-down lists of the filter and table-creation dialogs.
#include "utils/GameTypeGroups.h"
#include "utils/QtWidgetUtils.h"

#include "scl/base/QtText.h"

#include "cdm/Currencies.h"
#include "config/MiniConfig.h"
#include "gui/base/NLSDictionary.h"
#include "scl/ui/ComboBox.h"
#include "utils/GameTypeGroups.h"
#include "utils/LobbyModelParts.h"
#include "utils/ZavezFormatter.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/CurrencyInfo.h"

#include <QComboBox>
#include <QIcon>
#include <QVariant>

#include <algorithm>
#include <string>


namespace Zavez::utils::QtZavezUtils
{

using hol::base::CStringUtf8;

namespace
{

const char* const kNotSetKey = "common-string.list.value-not-set";
const char* const kStakesKey = "common-string.table-stakes-fmt";
const char* const kChineseStakesKey = "common-string.table-stakes-chinese-fmt-ext";
const char* const kBuyInKey = "common-string.table-buyin-fmt";


CStringUtf8 notSetText()
{
    return gui::CNLSDictionary::instance().getText(CStringUtf8(kNotSetKey));
}

CStringUtf8 converterText(const CValueTextConverter& converter, int32_t value)
{
    return converter.getItem(value).text;
}

CStringUtf8 decimalText(uint64_t value)
{
    return CStringUtf8(std::to_string(value).c_str());
}

CStringUtf8 filled(CStringUtf8 pattern, const CStringUtf8& first, const CStringUtf8& second)
{
    QString text = scl::toQString(pattern);
    text = text.arg(scl::toQString(first), scl::toQString(second));
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// A filled pattern without %2 still takes %1 (Chinese stakes show one amount).
CStringUtf8 filledOne(const CStringUtf8& pattern, const CStringUtf8& first, const CStringUtf8& second)
{
    QString text = scl::toQString(pattern);
    if (text.contains(QLatin1String("%2")))
        text = text.arg(scl::toQString(first), scl::toQString(second));
    else if (text.contains(QLatin1String("%1")))
        text = text.arg(scl::toQString(first));
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Blocks the list's signals for the fill and gives back the earlier state
// however the fill ends.
class CFillScope
{
public:
    CFillScope(QComboBox& list, bool notSet, int notSetValue) : m_list(list), m_wasBlocked(list.blockSignals(true))
    {
        m_list.clear();
        if (notSet)
            add(notSetText(), QVariant(notSetValue));
    }
    ~CFillScope() { m_list.blockSignals(m_wasBlocked); }
    CFillScope(const CFillScope&) = delete;
    CFillScope& operator=(const CFillScope&) = delete;

    void add(const CStringUtf8& text, const QVariant& value)
    {
        m_list.insertItem(m_list.count(), QIcon(), scl::toQString(text), value);
    }

private:
    QComboBox& m_list;
    bool m_wasBlocked;
};

void startFill(scl::IComboBox& list, bool notSet, int64_t notSetValue)
{
    list.clear();
    if (notSet)
        list.addItem(notSetText(), notSetValue);
}

std::vector<uint32_t> seatCounts(const std::vector<uint32_t>& sizes, int gameType)
{
    switch (gameType)
    {
    case 'I':
    case 'L':
    case 'M':
        return {2, 3};
    case 'F':
    case 'N':
    case 'U':
        return {2, 4};
    default:
        return sizes;
    }
}

std::vector<int32_t> listedMoneyTypes(const std::set<int32_t>& moneyTypes, bool onlyTableCreation)
{
    std::vector<int32_t> listed;
    const cdm::CCurrencies* currencies = lobbyModelParts().currencies;
    for (const int32_t moneyType : moneyTypes)
    {
        if (onlyTableCreation)
        {
            // An unknown money type answers a default record: left out.
            const CCurrencyInfo info =
                currencies != nullptr ? currencies->getCurrencyInfo(moneyType) : CCurrencyInfo();
            if (info.mt != moneyType || !info.flag(CCurrencyInfo::AllowTableCreation))
                continue;
        }
        listed.push_back(moneyType);
    }
    return listed;
}

std::vector<CStringUtf8> mixedGameNames()
{
    std::vector<CStringUtf8> names;
    if (const CMiniConfig* config = lobbyModelParts().config)
    {
        // A copy taken under the configuration's lock, kept for the walk.
        const CMixedGamesConfig mixedGames = config->getMixedGamesConfig();
        for (const auto& game : mixedGames.mixedGames())
            names.push_back(game.name);
    }
    return names;
}

const int32_t kPotTypes[] = {'F', 'P', 'U'};
const int32_t kScoringMethods[] = {'O', 'T', 'W'};

int64_t truncatedProduct(double factor, int64_t amount)
{
    return static_cast<int64_t>(factor * static_cast<double>(amount));
}

CStringUtf8 stakesWithBuyInText(int64_t smallBlind, int gameType, int moneyType, int potType)
{
    const bool chinese = isChineseGameType(gameType);
    CStringUtf8 pattern;
    if (chinese && gui::CNLSDictionary::hasText(CStringUtf8(kChineseStakesKey)))
        pattern = gui::CNLSDictionary::translate(CStringUtf8(kChineseStakesKey));
    else if (!chinese && gui::CNLSDictionary::hasText(CStringUtf8(kStakesKey)))
        pattern = gui::CNLSDictionary::translate(CStringUtf8(kStakesKey));
    else
        pattern = CStringUtf8(chinese ? "%1" : "%1/%2");
    CStringUtf8 text = filledOne(pattern, ZavezFormatter::formatMoney(smallBlind, moneyType),
                                 ZavezFormatter::formatMoney(2 * smallBlind, moneyType));
    if (!gui::CNLSDictionary::hasText(CStringUtf8(kBuyInKey)))
        return text;
    std::pair<double, double> range(0.0, 0.0);
    int64_t unit = smallBlind;
    if (const CMiniConfig* config = lobbyModelParts().config)
    {
        // The items are looked up in copies taken under the configuration's
        // lock; the empty name falls back to "Default".
        if (chinese)
        {
            const CChineseTableCashTableConfig table = config->getChineseTableCashTableConfig();
            range = table.getItem(CStringUtf8()).getUnits(smallBlind);
        }
        else
        {
            const CTableCashTableConfig table = config->getTableCashTableConfig();
            range = table.getItem(CStringUtf8("Default")).getRates(potType, 2 * smallBlind);
            unit = 2 * smallBlind;
        }
    }
    // A broken configuration never offers a negative buy-in, at either end.
    const int64_t minimum = truncatedProduct(std::max(0.0, range.first), unit);
    const int64_t maximum = truncatedProduct(std::max(0.0, range.second), unit);
    text += CStringUtf8("\n");
    text += filled(gui::CNLSDictionary::translate(CStringUtf8(kBuyInKey)),
                   ZavezFormatter::formatMoney(minimum, moneyType), ZavezFormatter::formatMoney(maximum, moneyType));
    return text;
}

} // namespace

void fillGameTypes(QComboBox& list, bool notSet)
{
    CFillScope fill(list, notSet, 0);
    for (const int32_t type : filterGameTypes())
        fill.add(converterText(gameTypeConverter, type), QVariant(static_cast<int>(type)));
}

void fillGameTypes(scl::IComboBox& list, bool notSet)
{
    startFill(list, notSet, 0);
    for (const int32_t type : filterGameTypes())
        list.addItem(converterText(gameTypeConverter, type), type);
}

void fillSpeeds(QComboBox& list, const std::vector<int32_t>& speeds, bool notSet)
{
    CFillScope fill(list, notSet, 0);
    for (const int32_t speed : speeds)
        fill.add(converterText(gameSpeedConverter, speed), QVariant(static_cast<unsigned>(speed)));
}

void fillStakes(QComboBox& list, const std::vector<int64_t>& smallBlinds, bool notSet)
{
    CFillScope fill(list, notSet, 0);
    const CStringUtf8 pattern = gui::CNLSDictionary::hasText(CStringUtf8(kStakesKey))
                                    ? gui::CNLSDictionary::translate(CStringUtf8(kStakesKey))
                                    : CStringUtf8("%1/%2");
    for (const int64_t smallBlind : smallBlinds)
        fill.add(filledOne(pattern, ZavezFormatter::formatMoney(smallBlind, -1),
                           ZavezFormatter::formatMoney(2 * smallBlind, -1)),
                 QVariant(static_cast<qlonglong>(smallBlind)));
}

void fillStakesWithBuyIn(QComboBox& list, const std::vector<int64_t>& smallBlinds, bool notSet, int gameType,
                         int moneyType, int potType)
{
    CFillScope fill(list, notSet, 0);
    const int shownType = moneyType == '_' ? -1 : moneyType;
    for (const int64_t smallBlind : smallBlinds)
        fill.add(stakesWithBuyInText(smallBlind, gameType, shownType, potType),
                 QVariant(static_cast<qlonglong>(smallBlind)));
}

void fillTableSizes(QComboBox& list, const std::vector<uint32_t>& sizes, bool notSet, int gameType)
{
    CFillScope fill(list, notSet, 0);
    for (const uint32_t count : seatCounts(sizes, gameType))
        fill.add(decimalText(count), QVariant(static_cast<unsigned>(count)));
}

void fillTableSizes(scl::IComboBox& list, const std::vector<uint32_t>& sizes, bool notSet, int gameType)
{
    startFill(list, notSet, 0);
    for (const uint32_t count : seatCounts(sizes, gameType))
        list.addItem(decimalText(count), count);
}

void fillMoneyTypes(QComboBox& list, const std::set<int32_t>& moneyTypes, bool notSet, bool onlyTableCreation)
{
    CFillScope fill(list, notSet, 0);
    for (const int32_t moneyType : listedMoneyTypes(moneyTypes, onlyTableCreation))
        fill.add(converterText(moneyTypeConverter, moneyType), QVariant(static_cast<int>(moneyType)));
}

void fillMoneyTypes(scl::IComboBox& list, const std::set<int32_t>& moneyTypes, bool notSet, bool onlyTableCreation)
{
    startFill(list, notSet, 0);
    for (const int32_t moneyType : listedMoneyTypes(moneyTypes, onlyTableCreation))
        list.addItem(converterText(moneyTypeConverter, moneyType), moneyType);
}

void fillNumbers(QComboBox& list, const std::vector<uint32_t>& numbers, bool notSet)
{
    CFillScope fill(list, notSet, 0);
    for (const uint32_t number : numbers)
        fill.add(decimalText(number), QVariant(static_cast<unsigned>(number)));
}

void fillPotTypes(QComboBox& list, bool notSet)
{
    CFillScope fill(list, notSet, -1);
    for (const int32_t potType : kPotTypes)
        fill.add(converterText(potTypeConverter, potType), QVariant(static_cast<int>(potType)));
}

void fillPotTypes(scl::IComboBox& list, bool notSet)
{
    startFill(list, notSet, -1);
    for (const int32_t potType : kPotTypes)
        list.addItem(converterText(potTypeConverter, potType), potType);
}

void fillScoringMethods(QComboBox& list, bool notSet)
{
    CFillScope fill(list, notSet, -1);
    for (const int32_t method : kScoringMethods)
        fill.add(converterText(potTypeConverter, method), QVariant(static_cast<int>(method)));
}

void fillMixedGames(QComboBox& list, bool notSet)
{
    CFillScope fill(list, notSet, -1);
    for (const CStringUtf8& name : mixedGameNames())
        fill.add(name, QVariant(scl::toQString(name)));
}

void fillMixedGames(scl::IComboBox& list, bool notSet)
{
    startFill(list, notSet, -1);
    for (const CStringUtf8& name : mixedGameNames())
        list.addItem(name, 0);
}

} // namespace Zavez::utils::QtZavezUtils
