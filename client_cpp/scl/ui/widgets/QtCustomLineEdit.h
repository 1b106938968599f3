#pragma once

// The QLineEdit of the Widgets edit: paints the skin background under the
// text, runs the owner's value-as-placeholder step before Qt's focus
// handling, and in hot-key mode turns each key press into the key's name.

#include <QLineEdit>

namespace Zavez::scl
{

class CImageMatrix;
class IControl;
class IEdit;

// The skin's background cell over the whole widget, faded while the control
// is disabled; nothing for a control the toolkit draws.
void paintSkinBackground(QWidget* widget, const IControl& control, const CImageMatrix& images);

class QtCustomLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    QtCustomLineEdit(IEdit* owner, const QString& text, QWidget* parent);
    ~QtCustomLineEdit() override;

public slots:
    void onTextChanged(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    IEdit* m_owner;
};

} // namespace Zavez::scl
