#include "scl/ui/HyperLinkText.h"

#include "scl/base/ControlText.h"
#include "scl/base/QtText.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

void parseLink(const CStringUtf8& richText, CStringUtf8& text, CStringUtf8& url)
{
    text.clear();
    url.clear();
    QTextDocument doc;
    doc.setHtml(toQString(richText));
    QString firstBlockText;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        if (firstBlockText.isEmpty())
            firstBlockText = block.text();
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().boolProperty(QTextFormat::IsAnchor))
                continue;
            url = fromQString(fragment.charFormat().stringProperty(QTextFormat::AnchorHref));
            text = fromQString(block.text());
            break;
        }
        if (!text.isEmpty())
            break;
    }
    if (text.isEmpty())
        text = looksLikeMarkup(richText) ? fromQString(firstBlockText) : richText;
}

namespace
{

// HTML-escaped, with every blank a non-breaking space so the link never wraps.
CStringUtf8 oneLineDisplayText(const CStringUtf8& text)
{
    CStringUtf8 display = fromQString(toQString(text).toHtmlEscaped());
    if (display.findChar(' ') == display.end())
        return display;
    const std::vector<CStringUtf8> pieces = display.split(" ");
    CStringUtf8 joined;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        if (i != 0)
            joined.append("&nbsp;");
        joined += pieces[i];
    }
    // The split leaves no piece after a trailing blank.
    if (display.endsWith(" "))
        joined.append("&nbsp;");
    return joined;
}

} // namespace

CStringUtf8 buildUnlinkedText(const CStringUtf8& anchorStyle, const CStringUtf8& text)
{
    return CStringUtf8("<style type=text/css>a { %1 }</style><span>%2</span>")
        .arg(anchorStyle, oneLineDisplayText(text));
}

CStringUtf8 buildLinkText(const CStringUtf8& anchorStyle, const CStringUtf8& text, const CStringUtf8& url)
{
    CStringUtf8 address = url;
    if (url.isEmpty())
    {
        CStringUtf8 parsedText;
        CStringUtf8 parsedUrl;
        parseLink(text, parsedText, parsedUrl);
        if (!parsedUrl.isEmpty())
            return CStringUtf8("<style type=text/css>a { %1 }</style>%2").arg(anchorStyle, text);
        address = text;
    }

    const QUrl qurl(toQString(address), QUrl::TolerantMode);

    const CStringUtf8 display = oneLineDisplayText(text.isEmpty() ? address : text);

    if (!qurl.isValid() || address.isEmpty())
        return buildUnlinkedText(anchorStyle, text.isEmpty() ? address : text);
    return CStringUtf8("<style type=text/css>a { %1 }</style><a href=\"%2\">%3</a>")
        .arg(anchorStyle, fromQString(QString::fromUtf8(qurl.toEncoded(QUrl::FullyEncoded))), display);
}

} // namespace Zavez::scl
