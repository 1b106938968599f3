#include "scl/ui/widgets/QtCustomDialog.h"

#include "scl/ui/Form.h"
#include "scl/ui/widgets/QtCustomMessageBox.h"
#include "scl/ui/widgets/WidgetForm.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace Zavez::scl
{

void setOwnerProperties(QWidget* widget, QWidget* parent, QWindow* ownerWindow)
{
    if (!parent && ownerWindow)
        widget->setProperty(kPropOwnerWindow, QVariant::fromValue(ownerWindow));
    if (QGuiApplication::screens().size() <= 1)
        return;
    QScreen* screen = nullptr;
    if (parent && parent->windowHandle())
        screen = parent->windowHandle()->screen();
    else if (ownerWindow)
        screen = ownerWindow->screen();
    else if (QWindow* focus = QGuiApplication::focusWindow())
        screen = focus->screen();
    if (screen)
        widget->setProperty(kPropOwnerScreen, QVariant::fromValue(screen));
}

QtCustomDialog::QtCustomDialog(QWidget* parent, QWindow* ownerWindow, IForm* form)
    : QDialog(parent), m_form(form)
{
    SCL_ASSERT(form != nullptr);
    setOwnerProperties(this, parent, ownerWindow);
}

void QtCustomDialog::done(int result)
{
    if (m_form->isDialog())
    {
        if (result == QDialog::Accepted && !m_form->updateData(true))
            return;
        if (!m_form->canClose(result))
            return;
        m_form->onClose(result);
    }
    QPointer<QtCustomDialog> self = this;
    QDialog::done(result);
    if (self)
        m_form->onModalDialogFinished(this, result);
}

void QtCustomDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (isVisible())
        CWidgetForm::applyOwnerWindow(this);
}

void QtCustomDialog::resizeEvent(QResizeEvent* event)
{
    IForm::applyOwnerScreen(this);
    QDialog::resizeEvent(event);
}

QtCustomMessageBox::QtCustomMessageBox(QWidget* parent, QWindow* ownerWindow) : QMessageBox(parent)
{
    setOwnerProperties(this, parent, ownerWindow);
}

void QtCustomMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    if (isVisible())
        CWidgetForm::applyOwnerWindow(this);
}

void QtCustomMessageBox::resizeEvent(QResizeEvent* event)
{
    IForm::applyOwnerScreen(this);
    QMessageBox::resizeEvent(event);
}

} // namespace Zavez::scl
