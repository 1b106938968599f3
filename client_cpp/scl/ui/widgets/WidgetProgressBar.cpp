#include "scl/ui/widgets/WidgetProgressBar.h"

#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/ui/widgets/WidgetHelpers.h"

#include <QPainter>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

// ---- CWidgetProgressBar

CWidgetProgressBar::CWidgetProgressBar(int orientation) : CProgressBarImpl<CWidgetControl>(orientation) {}

CWidgetProgressBar::~CWidgetProgressBar()
{
    destroyWindow();
}

QProgressBar* CWidgetProgressBar::bar() const
{
    return static_cast<QProgressBar*>(widget());
}

QString CWidgetProgressBar::qtFormat(const CStringUtf8& format)
{
    // Ours: "%1" the value, "%" and another character that character, a
    // last lone "%" nothing. Qt's: "%v" the value, other text as it is.
    const QString text = toQString(format);
    QString out;
    for (int i = 0; i < text.size(); ++i)
    {
        const QChar c = text.at(i);
        if (c != QLatin1Char('%'))
        {
            out += c;
            continue;
        }
        if (i + 1 >= text.size())
            break;
        const QChar next = text.at(++i);
        if (next == QLatin1Char('1'))
            out += QLatin1String("%v");
        else
            out += next;
    }
    return out;
}

void CWidgetProgressBar::setOrientation(int orientation)
{
    IProgressBar::setOrientation(orientation);
    if (isWindow())
        bar()->setOrientation(orientation == 1 ? Qt::Horizontal : Qt::Vertical);
}

void CWidgetProgressBar::setTextFormat(const CStringUtf8& format)
{
    IProgressBar::setTextFormat(format);
    if (isWindow())
        bar()->setFormat(qtFormat(format));
}

void CWidgetProgressBar::create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                                int controlId)
{
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
    auto* progress = new QtCustomProgressBar(this, parentWidgetOf(parent));
    postCreateControlAndRestoreParams(progress, controlId, saved);
    if (!isWindow())
        return;
    progress->setAlignment(static_cast<Qt::Alignment>(qtAlignment(position.hAnchor, position.vAnchor)));
    progress->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    IProgressBar::create(parent, position, font, style, controlId);
}

int CWidgetProgressBar::getMinimum() const
{
    return bar()->minimum();
}

void CWidgetProgressBar::setMinimum(int value)
{
    bar()->setMinimum(value);
    refresh();
}

int CWidgetProgressBar::getMaximum() const
{
    return bar()->maximum();
}

void CWidgetProgressBar::setMaximum(int value)
{
    bar()->setMaximum(value);
    refresh();
}

int CWidgetProgressBar::getValue() const
{
    return bar()->value();
}

void CWidgetProgressBar::setValue(int value)
{
    bar()->setValue(value);
    refresh();
}

bool CWidgetProgressBar::isTextVisible() const
{
    return bar()->isTextVisible();
}

void CWidgetProgressBar::setTextVisible(bool visible)
{
    bar()->setTextVisible(visible);
}

// ---- QtCustomProgressBar

QtCustomProgressBar::QtCustomProgressBar(IProgressBar* owner, QWidget* parent)
    : QProgressBar(parent), m_owner(owner)
{
}

void QtCustomProgressBar::paintEvent(QPaintEvent* event)
{
    IWindow* window = WIN(m_owner);
    if (!window->isWindow() || CTRL(m_owner)->isDefaultDrawing() || m_owner->m_images.isEmpty())
    {
        QProgressBar::paintEvent(event);
        return;
    }
    const CImageMatrix& images = m_owner->m_images;
    QPainter painter(this);
    QRect box = rect();
    int fillRow = 0;
    if (images.rows() > 1)
    {
        painter.drawPixmap(box, images.imageAt(0, 0).pixmap());
        fillRow = 1;
    }
    // A bar without a range shows no fill.
    const int span = maximum() - minimum();
    const double fraction = span > 0 ? static_cast<double>(value() - minimum()) / span : 0.0;
    if (orientation() == Qt::Horizontal)
        box.setRight(box.left() + static_cast<int>(fraction * width()) - 1);
    else
        box.setBottom(box.top() + static_cast<int>(fraction * height()) - 1);
    if (box.width() > 0 && box.height() > 0)
    {
        const QPixmap& fill = images.imageAt(0, fillRow).pixmap();
        const double ratio = fill.devicePixelRatio();
        const QRect source(static_cast<int>(box.x() * ratio), static_cast<int>(box.y() * ratio),
                           static_cast<int>(box.width() * ratio), static_cast<int>(box.height() * ratio));
        painter.drawPixmap(box, fill, source);
    }
    if (isTextVisible())
    {
        const CStringUtf8 caption = m_owner->formattedText(value());
        const CFont& font = window->isAltFontActive() ? window->altFont() : window->font();
        drawSkinText(toQString(caption), font, rect(), 1, 1, window, painter, window->adjustFont());
    }
}

} // namespace Zavez::scl
