#pragma once

// The Qt Quick single-line edit over one QtQuickEdit item (a TextField). It
// gives the core's validators to the field with matching input-method
// hints, captures hot keys as key names, reports only the player's edits
// and focus changes, and offers the Copy / Paste / Delete / Select All menu
// the Quick form opens.

#include "scl/ui/Edit.h"
#include "scl/ui/Menu.h"
#include "scl/ui/quick/QuickControl.h"
#include "scl/ui/quick/QuickForm.h"

#include <QQuickItem>

namespace Zavez::scl
{

class QtQuickEdit;

class CQuickEdit : public CEditImpl<CQuickControl>, public IMenuEvents, public IQuickContextMenuTarget
{
public:
    CQuickEdit(IEditEvents* eventProcessor, bool password);
    ~CQuickEdit() override;

    using CControlText::getText;
    using IEdit::create;

    void create(IWindow* parent, const CPosition& position, const hol::base::CStringUtf8& text,
                const CFont& font, int style, int controlId) override;
    void setPassword(bool password) override;
    hol::base::CStringUtf8 getPlaceholderText() const override;
    void setPlaceholderText(const hol::base::CStringUtf8& text) override;
    bool isReadOnly() const override;
    void setReadOnly(bool readOnly) override;
    void setInputMask(const hol::base::CStringUtf8& mask) override;
    int getMaxLength() const override;
    void setMaxLength(int length) override;
    void appendText(const hol::base::CStringUtf8& text) override;
    void clear() override;
    int getSelectionStart() const override;
    int getSelectionLength() const override;
    // A negative start changes nothing; a start past the text stands at its end.
    void setSelection(int start, int length) override;
    void selectAll() override;
    void deselect() override;
    void applyValidator() override;

    void getText(hol::base::CStringUtf8& text) const override;
    void pushText(const hol::base::CStringUtf8& text) override;
    void updateText() override { pushText(getText()); }
    void updateStyle() override;
    hol::base::CStringUtf8 styleSheetText() const override { return {}; }
    void destroyControl() override;

    void menuItemSelected(IMenu* menu, IMenuItem* item, int commandId) override;
    bool showContextMenu(const CPoint& globalPos, const CPoint& pos) override;

    // The hot-key capture of a key press: true when the key was used up
    // (the field then shows the key's name or is cleared).
    bool filterHotKey(int key, Qt::KeyboardModifiers modifiers);

    QtQuickEdit* quickEdit() const;
    // Null before the first context menu.
    IMenu* contextMenu() const { return m_contextMenu; }

private:
    QQuickItem* field() const;
    int textLength() const;
    void deleteContextMenu();

    IMenu* m_contextMenu = nullptr;
};

} // namespace Zavez::scl
