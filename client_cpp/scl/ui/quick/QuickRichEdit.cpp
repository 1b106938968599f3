#include "scl/ui/quick/QuickRichEdit.h"

#include "scl/base/ControlText.h"
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickRichEdit.h"
#include "scl/ui/quick/QuickEditMenu.h"

#include <QColor>
#include <QFont>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

// 0xAABBGGRR, red in the low byte.
QColor colorOf(uint32_t color)
{
    return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff, (color >> 24) & 0xff);
}

uint32_t colorValue(const QColor& color)
{
    return static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
           static_cast<uint32_t>(color.blue()) << 16 | static_cast<uint32_t>(color.alpha()) << 24;
}

// The values of every src attribute of a tag (its text after "<img"),
// quoted or not. Anything that reads as one counts: a tag is kept only when
// all of them name known images.
QStringList imageSources(const QStringRef& tag)
{
    QStringList sources;
    for (int at = tag.indexOf(QLatin1String("src"), 0, Qt::CaseInsensitive); at >= 0;
         at = tag.indexOf(QLatin1String("src"), at + 3, Qt::CaseInsensitive))
    {
        if (at > 0 && (tag.at(at - 1).isLetterOrNumber() || tag.at(at - 1) == QLatin1Char('-') ||
                       tag.at(at - 1) == QLatin1Char('_')))
            continue;
        int i = at + 3;
        while (i < tag.size() && tag.at(i).isSpace())
            ++i;
        if (i >= tag.size() || tag.at(i) != QLatin1Char('='))
            continue;
        ++i;
        while (i < tag.size() && tag.at(i).isSpace())
            ++i;
        const QChar quote = i < tag.size() ? tag.at(i) : QChar();
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\''))
        {
            const int end = tag.indexOf(quote, i + 1);
            sources << tag.mid(i + 1, (end < 0 ? tag.size() : end) - i - 1).toString();
            continue;
        }
        int end = i;
        while (end < tag.size() && !tag.at(end).isSpace() && tag.at(end) != QLatin1Char('>'))
            ++end;
        QString value = tag.mid(i, end - i).toString();
        // "<img src=smile/>": the slash closes the tag.
        if (end < tag.size() && value.endsWith(QLatin1Char('/')))
            value.chop(1);
        sources << value;
    }
    return sources;
}

// One pass over the text: image tags whose sources are not all known go.
QString dropUnknownImages(const QString& html, const std::function<bool(const QString&)>& isKnown)
{
    QString out;
    out.reserve(html.size());
    int from = 0;
    for (;;)
    {
        const int open = html.indexOf(QLatin1String("<img"), from, Qt::CaseInsensitive);
        if (open < 0)
            break;
        // The tag ends at the first '>' outside quotes, or with the text.
        int end = open + 4;
        QChar quote;
        for (; end < html.size(); ++end)
        {
            const QChar c = html.at(end);
            if (!quote.isNull())
            {
                if (c == quote)
                    quote = QChar();
            }
            else if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                quote = c;
            else if (c == QLatin1Char('>'))
                break;
        }
        const int after = std::min(end + 1, static_cast<int>(html.size()));
        out += html.midRef(from, open - from);
        const QStringRef tag = html.midRef(open, after - open);
        const QStringList sources = imageSources(tag.mid(4));
        if (!sources.isEmpty() && std::all_of(sources.begin(), sources.end(), isKnown))
            out += tag;
        from = after;
    }
    out += html.midRef(from);
    return out;
}

// Whether the HTML reader gives a line of plain text back as it is, in a
// white-space:pre-wrap span: no tags, no entities, and no character that
// either side reads as a paragraph, frame or object.
bool readsAsItself(const QString& line)
{
    for (const QChar c : line)
    {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != '\t') || u == '<' || u == '&' || u == 0x7f || u == 0x2028 || u == 0x2029 ||
            u == 0xfdd0 || u == 0xfdd1 || u == 0xfffc)
            return false;
    }
    return true;
}

} // namespace

QString keepKnownImages(const QString& html, const std::function<bool(const QString&)>& isKnown)
{
    // Taking a tag out can join the text around it into a new one
    // ("<im<img>g src=...>"): passes run until nothing changes.
    QString kept = dropUnknownImages(html, isKnown);
    for (QString again = dropUnknownImages(kept, isKnown); again != kept;
         again = dropUnknownImages(kept, isKnown))
        kept = again;
    return kept;
}

struct CQuickRichEdit::CAppendStart
{
    bool hadSelection = false;
    int start = 0;
    int length = 0;
};

CQuickRichEdit::CQuickRichEdit(IRichEditEvents* eventProcessor) : CRichEditImpl<CQuickControl>(eventProcessor)
{
}

CQuickRichEdit::~CQuickRichEdit()
{
    flushAppends();
    deleteContextMenu();
    // A text area that still has a selection when its item goes deselects
    // in its own focus-out, half destroyed; it must find nothing to do.
    if (area())
        deselect();
}

QtQuickRichEdit* CQuickRichEdit::quickRichEdit() const
{
    return static_cast<QtQuickRichEdit*>(quickHost());
}

QQuickItem* CQuickRichEdit::root() const
{
    return isWindow() ? qItem() : nullptr;
}

QQuickItem* CQuickRichEdit::area() const
{
    QtQuickRichEdit* host = quickRichEdit();
    return host && isWindow() ? host->textArea() : nullptr;
}

QQuickItem* CQuickRichEdit::textArea() const
{
    flushAppends();
    return area();
}

QTextDocument* CQuickRichEdit::document() const
{
    flushAppends();
    return liveDocument();
}

QTextDocument* CQuickRichEdit::liveDocument() const
{
    QtQuickRichEdit* host = quickRichEdit();
    return host && isWindow() ? host->textDocument() : nullptr;
}

QTextCursor CQuickRichEdit::textCursor() const
{
    flushAppends();
    return liveCursor();
}

QTextCursor CQuickRichEdit::liveCursor() const
{
    QTextDocument* doc = liveDocument();
    QQuickItem* text = area();
    if (!doc || !text)
        return QTextCursor();
    QTextCursor cursor(doc);
    const int start = text->property("selectionStart").toInt();
    const int end = text->property("selectionEnd").toInt();
    if (start != end)
    {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    else
        cursor.setPosition(std::min(text->property("cursorPosition").toInt(), doc->characterCount() - 1));
    return cursor;
}

void CQuickRichEdit::call(QObject* target, const char* function, const QVariant& argument) const
{
    if (!target)
        return;
    if (argument.isValid())
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection);
}

void CQuickRichEdit::openAppends(QTextDocument& doc)
{
    if (m_appendsOpen)
        return;
    // One edit block for every append of this turn: the text area lays out
    // and redraws what changed when the block ends, and a chat that appends
    // many lines at once would otherwise lay the document out after each.
    m_appendBlock = QTextCursor(&doc);
    m_appendBlock.beginEditBlock();
    m_appendsOpen = true;
    QMetaObject::invokeMethod(quickRichEdit(), "finishAppends", Qt::QueuedConnection);
}

void CQuickRichEdit::finishAppends()
{
    if (!m_appendsOpen)
        return;
    m_appendsOpen = false;
    const bool scroll = m_scrollAfterAppends;
    m_scrollAfterAppends = false;
    {
        // The text area hears of the appends now: the program's change,
        // not the player's.
        const QSignalBlocker blocker(area());
        m_appendBlock.endEditBlock();
        // A large change is laid out lazily, a step per timer tick; the
        // view's size and the scroll below need all of it now.
        if (QTextDocument* doc = liveDocument())
            doc->size();
    }
    m_appendBlock = QTextCursor();
    updateContentSize();
    if (scroll)
        scrollToBottom();
}

void CQuickRichEdit::flushAppends() const
{
    // Reading or changing anything else sees the appends finished; the
    // operations stay logically const.
    if (m_appendsOpen)
        const_cast<CQuickRichEdit*>(this)->finishAppends();
}

void CQuickRichEdit::updateContentSize()
{
    call(root(), "updateContentSize");
}

void CQuickRichEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                            const CFont& font, int style, int controlId)
{
    flushAppends();
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = saveOrApplyParam(style);
    auto* host = new QtQuickRichEdit(this);
    setQuickHost(host);
    if (!parent || !parent->isWindow() || !host->createItem(parent->qObject()))
    {
        setQuickHost(nullptr);
        // The saved state has nowhere to go: the view's own, then the
        // control's enabled and hidden flags and text.
        if (!saved.empty())
        {
            IControl::takeFrontSavedParam<CRichEditState>(saved);
            IControl::takeFrontSavedParam<bool>(saved);
            IControl::takeFrontSavedParam<bool>(saved);
            IControl::takeFrontSavedParam<CStringUtf8>(saved);
        }
        return;
    }
    postCreateControlAndRestoreParams(host->item(), controlId, saved);
    QQuickItem* item = root();
    QQuickItem* textItem = area();
    if (!item || !textItem)
        return;
    m_textColor = colorValue(item->property("color").value<QColor>());
    textItem->setProperty("horizontalAlignment", qtHorizontalAlignment(position.hAnchor));
    textItem->setProperty("verticalAlignment", qtVerticalAlignment(position.vAnchor));
    setOpenLinks(false);
    setSelectableByMouse(true);
    createTail(position, font);
    // The text area maps to this control as the root item does.
    textItem->setProperty("sclObjAddress", item->property("sclObjAddress"));
    if (QTextDocument* doc = document())
        doc->setBaseUrl(QUrl());
    if (!text.isEmpty())
        setHtml(text);
}

void CQuickRichEdit::addImage(const CStringUtf8& name, const CImage& image)
{
    IRichEdit::addImage(name, image);
    if (QTextDocument* doc = document())
        addResource(*doc, name, image);
}

void CQuickRichEdit::addResource(QTextDocument& doc, const CStringUtf8& name, const CImage& image)
{
    if (m_resourceDocument != &doc)
    {
        m_resourceDocument = &doc;
        m_documentResources.clear();
    }
    const QSignalBlocker blocker(&doc);
    doc.addResource(QTextDocument::ImageResource, QUrl(toQString(name)), image.pixmap().toImage());
    m_documentResources.insert(name);
}

void CQuickRichEdit::registerImages()
{
    QTextDocument* doc = document();
    if (!doc)
        return;
    for (const auto& [name, image] : m_namedImages)
        addResource(*doc, name, image);
}

void CQuickRichEdit::colorNextRow()
{
    if (m_oddRowColor == 0 || m_evenRowColor == 0 || !document())
        return;
    QTextBlockFormat format;
    format.setBackground(QBrush(colorOf(m_nextRowOdd ? m_oddRowColor : m_evenRowColor)));
    textCursor().mergeBlockFormat(format);
    m_nextRowOdd = !m_nextRowOdd;
}

void CQuickRichEdit::setFontFlag(const char* function, bool on)
{
    flushAppends();
    {
        const QSignalBlocker blocker(area());
        call(root(), function, on);
    }
    updateContentSize();
}

bool CQuickRichEdit::isBold() const
{
    QQuickItem* text = area();
    return text && text->property("font").value<QFont>().weight() >= QFont::Bold;
}

void CQuickRichEdit::setBold(bool bold)
{
    setFontFlag("setFontBold", bold);
}

bool CQuickRichEdit::isItalic() const
{
    QQuickItem* text = area();
    return text && text->property("font").value<QFont>().style() != QFont::StyleNormal;
}

void CQuickRichEdit::setItalic(bool italic)
{
    setFontFlag("setFontItalic", italic);
}

bool CQuickRichEdit::isUnderline() const
{
    QQuickItem* text = area();
    return text && text->property("font").value<QFont>().underline();
}

void CQuickRichEdit::setUnderline(bool underline)
{
    setFontFlag("setFontUnderline", underline);
}

bool CQuickRichEdit::isReadOnly() const
{
    QQuickItem* text = area();
    return text && text->property("readOnly").toBool();
}

void CQuickRichEdit::setReadOnly(bool readOnly)
{
    flushAppends();
    if (QQuickItem* text = area())
    {
        const QSignalBlocker blocker(text);
        text->setProperty("readOnly", readOnly);
    }
}

bool CQuickRichEdit::getOpenLinks() const
{
    QtQuickRichEdit* host = quickRichEdit();
    return host && host->openLinks();
}

void CQuickRichEdit::setOpenLinks(bool open)
{
    if (QtQuickRichEdit* host = quickRichEdit())
        host->setOpenLinks(open);
}

int CQuickRichEdit::getCursorPosition() const
{
    flushAppends();
    QQuickItem* text = area();
    return text ? text->property("cursorPosition").toInt() : 0;
}

void CQuickRichEdit::setCursorPosition(int position)
{
    flushAppends();
    if (QQuickItem* text = area())
        text->setProperty("cursorPosition", position);
}

CStringUtf8 CQuickRichEdit::getHtml() const
{
    flushAppends();
    QQuickItem* text = area();
    QString html;
    if (text)
        QMetaObject::invokeMethod(text, "getFormattedText", Qt::DirectConnection, Q_RETURN_ARG(QString, html),
                                  Q_ARG(int, 0), Q_ARG(int, getTextLength()));
    return fromQString(html);
}

void CQuickRichEdit::setHtml(const CStringUtf8& html)
{
    clear();
    appendText(html);
}

void CQuickRichEdit::setSelectableByMouse(bool selectable)
{
    flushAppends();
    if (QQuickItem* text = area())
    {
        const QSignalBlocker blocker(text);
        text->setProperty("selectByMouse", selectable);
    }
}

void CQuickRichEdit::setVerticalScrollBarMode(int mode)
{
    // 1 always shown; as needed otherwise (the Quick bar cannot be kept off).
    QMetaObject::invokeMethod(root(), "showScrollBar", Qt::DirectConnection, Q_ARG(QVariant, true),
                              Q_ARG(QVariant, mode > 0));
}

void CQuickRichEdit::setHorizontalScrollBarMode(int mode)
{
    QMetaObject::invokeMethod(root(), "showScrollBar", Qt::DirectConnection, Q_ARG(QVariant, false),
                              Q_ARG(QVariant, mode > 0));
}

void CQuickRichEdit::useTextColor(int index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_textColors.size())
        setTextColor(m_textColors[static_cast<size_t>(index)]);
}

void CQuickRichEdit::setFontPointSize(bool defaultOnly, double size)
{
    flushAppends();
    if (size <= 0 || !area())
        return;
    {
        const QSignalBlocker blocker(area());
        // Control fonts carry a pixel size, which wins over a point size set
        // beside it (QML's font.pointSize refuses to change such a font):
        // the new size replaces the pixel size.
        QFont defaultFont = area()->property("font").value<QFont>();
        defaultFont.setPointSizeF(size);
        area()->setProperty("font", defaultFont);
        if (!defaultOnly)
        {
            const CTextSelection selection = getSelection();
            if (QTextDocument* doc = document())
                setDocumentPointSize(*doc, size);
            setSelection(selection.first, selection.first + selection.second);
        }
    }
    updateContentSize();
}

void CQuickRichEdit::setDocumentPointSize(QTextDocument& doc, double size)
{
    std::vector<std::pair<int, int>> fragments;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            fragments.emplace_back(it.fragment().position(), it.fragment().length());
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    for (const auto& [position, length] : fragments)
    {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        QTextCharFormat format = cursor.charFormat();
        format.clearProperty(QTextFormat::FontPixelSize);
        format.setFontPointSize(size);
        cursor.setCharFormat(format);
    }
    cursor.endEditBlock();
}

void CQuickRichEdit::setDocumentMargin(double margin)
{
    flushAppends();
    if (QTextDocument* doc = document())
    {
        doc->setDocumentMargin(margin);
        updateContentSize();
    }
}

void CQuickRichEdit::setBusy(bool busy)
{
    call(root(), "toggleBusyStatus", busy);
}

int CQuickRichEdit::getTextLength() const
{
    flushAppends();
    QQuickItem* text = area();
    return text ? text->property("length").toInt() : 0;
}

CStringUtf8 CQuickRichEdit::getTextWithImageNames() const
{
    return document() ? htmlToText(textCursor()) : CStringUtf8();
}

CStringUtf8 CQuickRichEdit::getTextRange(int start, int end) const
{
    flushAppends();
    QQuickItem* text = area();
    QString range;
    if (text)
        QMetaObject::invokeMethod(text, "getText", Qt::DirectConnection, Q_RETURN_ARG(QString, range),
                                  Q_ARG(int, start), Q_ARG(int, end));
    return fromQString(range);
}

void CQuickRichEdit::insertTextAt(int position, const CStringUtf8& text)
{
    flushAppends();
    QTextDocument* doc = document();
    if (!doc)
        return;
    {
        const QSignalBlocker blocker(area());
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        if (cursor.position() != position)
            cursor.setPosition(std::clamp(position, 0, doc->characterCount() - 1));
        cursor.insertText(toQString(text));
    }
    updateContentSize();
}

QTextCharFormat CQuickRichEdit::appendFormat(const QTextCursor& cursor) const
{
    QTextCharFormat format = cursor.charFormat();
    if (QQuickItem* text = area())
        format.setFont(text->property("font").value<QFont>());
    format.setForeground(QBrush(colorOf(m_textColor)));
    return format;
}

CQuickRichEdit::CAppendStart CQuickRichEdit::beginAppend(QTextCursor& cursor) const
{
    CAppendStart start;
    cursor = liveCursor();
    if (cursor.hasSelection())
    {
        start.hadSelection = true;
        start.start = cursor.selectionStart();
        start.length = cursor.selectionEnd() - cursor.selectionStart();
        cursor.clearSelection();
    }
    cursor.movePosition(QTextCursor::End);
    return start;
}

void CQuickRichEdit::endAppend(const CAppendStart& start)
{
    if (!start.hadSelection)
        return;
    // The player's selection comes back on the next turn, without moving
    // the view; the control may be gone by then.
    const QPointer<QQuickItem> view(root());
    const QPointer<QQuickItem> text(area());
    const QPointer<QtQuickRichEdit> host(quickRichEdit());
    QTimer::singleShot(0, view,
                       [view, text, host, start]()
                       {
                           if (!view || !text)
                               return;
                           // The view's size and place must include the
                           // appends before the selection moves anything.
                           if (host)
                               host->finishAppends();
                           const QVariant y = view->property("contentY");
                           QMetaObject::invokeMethod(text, "select", Qt::DirectConnection,
                                                     Q_ARG(int, start.start),
                                                     Q_ARG(int, start.start + start.length));
                           view->setProperty("contentY", y);
                       });
}

void CQuickRichEdit::insertFormatted(QTextCursor& cursor, const QTextCharFormat& format, const QString& piece)
{
    if (piece.isEmpty())
        return;
    const bool markup = looksLikeMarkup(piece);
    const auto insertHtml = [this, &cursor](const QString& html)
    { cursor.insertHtml(keepKnownImages(html, [this](const QString& name) { return addResourceFor(fromQString(name)); })); };
    const int start = cursor.position();
    if (markup)
        insertHtml(piece);
    else
    {
        // Each line of plain text is a paragraph of its own: a chat appends
        // line after line, and a line break inside one growing paragraph
        // would have every append lay the whole history out again. Blanks in
        // a row stay, as ordinary blanks the plain text reads back.
        const QStringList lines = piece.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
        {
            if (i > 0)
                cursor.insertBlock();
            if (lines[i].isEmpty())
                continue;
            // A line the HTML reader would give back unchanged goes in as
            // it is, without building a document for it.
            if (readsAsItself(lines[i]))
                cursor.insertText(lines[i], QTextCharFormat());
            else
                insertHtml(QLatin1String("<span style=\"white-space:pre-wrap\">") + lines[i] +
                           QLatin1String("</span>"));
        }
    }
    int end = cursor.position();
    if (end <= start)
    {
        cursor.movePosition(QTextCursor::End);
        end = cursor.position();
    }
    if (!markup)
    {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    cursor.setPosition(end);
}

void CQuickRichEdit::appendText(const CStringUtf8& text)
{
    QTextDocument* doc = liveDocument();
    if (text.isEmpty() || !doc)
        return;
    const QSignalBlocker blocker(area());
    openAppends(*doc);
    QTextCursor cursor;
    const CAppendStart start = beginAppend(cursor);
    insertFormatted(cursor, appendFormat(cursor), toQString(text));
    endAppend(start);
    m_scrollAfterAppends = true;
}

void CQuickRichEdit::appendHtml(const CStringUtf8& html)
{
    appendText(html);
}

bool CQuickRichEdit::addResourceFor(const CStringUtf8& name)
{
    QTextDocument* doc = liveDocument();
    const auto found = m_namedImages.find(name);
    // Only the control's own images: looking up any other name would have
    // the text area fetch it.
    if (!doc || found == m_namedImages.end())
        return false;
    // A chat line names the same few images again and again: each goes
    // into a document once.
    if (m_resourceDocument != doc || m_documentResources.count(name) == 0)
        addResource(*doc, name, found->second);
    return true;
}

void CQuickRichEdit::insertNamedImage(QTextCursor& cursor, const CStringUtf8& name)
{
    if (!addResourceFor(name))
        return;
    QTextImageFormat format;
    format.setName(toQString(name));
    cursor.insertImage(format);
}

void CQuickRichEdit::appendTextWithImages(const CStringUtf8& text, const std::vector<CImagePlace>& places)
{
    QTextDocument* doc = liveDocument();
    if (!doc)
        return;
    const QSignalBlocker blocker(area());
    openAppends(*doc);
    QTextCursor cursor;
    const CAppendStart start = beginAppend(cursor);
    const QTextCharFormat format = appendFormat(cursor);
    splitAtImages(
        toQString(text), places, [&](const QString& piece) { insertFormatted(cursor, format, piece); },
        [&](const CStringUtf8& name)
        {
            cursor.movePosition(QTextCursor::End);
            insertNamedImage(cursor, name);
        });
    endAppend(start);
    m_scrollAfterAppends = true;
}

void CQuickRichEdit::clear()
{
    flushAppends();
    QQuickItem* text = area();
    if (!text)
        return;
    QMetaObject::invokeMethod(text, "clear", Qt::DirectConnection);
    setFontPointSize(true, font().pointSize());
    updateContentSize();
}

void CQuickRichEdit::insertImageAt(int position, const CStringUtf8& name)
{
    flushAppends();
    QTextDocument* doc = document();
    if (!doc)
        return;
    {
        const QSignalBlocker blocker(area());
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        cursor.setPosition(std::clamp(position, 0, doc->characterCount() - 1));
        insertNamedImage(cursor, name);
    }
    updateContentSize();
}

void CQuickRichEdit::appendImage(const CStringUtf8& name)
{
    QTextDocument* doc = liveDocument();
    if (!doc)
        return;
    const QSignalBlocker blocker(area());
    openAppends(*doc);
    QTextCursor cursor = liveCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    insertNamedImage(cursor, name);
    m_scrollAfterAppends = true;
}

bool CQuickRichEdit::hasSelection() const
{
    return getSelection().second > 0;
}

CTextSelection CQuickRichEdit::getSelection() const
{
    flushAppends();
    QQuickItem* text = area();
    if (!text)
        return {0, 0};
    const int start = text->property("selectionStart").toInt();
    return {start, text->property("selectionEnd").toInt() - start};
}

void CQuickRichEdit::selectAll()
{
    flushAppends();
    if (QQuickItem* text = area())
        QMetaObject::invokeMethod(text, "selectAll", Qt::DirectConnection);
}

void CQuickRichEdit::deselect()
{
    flushAppends();
    if (QQuickItem* text = area())
        QMetaObject::invokeMethod(text, "deselect", Qt::DirectConnection);
}

void CQuickRichEdit::setSelection(int start, int end)
{
    flushAppends();
    if (QQuickItem* text = area())
        QMetaObject::invokeMethod(text, "select", Qt::DirectConnection, Q_ARG(int, start), Q_ARG(int, end));
}

void CQuickRichEdit::insertText(const CStringUtf8& text)
{
    flushAppends();
    QQuickItem* item = area();
    if (!item)
        return;
    const CTextSelection selection = getSelection();
    {
        const QSignalBlocker blocker(item);
        QMetaObject::invokeMethod(item, "remove", Qt::DirectConnection, Q_ARG(int, selection.first),
                                  Q_ARG(int, selection.first + selection.second));
    }
    insertTextAt(selection.first, text);
}

bool CQuickRichEdit::isScrolledToBottom() const
{
    flushAppends();
    QQuickItem* view = root();
    if (!view)
        return false;
    return view->property("contentY").toReal() + 5 >=
           view->property("contentHeight").toReal() - view->height();
}

void CQuickRichEdit::saveScrollPosition()
{
    flushAppends();
    if (QQuickItem* view = root())
    {
        m_savedScrollX = static_cast<int32_t>(view->property("contentX").toReal());
        m_savedScrollY = static_cast<int32_t>(view->property("contentY").toReal());
    }
}

void CQuickRichEdit::restoreScrollPosition()
{
    flushAppends();
    QQuickItem* view = root();
    if (!view)
        return;
    const int maxY = std::max(0, static_cast<int>(view->property("contentHeight").toReal() - view->height()));
    const int maxX = std::max(0, static_cast<int>(view->property("contentWidth").toReal() - view->width()));
    m_savedScrollY = std::min(m_savedScrollY, maxY);
    m_savedScrollX = std::min(m_savedScrollX, maxX);
    view->setProperty("contentX", m_savedScrollX);
    view->setProperty("contentY", m_savedScrollY);
}

void CQuickRichEdit::scrollToTop()
{
    flushAppends();
    if (QQuickItem* view = root())
        view->setProperty("contentY", 0);
}

void CQuickRichEdit::scrollToBottom()
{
    flushAppends();
    QQuickItem* view = root();
    if (!view)
        return;
    const qreal bottom = view->property("contentHeight").toReal() - view->height();
    if (bottom > 0)
        view->setProperty("contentY", bottom);
}

int CQuickRichEdit::getTableRowAt(const CPoint& point) const
{
    flushAppends();
    QQuickItem* text = area();
    QTextDocument* doc = document();
    if (!text || !doc)
        return -1;
    int position = -1;
    if (!QMetaObject::invokeMethod(text, "positionAt", Qt::DirectConnection, Q_RETURN_ARG(int, position),
                                   Q_ARG(qreal, point.x), Q_ARG(qreal, point.y)) ||
        position < 0)
        return -1;
    QTextCursor cursor(doc);
    cursor.setPosition(std::min(position, doc->characterCount() - 1));
    const QTextTable* table = cursor.currentTable();
    return table ? table->cellAt(cursor).row() : -1;
}

void CQuickRichEdit::onTextChanged()
{
    flushAppends();
    IRichEdit::onTextChanged();
    if (m_maxLength < 1 || getTextLength() <= m_maxLength)
        return;
    QString kept = toQString(getTextRange(0, m_maxLength));
    // The cut never splits a surrogate pair: a character at the limit goes
    // whole.
    if (!kept.isEmpty() && kept.at(kept.size() - 1).isHighSurrogate())
        kept.chop(1);
    // The kept text is plain text: no markup of the player's becomes live.
    setText(fromQString(kept.toHtmlEscaped()));
    setCursorPosition(kept.size());
}

void CQuickRichEdit::ensureTextColorVisible()
{
    if (!document())
        return;
    const QColor background = textCursor().charFormat().background().color();
    if (colorValue(background) != m_textColor)
        return;
    if (m_textColors.empty())
        setTextColor(font().color());
    else
        useTextColor(0);
}

void CQuickRichEdit::getText(CStringUtf8& text) const
{
    text = getTextRange(0, getTextLength());
}

void CQuickRichEdit::setText(const CStringUtf8& text)
{
    clear();
    appendText(text);
}

void CQuickRichEdit::setQFont(const QFont& font)
{
    flushAppends();
    CQuickWindow::setQFont(font);
    if (QQuickItem* text = area())
        text->setProperty("font", font);
}

bool CQuickRichEdit::hasFocus() const
{
    QQuickItem* text = area();
    return text && text->hasActiveFocus();
}

bool CQuickRichEdit::isTabStop() const
{
    QQuickItem* text = area();
    return text && text->activeFocusOnTab();
}

void CQuickRichEdit::setTabStop(bool tabStop)
{
    if (QQuickItem* text = area())
        text->setActiveFocusOnTab(tabStop);
}

void CQuickRichEdit::setFocus()
{
    flushAppends();
    if (QQuickItem* text = area())
        text->forceActiveFocus(Qt::MouseFocusReason);
}

void CQuickRichEdit::updateStyle()
{
    flushAppends();
    CQuickWindow::updateStyle();
    QQuickItem* item = root();
    QQuickItem* text = area();
    if (!item || !text)
        return;
    const CTextOffsets& margins = textOffsets();
    const CSize blank = textExtent(" ", 0);
    const int side = blank.width / 3;
    const int edge = blank.height / 4;
    text->setProperty("leftPadding", static_cast<qreal>(margins.left != 0 ? margins.left : side));
    text->setProperty("rightPadding", static_cast<qreal>(margins.right != 0 ? margins.right : side));
    text->setProperty("topPadding", static_cast<qreal>(margins.top != 0 ? margins.top : edge));
    text->setProperty("bottomPadding", static_cast<qreal>(margins.bottom != 0 ? margins.bottom : edge));
    text->setProperty("color", item->property("color"));
    if (QtQuickRichEdit* host = quickRichEdit())
        host->updateItem();
    updateContentSize();
}

void CQuickRichEdit::deleteContextMenu()
{
    delete m_contextMenu;
    m_contextMenu = nullptr;
}

void CQuickRichEdit::destroyControl()
{
    flushAppends();
    deleteContextMenu();
    if (area())
        deselect();
    CQuickControl::destroyControl();
}

void CQuickRichEdit::destroyWindow()
{
    flushAppends();
    deleteContextMenu();
    if (area())
        deselect();
    CQuickControl::destroyWindow();
}

void CQuickRichEdit::menuItemSelected(IMenu* menu, IMenuItem* /*item*/, int commandId)
{
    flushAppends();
    QQuickItem* text = area();
    if (!text || menu == nullptr || menu != m_contextMenu)
        return;
    const char* function = nullptr;
    switch (commandId)
    {
    case kEditMenuCopy:
        function = "copy";
        break;
    case kEditMenuPaste:
        function = "paste";
        break;
    case kEditMenuDelete:
        function = "clear";
        break;
    case kEditMenuSelectAll:
        function = "selectAll";
        break;
    default:
        return;
    }
    QMetaObject::invokeMethod(text, function, Qt::DirectConnection);
    updateContentSize();
}

bool CQuickRichEdit::showContextMenu(const CPoint& globalPos, const CPoint& pos)
{
    flushAppends();
    QQuickItem* text = area();
    if (!text)
        return false;
    const bool inside = isInsideControl(*this, pos);
    const CPoint global = inside ? globalPos : mapToGlobal(CPoint(0, 0));
    const CPoint local = inside ? pos : CPoint(0, 0);
    if (m_customContextMenu)
    {
        onContextMenuRequested(global, local);
        return true;
    }
    if (!m_contextMenu)
        m_contextMenu = createEditContextMenu(static_cast<int>(windowingSubsystem()), this);
    if (!m_contextMenu)
        return false;
    const CTextSelection selection = getSelection();
    const int length = getTextLength();
    const bool writable = !isReadOnly();
    CEditMenuState state;
    state.copy = selection.second > 0;
    state.paste = writable && text->property("canPaste").toBool();
    state.erase = writable && length > 0;
    state.selectAll = selection.second < length;
    popupEditContextMenu(*m_contextMenu, state, global);
    return true;
}

} // namespace Zavez::scl
