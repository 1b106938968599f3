#pragma once

// The cell texts and the row order of every tournaments list: by the column
// id the skin gives a grid column, from the list record, the full record
// when the list keeps one, and the dialog's translated strings. Cell texts
// are plain text (names come from the room); a grid that lays out markup
// must escape them.

#include "hol/base/StringUtf8.h"
#include "utils/ListPresentationComparator.h"
#include "utils/TTContainer.h"
#include "utils/TablesListPresentation.h"
#include "wire/TournamentInfoEx.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Zavez::gui
{
class CSkinLS;
}

namespace Zavez::utils
{

// Full records of a list by tournament id.
using TournamentsInfoExMap = std::map<uint32_t, CTournamentInfoEx>;

// One cell: the conversion to text is the cell's text.
class TournamentsListPresentationManager
{
public:
    TournamentsListPresentationManager(const CTournamentInfo* item, const hol::base::CStringUtf8* columnId,
                                       const gui::CSkinLS* strings, const TournamentsInfoExMap* extended = nullptr,
                                       bool nameFlag = false)
        : m_ti(item), m_extended(extended), m_columnId(columnId), m_strings(strings), m_nameFlag(nameFlag)
    {
    }

    hol::base::CStringUtf8 text() const;
    operator hol::base::CStringUtf8() const { return text(); }

    // The buy-in, knockout and fee listed (" + ") when the translation of
    // `key` holds a "+" and the tournament has a fee or a knockout; false,
    // `out` untouched, otherwise.
    static bool buyInWithFeeText(const TournamentsListPresentationManager& presentation,
                                 const CTournamentInfo& tournament, const hol::base::CStringUtf8& key,
                                 hol::base::CStringUtf8& out);

    const CTournamentInfo* m_ti;
    const TournamentsInfoExMap* m_extended;
    const hol::base::CStringUtf8* m_columnId;
    bool m_ascending = true;
    const gui::CSkinLS* m_strings;
    bool m_startMode = false;
    bool m_nameFlag;
};

// One sort request. Start mode false is the main lobby's order of "start"
// (scheduled, sit-and-go, manual; sit-and-gos by entries), true the order
// by running, then registering tournaments.
struct TournamentsListSortParams
{
    TournamentsListSortParams(const hol::base::CStringUtf8& column, bool ascendingOrder, const gui::CSkinLS& skin,
                              bool startModeOrder = false, const TournamentsInfoExMap* extendedRecords = nullptr)
        : extended(extendedRecords), columnId(&column), ascending(ascendingOrder), strings(&skin),
          startMode(startModeOrder)
    {
    }

    // The column id is kept by address: a temporary would dangle.
    TournamentsListSortParams(hol::base::CStringUtf8&& column, bool, const gui::CSkinLS&, bool = false,
                              const TournamentsInfoExMap* = nullptr) = delete;

    const CTournamentInfo* item = nullptr;
    const TournamentsInfoExMap* extended;
    const hol::base::CStringUtf8* columnId;
    bool ascending;
    const gui::CSkinLS* strings;
    bool startMode;
    bool nameFlag = false;
};

class TournamentsListPresentationManagerItemComparator : public ListPresentationManagerItemComparatorBase
{
public:
    TournamentsListPresentationManagerItemComparator(bool ascending, const CTournamentInfo& a,
                                                     const CTournamentInfo& b, bool nameFlag = false)
        : ListPresentationManagerItemComparatorBase(ascending), m_a(&a), m_b(&b), m_nameFlag(nameFlag)
    {
    }

    hol::base::CStringUtf8 rowName(bool first) const override;
    uint32_t rowId(bool first) const override;

    // True when row a stands before row b: completed, then cancelled
    // tournaments last (but by "state"), then the column's keys, then names
    // and ids. A strict weak order for every column and both start modes.
    static bool compare(const TournamentsListSortParams& params, const CTournamentInfo& a,
                        const CTournamentInfo& b);

private:
    const CTournamentInfo* m_a;
    const CTournamentInfo* m_b;
    bool m_nameFlag;
};

// Makes the keys of one sort request, reading the clock, the display
// currency and the skin once per request (or once per distinct value).
class CTournamentsListSortKeys
{
public:
    explicit CTournamentsListSortKeys(const TournamentsListSortParams& params);
    ~CTournamentsListSortKeys();

    void makeKey(const CTournamentInfo& tournament, STablesListSortKey& key);

private:
    struct SState;
    std::unique_ptr<SState> m_state;
};

// Sorts the list's view (or its records when it has no view) by the request.
void sortTournamentsList(TTContainer<CTournamentInfoEx>& list, const TournamentsListSortParams& params);

} // namespace Zavez::utils

namespace Zavez::utils::ZavezFormatter
{

// The state's text: "late-registration" for a running tournament whose late
// registration is open, else the state's converter text, in the pattern of
// `prefix` + the state's key when the strings hold one.
hol::base::CStringUtf8 tournamentStateText(const CTournamentInfo& tournament, const gui::CSkinLS& strings,
                                           const hol::base::CStringUtf8& prefix);

} // namespace Zavez::utils::ZavezFormatter
