#include "scl/ui/widgets/QtCustomRichEdit.h"

#include "scl/base/QtText.h"
#include "scl/ui/RichEdit.h"
#include "scl/ui/widgets/QtCustomLineEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextDocument>
#include <QTextImageFormat>

#include <memory>

namespace Zavez::scl
{

namespace
{

// The document loads nothing by itself: a text document reads local files
// and data addresses named in its HTML when its editor gives no resource.
// Images the control registered are the document's own resources and are
// found before any loading.
class CRegisteredOnlyDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        (void)type;
        (void)name;
        return QVariant();
    }
};

// The registered image of an image format; null for any other name.
QImage registeredImage(QTextDocument* document, const QTextFormat& format)
{
    const QVariant data =
        document->resource(QTextDocument::ImageResource, richImageUrl(format.toImageFormat().name()));
    if (data.userType() == QMetaType::QImage)
        return data.value<QImage>();
    if (data.userType() == QMetaType::QPixmap)
        return data.value<QPixmap>().toImage();
    return QImage();
}

} // namespace

QUrl richImageUrl(const QString& name)
{
    QUrl url;
    url.setScheme(QStringLiteral("zavez-image"));
    url.setPath(name, QUrl::DecodedMode);
    return url;
}

QSizeF QtRegisteredImageHandler::intrinsicSize(QTextDocument* document, int position,
                                               const QTextFormat& format)
{
    (void)position;
    const QImage image = registeredImage(document, format);
    if (image.isNull())
        return QSizeF();
    const QTextImageFormat imageFormat = format.toImageFormat();
    QSizeF size = QSizeF(image.size()) / image.devicePixelRatioF();
    const bool hasWidth = imageFormat.hasProperty(QTextFormat::ImageWidth) && imageFormat.width() > 0;
    const bool hasHeight = imageFormat.hasProperty(QTextFormat::ImageHeight) && imageFormat.height() > 0;
    if (hasWidth && hasHeight)
        return QSizeF(imageFormat.width(), imageFormat.height());
    if (hasWidth && size.width() > 0)
        return QSizeF(imageFormat.width(), size.height() * imageFormat.width() / size.width());
    if (hasHeight && size.height() > 0)
        return QSizeF(size.width() * imageFormat.height() / size.height(), imageFormat.height());
    return size;
}

void QtRegisteredImageHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document,
                                          int position, const QTextFormat& format)
{
    (void)position;
    const QImage image = registeredImage(document, format);
    if (!image.isNull())
        painter->drawImage(rect, image);
}

QtCustomRichEdit::QtCustomRichEdit(IRichEdit* owner, QWidget* parent) : QTextBrowser(parent), m_owner(owner)
{
    setDocument(new CRegisteredOnlyDocument(this));
    document()->documentLayout()->registerHandler(QTextFormat::ImageObject,
                                                  new QtRegisteredImageHandler(this));
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(this, &QTextBrowser::textChanged, this, &QtCustomRichEdit::onTextChanged);
    connect(this, &QTextBrowser::anchorClicked, this, &QtCustomRichEdit::onAnchorClicked);
    connect(this, &QWidget::customContextMenuRequested, this,
            &QtCustomRichEdit::onCustomContextMenuRequested);
}

QtCustomRichEdit::~QtCustomRichEdit()
{
    disconnect(this, nullptr, this, nullptr);
}

QVariant QtCustomRichEdit::loadResource(int type, const QUrl& name)
{
    // Images the control registered are document resources and never get
    // here; chat HTML must not pull files or addresses into the view.
    (void)type;
    (void)name;
    return QVariant();
}

void QtCustomRichEdit::onTextChanged()
{
    m_owner->onTextChanged();
}

void QtCustomRichEdit::onAnchorClicked(const QUrl& url)
{
    m_owner->notifyLinkClicked(fromQString(url.url()));
}

void QtCustomRichEdit::onCustomContextMenuRequested(const QPoint& point)
{
    const QPoint global = mapToGlobal(point);
    m_owner->onContextMenuRequested(CPoint(global.x(), global.y()), CPoint(point.x(), point.y()));
}

bool QtCustomRichEdit::event(QEvent* event)
{
    if (event->type() == QEvent::Paint)
        paintSkinBackground(this, CTRL(*m_owner), m_owner->m_images);
    return QTextBrowser::event(event);
}

void QtCustomRichEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_owner->acceptsReturn())
    {
        event->ignore();
        return;
    }
    QTextBrowser::keyPressEvent(event);
    if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down)
        m_owner->ensureTextColorVisible();
}

QMimeData* QtCustomRichEdit::createMimeDataFromSelection() const
{
    // The browser's data answers its rich formats from the selection
    // whatever is cleared, so plain data takes its place.
    std::unique_ptr<QMimeData> rich(QTextBrowser::createMimeDataFromSelection());
    if (!rich)
        return nullptr;
    auto* data = new QMimeData;
    data->setText(toQString(m_owner->htmlToText(textCursor())));
    return data;
}

void QtCustomRichEdit::insertFromMimeData(const QMimeData* source)
{
    if (source == nullptr || !source->hasFormat(QStringLiteral("text/plain")))
        return;
    textCursor().insertText(source->text());
}

} // namespace Zavez::scl
