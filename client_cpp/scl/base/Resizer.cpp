#include "scl/base/Resizer.h"

#include <algorithm>
#include <cmath>

namespace Zavez::scl
{

namespace
{

int clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

// A reference extent that is not positive has no meaningful ratio: such a
// rule leaves values as they are instead of producing infinities.
double ratioOf(int current, int reference)
{
    if (reference <= 0)
        return 1.0;
    return static_cast<double>(current) / static_cast<double>(reference);
}

} // namespace

int roundToInt(const double& value)
{
    return clampToInt(std::round(value));
}

CResizeParams::CResizeParams(int x, int y, int w, int h) : xMode(x), yMode(y), widthMode(w), heightMode(h) {}

void CResizeParams::addScaleFactor(const std::pair<float, float>& factor)
{
    auto same =
        std::find_if(scaleFactors.begin(), scaleFactors.end(),
                     [&](const std::pair<float, float>& entry) { return entry.first == factor.first; });
    if (same != scaleFactors.end())
        same->second = factor.second;
    else
        scaleFactors.push_back(factor);
    std::stable_sort(scaleFactors.begin(), scaleFactors.end(),
                     [](const std::pair<float, float>& a, const std::pair<float, float>& b)
                     { return a.first < b.first; });
}

CResizer::CResizer(const CSize& reference, const CSize& current)
    : referenceSize(reference), currentSize(current)
{
}

CResizer::CResizer(const CSize& reference, const CSize& current, const CResizeParams& rule)
    : referenceSize(reference), currentSize(current), params(rule)
{
}

void CResizer::setSizes(const CSize& reference, const CSize& current)
{
    referenceSize = reference;
    currentSize = current;
}

double CResizer::horizontalRatio() const
{
    return ratioOf(currentSize.width, referenceSize.width);
}

double CResizer::verticalRatio() const
{
    return ratioOf(currentSize.height, referenceSize.height);
}

float CResizer::factorFor(double ratio) const
{
    const auto& table = params.scaleFactors;
    if (ratio > 1.0)
    {
        for (auto it = table.rbegin(); it != table.rend(); ++it)
            if (it->first <= ratio)
                return it->second;
    }
    else if (ratio < 1.0)
    {
        for (const auto& entry : table)
            if (entry.first >= ratio)
                return entry.second;
    }
    return 1.0f;
}

int CResizer::finish(float value) const
{
    if (params.roundResults)
        return roundToInt(value);
    return clampToInt(value);
}

int CResizer::byRatio(int value, double ratio) const
{
    float v = static_cast<float>(value * ratio);
    v *= factorFor(ratio);
    return finish(v);
}

int CResizer::byDifference(int value, int difference) const
{
    const double sum = static_cast<double>(value) + difference;
    float v = static_cast<float>(sum);
    // The ratio in single precision: a value of 0 gives an infinite ratio
    // (the last factor when growing, the first when shrinking) and 0 / 0 none.
    const float ratio = static_cast<float>(sum) / static_cast<float>(value);
    if (!std::isnan(ratio))
        v *= factorFor(ratio);
    return finish(v);
}

int CResizer::scaleLength(int value, int mode, int reference, int current, double ownRatio) const
{
    int result = value;
    if (mode == 1)
    {
        result = byDifference(value, current - reference);
    }
    else if (mode == 2)
    {
        const double ratio = params.saveProportions ? std::min(horizontalRatio(), verticalRatio()) : ownRatio;
        result = byRatio(value, ratio);
        // The reference extent itself lands exactly on the current one.
        if (value == reference && std::abs(static_cast<long long>(result) - current) == 1)
            result = current;
    }
    if (value > 0 && result <= 0)
        result = 1;
    return result;
}

int CResizer::scaleWidth(int value) const
{
    return scaleLength(value, params.widthMode, referenceSize.width, currentSize.width, horizontalRatio());
}

int CResizer::scaleHeight(int value) const
{
    return scaleLength(value, params.heightMode, referenceSize.height, currentSize.height, verticalRatio());
}

void CResizer::scaleSize(CSize& size) const
{
    size.width = scaleWidth(size.width);
    size.height = scaleHeight(size.height);
}

void CResizer::scalePoint(CPoint& point) const
{
    const bool proportional = params.saveProportions && params.scalePositionOnProportionalResizing;
    const double smaller = std::min(horizontalRatio(), verticalRatio());
    if (params.xMode == 1)
        point.x = byDifference(point.x, currentSize.width - referenceSize.width);
    else if (params.xMode == 2)
        point.x = byRatio(point.x, proportional ? smaller : horizontalRatio());
    if (params.yMode == 1)
        point.y = byDifference(point.y, currentSize.height - referenceSize.height);
    else if (params.yMode == 2)
        point.y = byRatio(point.y, proportional ? smaller : verticalRatio());
}

double CResizer::scaleFontSize(double value) const
{
    if (params.heightMode != 2)
        return value;
    const double ratio =
        params.saveProportions ? std::min(horizontalRatio(), verticalRatio()) : verticalRatio();
    const double result = value * ratio;
    if (value > 0 && result <= 0)
        return 1.0;
    return result;
}

} // namespace Zavez::scl
