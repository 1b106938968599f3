#include "gui/table/scene/TableGraphicsError.h"

#include "gui/base/SkinLSImpl.h"
#include "gui/base/SkinsManager.h"
#include "hol/base/Exception.h"

using hol::base::CStringUtf8;

namespace Zavez::gui
{

void throwTableGraphicsError(CSkinsManagerBase& tableSkins, const CStringUtf8& pattern,
                             const CStringUtf8& first, const CStringUtf8& second)
{
    const CStringUtf8 message = pattern.arg(first, second);
    const CSkinLSImpl strings(&tableSkins);
    const CStringUtf8 key("table-graphics-loader.error");
    // A missing translation would show the key alone and lose the file and
    // the reason.
    const CStringUtf8 report = strings.hasString(key) ? strings.getFormatString(key) : CStringUtf8("%1: %2");
    throw hol::base::ELogicError(report.arg(tableSkins.GetMainFilePath(), message));
}

} // namespace Zavez::gui
