#include "utils/IconsByCode.h"

#include "gui/base/ResLoader.h"
#include "scl/base/Image.h"
#include "scl/base/ImageMatrix.h"

#include "hol/base/logging/Logger.h"
#include "hol/base/xml/XmlElem.h"

#include <vector>

namespace Zavez::utils
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace
{

hol::base::logging::CLogger s_log("Client.IconsByCode");

} // namespace

void CIconsByCode::load(const gui::CResLoader& loader, const CStringUtf8& path)
{
    m_icons.clear();
    if (path.isEmpty())
        return;
    scl::CImageMatrix strip;
    if (!loader.loadImageMatrix(path, strip, "icons"))
        return;
    std::vector<CXmlElem> rows;
    loader.getNode(path + "/rows").children("row", rows);
    int counter = 0;
    for (const CXmlElem& row : rows)
    {
        if (!row.hasAttribute("code"))
            continue;
        const CStringUtf8 code = row.attribute("code").value();
        const int index = row.hasAttribute("idx") ? row.attribute("idx").value().toInt32() : counter;
        // A row outside the strip gets no icon rather than stopping the
        // form on skin data.
        if (index >= 0 && index < strip.rows())
            m_icons[code] = std::make_shared<scl::CImage>(strip.imageAt(0, index));
        else
            HOL_LOG_WARN(s_log, CStringUtf8("Icon row %1 of code %2 lies outside the strip of %3 rows at %4")
                                    .arg(index, code, strip.rows(), path));
        ++counter;
    }
}

std::shared_ptr<scl::CImage> CIconsByCode::find(const CStringUtf8& code) const
{
    const auto it = m_icons.find(code);
    return it == m_icons.end() ? nullptr : it->second;
}

} // namespace Zavez::utils
