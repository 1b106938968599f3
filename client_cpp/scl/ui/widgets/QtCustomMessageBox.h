#pragma once

// The native message box of the forms (see QtCustomDialog.h for the owner
// rules both follow).

#include <QMessageBox>

class QWindow;

namespace Zavez::scl
{

class QtCustomMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    QtCustomMessageBox(QWidget* parent, QWindow* ownerWindow);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace Zavez::scl
