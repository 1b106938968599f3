// The screen-shape templates forms and skin images are chosen by.
#include "gui/base/ResLoader.h"
#include "scl/ui/Form.h"

#include <algorithm>
#include <cmath>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

struct SAspectTemplate
{
    const char* name;
    double ratio;
};

// Long side over short side. The first is named "13x6" but is the shape of
// a 2436 x 1125 screen.
constexpr SAspectTemplate kAspectTemplates[] = {
    {"13x6", 2436.0 / 1125.0}, {"185x9", 37.0 / 18.0}, {"2x1", 2.0}, {"16x9", 16.0 / 9.0}, {"17x10", 1.7},
    {"5x3", 5.0 / 3.0},        {"16x10", 1.6},         {"3x2", 1.5}, {"4x3", 4.0 / 3.0},
};
constexpr int kAspectTemplateCount = 9;
constexpr int kWideTemplate = 4;
constexpr int kSquareTemplate = 9;
// Phones' "16x9" screens are a little narrower.
constexpr double kPhoneWideRatio = 1.775;

const SAspectTemplate& aspectTemplateEntry(int id)
{
    return id >= 1 && id <= 8 ? kAspectTemplates[id - 1] : kAspectTemplates[kSquareTemplate - 1];
}

} // namespace

CStringUtf8 CResLoader::aspectTemplateNameOf(int id)
{
    return CStringUtf8(aspectTemplateEntry(id).name);
}

double CResLoader::aspectRatioOf(int id)
{
    return aspectTemplateEntry(id).ratio;
}

void CResLoader::setAspectTemplate(int aspectTemplate)
{
    m_aspectTemplate = aspectTemplate;
    m_defaultAspectTemplate = aspectTemplate;
}

void CResLoader::detectAspectTemplate(scl::IWindow* window)
{
    if (m_defaultAspectTemplate == 0)
        m_defaultAspectTemplate = isPhoneIdiom() ? kWideTemplate : kSquareTemplate;
    if (m_safeLeft == 0 && m_safeTop == 0 && m_safeRight == 0 && m_safeBottom == 0)
    {
        m_aspectTemplate = m_defaultAspectTemplate;
        return;
    }
    scl::CSize screen = scl::IForm::screenSize(window);
    screen.width -= m_safeLeft + m_safeRight;
    screen.height -= m_safeTop + m_safeBottom;
    m_aspectTemplate = aspectTemplateOfSize(screen, isPhoneIdiom());
}

int CResLoader::aspectTemplateOfSize(const scl::CSize& size, bool phone)
{
    if (size.width <= 0 || size.height <= 0)
        return kSquareTemplate;
    const double ratio =
        static_cast<double>(std::max(size.width, size.height)) / std::min(size.width, size.height);
    int best = 1;
    double bestDistance = 0;
    for (int id = 1; id <= kAspectTemplateCount; ++id)
    {
        const double templateRatio =
            id == kWideTemplate && phone ? kPhoneWideRatio : kAspectTemplates[id - 1].ratio;
        const double distance = std::fabs(ratio - templateRatio);
        if (id == 1 || distance < bestDistance)
        {
            best = id;
            bestDistance = distance;
        }
    }
    return best;
}

double CResLoader::aspectRatio() const
{
    return m_aspectTemplate == kWideTemplate && isPhoneIdiom() ? kPhoneWideRatio : aspectRatioOf(m_aspectTemplate);
}

} // namespace Zavez::gui
