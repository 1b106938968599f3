#include "scl/ui/RichEdit.h"

#include "scl/base/QtText.h"
#include "scl/ui/Edit.h"
#include "scl/ui/HyperLink.h"
#include "scl/ui/quick/QuickRichEdit.h"
#include "scl/ui/widgets/WidgetRichEdit.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <string>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

IRichEdit::IRichEdit(IRichEditEvents* eventProcessor) : m_eventProcessor(eventProcessor)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
}

IRichEdit::~IRichEdit() = default;

IRichEdit* IRichEdit::createInstance(WindowingSubsystem kind, IRichEditEvents* listener)
{
    return createControlInstance<IRichEdit, CWidgetRichEdit, CQuickRichEdit>(kind, listener);
}

void IRichEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text, const CFont& font,
                       const CImage& image, int style, int controlId)
{
    if (!image.isNull())
        m_images.loadImage(image, 1, 1);
    create(parent, position, text, font, style, controlId);
}

void IRichEdit::createTail(const CPosition& position, const CFont& font)
{
    IWindow& window = WIN(*this);
    if (!window.isWindow())
        return;
    window.setFont(font);
    setTextColor(font.color());
    CTRL(*this).setPosition(position);
}

bool IRichEdit::richEditGetControlSize(CSize& size) const
{
    const IControl& control = CTRL(*this);
    if (m_images.isEmpty())
    {
        size = control.position().size();
        return true;
    }
    return imageControlSize(control, m_images, size);
}

void IRichEdit::addImage(const CStringUtf8& name, const CImage& image)
{
    m_namedImages[name] = image;
}

void IRichEdit::colorNextRow()
{
    m_nextRowOdd = !m_nextRowOdd;
}

void IRichEdit::setBackgroundColor(uint32_t color)
{
    m_backgroundColor = color;
    IWindow& window = WIN(*this);
    if (window.isWindow())
        window.updateStyle();
}

void IRichEdit::setTextColorAt(int index, uint32_t color)
{
    if (index >= 0 && static_cast<size_t>(index) < m_textColors.size())
        m_textColors[static_cast<size_t>(index)] = color;
}

uint32_t IRichEdit::getTextColorAt(int index) const
{
    if (index >= 0 && static_cast<size_t>(index) < m_textColors.size())
        return m_textColors[static_cast<size_t>(index)];
    return 0;
}

void IRichEdit::onTextChanged()
{
    if (m_eventProcessor != nullptr)
        m_eventProcessor->richEditTextChanged(this);
    ensureTextColorVisible();
}

void IRichEdit::onContextMenuRequested(const CPoint& globalPosition, const CPoint& localPosition)
{
    if (m_eventProcessor != nullptr)
        m_eventProcessor->richEditContextMenuRequested(this, globalPosition, localPosition);
}

void IRichEdit::notifyLinkClicked(const CStringUtf8& url)
{
    if (m_eventProcessor != nullptr && m_eventProcessor->richEditLinkClicked(this, url))
        return;
    // Only web addresses leave for the browser (the opener's rule).
    IHyperLink::openUrl(url);
}

namespace
{

std::u32string codePoints(const CStringUtf8& text)
{
    std::u32string points;
    points.reserve(text.byteSize());
    for (const char* p = text.begin(); p < text.end();)
    {
        const size_t length = std::max<size_t>(1, CStringUtf8::utf8Length(CStringUtf8::decodeChar(p)));
        points.push_back(static_cast<char32_t>(CStringUtf8::decodeChar(p)));
        p += length;
    }
    return points;
}

} // namespace

std::vector<CImagePlace> IRichEdit::imagePlaces(const CStringUtf8& text) const
{
    std::vector<CImagePlace> places;
    if (m_namedImages.empty() || text.isEmpty())
        return places;
    std::u32string searched = codePoints(text);
    // The names are decoded once while the map keeps its names: a chat
    // appends every line through here.
    bool same = m_decodedNames.size() == m_namedImages.size();
    size_t index = 0;
    for (auto it = m_namedImages.begin(); same && it != m_namedImages.end(); ++it, ++index)
        same = m_decodedNames[index].first == it->first;
    if (!same)
    {
        m_decodedNames.clear();
        for (const auto& entry : m_namedImages)
            m_decodedNames.emplace_back(entry.first, codePoints(entry.first));
    }
    for (const auto& [name, code] : m_decodedNames)
    {
        if (code.empty())
            continue;
        for (size_t at = searched.find(code); at != std::u32string::npos; at = searched.find(code, at))
        {
            places.push_back(CImagePlace{at, code.size(), name});
            // Blanked, so that no later name is found inside this one.
            std::fill_n(searched.begin() + static_cast<std::ptrdiff_t>(at), code.size(), U' ');
        }
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const CImagePlace& a, const CImagePlace& b) { return a.position < b.position; });
    return places;
}

void IRichEdit::appendTextWithImageNames(const CStringUtf8& text)
{
    appendTextWithImages(text, imagePlaces(text));
}

CStringUtf8 IRichEdit::htmlToText(const QTextCursor& cursor) const
{
    const QString html = cursor.hasSelection() ? cursor.selection().toHtml() : toQString(getHtml());
    return fromQString(richHtmlToText(html));
}

namespace
{

// Drops every tag but image tags; a line break becomes a line feed. An
// opening bracket without a closing one keeps the rest as it is.
QString dropTags(const QString& in)
{
    static const QString img = QStringLiteral("<img");
    static const QString br = QStringLiteral("<br");
    QString out;
    out.reserve(in.size());
    int i = 0;
    while (i < in.size())
    {
        const int open = in.indexOf(QLatin1Char('<'), i);
        if (open < 0)
            break;
        const int close = in.indexOf(QLatin1Char('>'), open);
        if (close < 0)
            break;
        out += in.midRef(i, open - i);
        if (in.midRef(open, img.size()) == img)
            out += in.midRef(open, close + 1 - open);
        else if (in.midRef(open, br.size()) == br &&
                 (close == open + 3 || in.at(open + 3) == QLatin1Char(' ') ||
                  in.at(open + 3) == QLatin1Char('/')))
            out += QLatin1Char('\n');
        i = close + 1;
    }
    out += in.midRef(i);
    return out;
}

// For each occurrence of from: removes it through the end of the next
// through (or the character alone when no through follows).
QString dropThrough(const QString& in, QChar from, const QString& through)
{
    QString out;
    out.reserve(in.size());
    bool throughLeft = true;
    int i = 0;
    while (i < in.size())
    {
        const int at = in.indexOf(from, i);
        if (at < 0)
            break;
        out += in.midRef(i, at - i);
        const int end = throughLeft ? in.indexOf(through, at + 1) : -1;
        if (end < 0)
        {
            throughLeft = false;
            i = at + 1;
        }
        else
            i = end + through.size();
    }
    out += in.midRef(i);
    return out;
}

} // namespace

QString richHtmlToText(const QString& html)
{
    QString text = html;
    const int body = text.indexOf(QLatin1String("<body"));
    if (body > 0)
        text.remove(0, body);
    const int bodyEnd = text.indexOf(QLatin1String("</body>"));
    if (bodyEnd >= 0)
        text.truncate(bodyEnd);
    text = dropTags(text);
    // What is left of an image tag is its source, the image's name.
    static const QString source = QStringLiteral("src=\"");
    static const QString tagEnd = QStringLiteral(">");
    text = dropThrough(text, QLatin1Char('<'), source);
    text = dropThrough(text, QLatin1Char('"'), tagEnd);
    text.remove(source);
    text = dropThrough(text, QLatin1Char('"'), tagEnd);
    int last = text.size();
    while (last > 0 && text.at(last - 1) == QLatin1Char('\n'))
        --last;
    int first = 0;
    while (first < last && text.at(first) == QLatin1Char('\n'))
        ++first;
    text = text.mid(first, last - first);
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    return text;
}

void splitAtImages(const QString& text, const std::vector<CImagePlace>& places,
                   const std::function<void(const QString&)>& onText,
                   const std::function<void(const CStringUtf8&)>& onImage)
{
    // Places count code points; the text is walked once to find each
    // place's offset in UTF-16.
    int offset = 0;
    size_t point = 0;
    auto advanceTo = [&](size_t target)
    {
        while (point < target && offset < text.size())
        {
            offset += (text.at(offset).isHighSurrogate() && offset + 1 < text.size()) ? 2 : 1;
            ++point;
        }
    };
    for (const CImagePlace& place : places)
    {
        const int from = offset;
        advanceTo(place.position);
        if (offset > from)
            onText(text.mid(from, offset - from));
        onImage(place.name);
        advanceTo(place.position + place.length);
    }
    if (offset < text.size())
        onText(text.mid(offset));
}

} // namespace Zavez::scl
