#pragma once

// The Qt Widgets rich-text view over QtCustomRichEdit (a QTextBrowser).
// Program-made changes run with the browser's signals blocked, so that
// richEditTextChanged reports what the player types, deletes or pastes.

#include "scl/ui/RichEdit.h"
#include "scl/ui/widgets/WidgetControl.h"

#include <QTextCursor>

class QTextBrowser;
class QTextCharFormat;

namespace Zavez::scl
{

class CWidgetRichEdit : public CRichEditImpl<CWidgetControl>
{
public:
    explicit CWidgetRichEdit(IRichEditEvents* eventProcessor);

    using CControlText::getText;
    using IRichEdit::create;
    using IRichEdit::getTextRange;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId) override;
    void addImage(const hol::base::CStringUtf8& name, const CImage& image) override;
    void colorNextRow() override;
    uint32_t getTextColor() const override;
    void setTextColor(uint32_t color) override;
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
    void setAutoUrl(bool autoUrl) override;
    void setVerticalScrollBarMode(int mode) override;
    void setHorizontalScrollBarMode(int mode) override;
    void useTextColor(int index) override;
    void setFontPointSize(bool currentFormatOnly, double size) override;
    void registerImages() override;
    void setDocumentMargin(double margin) override;
    void setCustomContextMenu(bool custom) override;
    void setBusy(bool busy) override;
    int getTextLength() const override;
    hol::base::CStringUtf8 getTextWithImageNames() const override;
    hol::base::CStringUtf8 getTextRange(int start, int end) const override;
    void insertTextAt(int position, const hol::base::CStringUtf8& text) override;
    void appendText(const hol::base::CStringUtf8& text) override;
    void appendHtml(const hol::base::CStringUtf8& html) override;
    void clear() override;
    void resetText() override;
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

    void setFont(const CFont& font) override;
    void getText(hol::base::CStringUtf8& text) const override;
    void setText(const hol::base::CStringUtf8& text) override;
    hol::base::CStringUtf8 makeStyleSheet() const override;

private:
    struct CAppendStart
    {
        QTextCursor cursor;
        bool viewAtEnd = false;
        bool atBottom = false;
    };

    QTextBrowser* browser() const;
    // A cursor at the end of the document, and how the view stood.
    CAppendStart beginAppend() const;
    // The end of the document becomes the view's cursor.
    void endAppend(QTextCursor& cursor, const CAppendStart& start);
    // The format appended plain text takes: the end's, in the view's font.
    QTextCharFormat appendFormat(const QTextCursor& cursor) const;
    // Inserts the named image at the cursor; false when the name is no
    // image the document or the control knows.
    bool insertImage(QTextCursor& cursor, const hol::base::CStringUtf8& name);
};

} // namespace Zavez::scl
