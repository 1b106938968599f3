#pragma once

// The Qt Quick rich edit over one QtQuickRichEdit item: chat, notes and
// information panels of Quick forms. Text and HTML append in the control's
// font and text colour, named images are document resources, the player's
// selection survives appends, and appended HTML never reaches outside the
// control for images.

#include "scl/ui/Menu.h"
#include "scl/ui/RichEdit.h"
#include "scl/ui/quick/QuickControl.h"
#include "scl/ui/quick/QuickForm.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTextCursor>
#include <QVariant>

#include <functional>
#include <set>

class QTextCharFormat;
class QTextDocument;

namespace Zavez::scl
{

class QtQuickRichEdit;

// HTML with every <img> tag whose source is not a known image name taken
// out, so that the text area fetches no file or network image.
QString keepKnownImages(const QString& html, const std::function<bool(const QString&)>& isKnown);

class CQuickRichEdit : public CRichEditImpl<CQuickControl>, public IMenuEvents, public IQuickContextMenuTarget
{
public:
    explicit CQuickRichEdit(IRichEditEvents* eventProcessor);
    ~CQuickRichEdit() override;

    using CControlText::getText;
    using IRichEdit::create;
    using IRichEdit::getTextRange;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId) override;
    void addImage(const hol::base::CStringUtf8& name, const CImage& image) override;
    void colorNextRow() override;
    uint32_t getTextColor() const override { return m_textColor; }
    void setTextColor(uint32_t color) override { m_textColor = color; }
    bool isBold() const override;
    void setBold(bool bold) override;
    bool isItalic() const override;
    void setItalic(bool italic) override;
    bool isUnderline() const override;
    void setUnderline(bool underline) override;
    bool isReadOnly() const override;
    void setReadOnly(bool readOnly) override;
    bool getOpenLinks() const override;
    void setOpenLinks(bool open) override;
    int getCursorPosition() const override;
    void setCursorPosition(int position) override;
    hol::base::CStringUtf8 getHtml() const override;
    void setHtml(const hol::base::CStringUtf8& html) override;
    void setSelectableByMouse(bool selectable) override;
    void setAutoUrl(bool) override {}
    void setVerticalScrollBarMode(int mode) override;
    void setHorizontalScrollBarMode(int mode) override;
    void useTextColor(int index) override;
    void setFontPointSize(bool defaultOnly, double size) override;
    void registerImages() override;
    void setDocumentMargin(double margin) override;
    void setCustomContextMenu(bool custom) override { m_customContextMenu = custom; }
    void setBusy(bool busy) override;
    int getTextLength() const override;
    hol::base::CStringUtf8 getTextWithImageNames() const override;
    hol::base::CStringUtf8 getTextRange(int start, int end) const override;
    void insertTextAt(int position, const hol::base::CStringUtf8& text) override;
    void appendText(const hol::base::CStringUtf8& text) override;
    void appendHtml(const hol::base::CStringUtf8& html) override;
    void clear() override;
    void resetText() override { clear(); }
    void insertImageAt(int position, const hol::base::CStringUtf8& name) override;
    void appendImage(const hol::base::CStringUtf8& name) override;
    bool hasSelection() const override;
    CTextSelection getSelection() const override;
    void selectAll() override;
    void deselect() override;
    void setSelection(int start, int end) override;
    void insertText(const hol::base::CStringUtf8& text) override;
    bool isScrolledToBottom() const override;
    void saveScrollPosition() override;
    void restoreScrollPosition() override;
    void scrollToTop() override;
    void scrollToBottom() override;
    int getTableRowAt(const CPoint& point) const override;
    void onTextChanged() override;
    void ensureTextColorVisible() override;
    void appendTextWithImages(const hol::base::CStringUtf8& text,
                              const std::vector<CImagePlace>& places) override;

    void getText(hol::base::CStringUtf8& text) const override;
    void setText(const hol::base::CStringUtf8& text) override;
    hol::base::CStringUtf8 styleSheetText() const override { return {}; }
    void setQFont(const QFont& font) override;
    bool hasFocus() const override;
    bool isTabStop() const override;
    void setTabStop(bool tabStop) override;
    void setFocus() override;
    void updateStyle() override;
    void destroyControl() override;
    void destroyWindow() override;

    void menuItemSelected(IMenu* menu, IMenuItem* item, int commandId) override;
    bool showContextMenu(const CPoint& globalPos, const CPoint& pos) override;

    QtQuickRichEdit* quickRichEdit() const;
    QQuickItem* textArea() const;
    QTextDocument* document() const;
    // The cursor the operations work on: the text area's selection, or its
    // cursor position.
    QTextCursor textCursor() const;
    // Null before the first context menu.
    IMenu* contextMenu() const { return m_contextMenu; }
    // Appends of one event-loop turn reach the text area together: this
    // ends their edit block, sizes the view and scrolls it once. Every
    // other operation calls it first, so nothing sees the appends half done.
    void finishAppends();

private:
    struct CAppendStart;
    // The document and cursor as they stand, appends of this turn included.
    QTextDocument* liveDocument() const;
    QTextCursor liveCursor() const;
    void openAppends(QTextDocument& doc);
    void flushAppends() const;
    QQuickItem* root() const;
    QQuickItem* area() const;
    void call(QObject* target, const char* function, const QVariant& argument = QVariant()) const;
    void updateContentSize();
    static void setDocumentPointSize(QTextDocument& doc, double size);
    // A font attribute set by the QML function of that name.
    void setFontFlag(const char* function, bool on);
    CAppendStart beginAppend(QTextCursor& cursor) const;
    void endAppend(const CAppendStart& start);
    QTextCharFormat appendFormat(const QTextCursor& cursor) const;
    void insertFormatted(QTextCursor& cursor, const QTextCharFormat& format, const QString& piece);
    bool addResourceFor(const hol::base::CStringUtf8& name);
    void addResource(QTextDocument& doc, const hol::base::CStringUtf8& name, const CImage& image);
    void insertNamedImage(QTextCursor& cursor, const hol::base::CStringUtf8& name);
    void deleteContextMenu();

    uint32_t m_textColor = 0;
    bool m_customContextMenu = false;
    IMenu* m_contextMenu = nullptr;
    // The open edit block of this turn's appends.
    QTextCursor m_appendBlock;
    bool m_appendsOpen = false;
    bool m_scrollAfterAppends = false;
    // The named images already resources of the current document.
    QPointer<QTextDocument> m_resourceDocument;
    std::set<hol::base::CStringUtf8> m_documentResources;
};

} // namespace Zavez::scl
