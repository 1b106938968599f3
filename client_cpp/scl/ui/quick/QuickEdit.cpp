#include "scl/ui/quick/QuickEdit.h"

#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickEdit.h"
#include "scl/ui/quick/QuickEditMenu.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QValidator>
#include <QVariant>

#include <algorithm>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

// TextInput's echo modes.
constexpr int kEchoNormal = 0;
constexpr int kEchoPassword = 2;

void invoke(QQuickItem* item, const char* method)
{
    if (item)
        QMetaObject::invokeMethod(item, method, Qt::DirectConnection);
}

} // namespace

CQuickEdit::CQuickEdit(IEditEvents* eventProcessor, bool password)
    : CEditImpl<CQuickControl>(eventProcessor, password)
{
}

CQuickEdit::~CQuickEdit()
{
    deleteContextMenu();
}

QtQuickEdit* CQuickEdit::quickEdit() const
{
    return static_cast<QtQuickEdit*>(quickHost());
}

QQuickItem* CQuickEdit::field() const
{
    return isWindow() ? qItem() : nullptr;
}

void CQuickEdit::create(IWindow* parent, const CPosition& position, const CStringUtf8& text,
                        const CFont& font, int style, int controlId)
{
    m_defaultDrawing = m_images.isEmpty();
    SavedParamList saved = saveOrApplyParam(style);
    auto* host = new QtQuickEdit(this);
    setQuickHost(host);
    if (!parent || !parent->isWindow() || !host->createItem(parent->qObject()))
    {
        setQuickHost(nullptr);
        // The saved state has nowhere to go: the edit's own values, then
        // the control's enabled and hidden flags and text.
        if (!saved.empty())
        {
            for (int i = 0; i < 3; ++i)
                IControl::takeFrontSavedParam<int>(saved);
            IControl::takeFrontSavedParam<bool>(saved);
            IControl::takeFrontSavedParam<bool>(saved);
            IControl::takeFrontSavedParam<CStringUtf8>(saved);
        }
        return;
    }
    postCreateControlAndRestoreParams(host->item(), controlId, saved);
    QQuickItem* item = field();
    if (!item)
        return;
    item->setProperty("horizontalAlignment", qtHorizontalAlignment(position.hAnchor));
    item->setProperty("verticalAlignment", qtVerticalAlignment(position.vAnchor));
    if (m_password)
        item->setProperty("echoMode", kEchoPassword);
    item->setProperty("selectByMouse", true);
    if (!text.isEmpty())
        pushText(text);
    createTail(position, font);
    updateStyle();
}

void CQuickEdit::setPassword(bool password)
{
    IEdit::setPassword(password);
    if (QQuickItem* item = field())
        item->setProperty("echoMode", password ? kEchoPassword : kEchoNormal);
}

CStringUtf8 CQuickEdit::getPlaceholderText() const
{
    QQuickItem* item = field();
    return item ? fromQString(item->property("placeholderText").toString()) : CStringUtf8();
}

void CQuickEdit::setPlaceholderText(const CStringUtf8& text)
{
    if (QQuickItem* item = field())
        item->setProperty("placeholderText", toQString(text));
}

bool CQuickEdit::isReadOnly() const
{
    QQuickItem* item = field();
    return item && item->property("readOnly").toBool();
}

void CQuickEdit::setReadOnly(bool readOnly)
{
    if (QQuickItem* item = field())
        item->setProperty("readOnly", readOnly);
}

void CQuickEdit::setInputMask(const CStringUtf8& mask)
{
    IEdit::setInputMask(mask);
    if (QQuickItem* item = field())
        item->setProperty("inputMask", toQString(mask));
}

int CQuickEdit::getMaxLength() const
{
    QQuickItem* item = field();
    return item ? item->property("maximumLength").toInt() : 0;
}

void CQuickEdit::setMaxLength(int length)
{
    if (QQuickItem* item = field())
        item->setProperty("maximumLength", length);
}

void CQuickEdit::appendText(const CStringUtf8& text)
{
    CStringUtf8 current;
    getText(current);
    pushText(current + text);
}

void CQuickEdit::clear()
{
    invoke(field(), "clear");
}

int CQuickEdit::getSelectionStart() const
{
    QQuickItem* item = field();
    return item ? item->property("selectionStart").toInt() : 0;
}

int CQuickEdit::getSelectionLength() const
{
    QQuickItem* item = field();
    if (!item)
        return 0;
    const int length = item->property("selectionEnd").toInt() - getSelectionStart();
    return length > 0 ? length : 0;
}

void CQuickEdit::setSelection(int start, int length)
{
    QQuickItem* item = field();
    if (!item || start < 0)
        return;
    start = std::min(start, textLength());
    QMetaObject::invokeMethod(item, "select", Qt::DirectConnection, Q_ARG(int, start),
                              Q_ARG(int, start + length));
}

void CQuickEdit::selectAll()
{
    invoke(field(), "selectAll");
}

void CQuickEdit::deselect()
{
    invoke(field(), "deselect");
}

void CQuickEdit::applyValidator()
{
    QQuickItem* item = field();
    if (!item)
        return;
    // Without a validator an empty value removes the field's.
    item->setProperty("validator", QVariant::fromValue(const_cast<QValidator*>(validator())));
    const int anchored = qtHorizontalAlignment(m_position.hAnchor);
    int hints = Qt::ImhNone;
    switch (m_maskType)
    {
    case kMaskDecimal:
        hints = Qt::ImhFormattedNumbersOnly;
        break;
    case kMaskInteger:
        hints = Qt::ImhPreferNumbers;
        break;
    case kMaskCurrency:
        // Amounts read from the right in a centred field.
        if (m_position.hAnchor == 1)
            item->setProperty("horizontalAlignment", qtHorizontalAlignment(2));
        break;
    default:
        if (item->property("horizontalAlignment").toInt() != anchored)
            item->setProperty("horizontalAlignment", anchored);
        break;
    }
    item->setProperty("inputMethodHints", hints);
}

void CQuickEdit::getText(CStringUtf8& text) const
{
    QQuickItem* item = field();
    text = item ? fromQString(item->property("text").toString()) : CStringUtf8();
}

void CQuickEdit::pushText(const CStringUtf8& text)
{
    if (QQuickItem* item = field())
        item->setProperty("text", toQString(text));
}

int CQuickEdit::textLength() const
{
    QQuickItem* item = field();
    return item ? item->property("length").toInt() : 0;
}

void CQuickEdit::updateStyle()
{
    CQuickWindow::updateStyle();
    QQuickItem* item = field();
    if (!item)
        return;
    const CTextOffsets& margins = textOffsets();
    QtQuickControl::setItemPaddings(item, margins.left, margins.top, margins.right, margins.bottom);
    if (QtQuickEdit* host = quickEdit())
        host->updateItem();
}

void CQuickEdit::deleteContextMenu()
{
    delete m_contextMenu;
    m_contextMenu = nullptr;
}

void CQuickEdit::destroyControl()
{
    deleteContextMenu();
    CQuickControl::destroyControl();
}

void CQuickEdit::menuItemSelected(IMenu* menu, IMenuItem* /*item*/, int commandId)
{
    if (menu == nullptr || menu != m_contextMenu)
        return;
    switch (commandId)
    {
    case kEditMenuCopy:
        invoke(field(), "copy");
        break;
    case kEditMenuPaste:
        invoke(field(), "paste");
        break;
    case kEditMenuDelete:
        invoke(field(), "clear");
        break;
    case kEditMenuSelectAll:
        invoke(field(), "selectAll");
        break;
    default:
        break;
    }
}

bool CQuickEdit::showContextMenu(const CPoint& globalPos, const CPoint& pos)
{
    QQuickItem* item = field();
    if (!item)
        return false;
    const CPoint at = editMenuPosition(*this, globalPos, pos);
    if (!m_contextMenu)
        m_contextMenu = createEditContextMenu(static_cast<int>(windowingSubsystem()), this);
    if (!m_contextMenu)
        return false;
    const int selected = getSelectionLength();
    const int length = textLength();
    CEditMenuState state;
    state.copy = selected > 0;
    state.paste = item->property("canPaste").toBool();
    // Deleting would change a field the player may only read.
    state.erase = length > 0 && !isReadOnly();
    state.selectAll = selected < length;
    popupEditContextMenu(*m_contextMenu, state, at);
    return true;
}

bool CQuickEdit::filterHotKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!m_hotKeyMode || m_hotKeyFlags == 0 || !field())
        return false;
    const QString name = hotKeyFieldText(key, modifiers, m_hotKeyFlags, validator());
    if (name.isNull())
        return false;
    CStringUtf8 before;
    getText(before);
    const CStringUtf8 after = fromQString(name);
    pushText(after);
    // The field's own editing never sees the key, so the change is the
    // player's edit to report.
    if (after != before)
        notifyTextChanged();
    return true;
}

} // namespace Zavez::scl
