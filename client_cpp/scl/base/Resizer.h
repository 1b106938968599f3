#pragma once

// Resize rules: how a control's position, size and font size follow its
// form from the skin's reference size to the size it has now. Per axis a
// value stays (mode 0), follows the size difference (1) or scales with the
// size ratio (2); a table of correction factors bends the scaling.

#include "scl/base/Position.h"

#include "hol/base/StringUtf8.h"

#include <utility>
#include <vector>

namespace Zavez::scl
{

// Nearest integer, halves away from zero; values beyond the int range are
// held at its ends.
int roundToInt(const double& value);

class CResizeParams
{
public:
    int xMode = 0;
    int yMode = 0;
    int widthMode = 0;
    int heightMode = 0;
    bool applyToScaled = false;
    bool saveProportions = false;
    bool scalePositionOnProportionalResizing = false;
    hol::base::CStringUtf8 scalingTemplate;
    bool roundResults = false;
    // (from ratio, factor), sorted by the from ratio.
    std::vector<std::pair<float, float>> scaleFactors;

    CResizeParams(int xMode = 0, int yMode = 0, int widthMode = 0, int heightMode = 0);

    // Replaces the entry with the same from ratio, else adds one.
    void addScaleFactor(const std::pair<float, float>& factor);
};

class CResizer
{
public:
    CSize referenceSize;
    CSize currentSize;
    CResizeParams params;

    CResizer(const CSize& referenceSize, const CSize& currentSize);
    CResizer(const CSize& referenceSize, const CSize& currentSize, const CResizeParams& rule);

    void setSizes(const CSize& referenceSize, const CSize& currentSize);

    int scaleWidth(int value) const;
    int scaleHeight(int value) const;
    void scaleSize(CSize& size) const;
    void scalePoint(CPoint& point) const;
    double scaleFontSize(double value) const;

private:
    double horizontalRatio() const;
    double verticalRatio() const;
    int scaleLength(int value, int mode, int reference, int current, double ownRatio) const;
    int byRatio(int value, double ratio) const;
    int byDifference(int value, int difference) const;
    float factorFor(double ratio) const;
    int finish(float value) const;
};

} // namespace Zavez::scl
