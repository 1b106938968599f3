// The loaders of date-time pickers, month calendars, swipe views,
// information tips and progress bars. They read the control's element with
// the steps every control loader shares and hand the values to the control,
// which creates its Qt object itself.
#include "gui/base/ResLoader.h"
#include "gui/base/ResLoaderSavedScaling.h"

#include "scl/base/Font.h"
#include "scl/ui/DateTimePicker.h"
#include "scl/ui/HyperLink.h"
#include "scl/ui/ProgressBar.h"
#include "scl/ui/Static.h"
#include "scl/ui/SwipeView.h"
#include "scl/ui/widgets/Calendar.h"
#include "scl/ui/widgets/WidgetDateTimePicker.h"

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;

namespace Zavez::gui
{

namespace
{

constexpr int kStyleSingleImage = 0x4000;

} // namespace

void CResLoader::loadDateTimePickerControl(scl::IWindow* parent, int controlId, const CStringUtf8& path,
                                           int style, scl::IDateTimePicker* picker) const
{
    scl::IWindow& window = scl::WIN(*picker);
    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");
    applyResizeRules(element, scl::CTRL(*picker));
    picker->m_images.clear();
    if (const CXmlElem image = element.findChild("img"); !image.isNull())
    {
        style = applyHasHot(image, style);
        loadImageCells(image, picker->m_images, 1, stateRowCount(style));
    }

    picker->create(parent, position, font, static_cast<unsigned>(style), controlId);

    // Only the Widgets pop-up takes a style sheet; the picker's own one
    // comes before the skin's common one, and an empty one applies none.
    if (window.windowingSubsystem() == scl::WindowingSubsystem::wsWidgets)
        if (auto* widgets = dynamic_cast<scl::CWidgetDateTimePicker*>(picker))
        {
            CXmlElem sheet = element.findChild("style-sheet");
            if (sheet.isNull())
                sheet = rootElement().findChild("calendar-style-sheet");
            if (!sheet.isNull())
                if (const CStringUtf8 text = xmlNodeText(sheet); !text.isEmpty())
                    widgets->setCalendarStyleSheet(text);
        }
    applyVisibility(window, style, path);
}

void CResLoader::loadCalendarControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                     scl::CCalendar* calendar) const
{
    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");
    applyResizeRules(element, *calendar);

    if (const CXmlElem caption = element.findChild("caption"); !caption.isNull())
    {
        if (caption.hasAttribute("height"))
        {
            int height = caption.attribute("height").toInt();
            if (isScaled())
            {
                scl::CResizer resizer = getScaling();
                resizer.params = calendar->resizeParams();
                height = resizer.scaleHeight(height);
            }
            calendar->setNavigationBarHeight(height);
        }
        if (caption.hasAttribute("color"))
            calendar->setNavigationBarColor(parseColor(caption.attribute("color").value()));
    }

    calendar->create(parent, position, font, static_cast<unsigned>(style), controlId);
    applyVisibility(*calendar, style, path);
}

void CResLoader::loadSwipeViewControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                      scl::ISwipeView* swipeView)
{
    scl::IWindow& window = scl::WIN(*swipeView);
    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style, false);
    swipeView->m_images.clear();
    swipeView->m_pageIndicatorImages.clear();
    const scl::CResizeParams sizingRule = applyResizeRules(element, scl::CTRL(*swipeView));
    loadImageSizedToControl(element, sizingRule, position, swipeView->m_images);
    if (const CXmlElem indicator = element.findChild("page-indicator"); !indicator.isNull())
        loadImageCells(indicator.child("img"), swipeView->m_pageIndicatorImages, 1, 2);
    applyTextOffsets(element, window);

    swipeView->create(parent, position, static_cast<unsigned>(style), controlId);
    applyVisibility(window, style, path);
}

void CResLoader::loadInfoTipControl(scl::IWindow* parent, int controlId, const CStringUtf8& path, int style,
                                    const CStringUtf8& text, scl::IInfoTip* tip) const
{
    scl::IWindow& window = scl::WIN(*tip);
    auto* images = dynamic_cast<scl::CControlBitmap*>(tip);
    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style, false);
    scl::CFont font;
    loadFontNode(element, font, "font");
    if (images != nullptr)
        images->m_images.clear();
    applyCapitalize(element, window);
    if (images != nullptr)
    {
        if (const CXmlElem image = element.findChild("img"); !image.isNull())
            loadImageCells(image, images->m_images, 1, 1);
        else if (const CXmlElem matrix = element.findChild("imgm"); !matrix.isNull())
            loadImageMatrixNode(matrix, images->m_images);
    }
    applyResizeRules(element, scl::CTRL(*tip));

    tip->create(parent, position, text, font, style, controlId);
    applyVisibility(window, style, path);
}

void CResLoader::loadProgressBarControl(scl::IWindow* parent, int controlId, const CStringUtf8& path,
                                        int style, scl::IProgressBar* bar) const
{
    scl::IWindow& window = scl::WIN(*bar);
    scl::CPosition position;
    const CXmlElem element = beginControl(parent, path, position, style);
    scl::CFont font;
    loadFontNode(element, font, "font");
    bar->m_images.clear();
    if (const CXmlElem image = element.findChild("img"); !image.isNull())
    {
        // Two rows (normal and another state) only when the skin says so.
        const bool hasState = image.hasAttribute("hasState") && image.attribute("hasState").value() == "true";
        if (hasState)
            style &= ~kStyleSingleImage;
        else
            style |= kStyleSingleImage;
        loadImageCells(image, bar->m_images, 1, hasState ? 2 : 1);
    }
    applyResizeRules(element, scl::CTRL(*bar));

    bar->create(parent, position, font, static_cast<unsigned>(style), controlId);
    applyVisibility(window, style, path);
}

} // namespace Zavez::gui
