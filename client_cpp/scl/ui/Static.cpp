#include "scl/ui/Static.h"

#include "scl/ui/Form.h"
#include "scl/ui/quick/QuickStatic.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include <cmath>
#include <utility>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

void CControlBitmap::unloadImages()
{
    for (int r = 0; r < m_images.rows(); ++r)
        for (int c = 0; c < m_images.cols(); ++c)
            m_images.imageAt(c, r).unload();
}

void CControlBitmap::reloadImages()
{
    for (int r = 0; r < m_images.rows(); ++r)
        for (int c = 0; c < m_images.cols(); ++c)
            m_images.imageAt(c, r).reload();
}

void IStaticEvents::staticClicked(IStatic* source)
{
    (void)source;
}

bool IStaticEvents::staticLinkActivated(IStatic* source, const CStringUtf8& link)
{
    (void)source;
    (void)link;
    return false;
}

bool IStaticEvents::staticToolTipRequested(IStatic* source, const CPoint& position, CStringUtf8& text)
{
    (void)source;
    (void)position;
    return !text.isEmpty();
}

IStatic::IStatic(CCharImages* charImages) : m_charImages(charImages) {}

IStatic::~IStatic() = default;

IStatic* IStatic::createInstance(WindowingSubsystem kind, CCharImages* charImages)
{
    return createControlInstance<IStatic, CWidgetStatic, CQuickStatic>(kind, charImages);
}

bool IStatic::isRichText() const
{
    return looksLikeMarkup(m_text);
}

void IStatic::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                     const CImage& image, int style, int controlId)
{
    if (!image.isNull())
        m_images.loadImage(image, 1, 1);
    create(parent, position, text, font, style, controlId);
}

void IStatic::createTail(const CPosition& position, const CStringUtf8& text, const CFont& font)
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    if (!text.isEmpty())
        window.setText(text);
    else if (m_charImages != nullptr)
        window.setText(m_text);
    if (!m_images.isEmpty())
        showImageCell(m_imageColumn, m_imageRow);
    window.setFont(font);
    CTRL(*this).setPosition(position);
}

void IStatic::staticSetText(const CStringUtf8& text)
{
    IWindow& window = WIN(*this);
    IControl& control = CTRL(*this);
    const CStringUtf8 shown = window.displayText(text);
    if (shown != m_text || m_charImages != nullptr)
    {
        m_text = shown;
        if (m_charImages != nullptr)
            m_images.loadImage(composeCharImages(*m_charImages, shown), 1, 1);
        if (window.isWindow())
        {
            setWordWrap(m_text.findChar('\n') != m_text.end());
            window.pushText(m_text);
        }
    }
    if (!window.isWindow())
    {
        control.updateGeometry();
        return;
    }
    const CPosition before = window.getFrameRect();
    control.updateGeometry();
    const CPosition after = window.getFrameRect();
    if (after.width < before.width || after.height < before.height)
    {
        if (IWindow* parent = window.parentWindow(true))
            parent->invalidate();
    }
}

void IStatic::staticSetEnabled(bool enable)
{
    const IControl& control = CTRL(*this);
    if (m_images.rows() >= 2 && !control.noDisabledImages())
    {
        const int row = enable ? 0 : ((control.style() & 0x8) != 0 ? 2 : 1);
        showImageCell(m_imageColumn, row);
    }
}

void IStatic::showImageCell(int column, int row)
{
    m_imageColumn = column;
    m_imageRow = row;
    IWindow& window = WIN(*this);
    if (!m_images.isEmpty())
    {
        CTRL(*this).updateGeometry();
        if (window.isWindow())
            window.contentChanged();
    }
    else
        window.setText(window.getText());
}

bool IStatic::staticGetControlSize(CSize& size) const
{
    const IControl& control = CTRL(*this);
    if (!m_images.isEmpty())
    {
        size = CSize(m_images.cellWidth(), m_images.cellHeight());
        if (control.isResizedByForm())
        {
            const CResizer resizer = control.makeResizer();
            size = CSize(resizer.scaleWidth(size.width), resizer.scaleHeight(size.height));
        }
        return true;
    }
    const IWindow& window = WIN(*this);
    const CPosition& position = control.position();
    size = window.textExtent(window.getText(), position.widthGiven ? position.width : 0);
    return true;
}

void IStatic::staticAdjustControlSize(CPosition& p)
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    const IWindow* parent = window.parentWindow(true);
    if (parent == nullptr || !parent->isWindow())
        return;
    CPosition r = parent->getClientRect();
    // A form laid out for one orientation sees its client area with that
    // shape while it is being turned (panels keep theirs).
    if (const auto* form = dynamic_cast<const IForm*>(parent); form && !form->isPanel())
    {
        const CSize& reference = form->referenceLayoutSize();
        const bool validReference = reference.width > 0 && reference.height > 0;
        const bool swap = (form->orientation() == 2 && r.width < r.height &&
                           !(validReference && reference.width <= reference.height)) ||
                          (form->orientation() == 1 && r.width > r.height &&
                           !(validReference && reference.width >= reference.height));
        if (swap)
            std::swap(r.width, r.height);
    }
    const CPoint corner = p.topLeft();
    const int px = corner.x;
    const int py = corner.y;
    const int right = r.x + r.width;
    const int bottom = r.y + r.height;

    if (r.x > px && p.hAnchor != 0 && px + p.width > r.x)
        p.width -= (r.x - px) * (p.hAnchor == 1 ? 2 : 1);
    if (r.y > py && p.vAnchor != 0 && py + p.height > r.y)
        p.height -= (r.y - py) * (p.vAnchor == 1 ? 2 : 1);
    if (!p.widthGiven && right > px && p.hAnchor != 2)
    {
        const int o = p.width + px - right;
        if (o > 0)
            p.width -= p.hAnchor == 1 ? 2 * o + 1 : o;
    }
    if (!p.heightGiven && bottom > py && p.vAnchor != 2)
    {
        const int o = p.height + py - bottom;
        if (o > 0)
            p.height -= p.vAnchor == 1 ? 2 * o + 1 : o;
    }
    p.width = std::max(p.width, 0);
    p.height = std::max(p.height, 0);
}

void IStatic::staticSaveParams(SavedParamList& saved, bool hadWindow, bool wrap)
{
    if (hadWindow && !saved.empty())
        IControl::pushFrontSavedParam(saved, wrap);
}

void IStatic::setCharImages(CCharImages* table)
{
    if (table == m_charImages)
        return;
    IWindow& window = WIN(*this);
    const bool created = window.isWindow();
    CStringUtf8 text;
    if (created)
        text = window.getText();
    m_charImages = table;
    if (created)
    {
        if (table == nullptr)
            m_images.clear();
        window.setText(text);
    }
}

void IStatic::setKeepAspectRatio(bool on)
{
    m_keepAspectRatio = on;
    if (on)
        m_keepAspectRatioByExpanding = false;
    IWindow& window = WIN(*this);
    if (window.isWindow())
        window.refresh();
}

void IStatic::setKeepAspectRatioByExpanding(bool on)
{
    m_keepAspectRatioByExpanding = on;
    if (on)
        m_keepAspectRatio = false;
    IWindow& window = WIN(*this);
    if (window.isWindow())
        window.refresh();
}

namespace
{

int roundHalfAway(double v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

CPosition IStatic::imageRect() const
{
    CPosition r = WIN(*this).getClientRect();
    if (m_images.isEmpty() || (!m_keepAspectRatio && !m_keepAspectRatioByExpanding))
        return r;
    const CImage& cell = m_images.imageAt(m_imageColumn, m_imageRow);
    if (r.width == cell.width() && r.height == cell.height())
        return r;
    const double ratio = static_cast<double>(cell.width()) / cell.height();
    const int w = roundHalfAway(r.height * ratio);
    // Fitting inside (letter-box) for the first mode; the expanding mode
    // covers the whole control and is cropped by the label.
    if (m_keepAspectRatio ? r.width >= w : r.width <= w)
    {
        r.x += (r.width - w) / 2;
        r.width = w;
    }
    else
    {
        const int h = roundHalfAway(r.width / ratio);
        r.y += (r.height - h) / 2;
        r.height = h;
    }
    return r;
}

CPosition IStatic::imageRectInParent() const
{
    CPosition r = imageRect();
    const CPoint corner = CTRL(*this).position().topLeft();
    r.x += corner.x;
    r.y += corner.y;
    return r;
}

void IStatic::notifyClicked()
{
    if (m_eventProcessor != nullptr)
        m_eventProcessor->staticClicked(this);
}

} // namespace Zavez::scl
