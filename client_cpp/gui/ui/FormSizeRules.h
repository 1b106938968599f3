#pragma once

// The size rules of a form read from its skin element: the design size and
// minimum size the skin states, and the target size the form takes on the
// current screen (a size template scaled to the screen's area, sizes per
// screen shape, or the first of the candidate sizes that fits). Pure
// functions of the loader's document and the screen, so that every rule can
// be checked without a real screen of that size.

#include "hol/base/StringUtf8.h"
#include "scl/base/Position.h"

#include <optional>

namespace Zavez::gui
{

class CResLoader;
}
namespace Zavez::scl
{
class IWindow;
}
namespace Zavez::gui
{

// What the form's window tells about the screen it is on.
struct SFormScreen
{
    // The available size of the window's screen.
    scl::CSize available;
    // The layout screen size (the screen's shape without an aspect template).
    scl::CSize layoutScreen;
    // Frame width and height minus the client's; -1 while the window
    // frame is not known.
    int frameWidth = -1;
    int frameHeight = -1;
    // The window exists and is already borderless.
    bool windowBorderless = false;
    bool phone = false;
    bool pad = false;
};

// The frame a titled window has when its own is not known yet.
constexpr int kDefaultFrameWidth = 8;
constexpr int kDefaultFrameHeight = 22;

// The design size from E/"original-size", else E/"pos" (both sides given),
// else the size of the background image element; unchanged when none gives
// it. Reads unscaled: the loader's sizes and margins are saved and given
// back, also when a lookup throws. The minimum size is E/"min-size" ("w"
// and "h" as decimal integers, a bad or missing one throws the string
// conversion error), else the design size.
// window is the form's (re-detecting the aspect template), or null.
void readDesignAndMinSize(CResLoader& loader, const hol::base::CStringUtf8& skinPath,
                          const hol::base::CStringUtf8& backgroundNodePath, scl::IWindow* window,
                          scl::CSize& designSize, scl::CSize& minSize);

// The target size of the form on the screen, or nothing when the design
// size stays; minSize may change. Throws EElementNotFound for a missing
// form element, size template container, template or its "original-size".
std::optional<scl::CSize> computeFormSize(const CResLoader& loader, const hol::base::CStringUtf8& skinPath,
                                          const SFormScreen& screen, const scl::CSize& designSize,
                                          scl::CSize& minSize);

// Keeps a frame being dragged in the proportions of the design size above
// the effective minimum size: the leading side (by the edges dragged, the
// larger excess over the minimum for a corner, the height on a tie) sets
// the other, the opposite edge or corner stays, and neither side goes below
// the minimum. Edges are the form's bits: 1 top, 2 bottom, 4 left, 8 right;
// a value that names no side or corner keeps the proposed size. A design
// size with a side of 0 leaves the proposal as it is.
void proportionalResize(const scl::CSize& frameSize, const scl::CSize& clientSize,
                        const scl::CSize& designSize, const scl::CSize& minSize, scl::CPosition& proposed,
                        int edges);

// The back-end kind of a form element: 1 (Quick) when its "windowType"
// contains "quick", 0 (Widgets) when it contains "widget", otherwise the
// default (also for a missing element).
int readWindowType(const CResLoader& loader, const hol::base::CStringUtf8& path, int defaultKind);

} // namespace Zavez::gui
