#pragma once

// The arithmetic of skinned buttons and check boxes that does not need a
// Qt object: how many state rows a style word gives, which row a drawing
// state paints, the text rectangle, and stretching the state images to a
// one-line text.

#include "scl/base/ControlText.h"
#include "scl/base/Position.h"

namespace Zavez::scl
{

class CImageMatrix;

// Style bits of the state-image strips.
enum : int
{
    kStyleHoverRow = 0x8,
    kStyleDisabledRow = 0x20,
    kStylePressedHoverRow = 0x1000,
    kStyleSingleImage = 0x4000,
};

// Drawing-state bits.
enum : int
{
    kStateEnabled = 0x1,
    kStateDisabled = 0x2,
    kStateHover = 0x4,
    kStatePressed = 0x8,
};

// A disabled control without a disabled row is drawn at this opacity.
constexpr double kDisabledOpacity = 144.0 / 255.0;

struct CImageRow
{
    int row = 0;
    double opacity = 1.0;
};

// Rows: normal, pressed, hover (0x8), disabled (0x20), pressed-hover
// (0x1000); one row for 0x4000.
int buttonImageRowCount(int style);
// Rows: unchecked, checked, and one for each of 0x20 and 0x8.
int checkBoxImageRowCount(int style);

// The row a button paints; the pressed rows wait while a click-on-press
// timer runs.
CImageRow buttonImageRow(int style, int state, bool pressTimerRunning);
// The row a radio button paints: checked as pressed, with the hover and
// disabled rows of an image button.
CImageRow radioImageRow(int style, int state);
// The row a check box paints: checked or down, else unchecked; a disabled
// box is drawn translucent.
CImageRow checkBoxImageRow(int state);

// The button's text rectangle inside rect: shrunk by the offsets when any is
// set, else 5 pixels in from each side when wider than 10.
CPosition buttonTextRect(const CPosition& rect, const CTextOffsets& offsets);

// Stretches every cell by delta pixels (negative narrows): the two end caps
// are kept and the middle column repeated. Answers false when a cell is too
// narrow for two caps; the cells done before it stay changed.
bool fitImagesByDelta(CImageMatrix& images, int delta);

} // namespace Zavez::scl
