#pragma once

// The Qt objects of dialog forms and of the forms' native message boxes.
// Both remember an owner window that is no widget (a Qt Quick window) and
// the owner's screen, so that they open on their owner's screen and stay in
// front of it; the dialog routes its end through the form's close hooks.

#include <QDialog>
#include <QMessageBox>

class QWindow;

namespace Zavez::scl
{

class IForm;

// Sets "ownerWindow" and "ownerScreen" on a new dialog or box.
void setOwnerProperties(QWidget* widget, QWidget* parent, QWindow* ownerWindow);

class QtCustomDialog : public QDialog
{
    Q_OBJECT

public:
    QtCustomDialog(QWidget* parent, QWindow* ownerWindow, IForm* form);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    IForm* m_form;
};

} // namespace Zavez::scl
