#pragma once

// The rich-text view (chat, notes, about and support texts): HTML or plain
// text with inline images, links, editing or read-only, and a set of named
// images whose names stand for them in plain text (the chat's emoticon
// codes). It reports link clicks, the player's text changes and context-menu
// requests to its listener. CRichEditImpl joins it to one control back-end.

#include "scl/ui/Static.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QString;
class QTextCursor;

namespace Zavez::scl
{

class IRichEdit;

class IRichEditEvents
{
public:
    // True when the listener handled the link; otherwise the system opens it.
    virtual bool richEditLinkClicked(IRichEdit* source, const hol::base::CStringUtf8& url)
    {
        (void)source;
        (void)url;
        return false;
    }
    virtual void richEditTextChanged(IRichEdit* source) { (void)source; }
    virtual void richEditContextMenuRequested(IRichEdit* source, const CPoint& globalPosition,
                                              const CPoint& localPosition)
    {
        (void)source;
        (void)globalPosition;
        (void)localPosition;
    }

protected:
    ~IRichEditEvents() = default;
};

// The image that stands for length code points of a text from position.
struct CImagePlace
{
    size_t position = 0;
    size_t length = 0;
    hol::base::CStringUtf8 name;
};

// (start, length) in document positions: an image and a paragraph break
// count as one character each.
using CTextSelection = std::pair<int, int>;

class IRichEdit : public CControlBitmap
{
public:
    explicit IRichEdit(IRichEditEvents* eventProcessor);
    virtual ~IRichEdit();
    IRichEdit(const IRichEdit&) = delete;
    IRichEdit& operator=(const IRichEdit&) = delete;

    virtual void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                        const CFont& font, int style, int controlId) = 0;
    virtual void addImage(const hol::base::CStringUtf8& name, const CImage& image);
    virtual void colorNextRow();
    virtual uint32_t getTextColor() const = 0;
    virtual void setTextColor(uint32_t color) = 0;
    virtual bool isBold() const = 0;
    virtual void setBold(bool bold) = 0;
    virtual bool isItalic() const = 0;
    virtual void setItalic(bool italic) = 0;
    virtual bool isUnderline() const = 0;
    virtual void setUnderline(bool underline) = 0;
    virtual bool isReadOnly() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    virtual bool getOpenLinks() const = 0;
    virtual void setOpenLinks(bool open) = 0;
    virtual int getCursorPosition() const = 0;
    virtual void setCursorPosition(int position) = 0;
    virtual hol::base::CStringUtf8 getHtml() const = 0;
    virtual void setHtml(const hol::base::CStringUtf8& html) = 0;
    virtual void setSelectableByMouse(bool selectable) = 0;
    virtual void setAutoUrl(bool autoUrl) = 0;
    // -1 as needed, 0 never, 1 always.
    virtual void setVerticalScrollBarMode(int mode) = 0;
    virtual void setHorizontalScrollBarMode(int mode) = 0;
    virtual void useTextColor(int index) = 0;
    virtual void setFontPointSize(bool currentFormatOnly, double size) = 0;
    virtual void registerImages() = 0;
    virtual void setDocumentMargin(double margin) = 0;
    virtual void setCustomContextMenu(bool custom) = 0;
    virtual void setBusy(bool busy) = 0;
    virtual int getTextLength() const = 0;
    virtual hol::base::CStringUtf8 getTextWithImageNames() const = 0;
    virtual hol::base::CStringUtf8 getTextRange(int start, int end) const = 0;
    virtual void insertTextAt(int position, const hol::base::CStringUtf8& text) = 0;
    virtual void appendText(const hol::base::CStringUtf8& text) = 0;
    virtual void appendHtml(const hol::base::CStringUtf8& html) = 0;
    virtual void clear() = 0;
    virtual void resetText() = 0;
    virtual void insertImageAt(int position, const hol::base::CStringUtf8& name) = 0;
    virtual void appendImage(const hol::base::CStringUtf8& name) = 0;
    virtual bool hasSelection() const = 0;
    virtual CTextSelection getSelection() const = 0;
    virtual void selectAll() = 0;
    virtual void deselect() = 0;
    virtual void setSelection(int start, int end) = 0;
    virtual void insertText(const hol::base::CStringUtf8& text) = 0;
    virtual bool isScrolledToBottom() const = 0;
    virtual void saveScrollPosition() = 0;
    virtual void restoreScrollPosition() = 0;
    virtual void scrollToTop() = 0;
    virtual void scrollToBottom() = 0;
    virtual int getTableRowAt(const CPoint& point) const = 0;
    virtual void onTextChanged();
    virtual void onContextMenuRequested(const CPoint& globalPosition, const CPoint& localPosition);
    virtual void ensureTextColorVisible() = 0;
    virtual void appendTextWithImages(const hol::base::CStringUtf8& text,
                                      const std::vector<CImagePlace>& places) = 0;

    // Loads a non-null image as the background, then creates.
    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, const CImage& image, int style, int controlId);

    // 0 and -1 mean no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }
    void setAcceptReturn(bool accept) { m_acceptReturn = accept; }
    bool acceptsReturn() const { return m_acceptReturn; }
    void setBackgroundColor(uint32_t color);
    void addTextColor(uint32_t color) { m_textColors.push_back(color); }
    void setTextColorAt(int index, uint32_t color);
    uint32_t getTextColorAt(int index) const;
    void setOddRowColor(uint32_t color) { m_oddRowColor = color; }
    void setEvenRowColor(uint32_t color) { m_evenRowColor = color; }
    void setNextRowOdd(bool odd) { m_nextRowOdd = odd; }
    bool hasText() const { return getTextLength() != 0; }
    hol::base::CStringUtf8 getTextRange(const CTextSelection& range) const
    {
        return getTextRange(range.first, range.first + range.second);
    }
    // Appends a text in which every registered name shows as its image.
    void appendTextWithImageNames(const hol::base::CStringUtf8& text);
    void notifyLinkClicked(const hol::base::CStringUtf8& url);
    // The selection, or everything without one, as plain text with images
    // written as their names.
    hol::base::CStringUtf8 htmlToText(const QTextCursor& cursor) const;

    // Where the registered names stand in a text: names in byte order, an
    // earlier name's occurrence hiding later names inside it; by position.
    std::vector<CImagePlace> imagePlaces(const hol::base::CStringUtf8& text) const;

    static IRichEdit* createInstance(WindowingSubsystem kind, IRichEditEvents* listener);

    uint32_t m_backgroundColor = 0;
    std::vector<uint32_t> m_textColors;
    uint32_t m_oddRowColor = 0;
    uint32_t m_evenRowColor = 0;
    bool m_nextRowOdd = true;
    int32_t m_savedScrollX = 0;
    int32_t m_savedScrollY = 0;
    IRichEditEvents* m_eventProcessor = nullptr;
    int32_t m_maxLength = -1;
    hol::base::CStringUtf8 m_imagesElement;
    bool m_acceptReturn = false;
    std::map<hol::base::CStringUtf8, CImage> m_namedImages;

protected:
    void createTail(const CPosition& position, const CFont& font);
    bool richEditGetControlSize(CSize& size) const;

private:
    // The names of m_namedImages with their code points, in the map's order.
    mutable std::vector<std::pair<hol::base::CStringUtf8, std::u32string>> m_decodedNames;
};

// Walks a text once along its image places (in code points, sorted by
// position): each run of text before, between and after them (never empty)
// goes to onText, each place's image name to onImage, in order.
void splitAtImages(const QString& text, const std::vector<CImagePlace>& places,
                   const std::function<void(const QString&)>& onText,
                   const std::function<void(const hol::base::CStringUtf8&)>& onImage);

// The plain text of a view's HTML export: markup dropped, image tags
// replaced by their source names, line breaks and paragraphs as line feeds
// (none at either end), the five standard entities decoded.
QString richHtmlToText(const QString& html);

// What a rich edit carries over to its next Qt object.
struct CRichEditState
{
    hol::base::CStringUtf8 html;
    int cursorPosition = 0;
    bool readOnly = false;
    bool openLinks = false;
    bool underline = false;
    bool italic = false;
    bool bold = false;
    bool htmlRead = false;
};

template <typename TControlImpl> class CRichEditImpl : public IRichEdit, public TControlImpl
{
public:
    explicit CRichEditImpl(IRichEditEvents* eventProcessor) : IRichEdit(eventProcessor), TControlImpl() {}

    using CControlText::getText;
    using IRichEdit::create;
    using IRichEdit::getTextRange;

    // The whole text takes the font; the selection stays as it was.
    void setFont(const CFont& font) override
    {
        if (!TControlImpl::isWindow())
        {
            TControlImpl::setFont(font);
            return;
        }
        const CTextSelection selection = getSelection();
        selectAll();
        TControlImpl::setFont(font);
        setSelection(selection.first, selection.first + selection.second);
    }

    SavedParamList saveOrApplyParam(int style) override
    {
        CRichEditState state;
        const bool hadWindow = TControlImpl::isWindow();
        if (hadWindow)
        {
            state.bold = isBold();
            state.italic = isItalic();
            state.underline = isUnderline();
            state.openLinks = getOpenLinks();
            state.readOnly = isReadOnly();
            state.cursorPosition = getCursorPosition();
            saveScrollPosition();
            // A read-only view is filled by its form again; its content
            // is not carried.
            if (!state.readOnly)
            {
                state.html = getHtml();
                state.htmlRead = true;
            }
        }
        SavedParamList saved = TControlImpl::saveOrApplyParam(style);
        if (!saved.empty())
            IControl::pushFrontSavedParam(saved, state);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int controlId, SavedParamList& saved) override
    {
        CRichEditState state;
        const bool carried = !saved.empty();
        if (carried)
            state = IControl::takeFrontSavedParam<CRichEditState>(saved);
        TControlImpl::postCreateControlAndRestoreParams(object, controlId, saved);
        if (!TControlImpl::isWindow())
            return;
        if (carried && !state.htmlRead)
            clear();
        if (state.readOnly != isReadOnly())
            setReadOnly(state.readOnly);
        if (state.openLinks != getOpenLinks())
            setOpenLinks(state.openLinks);
        if (!state.html.isEmpty())
        {
            setHtml(state.html);
            selectAll();
        }
        if (state.cursorPosition != getCursorPosition())
            setCursorPosition(state.cursorPosition);
        if (state.underline != isUnderline())
            setUnderline(state.underline);
        if (state.italic != isItalic())
            setItalic(state.italic);
        if (state.bold != isBold())
            setBold(state.bold);
        restoreScrollPosition();
    }
    bool getControlSize(CSize& size) const override { return richEditGetControlSize(size); }
};

} // namespace Zavez::scl
