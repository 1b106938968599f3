#include "gui/table/scene/TableSkinReaders.h"

#include "gui/base/ResLoader.h"

#include "valuetext/ValueTextConverters.h"

#include "hol/base/xml/XmlElem.h"

#include <vector>

namespace Zavez::gui
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace
{

// The player element, or the template's when an inheriting player has no
// element of that name itself.
CStringUtf8 balloonSource(CTableSkinContext& context, const CStringUtf8& playerPath, bool inherits,
                          const CStringUtf8& templatePath, const CStringUtf8& name)
{
    if (inherits && !context.loader.hasNode(perGamePath(context, playerPath, name)))
        return templatePath;
    return playerPath;
}

} // namespace

void loadInfoBalloonPositions(const CResLoader& loader, const CStringUtf8& playerPath, bool inherits,
                              const CStringUtf8& templatePath, const CStringUtf8& listName,
                              const CStringUtf8& singleName, CTableSkinContext& context, scl::CPosition& scratch,
                              InfoBalloonPositions& positions)
{
    positions.clear();
    const CStringUtf8 listSource = balloonSource(context, playerPath, inherits, templatePath, listName);
    const CStringUtf8 listPath = perGamePath(context, listSource, listName);
    if (loader.hasNode(listPath))
    {
        std::vector<CXmlElem> balloons;
        loader.getNode(listPath).children("balloon", balloons);
        for (const CXmlElem& balloon : balloons)
        {
            const int32_t action = balloon.hasAttribute("type")
                                       ? playerActionConverter.getItemByKey(balloon.attribute("type").value()).value
                                       : 0;
            if (loader.loadPositionNode(balloon, scratch, "balloon"))
                positions[action] = scratch;
        }
        return;
    }
    const CStringUtf8 singleSource = balloonSource(context, playerPath, inherits, templatePath, singleName);
    if (loadPositionElement(loader, singleSource, perGameElementName(context, singleSource, singleName), scratch))
        positions[0] = scratch;
}

} // namespace Zavez::gui
