#include "gui/table/scene/PlayerSeatDesc.h"
#include "gui/table/scene/SeatGraphicsData.h"
#include "gui/table/scene/TableGraphicsError.h"
#include "gui/table/scene/TableSkinReaders.h"

#include "gui/TimeBar.h"
#include "gui/base/ResLoader.h"

#include "hol/base/xml/XmlElem.h"

#include <functional>
#include <memory>

namespace Zavez::gui
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace
{

// A round bar shows its warning frame once a sixth of the time is left.
constexpr int32_t kRoundWarningDivisor = 6;

CSeatViewData& seatView(CSeatGraphicsData& seat, bool ownLayout)
{
    return ownLayout ? seat.m_own : seat.m_other;
}

// Runs the step on both bars of the layout of every seat of the template,
// with the position moved to the seat's info image.
void forTemplateBars(std::vector<CSeatGraphicsData>& seats, int32_t templateId, bool ownLayout,
                     const scl::CPosition& position,
                     const std::function<void(CTimeBar& bar, bool disconnected, const scl::CPosition& moved)>& step)
{
    for (CSeatGraphicsData& seat : seats)
    {
        if (seat.m_playerTemplateId != templateId)
            continue;
        CSeatViewData& view = seatView(seat, ownLayout);
        scl::CPosition moved = position;
        moved.x += view.m_infoPos.x;
        moved.y += view.m_infoPos.y;
        if (view.m_timeBar)
            step(*view.m_timeBar, false, moved);
        if (view.m_disconnectedTimeBar)
            step(*view.m_disconnectedTimeBar, true, moved);
    }
}

// The element paths of one player element and of the template it inherits
// from, with the per-game names of their children.
struct CBarElements
{
    CTableSkinContext& context;
    CStringUtf8 player;
    CStringUtf8 templ;
    bool inherits;

    // The player's element, else the template's when the player inherits
    // and lacks it.
    CStringUtf8 usual(const CStringUtf8& name) const
    {
        const CStringUtf8 own = perGamePath(context, player, name);
        if (inherits && !context.loader.hasNode(own))
            return perGamePath(context, templ, name);
        return own;
    }
};

struct CLayoutNames
{
    const char* background;
    const char* disconnected;
    const char* frames;
    const char* time;
    const char* timeBackground;
};

void loadLayoutBars(const CBarElements& elements, std::vector<CSeatGraphicsData>& seats, CPlayerSeatDesc& descriptor,
                    TimeBarKind kind, bool ownLayout, const CLayoutNames& names)
{
    const CResLoader& loader = elements.context.loader;
    CPlayerSeatGraphics& graphics = ownLayout ? descriptor.m_ownGraphics : descriptor.m_graphics;
    const int32_t id = descriptor.m_id;
    scl::CPosition position;

    const CStringUtf8 background = elements.usual(names.background);
    loader.loadImage(background, graphics.m_loadBarBg);
    if (loader.loadPosition(background, position))
        forTemplateBars(seats, id, ownLayout, position,
                        [&graphics](CTimeBar& bar, bool, const scl::CPosition& moved)
                        {
                            bar.m_backgroundPosition = moved;
                            bar.m_background = graphics.m_loadBarBg;
                        });

    CStringUtf8 disconnectedParent = elements.player;
    if (elements.inherits && !loader.hasNode(perGamePath(elements.context, elements.player, names.disconnected)))
        disconnectedParent = elements.templ;
    loadTimeBarFrames(loader, kind, graphics.m_loadBarDisconnectedFrames, disconnectedParent,
                      perGameElementName(elements.context, disconnectedParent, names.disconnected));

    const CStringUtf8 frames = elements.usual(names.frames);
    loadTimeBarFrames(loader, kind, graphics.m_loadBarFrames, frames, "img");
    if (loader.loadPosition(frames, position))
        forTemplateBars(seats, id, ownLayout, position,
                        [&graphics](CTimeBar& bar, bool disconnectedBar, const scl::CPosition& moved)
                        {
                            bar.m_barPosition = moved;
                            bar.m_barImages =
                                disconnectedBar ? graphics.m_loadBarDisconnectedFrames : graphics.m_loadBarFrames;
                        });

    const CStringUtf8 time = elements.usual(names.time);
    if (loader.loadPosition(time, position) && loader.loadFont(time, graphics.m_loadBarTimeFont))
    {
        // The own disconnected bar writes its seconds in the normal font.
        const scl::CFont& disconnectedFont = descriptor.m_graphics.m_loadBarTimeFont;
        forTemplateBars(seats, id, ownLayout, position,
                        [&](CTimeBar& bar, bool disconnectedBar, const scl::CPosition& moved)
                        {
                            bar.m_showText = true;
                            bar.m_textPosition = moved;
                            bar.m_textFont = disconnectedBar ? disconnectedFont : graphics.m_loadBarTimeFont;
                        });
    }

    const CStringUtf8 timeBackground = elements.usual(names.timeBackground);
    if (!loader.hasNode(timeBackground))
        return;
    loader.loadImage(timeBackground, graphics.m_loadBarTimeBg);
    if (loader.loadPosition(timeBackground, position))
        forTemplateBars(seats, id, ownLayout, position,
                        [&graphics](CTimeBar& bar, bool, const scl::CPosition& moved)
                        {
                            bar.m_textBackgroundPosition = moved;
                            bar.m_textBackground = graphics.m_loadBarTimeBg;
                        });
}

} // namespace

bool loadTimeBarFrames(const CResLoader& loader, TimeBarKind kind, scl::CImageMatrix& frames,
                       const CStringUtf8& path, const CStringUtf8& name)
{
    const CXmlElem image = loader.getNode(path).findChild(name);
    if (image.isNull())
        return false;
    return loader.loadImageCells(image, frames, 1, kind == kRoundTimeBar ? 2 : 1);
}

TimeBarKind readTimeBarType(CTableSkinContext& context, const CStringUtf8& propertiesPath,
                            CPlayerSeatGraphics& graphics)
{
    if (!context.loader.hasNode(propertiesPath))
        return kPlainTimeBar;
    const CXmlElem properties = context.loader.getNode(propertiesPath);
    const CStringUtf8 type = properties.attribute("type").value();
    TimeBarKind kind = kPlainTimeBar;
    if (type == "bar")
        kind = kPlainTimeBar;
    else if (type == "round")
        kind = kRoundTimeBar;
    else
        throwTableGraphicsError(context.skins, "Unknown time bar type: '%1'", type, CStringUtf8());
    if (properties.hasAttribute("top-on-seat"))
        graphics.m_timeBarTopOnSeat = properties.attribute("top-on-seat").value() == "true";
    return kind;
}

void createSeatTimeBars(std::vector<CSeatGraphicsData>& seats, const CPlayerSeatDesc& descriptor,
                        const CResLoader& loader, const CStringUtf8& propertiesPath, TimeBarKind kind, bool ownLayout)
{
    double range = 0;
    double angleStart = 0;
    double angleProgress = 0;
    if (kind == kRoundTimeBar)
    {
        // Read before the seats are looked at: a template no seat uses
        // still needs them.
        range = loader.attributeValue(propertiesPath, "range").toDouble();
        angleStart = loader.attributeValue(propertiesPath, "angleStart").toDouble();
        angleProgress = loader.attributeValue(propertiesPath, "angleProgress").toDouble();
    }
    const auto newBar = [&]() -> std::shared_ptr<CTimeBar>
    {
        if (kind != kRoundTimeBar)
            return std::make_shared<CTimeBar>();
        auto bar = std::make_shared<CRoundedTimeBar>(range, angleStart, angleProgress);
        bar->m_warningDivisor = kRoundWarningDivisor;
        return bar;
    };
    for (CSeatGraphicsData& seat : seats)
    {
        if (seat.m_playerTemplateId != descriptor.m_id)
            continue;
        CSeatViewData& view = seatView(seat, ownLayout);
        view.m_timeBar = newBar();
        view.m_disconnectedTimeBar = newBar();
    }
}

void loadSeatTimeBars(CTableSkinContext& context, std::vector<CSeatGraphicsData>& seats, const CStringUtf8& playerPath,
                      int32_t templateId, CPlayerSeatDesc& descriptor)
{
    const CStringUtf8 player =
        descriptor.m_id == 0 ? playerPath : playerPath + CStringUtf8("[id=%1]").arg(descriptor.m_id);
    const CStringUtf8 templ = templateId == 0 ? CStringUtf8() : playerPath + CStringUtf8("[id=%1]").arg(templateId);
    const CBarElements elements{context, player, templ, templateId != 0};

    const CStringUtf8 properties = elements.usual("loadbar-props");
    const TimeBarKind kind = readTimeBarType(context, properties, descriptor.m_graphics);
    createSeatTimeBars(seats, descriptor, context.loader, properties, kind, false);

    CStringUtf8 ownProperties = elements.usual("own-loadbar-props");
    if (!context.loader.hasNode(ownProperties))
        ownProperties = properties;
    const TimeBarKind ownKind = readTimeBarType(context, ownProperties, descriptor.m_ownGraphics);
    createSeatTimeBars(seats, descriptor, context.loader, ownProperties, ownKind, true);

    loadLayoutBars(elements, seats, descriptor, kind, false,
                   {"loadbar_bg", "loadbar_disconnected", "loadbar", "loadbar_time", "loadbar_time_bg"});
    loadLayoutBars(elements, seats, descriptor, ownKind, true,
                   {"own_loadbar_bg", "own_loadbar_disconnected", "own_loadbar", "own_loadbar_time",
                    "own_loadbar_time_bg"});
}

} // namespace Zavez::gui
