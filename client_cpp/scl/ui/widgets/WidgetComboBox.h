#pragma once

// The Qt Widgets combo box over QtCustomComboBox: item values live in the
// item data under Qt::UserRole, an editable combo box holds one of the
// library's own edits as its line edit, and the drop-down list takes its
// colours from a style sheet built from the skin's popup colours. Setters
// block the Qt object's signals, so the listener hears only the player.

#include "scl/ui/ComboBox.h"
#include "scl/ui/Edit.h"
#include "scl/ui/widgets/WidgetControl.h"

#include <QComboBox>

namespace Zavez::scl
{

class CWidgetEdit;

class CWidgetComboBox : public CComboBoxImpl<CWidgetControl>, public IEditEvents
{
public:
    explicit CWidgetComboBox(IComboBoxEvents* eventProcessor);
    ~CWidgetComboBox() override;

    using CControlText::getText;
    using IComboBox::create;

    void create(IWindow* parent, const CPosition& position, const CFont& font, unsigned style,
                int controlId) override;
    int getCount() const override;
    int getCurrentIndex() const override;
    void setCurrentIndex(int index) override;
    hol::base::CStringUtf8 getItemText(int index) const override;
    void setItemText(int index, const hol::base::CStringUtf8& text) override;
    int64_t getItemData(int index) const override;
    void setItemData(int index, int64_t value) override;
    CImage getItemImage(int index) const override;
    void setItemImage(int index, const CImage& image) override;
    void addItem(const hol::base::CStringUtf8& text, int64_t value) override;
    void removeItem(int index) override;
    void setMaxVisibleItems(int count) override;
    void clear() override;
    bool isEditable() const override;
    void setEditable(bool editable) override;
    void setStyleSheet(const hol::base::CStringUtf8& sheet) override;

    void getText(hol::base::CStringUtf8& text) const override;
    // The first item of exactly this text; else an editable box's line edit.
    void setText(const hol::base::CStringUtf8& text) override;
    hol::base::CStringUtf8 makeStyleSheet() const override;
    void updateStyle() override;

    CWidgetEdit* edit() const { return m_edit; }

    hol::base::CStringUtf8 m_styleSheet;

private:
    QComboBox* comboBox() const;
    void dropEdit();

    CWidgetEdit* m_edit = nullptr;
};

// The Qt object of the Widgets combo box: reports the player's choices and
// the list's opening to the owner's listener, and paints the skin images.
class QtCustomComboBox : public QComboBox
{
    Q_OBJECT

public:
    QtCustomComboBox(IComboBox* owner, QWidget* parent);
    ~QtCustomComboBox() override;

    void showPopup() override;
    void hidePopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onSelChanged(int index);
    void onActivated(int index);

private:
    IComboBox* m_owner;
    bool m_selectionReported = false;
};

// Paints the state cell of a skinned combo box or picker over the whole
// widget (image-button rules: disabled, pressed, hover, else row 0); false,
// and nothing painted, for a toolkit-drawn control.
bool paintSkinStateImage(QWidget* widget, const IControl& control, const CImageMatrix& images);

} // namespace Zavez::scl
