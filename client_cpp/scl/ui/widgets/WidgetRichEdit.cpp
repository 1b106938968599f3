#include "scl/ui/widgets/WidgetRichEdit.h"

#include "scl/base/PackedColor.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/QtCustomRichEdit.h"
#include "scl/ui/widgets/WidgetHelpers.h"
#include "utils/ColorText.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

Qt::ScrollBarPolicy scrollBarPolicy(int mode)
{
    switch (mode)
    {
    case 0:
        return Qt::ScrollBarAlwaysOff;
    case 1:
        return Qt::ScrollBarAlwaysOn;
    default:
        return Qt::ScrollBarAsNeeded;
    }
}

QUrl imageUrl(const CStringUtf8& name)
{
    return richImageUrl(toQString(name));
}

void putImageResource(QTextDocument* document, const CStringUtf8& name, const CImage& image)
{
    document->addResource(QTextDocument::ImageResource, imageUrl(name), image.pixmap().toImage());
}

// A cursor copy over [start, end] with end as its position.
QTextCursor rangeCursor(const QTextBrowser* browser, int start, int end)
{
    QTextCursor cursor = browser->textCursor();
    const int last = cursor.document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, std::max(0, last)));
    cursor.setPosition(std::clamp(end, 0, std::max(0, last)), QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace

CWidgetRichEdit::CWidgetRichEdit(IRichEditEvents* eventProcessor)
    : CRichEditImpl<CWidgetControl>(eventProcessor)
{
}

QTextBrowser* CWidgetRichEdit::browser() const
{
    return static_cast<QTextBrowser*>(widget());
}

void CWidgetRichEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                             const CFont& font, int style, int controlId)
{
    SavedParamList saved = saveOrApplyParam(style);
    auto* view = new QtCustomRichEdit(this, parentWidgetOf(parent));
    postCreateControlAndRestoreParams(view, controlId, saved);
    if (!isWindow())
        return;
    {
        const QSignalBlocker blocker(view);
        view->setAlignment(static_cast<Qt::Alignment>(qtAlignment(position.hAnchor, position.vAnchor)));
        view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        view->setTabChangesFocus(true);
        view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        view->setOpenExternalLinks(false);
        view->setOpenLinks(false);
    }
    createTail(position, font);
    if (!text.isEmpty())
    {
        const QSignalBlocker blocker(view);
        view->QTextEdit::setText(toQString(text));
    }
}

void CWidgetRichEdit::setFont(const CFont& font)
{
    if (!isWindow())
    {
        CRichEditImpl<CWidgetControl>::setFont(font);
        return;
    }
    const QSignalBlocker blocker(widget());
    CRichEditImpl<CWidgetControl>::setFont(font);
}

void CWidgetRichEdit::addImage(const CStringUtf8& name, const CImage& image)
{
    IRichEdit::addImage(name, image);
    if (!isWindow() || browser()->document() == nullptr)
        return;
    QTextDocument* document = browser()->document();
    const QSignalBlocker blocker(document);
    putImageResource(document, name, image);
}

void CWidgetRichEdit::registerImages()
{
    if (!isWindow() || browser()->document() == nullptr)
        return;
    QTextDocument* document = browser()->document();
    const QSignalBlocker blocker(document);
    for (const auto& [name, image] : m_namedImages)
        putImageResource(document, name, image);
}

void CWidgetRichEdit::colorNextRow()
{
    if (m_oddRowColor == 0 && m_evenRowColor == 0)
        return;
    QTextCursor cursor = browser()->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    format.setBackground(QBrush(packedToQColor(m_nextRowOdd ? m_oddRowColor : m_evenRowColor)));
    cursor.setBlockFormat(format);
    m_nextRowOdd = !m_nextRowOdd;
}

uint32_t CWidgetRichEdit::getTextColor() const
{
    return qColorToPacked(browser()->textColor());
}

void CWidgetRichEdit::setTextColor(uint32_t color)
{
    const QSignalBlocker blocker(widget());
    browser()->setTextColor(packedToQColor(color));
}

bool CWidgetRichEdit::isBold() const
{
    return browser()->textCursor().charFormat().fontWeight() > 74;
}

void CWidgetRichEdit::setBold(bool bold)
{
    const QSignalBlocker blocker(widget());
    QFont font = browser()->font();
    font.setWeight(bold ? 75 : 50);
    browser()->setFont(font);
}

bool CWidgetRichEdit::isItalic() const
{
    return browser()->textCursor().charFormat().fontItalic();
}

void CWidgetRichEdit::setItalic(bool italic)
{
    const QSignalBlocker blocker(widget());
    QFont font = browser()->font();
    font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    browser()->setFont(font);
}

bool CWidgetRichEdit::isUnderline() const
{
    return browser()->textCursor().charFormat().fontUnderline();
}

void CWidgetRichEdit::setUnderline(bool underline)
{
    const QSignalBlocker blocker(widget());
    QFont font = browser()->font();
    font.setUnderline(underline);
    browser()->setFont(font);
}

bool CWidgetRichEdit::isReadOnly() const
{
    return browser()->isReadOnly();
}

void CWidgetRichEdit::setReadOnly(bool readOnly)
{
    const QSignalBlocker blocker(widget());
    browser()->setReadOnly(readOnly);
}

bool CWidgetRichEdit::getOpenLinks() const
{
    return browser()->openLinks();
}

void CWidgetRichEdit::setOpenLinks(bool open)
{
    browser()->setOpenLinks(open);
}

int CWidgetRichEdit::getCursorPosition() const
{
    return browser()->textCursor().position();
}

void CWidgetRichEdit::setCursorPosition(int position)
{
    QTextCursor cursor = rangeCursor(browser(), position, position);
    browser()->setTextCursor(cursor);
}

CStringUtf8 CWidgetRichEdit::getHtml() const
{
    return fromQString(browser()->toHtml());
}

void CWidgetRichEdit::setHtml(const CStringUtf8& html)
{
    const QSignalBlocker blocker(widget());
    browser()->setHtml(toQString(html));
}

void CWidgetRichEdit::setSelectableByMouse(bool selectable)
{
    const QSignalBlocker blocker(widget());
    Qt::TextInteractionFlags flags = browser()->textInteractionFlags();
    flags.setFlag(Qt::TextSelectableByMouse, selectable);
    browser()->setTextInteractionFlags(flags);
}

void CWidgetRichEdit::setAutoUrl(bool autoUrl)
{
    (void)autoUrl;
}

void CWidgetRichEdit::setVerticalScrollBarMode(int mode)
{
    browser()->setVerticalScrollBarPolicy(scrollBarPolicy(mode));
}

void CWidgetRichEdit::setHorizontalScrollBarMode(int mode)
{
    browser()->setHorizontalScrollBarPolicy(scrollBarPolicy(mode));
}

void CWidgetRichEdit::useTextColor(int index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_textColors.size())
        setTextColor(m_textColors[static_cast<size_t>(index)]);
}

void CWidgetRichEdit::setFontPointSize(bool currentFormatOnly, double size)
{
    if (size <= 0)
        return;
    const QSignalBlocker blocker(widget());
    browser()->setFontPointSize(size);
    if (currentFormatOnly)
        return;
    const CTextSelection selection = getSelection();
    QTextCursor all = browser()->textCursor();
    all.select(QTextCursor::Document);
    if (all.hasSelection())
    {
        QTextCharFormat format;
        format.setFontPointSize(font().pointSize());
        all.mergeCharFormat(format);
    }
    setSelection(selection.first, selection.first + selection.second);
}

void CWidgetRichEdit::setDocumentMargin(double margin)
{
    browser()->document()->setDocumentMargin(margin);
}

void CWidgetRichEdit::setCustomContextMenu(bool custom)
{
    browser()->setContextMenuPolicy(custom ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
}

void CWidgetRichEdit::setBusy(bool busy)
{
    browser()->viewport()->setEnabled(busy);
}

int CWidgetRichEdit::getTextLength() const
{
    return browser()->toPlainText().length();
}

CStringUtf8 CWidgetRichEdit::getTextWithImageNames() const
{
    return htmlToText(browser()->textCursor());
}

CStringUtf8 CWidgetRichEdit::getTextRange(int start, int end) const
{
    return fromQString(rangeCursor(browser(), start, end).selectedText());
}

void CWidgetRichEdit::insertTextAt(int position, const CStringUtf8& text)
{
    const QSignalBlocker blocker(widget());
    QTextCursor cursor = rangeCursor(browser(), position, position);
    cursor.insertText(toQString(text));
}

CWidgetRichEdit::CAppendStart CWidgetRichEdit::beginAppend() const
{
    CAppendStart start;
    const QTextCursor view = browser()->textCursor();
    start.viewAtEnd = !view.hasSelection() && view.atEnd();
    const QScrollBar* bar = browser()->verticalScrollBar();
    start.atBottom = bar != nullptr && bar->value() >= bar->maximum();
    start.cursor = view;
    start.cursor.clearSelection();
    start.cursor.movePosition(QTextCursor::End);
    return start;
}

void CWidgetRichEdit::endAppend(QTextCursor& cursor, const CAppendStart& start)
{
    cursor.movePosition(QTextCursor::End);
    // A view cursor at the end moved along with the text inserted there.
    // Handing it back would lay out the whole document for its visibility
    // on every chat line; a view at its bottom stays there, as a browser's
    // append keeps it.
    if (!start.viewAtEnd || browser()->textCursor().position() != cursor.position())
    {
        browser()->setTextCursor(cursor);
        return;
    }
    if (QScrollBar* bar = browser()->verticalScrollBar(); start.atBottom && bar != nullptr)
        bar->setValue(bar->maximum());
}

QTextCharFormat CWidgetRichEdit::appendFormat(const QTextCursor& cursor) const
{
    QTextCharFormat format = cursor.charFormat();
    QFont viewFont = browser()->font();
    if (viewFont.pixelSize() > 0)
        viewFont.setPointSizeF(pixelsToPoints(viewFont.pixelSize()));
    format.setFont(viewFont);
    return format;
}

void CWidgetRichEdit::appendText(const CStringUtf8& text)
{
    const QSignalBlocker blocker(widget());
    const CAppendStart start = beginAppend();
    QTextCursor cursor = start.cursor;
    cursor.insertText(toQString(text), appendFormat(cursor));
    endAppend(cursor, start);
}

void CWidgetRichEdit::appendHtml(const CStringUtf8& html)
{
    const QSignalBlocker blocker(widget());
    const CAppendStart start = beginAppend();
    QTextCursor cursor = start.cursor;
    cursor.insertHtml(toQString(html));
    endAppend(cursor, start);
}

void CWidgetRichEdit::clear()
{
    {
        const QSignalBlocker blocker(widget());
        browser()->QTextEdit::clear();
    }
    setFontPointSize(true, font().pointSize());
}

void CWidgetRichEdit::resetText()
{
    if (!isWindow() || browser()->document() == nullptr)
        return;
    {
        QTextDocument* document = browser()->document();
        const QSignalBlocker blocker(document);
        document->setPlainText(QString());
    }
    setFontPointSize(false, font().pointSize());
}

bool CWidgetRichEdit::insertImage(QTextCursor& cursor, const CStringUtf8& name)
{
    QTextDocument* document = browser()->document();
    const QUrl url = imageUrl(name);
    const QVariant known = document->resource(QTextDocument::ImageResource, url);
    if (known.type() != QVariant::Image || known.value<QImage>().isNull())
    {
        const auto found = m_namedImages.find(name);
        if (found == m_namedImages.end())
            return false;
        putImageResource(document, name, found->second);
    }
    QTextImageFormat format;
    format.setName(toQString(name));
    cursor.insertImage(format);
    return true;
}

void CWidgetRichEdit::insertImageAt(int position, const CStringUtf8& name)
{
    const QSignalBlocker blocker(widget());
    QTextCursor cursor = rangeCursor(browser(), position, position);
    insertImage(cursor, name);
}

void CWidgetRichEdit::appendImage(const CStringUtf8& name)
{
    const QSignalBlocker blocker(widget());
    const CAppendStart start = beginAppend();
    QTextCursor cursor = start.cursor;
    if (!insertImage(cursor, name))
        return;
    endAppend(cursor, start);
}

void CWidgetRichEdit::appendTextWithImages(const CStringUtf8& text, const std::vector<CImagePlace>& places)
{
    const QSignalBlocker blocker(widget());
    const CAppendStart start = beginAppend();
    QTextCursor cursor = start.cursor;
    const QTextCharFormat format = appendFormat(cursor);
    // One edit block: the layout runs once for the whole line.
    cursor.beginEditBlock();
    splitAtImages(
        toQString(text), places, [&](const QString& piece) { cursor.insertText(piece, format); },
        [&](const CStringUtf8& name) { insertImage(cursor, name); });
    cursor.endEditBlock();
    endAppend(cursor, start);
}

bool CWidgetRichEdit::hasSelection() const
{
    return browser()->textCursor().hasSelection();
}

CTextSelection CWidgetRichEdit::getSelection() const
{
    const QTextCursor cursor = browser()->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void CWidgetRichEdit::selectAll()
{
    const QSignalBlocker blocker(widget());
    browser()->selectAll();
}

void CWidgetRichEdit::deselect()
{
    const QSignalBlocker blocker(widget());
    QTextCursor cursor = browser()->textCursor();
    cursor.clearSelection();
    browser()->setTextCursor(cursor);
}

void CWidgetRichEdit::setSelection(int start, int end)
{
    const QSignalBlocker blocker(widget());
    browser()->setTextCursor(rangeCursor(browser(), start, end));
}

void CWidgetRichEdit::insertText(const CStringUtf8& text)
{
    const QSignalBlocker blocker(widget());
    QTextCursor cursor = browser()->textCursor();
    cursor.insertText(toQString(text));
}

bool CWidgetRichEdit::isScrolledToBottom() const
{
    const QScrollBar* bar = browser()->verticalScrollBar();
    return bar != nullptr && bar->value() >= bar->maximum();
}

void CWidgetRichEdit::saveScrollPosition()
{
    const QScrollBar* horizontal = browser()->horizontalScrollBar();
    const QScrollBar* vertical = browser()->verticalScrollBar();
    m_savedScrollX = horizontal != nullptr ? horizontal->value() : 0;
    m_savedScrollY = vertical != nullptr ? vertical->value() : 0;
}

void CWidgetRichEdit::restoreScrollPosition()
{
    if (QScrollBar* horizontal = browser()->horizontalScrollBar())
        horizontal->setValue(m_savedScrollX);
    if (QScrollBar* vertical = browser()->verticalScrollBar())
        vertical->setValue(m_savedScrollY);
}

void CWidgetRichEdit::scrollToTop()
{
    if (QScrollBar* bar = browser()->verticalScrollBar())
    {
        bar->setValue(bar->minimum());
        return;
    }
    QTextCursor cursor = browser()->textCursor();
    if (cursor.atStart())
        return;
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::Start);
    browser()->setTextCursor(cursor);
}

void CWidgetRichEdit::scrollToBottom()
{
    QScrollBar* bar = browser()->verticalScrollBar();
    if (bar != nullptr && !bar->isHidden() && bar->minimum() < bar->maximum())
    {
        bar->setValue(bar->maximum());
        return;
    }
    QTextCursor cursor = browser()->textCursor();
    if (cursor.atEnd())
        return;
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    browser()->setTextCursor(cursor);
}

int CWidgetRichEdit::getTableRowAt(const CPoint& point) const
{
    const QTextCursor cursor = browser()->cursorForPosition(QPoint(point.x, point.y));
    const QTextTable* table = cursor.currentTable();
    if (table == nullptr)
        return -1;
    return table->cellAt(cursor).row();
}

void CWidgetRichEdit::ensureTextColorVisible()
{
    QTextBrowser* view = browser();
    if (view->textBackgroundColor() != view->textColor())
        return;
    if (m_textColors.empty())
        setTextColor(font().color());
    else
        useTextColor(0);
}

void CWidgetRichEdit::onTextChanged()
{
    IRichEdit::onTextChanged();
    if (m_maxLength < 1 || getTextLength() <= m_maxLength)
        return;
    QTextBrowser* view = browser();
    QString kept = rangeCursor(view, 0, m_maxLength).selectedText();
    // The cut never splits a surrogate pair: a character at the limit goes
    // whole.
    if (!kept.isEmpty() && kept.at(kept.size() - 1).isHighSurrogate())
        kept.chop(1);
    view->setPlainText(kept);
    view->setTextCursor(rangeCursor(view, kept.size(), kept.size()));
}

void CWidgetRichEdit::getText(CStringUtf8& text) const
{
    text = isWindow() ? fromQString(browser()->toPlainText()) : CStringUtf8();
}

void CWidgetRichEdit::setText(const CStringUtf8& text)
{
    const QSignalBlocker blocker(widget());
    browser()->setPlainText(toQString(text));
}

CStringUtf8 CWidgetRichEdit::makeStyleSheet() const
{
    CStringUtf8 sheet = CWidgetControl::makeStyleSheet();
    // The text colour comes from setTextColor, not from the sheet.
    if (const char* brace = sheet.findChar('{'); brace != sheet.end())
    {
        sheet = CStringUtf8(sheet.begin(), brace);
        sheet.append("{ ");
    }
    if ((m_backgroundColor >> 24) != 0)
        sheet += CStringUtf8("background-color: %1;").arg(utils::cssColor(m_backgroundColor, true));
    else
        sheet.append("background-color: transparent;");
    sheet.append(" border: none;");
    const CTextOffsets& m = textOffsets();
    sheet += CStringUtf8(" margin-left: %1px; margin-right: %2px; margin-top: %3px; margin-bottom: %4px;")
                 .arg(m.left, m.right, m.top, m.bottom);
    sheet.append(" }");
    return sheet;
}

} // namespace Zavez::scl
