#pragma once

// The QTextBrowser of the Widgets rich edit: paints the skin background,
// leaves Return to the parent unless the control takes it, copies and
// pastes plain text only (images as their names), and loads no resource
// the control did not register, so HTML put into it reaches no file.

#include <QTextBrowser>
#include <QTextObjectInterface>
#include <QUrl>

namespace Zavez::scl
{

class IRichEdit;

// The resource address a named image is kept under in a view's document:
// names are chat codes such as ":)", which are no valid addresses alone.
QUrl richImageUrl(const QString& name);

// Lays out and draws the images of a view's text from the document's own
// resources only. Qt's handler reads an image name that is a file path
// straight from the disk, so HTML put into a view could show local files.
class QtRegisteredImageHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;
};

class QtCustomRichEdit : public QTextBrowser
{
    Q_OBJECT

public:
    QtCustomRichEdit(IRichEdit* owner, QWidget* parent);
    ~QtCustomRichEdit() override;

    QVariant loadResource(int type, const QUrl& name) override;

public slots:
    void onTextChanged();
    void onAnchorClicked(const QUrl& url);
    void onCustomContextMenuRequested(const QPoint& point);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    IRichEdit* m_owner;
};

} // namespace Zavez::scl
