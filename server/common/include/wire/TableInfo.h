#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/AttributesMixin.h"
#include "wire/RecordFields.h"
#include "wire/TableInfoGroupActivity.h"
#include "wire/TableInfoPermanent.h"
#include "wire/TableInfoState.h"

namespace Zavez
{

// One table as the lobby lists it and every table window shows it: settings,
// state, group activities and attributes over one table id, with an update
// kind so that a tables list can repeat an unchanged table in five bytes.
class CTableInfo : public CTableInfoPermanent,
                   public CTableInfoState,
                   public CTableInfoGroupActivity,
                   public CAttributesMixin
{
public:
    static constexpr int kFull = 1;
    static constexpr int kUnchanged = wire::kUnchanged;
    // The attribute list is on the wire from this protocol version.
    static constexpr uint32_t kAttributesVersion = 217;

    // 1: the whole record follows; 2: unchanged, only the id is on the wire
    // and the receiver keeps the copy it holds.
    int updateKind = kFull;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tableId, wire::u32);
        sink(self.updateKind, wire::updateKind);
        if (self.updateKind == kUnchanged)
            return;
        CTableInfoPermanent::walkFields(self, sink);
        CTableInfoState::walkFields(self, sink);
        CTableInfoGroupActivity::walkFields(self, sink);
        sink(self.attributes, CAttributesMixin::Form(), wire::from(kAttributesVersion), Attributes());
    }

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // Seconds of play left under the table's play-time limit: -1 when there
    // is no limit (flag kPlayTimeLimit clear or playTimeLimit 0), the whole
    // limit while the table was never resumed, else the limit minus the time
    // since resumeStamp (0 or less once it is over). A resume stamp that is
    // not a date-time text counts as no limit, with a warning.
    int32_t getPlayTimeLeft() const;
    // The same against a given current UTC time text.
    int32_t getPlayTimeLeft(const hol::base::CStringUtf8& utcNow) const;
};

} // namespace Zavez
