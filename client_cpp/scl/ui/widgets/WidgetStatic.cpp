#include "scl/ui/widgets/WidgetStatic.h"

#include "scl/ui/ButtonImages.h"

#include "scl/base/QtText.h"
#include "scl/ui/widgets/QtCustomLabel.h"
#include "scl/ui/widgets/SkinTextPainter.h"
#include "scl/ui/widgets/WidgetHelpers.h"
#include "utils/ColorText.h"

#include <QFontMetrics>
#include <QMovie>
#include <QPainter>
#include <QRandomGenerator>
#include <QToolTip>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CWidgetStatic::CWidgetStatic(CCharImages* charImages) : CStaticImpl<CWidgetControl>(charImages) {}

CWidgetStatic::~CWidgetStatic()
{
    if (QtCustomLabel* l = label())
        l->setOwner(nullptr);
}

QtCustomLabel* CWidgetStatic::label() const
{
    // Every create makes a QtCustomLabel: no class-name lookup on the way.
    return isWindow() ? static_cast<QtCustomLabel*>(qObject()) : nullptr;
}

QtCustomLabel* CWidgetStatic::makeLabel(IWindow* parent)
{
    return new QtCustomLabel(this, parentWidgetOf(parent));
}

void CWidgetStatic::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                           const CFont& font, int style, int controlId)
{
    SavedParamList saved = saveOrApplyParam(style);
    QtCustomLabel* l = makeLabel(parent);
    postCreateControlAndRestoreParams(l, controlId, saved);
    if (isWindow())
        createTail(position, text, font);
}

bool CWidgetStatic::isRichText() const
{
    const QtCustomLabel* l = label();
    if (l != nullptr && l->textFormat() == Qt::RichText)
        return true;
    return IStatic::isRichText();
}

void CWidgetStatic::showImageCell(int column, int row)
{
    IStatic::showImageCell(column, row);
    QtCustomLabel* l = label();
    if (m_images.isEmpty() || l == nullptr)
        return;
    const CImage& cell = m_images.imageAt(m_imageColumn, m_imageRow);
    if (cell.isDeferred())
    {
        const QString file = toQString(cell.resolvedPath());
        QMovie* movie = l->movie();
        if (movie == nullptr || movie->fileName() != file)
        {
            movie = new QMovie(file, QByteArray(), l);
            movie->setBackgroundColor(Qt::transparent);
            if (cell.size() != cell.sourceRect().size())
                movie->setScaledSize(QSize(cell.width(), cell.height()));
            l->setMovie(movie);
        }
        if (movie->state() != QMovie::Running)
            movie->start();
    }
    else if (QMovie* movie = l->movie())
    {
        movie->stop();
        l->setMovie(nullptr);
    }
}

bool CWidgetStatic::wordWrap() const
{
    return static_cast<QLabel*>(widget())->wordWrap();
}

void CWidgetStatic::setWordWrap(bool wrap)
{
    // QLabel lays itself out again on every call, changed or not.
    auto* l = static_cast<QLabel*>(widget());
    if (l->wordWrap() != wrap)
        l->setWordWrap(wrap);
}

void CWidgetStatic::detachQObject()
{
    if (QtCustomLabel* l = label())
        l->setOwner(nullptr);
    CStaticImpl<CWidgetControl>::detachQObject();
}

namespace
{

// QLabel builds a text control (a whole QTextDocument) on every setText of a
// label that can take focus, even for plain text; it is the dearest part of
// creating a static. Ours paint and measure their own text, so the text goes
// in while the label takes no focus, and QLabel builds the control when the
// label is first focused, as it does for a label without one. Rich text gets
// its control from QLabel all the same.
void setLabelText(QLabel* label, const QString& text)
{
    const Qt::FocusPolicy policy = label->focusPolicy();
    if (policy == Qt::NoFocus || label->hasFocus())
    {
        label->setText(text);
        return;
    }
    label->setFocusPolicy(Qt::NoFocus);
    label->setText(text);
    label->setFocusPolicy(policy);
}

} // namespace

void CWidgetStatic::pushText(const CStringUtf8& text)
{
    (void)text;
    auto* l = static_cast<QLabel*>(widget());
    if (m_charImages != nullptr)
    {
        const QSignalBlocker blocker(l);
        l->setText(QString());
    }
    else if (l->movie() == nullptr)
    {
        QString shown = toQString(m_text);
        if (!l->wordWrap() && !isRichText() && !adjustFont())
            shown = elideRight(font().qfont(), shown, l->contentsRect().width(), Qt::TextSingleLine);
        const QSignalBlocker blocker(l);
        setLabelText(l, shown);
    }
    refresh();
}

CStringUtf8 CWidgetStatic::makeStyleSheet() const
{
    return CWidgetControl::makeStyleSheet() + CStringUtf8("background-color: transparent; }");
}

CWidgetHyperLink::CWidgetHyperLink(IHyperLinkEvents* eventProcessor)
    : CHyperLinkImpl<CWidgetStatic>(eventProcessor)
{
}

void CWidgetHyperLink::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                              const CStringUtf8& url, const CFont& font, const CFont& hoverFont, int style,
                              int controlId)
{
    SavedParamList saved = saveOrApplyParam(style | 0x4);
    QtCustomLabel* l = makeLabel(parent);
    postCreateControlAndRestoreParams(l, controlId, saved);
    if (isWindow())
    {
        l->setAlignment(Qt::Alignment(IControl::qtAlignment(position.hAnchor, position.vAnchor)));
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        l->setTextFormat(Qt::RichText);
        l->setOpenExternalLinks(false);
        createHyperLinkTail(position, text, url, font, hoverFont);
    }
}

CStringUtf8 CWidgetHyperLink::makeStyleSheet() const
{
    const CFont& f = (isWindow() && (drawState() & kStateHover) != 0) ? hoverFont() : font();
    CStringUtf8 text =
        CStringUtf8("background-color: transparent;color: %1;").arg(utils::cssColor(f.color(), true));
    if (!f.underline())
        text.append("text-decoration: none;");
    return text;
}

CWidgetInfoTip::CWidgetInfoTip() = default;

void CWidgetInfoTip::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                            const CFont& font, int style, int controlId)
{
    CWidgetStatic::create(parent, position, text, tipFont(font), style, controlId);
    createInfoTipTail();
    if (QtCustomLabel* l = label())
        l->setContentsMargins(5, 3, 9, 7);
}

CWidgetNoisyGraphicsText::CWidgetNoisyGraphicsText() = default;

void CWidgetNoisyGraphicsText::addNoise(CImage& image)
{
    const int w = image.width();
    const int h = image.height();
    if (w <= 0 || h <= 0 || image.isNull())
        return;
    // A generator of the control's own: the process-wide C generator is
    // never reseeded here.
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
    const uint32_t color = INoisyGraphicsText::font().color();
    const int red = static_cast<int>(color & 0xff);
    const int green = static_cast<int>((color >> 8) & 0xff);
    const int blue = static_cast<int>((color >> 16) & 0xff);
    QPainter painter(&const_cast<QPixmap&>(image.pixmap()));
    for (int x = 0; x < w; x += 3)
    {
        for (int y = 0; y < h; y += 2)
        {
            const int px = static_cast<int>(generator.bounded(w));
            const int py = static_cast<int>(generator.bounded(h));
            const int k = static_cast<int>(generator.bounded(95)) + 160;
            painter.setPen(QColor(red * k / 255, green * k / 255, blue * k / 255));
            const QPoint point(px, py);
            painter.drawPoints(&point, 1);
        }
    }
}

} // namespace Zavez::scl
