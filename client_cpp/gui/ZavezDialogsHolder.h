#pragma once

// The open dialogs of one owner under text identifiers: the owner finds a
// dialog it opened before (and brings it to the front instead of opening a
// second one), hears when one closes, and acts on all of them at once. The
// registry never owns a dialog. GUI thread only.

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zavez::gui
{

class IZavezDialog;

class CZavezDialogsHolder
{
public:
    // Identifiers in the byte order of their UTF-8 texts.
    using DialogMap = std::map<hol::base::CStringUtf8, IZavezDialog*>;

    CZavezDialogsHolder() = default;
    // Live dialogs stop reporting to this registry; none is closed.
    virtual ~CZavezDialogsHolder();
    CZavezDialogsHolder(const CZavezDialogsHolder&) = delete;
    CZavezDialogsHolder& operator=(const CZavezDialogsHolder&) = delete;

    // The dialog under exactly this identifier, or null; with activate it
    // is brought to the front.
    virtual IZavezDialog* findZavezDialog(const hol::base::CStringUtf8& id, bool activate);
    // An identifier another dialog holds is refused (logged and reported).
    virtual void registerZavezDialog(IZavezDialog* dialog, const hol::base::CStringUtf8& id);
    // Owners override it to react to a child closing with its code.
    virtual void unregisterZavezDialog(IZavezDialog* dialog, const hol::base::CStringUtf8& id, int result);

    void changeZavezDialogId(const hol::base::CStringUtf8& oldId, const hol::base::CStringUtf8& newId);
    void setAllDialogsSizeLocked(bool locked);
    // By the application's order of top-level windows; dialogs without a
    // top-level window come last.
    static void sortDialogsByWindowOrder(std::vector<IZavezDialog*>& dialogs);

    static hol::base::CStringUtf8 makeDialogId(uint32_t id);
    static hol::base::CStringUtf8 makeDialogIdP(uint32_t id);
    static hol::base::CStringUtf8 makeDialogIdFake(uint32_t id);

    const DialogMap& zavezDialogs() const { return m_zavezDialogs; }

protected:
    DialogMap m_zavezDialogs;
};

} // namespace Zavez::gui
