// The forms' re-placing of their controls when the form is shown at another
// size than the skin placed it for: position and size through each
// control's resize rule, and with them its fonts, text offsets and the
// metrics of the kinds that have their own (button icons, grids).

#include "scl/ui/Button.h"
#include "scl/ui/Control.h"
#include "scl/ui/Form.h"
#include "scl/ui/RichEdit.h"

#include "scl/ui/TouchedListView.h"
#include "scl/ui/widgets/Grid.h"

namespace Zavez::scl
{

namespace
{

// The rectangle's corner, width and height through the resizer, without
// any centring.
CPosition scaledPosition(const CResizer& resizer, const CPosition& reference)
{
    CPosition scaled = reference;
    CPoint corner(reference.x, reference.y);
    resizer.scalePoint(corner);
    scaled.x = corner.x;
    scaled.y = corner.y;
    scaled.width = resizer.scaleWidth(reference.width);
    scaled.height = resizer.scaleHeight(reference.height);
    return scaled;
}

// Takes the font's own rule; a font that scales with the height gets the
// design size scaled, set back only when it changed.
template <typename TSetter>
void scaleFont(CResizer& resizer, const CFont& font, bool altLayout, TSetter&& setFont)
{
    CFont copy = font;
    resizer.params = altLayout ? copy.resizeAlt() : copy.resize();
    if (resizer.params.heightMode != 2)
        return;
    const double size = resizer.scaleFontSize(copy.designPointSize());
    if (size == copy.pointSize())
        return;
    copy.setPointSize(size);
    setFont(copy);
}

// A rich edit's document loses its images when it is emptied and takes
// its text size from the control's font: both again at the new size.
bool applyResizeRuleToRichEdit(IWindow* window)
{
    auto* richEdit = dynamic_cast<IRichEdit*>(window);
    if (!richEdit)
        return false;
    richEdit->registerImages();
    richEdit->setFontPointSize(false, window->font().pointSize());
    return true;
}

} // namespace

void IForm::resizeControls(const CSize& oldSize, const CSize& newSize)
{
    if (oldSize.width <= 0 || oldSize.height <= 0 || m_referenceLayoutSize.width <= 0 ||
        m_referenceLayoutSize.height <= 0 || newSize == oldSize)
        return;
    const CSize layoutSize(newSize.width - extraWidth(), newSize.height - extraHeight());
    const bool altLayout = isAltLayout();
    for (IWindow* child : WIN(this)->childWindows())
        if (auto* control = dynamic_cast<IControl*>(child))
            applyResizeRule(child, layoutSize,
                            altLayout ? control->altResizeParams() : control->resizeParams(),
                            control->referencePosition(), control->position());
}

void IForm::applyResizeRule(IControl* control, const CSize& layoutSize)
{
    applyResizeRule(WIN(control), layoutSize,
                    isAltLayout() ? control->altResizeParams() : control->resizeParams(),
                    control->referencePosition(), control->position());
}

void IForm::applyResizeRule(IWindow* window, const CSize& layoutSize, const CResizeParams& rule,
                            const CPosition& referencePosition, const CPosition& currentPosition)
{
    const bool altLayout = isAltLayout();
    // The normal layout keeps the reference proportions, centred in the
    // client area; the alternative layout fills it.
    CSize target = layoutSize;
    if (!altLayout && m_referenceLayoutSize.width > 0 && m_referenceLayoutSize.height > 0)
    {
        const double ratio = static_cast<double>(m_referenceLayoutSize.width) / m_referenceLayoutSize.height;
        target.height = roundToInt(layoutSize.width / ratio);
        if (target.height > layoutSize.height)
        {
            target.height = layoutSize.height;
            target.width = roundToInt(ratio * layoutSize.height);
        }
    }
    CResizer resizer(m_referenceLayoutSize, target, rule);
    CPosition position = scaledPosition(resizer, referencePosition);
    position.x += (layoutSize.width - target.width) / 2;
    position.y += (layoutSize.height - target.height) / 2;
    if (position == currentPosition)
        return;
    window->setGeometry(position);

    if (auto* control = dynamic_cast<IControl*>(window))
        resizer.params = altLayout ? control->altResizeParams() : control->resizeParams();

    if (resizer.params.widthMode == 2 || resizer.params.heightMode == 2)
    {
        CTextOffsets offsets = window->designTextOffsets();
        if (resizer.params.widthMode == 2)
        {
            offsets.left = resizer.scaleWidth(offsets.left);
            offsets.right = resizer.scaleWidth(offsets.right);
        }
        if (resizer.params.heightMode == 2)
        {
            offsets.top = resizer.scaleHeight(offsets.top);
            offsets.bottom = resizer.scaleHeight(offsets.bottom);
        }
        window->setTextOffsets(offsets);
    }

    scaleFont(resizer, window->font(), altLayout, [window](const CFont& font) { window->setFont(font); });
    scaleFont(resizer, window->altFont(), altLayout,
              [window](const CFont& font) { window->setAltFont(font); });
    scaleFont(resizer, window->hoverFont(), altLayout,
              [window](const CFont& font) { window->setHoverFont(font); });

    // The kind's own metrics: the first kind that applies.
    if (applyResizeRuleToButtonIcon(window, resizer) || applyResizeRuleToRichEdit(window))
        return;
    if (applyResizeRuleToGrid(window, resizer))
        return;
    applyResizeRuleToTouchedList(window, resizer);
}

bool IForm::applyResizeRuleToButtonIcon(IWindow* window, CResizer& resizer)
{
    auto* button = dynamic_cast<IButton*>(window);
    if (!button || button->m_iconImages.isEmpty())
        return false;
    resizer.params = isAltLayout() ? button->m_iconAltResizeRule : button->m_iconResizeRule;
    if (resizer.params.widthMode != 2 && resizer.params.heightMode != 2)
        return true;
    int width = button->m_iconSize.width;
    if (resizer.params.widthMode == 2)
        width = resizer.scaleWidth(width);
    int height = button->m_iconSize.height;
    if (resizer.params.heightMode == 2)
        height = resizer.scaleHeight(height);
    button->m_iconImages.resizeCells(width, height);
    button->m_iconPosition = scaledPosition(resizer, button->m_iconReferencePosition);
    return true;
}

bool IForm::applyResizeRuleToGrid(IWindow* window, CResizer& resizer)
{
    auto* grid = dynamic_cast<CGrid*>(window);
    if (!grid)
        return false;
    const bool altLayout = isAltLayout();

    CFont header = grid->headerFont();
    resizer.params = altLayout ? header.resizeAlt() : header.resize();
    if (resizer.params.heightMode != 0)
    {
        const double size = resizer.scaleFontSize(header.designPointSize());
        if (size != header.pointSize())
        {
            header.setPointSize(size);
            grid->setHeaderFont(header);
        }
        if (grid->getFixedHeaderHeight() > 0)
        {
            const double headerHeight = resizer.scaleFontSize(grid->getFixedHeaderHeight());
            if (headerHeight != grid->getHeaderHeight())
                grid->applyHeaderHeight(static_cast<int>(headerHeight));
        }
    }

    // Rows follow the grid's active rule, columns always its normal one.
    const CResizeParams& activeRule = altLayout ? grid->altResizeParams() : grid->resizeParams();
    if (grid->getFixedRowHeight() > 0 && activeRule.heightMode == 2)
    {
        resizer.params = activeRule;
        resizer.params.roundResults = false;
        const int rowHeight = resizer.scaleHeight(grid->getFixedRowHeight());
        if (rowHeight != grid->getRowHeight())
            grid->setRowHeight(rowHeight);
    }
    if (grid->resizeParams().widthMode == 2)
    {
        resizer.params = grid->resizeParams();
        resizer.params.roundResults = false;
        const int count = static_cast<int>(grid->columns().size());
        for (int i = 0; i < count; ++i)
        {
            const int width = resizer.scaleWidth(grid->getColumnDefaultWidth(i));
            if (width != grid->getColumnWidth(i))
                grid->setColumnWidth(i, width);
        }
    }
    return true;
}

bool IForm::applyResizeRuleToTouchedList(IWindow* window, CResizer& resizer)
{
    auto* list = dynamic_cast<ITouchedListView*>(window);
    if (!list)
        return false;
    // Each layout applies its own rules, from its loaded geometry. The view
    // took its new size before the layouts changed, so its lines are
    // rebuilt from them (a repaint alone would keep the old line heights).
    list->rescaleLayouts(resizer, isAltLayout());
    list->refresh();
    return true;
}

} // namespace Zavez::scl
