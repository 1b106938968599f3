#include "scl/ui/quick/QuickStatic.h"

#include "scl/base/Font.h"
#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickLabel.h"
#include "scl/ui/ButtonImages.h"
#include "utils/ColorText.h"

#include <QQuickItem>
#include <QSignalBlocker>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

constexpr int kTextFormatRich = 1;
constexpr int kShowMnemonic = 0x800;

// Text.AlignLeft, AlignRight, AlignHCenter and AlignTop, AlignBottom,
// AlignVCenter for anchors 0, 2 and anything else.
int horizontalAlignment(int anchor)
{
    return anchor == 0 ? 1 : anchor == 2 ? 2 : 4;
}

int verticalAlignment(int anchor)
{
    return anchor == 0 ? 32 : anchor == 2 ? 64 : 128;
}

// What a failed re-creation leaves of the saved state, front to back: the
// link, the word wrap, then enabled, hidden and the text.
void discardSavedParams(SavedParamList& saved, bool withUrl)
{
    if (saved.empty())
        return;
    if (withUrl)
        delete static_cast<CStringUtf8*>(IControl::extractFrontSavedParam(saved));
    delete static_cast<bool*>(IControl::extractFrontSavedParam(saved));
    delete static_cast<bool*>(IControl::extractFrontSavedParam(saved));
    delete static_cast<bool*>(IControl::extractFrontSavedParam(saved));
    delete static_cast<CStringUtf8*>(IControl::extractFrontSavedParam(saved));
}

} // namespace

CQuickStatic::CQuickStatic(CCharImages* charImages) : CStaticImpl<CQuickControl>(charImages) {}

CQuickStatic::~CQuickStatic() = default;

QtQuickLabel* CQuickStatic::label() const
{
    return static_cast<QtQuickLabel*>(quickHost());
}

bool CQuickStatic::createLabel(IWindow* parent, int style, int controlId, bool withUrl)
{
    SavedParamList saved = saveOrApplyParam(style);
    auto* host = new QtQuickLabel(this);
    setQuickHost(host);
    if (!parent || !parent->isWindow() || !host->createItem(parent->qObject()))
    {
        setQuickHost(nullptr);
        discardSavedParams(saved, withUrl);
        return false;
    }
    postCreateControlAndRestoreParams(host->item(), controlId, saved);
    return isWindow();
}

void CQuickStatic::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                          const CFont& font, int style, int controlId)
{
    if (!createLabel(parent, style, controlId, false))
        return;
    createTail(position, text, font);
    updateStyle();
    updateText();
}

bool CQuickStatic::isRichText() const
{
    if (isWindow() && qItem()->property("textFormat").toInt() == kTextFormatRich)
        return true;
    return IStatic::isRichText();
}

bool CQuickStatic::wordWrap() const
{
    if (!isWindow())
        return false;
    const QVariant mode = qItem()->property("wrapMode");
    return mode.isValid() && mode.toInt() != 0;
}

void CQuickStatic::setWordWrap(bool wrap)
{
    if (isWindow())
        qItem()->setProperty("wrapMode", wrap ? 1 : 0);
}

void CQuickStatic::updateText()
{
    if (!isWindow())
        return;
    QQuickItem* item = qItem();
    const QSignalBlocker blocker(item);
    if (m_charImages != nullptr)
    {
        QtQuickControl::setItemText(item, CStringUtf8());
        return;
    }
    CStringUtf8 text = m_text;
    if (!wordWrap() && !isRichText() && !adjustFont())
        text = elidedText(text, font(), static_cast<int>(item->width()), kShowMnemonic);
    QtQuickControl::setItemText(item, text);
}

void CQuickStatic::pushText(const CStringUtf8& text)
{
    (void)text;
    updateText();
}

void CQuickStatic::contentChanged()
{
    updateControl();
}

void CQuickStatic::updateStyle()
{
    CQuickWindow::updateStyle();
    if (!isWindow())
        return;
    QQuickItem* item = qItem();
    const CTextOffsets& margins = textOffsets();
    QtQuickControl::setItemPaddings(item, margins.left, margins.top, margins.right, margins.bottom);
    item->setProperty("horizontalAlignment", horizontalAlignment(position().hAnchor));
    item->setProperty("verticalAlignment", verticalAlignment(position().vAnchor));
    item->setProperty("capitalize", capitalize());
}

void CQuickStatic::setGeometry(const CPosition& position)
{
    CStaticImpl<CQuickControl>::setGeometry(position);
    updateText();
}

void CQuickStatic::detachQObject()
{
    if (isWindow())
        setQuickHost(nullptr);
    CStaticImpl<CQuickControl>::detachQObject();
}

CQuickHyperLink::CQuickHyperLink(IHyperLinkEvents* eventProcessor)
    : CHyperLinkImpl<CQuickStatic>(eventProcessor)
{
}

void CQuickHyperLink::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                             const CStringUtf8& url, const CFont& font, const CFont& hoverFont, int style,
                             int controlId)
{
    if (!createLabel(parent, style | 0x4, controlId, true))
        return;
    qItem()->setProperty("textFormat", kTextFormatRich);
    createHyperLinkTail(position, text, url, font, hoverFont);
    updateStyle();
    updateText();
}

CStringUtf8 CQuickHyperLink::styleSheetText() const
{
    const CFont& f = (isWindow() && (drawState() & kStateHover) != 0) ? hoverFont() : font();
    CStringUtf8 text = CStringUtf8("color: %1;").arg(utils::cssColor(f.color(), true));
    if (!f.underline())
        text.append("text-decoration: none;");
    return text;
}

CQuickInfoTip::CQuickInfoTip() = default;

void CQuickInfoTip::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                           const CFont& font, int style, int controlId)
{
    CQuickStatic::create(parent, position, text, tipFont(font), style, controlId);
    createInfoTipTail();
    if (isWindow())
        setTextOffsets(9, 5, 5, 5);
}

} // namespace Zavez::scl
