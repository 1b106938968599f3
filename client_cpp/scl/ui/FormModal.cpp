// The modal half of the forms: blocking and asynchronous dialog runs, the
// window-modal show, message boxes (skinned or Qt's) and the list of modal
// windows opened over a form. Blocking runs nest event loops, so everything
// a run touches afterwards is held through a guarded pointer and checked.

#include "scl/base/QtText.h"
#include "scl/private/platforms/linux/KeepFocusWindowInFront.h"
#include "scl/ui/Button.h"
#include "scl/ui/Form.h"
#include "scl/ui/MessageBoxFormData.h"
#include "scl/ui/Translation.h"
#include "scl/ui/widgets/QtCustomMessageBox.h"
#include "scl/ui/widgets/QtFormEventWatcher.h"
#include "scl/ui/widgets/WidgetWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

namespace
{

bool s_skinnedMessageBoxes = false;

// The arrow cursor over everything while a box waits for its answer. A
// blocking run holds it on the stack; an asynchronous box carries it as a
// child, so that it goes with the box's answer or with the box itself.
class CArrowCursorHolder : public QObject
{
public:
    explicit CArrowCursorHolder(QObject* parent = nullptr) : QObject(parent)
    {
        setObjectName(QStringLiteral("sclArrowCursor"));
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    ~CArrowCursorHolder() override { QGuiApplication::restoreOverrideCursor(); }
    CArrowCursorHolder(const CArrowCursorHolder&) = delete;
    CArrowCursorHolder& operator=(const CArrowCursorHolder&) = delete;
};

// The form a window is or sits in.
IForm* owningForm(IWindow* window)
{
    for (IWindow* current = window; current; current = current->parentWindow(true))
        if (auto* form = dynamic_cast<IForm*>(current))
            return form;
    return nullptr;
}

// The nearest library window at or above a widget.
IWindow* libraryWindowAt(QWidget* widget)
{
    for (QWidget* current = widget; current; current = current->parentWidget())
        if (IWindow* window = IWindow::windowFromQObject(current))
            return window;
    return nullptr;
}

// A modal candidate in front qualifies when it is visible and of the
// parent's family. A window of no library is looked at through a temporary
// view of it.
bool qualifiesAsModalParent(QObject* candidate, QObject* placed, IWindow* parent)
{
    if (!candidate || candidate == placed)
        return false;
    IWindow* window = IWindow::windowFromQObject(candidate);
    std::unique_ptr<CWidgetWindow> view;
    if (!window)
    {
        auto* widget = qobject_cast<QWidget*>(candidate);
        if (!widget)
            return false;
        view = std::make_unique<CWidgetWindow>(widget, false);
        window = view.get();
    }
    if (!window->isVisible())
        return false;
    IWindow* root = window->rootWindow(true);
    return root && (root == parent || root == parent->rootWindow(true));
}

// Keeps a new modal window above a window in front that is no library
// window (it cannot be the library parent of anything).
void keepAbove(QWidget* widget, QWidget* front)
{
    if (!widget || !front || !front->windowHandle() || !widget->isWindow())
        return;
    widget->winId();
    if (QWindow* handle = widget->windowHandle())
        handle->setTransientParent(front->windowHandle());
}

struct CBoxParent
{
    // The library window the box belongs to (visible), or null.
    IWindow* window = nullptr;
    QWidget* widget = nullptr;
    QWindow* handle = nullptr;
    // The form a skinned box is a dialog of.
    IForm* form = nullptr;
};

CBoxParent messageBoxParent(IForm& form)
{
    CBoxParent parent;
    IWindow* self = WIN(&form);
    if (!self->isWindow())
        return parent;
    IWindow* window = self->isTopLevel() ? self : self->rootWindow(true);
    if (window && window->isWindow() && window->isVisible())
    {
        parent.window = window;
        if (window->windowingSubsystem() == WindowingSubsystem::wsWidgets)
        {
            parent.widget = qobject_cast<QWidget*>(window->qObject());
            parent.handle = parent.widget ? parent.widget->windowHandle() : nullptr;
        }
        else if (window->windowingSubsystem() == WindowingSubsystem::wsQuick)
            parent.handle = qobject_cast<QQuickWindow*>(window->qObject());
    }
    if (parent.widget)
        if (QWidget* modal = QApplication::activeModalWidget())
            for (QWidget* up = modal->parentWidget(); up; up = up->parentWidget())
                if (up == parent.widget)
                {
                    parent.widget = modal;
                    parent.handle = modal->windowHandle();
                    break;
                }
    if (self->isVisible())
        parent.form = &form;
    return parent;
}

struct CBoxTexts
{
    int kind;
    const CStringUtf8& text;
    const CStringUtf8& caption;
    bool yesNo;
    const CStringUtf8& checkBoxText;
    bool checked;
    const CStringUtf8& firstButtonText;
    const CStringUtf8& secondButtonText;
};

QtCustomMessageBox* makeQtMessageBox(const CBoxParent& parent, const CBoxTexts& texts)
{
    auto* box = new QtCustomMessageBox(parent.widget, parent.handle);
    box->setIcon(static_cast<QMessageBox::Icon>(texts.kind));
    // Server and player texts reach message boxes: never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(toQString(texts.text));
    box->setWindowTitle(toQString(texts.caption));
    box->setWindowFlags(box->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    box->setWindowModality(parent.widget || parent.handle ? Qt::WindowModal : Qt::ApplicationModal);
    const QMessageBox::StandardButton first = texts.yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    QAbstractButton* firstButton = box->addButton(first);
    if (!texts.firstButtonText.isEmpty())
        firstButton->setText(toQString(texts.firstButtonText));
    box->setDefaultButton(first);
    if (texts.yesNo)
    {
        QAbstractButton* secondButton = box->addButton(QMessageBox::No);
        if (!texts.secondButtonText.isEmpty())
            secondButton->setText(toQString(texts.secondButtonText));
    }
    if (!texts.checkBoxText.isEmpty())
    {
        auto* checkBox = new QCheckBox(toQString(texts.checkBoxText), box);
        checkBox->setChecked(texts.checked);
        box->setCheckBox(checkBox);
    }
    return box;
}

// A skinned box as a dialog of the parent form (application-modal without
// one); null when the form makes none or it gets no Qt object.
IForm* makeSkinnedMessageBox(IForm& form, const CBoxParent& parent, const CBoxTexts& texts)
{
    if (!s_skinnedMessageBoxes)
        return nullptr;
    IForm* box =
        form.createMessageBoxForm(texts.kind, texts.text, texts.caption, texts.yesNo, texts.checkBoxText,
                                  texts.checked, texts.firstButtonText, texts.secondButtonText);
    if (!box)
        return nullptr;
    box->createDialog(parent.form);
    IWindow* window = WIN(box);
    if (!window->isWindow())
    {
        delete box;
        return nullptr;
    }
    if (!parent.form)
        window->setWindowModality(static_cast<int>(Qt::ApplicationModal), true);
    return box;
}

int skinnedAnswer(int result)
{
    switch (result)
    {
    case 1:
        return kMessageBoxOk;
    case 5:
        return kMessageBoxYes;
    case 6:
        return kMessageBoxNo;
    default:
        return kMessageBoxCancel;
    }
}

bool firstVisibleCheckBoxState(const IWindow& window)
{
    for (IWindow* child : window.childWindows())
        if (auto* checkBox = dynamic_cast<ICheckBox*>(child))
            if (!child->isHidden())
                return checkBox->isChecked();
    return false;
}

} // namespace

CModalWindowEntry::CModalWindowEntry(QWidget* modalWindow, bool isYesNo, ModalResultCallback resultCallback)
    : window(modalWindow), yesNo(isYesNo), callback(std::move(resultCallback))
{
}

bool IForm::skinnedMessageBoxes()
{
    return s_skinnedMessageBoxes;
}

void IForm::setSkinnedMessageBoxes(bool on)
{
    s_skinnedMessageBoxes = on;
}

const ModalResultCallback& IForm::doNothingCallback()
{
    static const ModalResultCallback doNothing = [](int, bool) {};
    return doNothing;
}

CModalPlacement IForm::resolveModalParent(IWindow* parent, QObject* placed, WindowingSubsystem kind)
{
    CModalPlacement placement;
    placement.parent = parent;
    if (!parent)
        return placement;

    std::vector<QObject*> candidates;
    candidates.push_back(QApplication::activeModalWidget());
    if (auto* quick = qobject_cast<QQuickWindow*>(QGuiApplication::modalWindow()))
        candidates.push_back(quick);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowModality() != Qt::NonModal && widget->windowHandle() &&
            widget->windowHandle()->isExposed())
            candidates.push_back(widget);
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isModal() && window->isExposed() && qobject_cast<QQuickWindow*>(window))
            candidates.push_back(window);

    QObject* front = nullptr;
    for (QObject* candidate : candidates)
        if (qualifiesAsModalParent(candidate, placed, parent))
        {
            front = candidate;
            break;
        }
    if (!front)
        return placement;

    if (IWindow* library = IWindow::windowFromQObject(front))
        placement.parent = library;
    else
    {
        // A box of no library in front: the new window belongs to the form
        // under it and is kept above it.
        placement.frontWidget = qobject_cast<QWidget*>(front);
        if (IWindow* under = libraryWindowAt(placement.frontWidget->parentWidget()))
            placement.parent = under;
    }
    if (!placed)
        return placement;

    auto* placedWidget = qobject_cast<QWidget*>(placed);
    IWindow* placedWindow = IWindow::windowFromQObject(placed);
    if (kind == WindowingSubsystem::wsWidgets && placedWidget)
    {
        if (placement.frontWidget)
            keepAbove(placedWidget, placement.frontWidget);
        else if (placedWindow)
            placedWindow->setParent(placement.parent);
        else
        {
            CWidgetWindow view(placedWidget, false);
            view.setParent(placement.parent);
        }
    }
    else if (kind == WindowingSubsystem::wsQuick && placedWindow && !placement.frontWidget)
        placedWindow->setParent(placement.parent);
    return placement;
}

int IForm::doModal(IForm* parent, bool raiseWithoutActivation)
{
    IWindow* window = WIN(this);
    const WindowingSubsystem kind = window->windowingSubsystem();
    if (kind == WindowingSubsystem::wsWidgets)
    {
        IWindow* host = resolveOwner(parent);
        const CModalPlacement placement =
            resolveModalParent(host, window->isWindow() ? window->qObject() : nullptr, kind);
        if (!window->isWindow())
        {
            createDialog(owningForm(placement.parent));
            if (window->isWindow())
                keepAbove(qobject_cast<QWidget*>(window->qObject()), placement.frontWidget);
        }
        if (!window->isWindow())
            return 0;
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(window->qObject());
        if (!dialog)
            return 0;
        if (raiseWithoutActivation)
            keepFocusWindowInFront(host, dialog, kind);
        const int result = dialog->exec();
        // Gone with the form, or destroyed by others, while it ran.
        if (dialog)
            window->destroyWindow();
        return result;
    }
    if (kind == WindowingSubsystem::wsQuick)
    {
        QEventLoop loop;
        const bool deleteOnClose = m_deleteOnClose;
        m_deleteOnClose = false;
        struct SRun
        {
            bool finished = false;
            int result = 0;
        };
        auto run = std::make_shared<SRun>();
        showModalAsync(
            parent,
            [this, run](int result, bool)
            {
                run->finished = true;
                run->result = result;
                IWindow* own = WIN(this);
                if (!own->isWindow())
                    return;
                QObject* object = own->qObject();
                if (auto* running =
                        qobject_cast<QEventLoop*>(object->property(kPropModalEventLoop).value<QObject*>()))
                {
                    object->setProperty(kPropModalEventLoop, QVariant());
                    running->quit();
                }
            },
            raiseWithoutActivation);
        if (!run->finished && window->isWindow())
        {
            window->qObject()->setProperty(kPropModalEventLoop,
                                           QVariant::fromValue(static_cast<QObject*>(&loop)));
            loop.exec(QEventLoop::DialogExec);
        }
        m_deleteOnClose = deleteOnClose;
        return run->result;
    }
    return 0;
}

void IForm::showModalAsync(IForm* parent, ModalResultCallback callback, bool raiseWithoutActivation)
{
    IWindow* window = WIN(this);
    const WindowingSubsystem kind = window->windowingSubsystem();
    IWindow* host = resolveOwner(parent);
    const CModalPlacement placement =
        resolveModalParent(host, window->isWindow() ? window->qObject() : nullptr, kind);
    if (!window->isWindow())
    {
        createDialog(owningForm(placement.parent));
        if (window->isWindow())
            keepAbove(qobject_cast<QWidget*>(window->qObject()), placement.frontWidget);
    }
    if (!window->isWindow())
    {
        if (callback)
            callback(0, false);
        if (m_deleteOnClose)
            delete this;
        return;
    }
    QObject* object = window->qObject();
    if (kind == WindowingSubsystem::wsWidgets)
        if (auto* widget = qobject_cast<QWidget*>(object))
            widget->setAttribute(Qt::WA_ShowModal);
    if (raiseWithoutActivation)
        keepFocusWindowInFront(host, object, kind);
    m_modalCallback = std::move(callback);
    window->setWindowVisible(true);
}

void IForm::endModal(int result)
{
    IWindow* window = WIN(this);
    SCL_ASSERT(WIN(*this).isWindow() && m_isDialog);
    switch (window->windowingSubsystem())
    {
    case WindowingSubsystem::wsWidgets:
        if (auto* dialog = qobject_cast<QDialog*>(window->qObject()))
            dialog->done(result);
        break;
    case WindowingSubsystem::wsQuick:
    {
        setModalResult(result);
        QPointer<QObject> object = window->qObject();
        window->close();
        if (object && window->isWindow() && window->isVisible())
            return;
        if (object)
            if (auto* running =
                    qobject_cast<QEventLoop*>(object->property(kPropModalEventLoop).value<QObject*>()))
            {
                object->setProperty(kPropModalEventLoop, QVariant());
                running->quit();
            }
        window->destroyWindow();
        break;
    }
    }
}

void IForm::showWindowModal()
{
    IWindow* window = WIN(this);
    if (!window->isWindow())
    {
        if (m_deleteOnClose)
            delete this;
        return;
    }
    // Re-parents the form above a modal of its family in front.
    resolveModalParent(window->parentWindow(true), window->qObject(), window->windowingSubsystem());
    window->setWindowModality(static_cast<int>(Qt::WindowModal), false);
    setWindowFlags(Qt::Dialog);
    window->setWindowVisible(true);
}

int IForm::showNativeMessageBox(int kind, const CStringUtf8& text, const CStringUtf8& caption, bool yesNo,
                                bool raise, const CStringUtf8& checkBoxText, bool* checked,
                                const CStringUtf8& firstButtonText, const CStringUtf8& secondButtonText)
{
    const CBoxTexts texts{kind,
                          text,
                          caption,
                          yesNo,
                          checkBoxText,
                          checked ? *checked : false,
                          firstButtonText,
                          secondButtonText};
    const CBoxParent parent = messageBoxParent(*this);
    std::unique_ptr<IForm> boxForm(makeSkinnedMessageBox(*this, parent, texts));
    QPointer<QtCustomMessageBox> box;
    QPointer<QWidget> boxDialog;
    if (boxForm)
        boxDialog = qobject_cast<QWidget*>(WIN(boxForm.get())->qObject());
    else
    {
        box = makeQtMessageBox(parent, texts);
        boxDialog = box.data();
    }
    QWidget* const listed = boxDialog.data();
    m_modalWindows.emplace_back(boxDialog, yesNo, ModalResultCallback());
    QPointer<QObject> formObject = WIN(this)->isWindow() ? WIN(this)->qObject() : nullptr;
    const bool hadFormObject = formObject != nullptr;

    int answer = kMessageBoxCancel;
    {
        CArrowCursorHolder cursor;
        if (boxForm)
        {
            const int result = boxForm->doModal(parent.form, raise);
            if (checked && !checkBoxText.isEmpty() && result == 1 + 4 * yesNo)
                if (auto* data = dynamic_cast<CMessageBoxFormData*>(boxForm.get()))
                    *checked = data->isChecked();
            answer = skinnedAnswer(result);
        }
        else
        {
            resolveModalParent(parent.window, box, WindowingSubsystem::wsWidgets);
            if (raise)
                keepFocusWindowInFront(parent.window, box, WindowingSubsystem::wsWidgets);
            const int result = box->exec();
            QAbstractButton* clicked = box ? box->clickedButton() : nullptr;
            const int button = clicked ? static_cast<int>(box->standardButton(clicked)) : 0;
            if (result == -1 || !box || button == 0)
                answer = yesNo ? kMessageBoxNo : kMessageBoxCancel;
            else
            {
                answer = button;
                if ((button == kMessageBoxOk || button == kMessageBoxYes) && checked &&
                    !checkBoxText.isEmpty() && box->checkBox())
                    *checked = box->checkBox()->isChecked();
            }
        }
    }

    // A form whose window went while the box ran may be gone itself.
    if (!hadFormObject || formObject)
        for (auto it = m_modalWindows.begin(); it != m_modalWindows.end(); ++it)
            if (it->window == listed || (it->window.isNull() && !it->callback))
            {
                m_modalWindows.erase(it);
                break;
            }
    delete box.data();
    return answer;
}

void IForm::showNativeMessageBox(int kind, const CStringUtf8& text, const CStringUtf8& caption, bool yesNo,
                                 bool raise, const CStringUtf8& checkBoxText, bool checked,
                                 ModalResultCallback callback, const CStringUtf8& firstButtonText,
                                 const CStringUtf8& secondButtonText)
{
    const CBoxTexts texts{kind,         text,    caption,         yesNo,
                          checkBoxText, checked, firstButtonText, secondButtonText};
    const CBoxParent parent = messageBoxParent(*this);
    IForm* boxForm = makeSkinnedMessageBox(*this, parent, texts);
    QtCustomMessageBox* box = nullptr;
    QDialog* boxDialog = nullptr;
    if (boxForm)
        boxDialog = qobject_cast<QDialog*>(WIN(boxForm)->qObject());
    if (boxForm && boxDialog)
    {
        // The box form of an asynchronous call is this call's: it goes with
        // its dialog, however the dialog ends (answered, closed with the
        // others, or with its owner).
        boxForm->setDeleteOnClose(false);
        QObject::connect(boxDialog, &QObject::destroyed, qApp,
                         [boxForm]() { QTimer::singleShot(0, qApp, [boxForm]() { delete boxForm; }); });
    }
    if (!boxDialog)
    {
        delete boxForm;
        boxForm = nullptr;
        box = makeQtMessageBox(parent, texts);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setAttribute(Qt::WA_ShowModal);
        boxDialog = box;
    }
    CModalWindowEntry& entry = m_modalWindows.emplace_back(boxDialog, yesNo, std::move(callback));
    if (m_eventWatcher)
        QObject::connect(boxDialog, &QDialog::finished, m_eventWatcher,
                         &QtFormEventWatcherBase::onModalDialogFinished);
    else
    {
        // A form without a window has no watcher: the box reports to the
        // form itself, until the form goes (its destructor cuts this).
        entry.finishedConnection =
            QObject::connect(boxDialog, &QDialog::finished, boxDialog,
                             [this, boxDialog](int value)
                             {
                                 if (qobject_cast<QMessageBox*>(boxDialog))
                                     value = (value & (kMessageBoxOk | kMessageBoxYes)) ? 1 : 0;
                                 onModalDialogFinished(boxDialog, value);
                             });
    }
    new CArrowCursorHolder(boxDialog);

    if (boxForm)
        boxForm->showModalAsync(parent.form, ModalResultCallback(), raise);
    else
    {
        resolveModalParent(parent.window, box, WindowingSubsystem::wsWidgets);
        if (raise)
            keepFocusWindowInFront(parent.window, box, WindowingSubsystem::wsWidgets);
        box->show();
    }
}

void IForm::onModalDialogFinished(QObject* sender, int result)
{
    IWindow* window = WIN(this);
    if (window->isWindow() && sender == window->qObject())
    {
        SCL_ASSERT(m_isDialog == true);
        QPointer<QObject> object = window->qObject();
        if (m_modalCallback)
        {
            ModalResultCallback callback = std::move(m_modalCallback);
            m_modalCallback = nullptr;
            callback(result, firstVisibleCheckBoxState(*window));
        }
        // The callback may have closed or deleted the form.
        if (!object)
            return;
        QTimer::singleShot(0, object,
                           [this, object]()
                           {
                               if (!object)
                                   return;
                               WIN(this)->destroyWindow();
                               if (m_deleteOnClose)
                                   delete this;
                           });
        return;
    }

    if (sender)
        for (QObject* child : sender->children())
            if (child->objectName() == QLatin1String("sclArrowCursor"))
                if (auto* cursor = dynamic_cast<CArrowCursorHolder*>(child))
                {
                    delete cursor;
                    break;
                }
    auto it = m_modalWindows.begin();
    while (it != m_modalWindows.end() && it->window != sender)
        ++it;
    if (it == m_modalWindows.end())
        return;
    const bool yesNo = it->yesNo;
    ModalResultCallback callback = std::move(it->callback);
    m_modalWindows.erase(it);

    int code = result;
    bool checked = false;
    if (auto* box = qobject_cast<QMessageBox*>(sender))
    {
        code = result == 1 ? 1 + 4 * yesNo : (yesNo ? 6 : 0);
        checked = box->checkBox() && box->checkBox()->isChecked();
    }
    else if (auto* boxForm = dynamic_cast<IForm*>(IWindow::windowFromQObject(sender));
             auto* data = dynamic_cast<CMessageBoxFormData*>(boxForm))
    {
        checked = data->isChecked();
        // Its window goes once its own end is done; the form goes with it.
        QPointer<QObject> boxObject = sender;
        QTimer::singleShot(0, qApp,
                           [boxForm, boxObject]()
                           {
                               if (boxObject)
                                   WIN(boxForm)->destroyWindow();
                           });
    }
    // Last: the callback may delete this form.
    if (callback)
        callback(code, checked);
}

void IForm::closeModalWindow(QWidget* window)
{
    if (!window)
        return;
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog && dialog->windowModality() != Qt::NonModal)
        dialog->done(0);
    else
        window->close();
}

void IForm::closeModalForms()
{
    std::list<CModalWindowEntry> entries;
    entries.swap(m_modalWindows);
    for (CModalWindowEntry& entry : entries)
    {
        closeModalWindow(entry.window);
        QObject::disconnect(entry.finishedConnection);
        if (entry.callback)
            entry.callback(0, false);
    }
}

void IForm::closeLastModalForm()
{
    if (m_modalWindows.empty())
        return;
    QPointer<QWidget> window = m_modalWindows.back().window;
    const ModalResultCallback callback = m_modalWindows.back().callback;
    closeModalWindow(window);
    if (m_modalWindows.empty() || m_modalWindows.back().window != window)
        return;
    QObject::disconnect(m_modalWindows.back().finishedConnection);
    m_modalWindows.pop_back();
    if (callback)
        callback(0, false);
}

CModalWindowEntry& IForm::addModalWindow(QWidget* window)
{
    removeModalWindow(window);
    return m_modalWindows.emplace_back(window, false, ModalResultCallback());
}

void IForm::removeModalWindow(QWidget* window)
{
    for (auto it = m_modalWindows.begin(); it != m_modalWindows.end(); ++it)
        if (it->window == window)
        {
            QObject::disconnect(it->finishedConnection);
            m_modalWindows.erase(it);
            return;
        }
}

void IForm::reportInvalidValue(int controlId)
{
    IWindow* window = WIN(this);
    if (IWindow* child = window->childWindowByDlgCtrlId(controlId))
        child->setFocus();
    const CStringUtf8 text = translate("error-message.dialog-data.incorrect-value-entered");
    CStringUtf8 caption;
    window->getText(caption);
    showNativeMessageBox(kMessageBoxWarning, text, caption, false, false, CStringUtf8(), false,
                         doNothingCallback(), CStringUtf8(), CStringUtf8());
}

// The message boxes in short.

int IForm::showInformationMessageBox(const CStringUtf8& text, const CStringUtf8& caption,
                                     const CStringUtf8& firstButtonText, bool raise)
{
    return showNativeMessageBox(kMessageBoxInformation, text, caption, false, raise, CStringUtf8(), nullptr,
                                firstButtonText, CStringUtf8());
}

int IForm::showInformationMessageBox(const CStringUtf8& text, const CStringUtf8& caption,
                                     const CStringUtf8& checkBoxText, bool* checked,
                                     const CStringUtf8& firstButtonText, bool raise)
{
    return showNativeMessageBox(kMessageBoxInformation, text, caption, false, raise, checkBoxText, checked,
                                firstButtonText, CStringUtf8());
}

int IForm::showWarningMessageBox(const CStringUtf8& text, const CStringUtf8& caption,
                                 const CStringUtf8& firstButtonText, bool raise)
{
    return showNativeMessageBox(kMessageBoxWarning, text, caption, false, raise, CStringUtf8(), nullptr,
                                firstButtonText, CStringUtf8());
}

int IForm::showWarningMessageBox(const CStringUtf8& text, const CStringUtf8& caption,
                                 const CStringUtf8& checkBoxText, bool* checked,
                                 const CStringUtf8& firstButtonText, bool raise)
{
    return showNativeMessageBox(kMessageBoxWarning, text, caption, false, raise, checkBoxText, checked,
                                firstButtonText, CStringUtf8());
}

int IForm::showCriticalMessageBox(const CStringUtf8& text, const CStringUtf8& caption,
                                  const CStringUtf8& firstButtonText, bool raise)
{
    return showNativeMessageBox(kMessageBoxCritical, text, caption, false, raise, CStringUtf8(), nullptr,
                                firstButtonText, CStringUtf8());
}

int IForm::showCriticalMessageBox(const CStringUtf8& text, const CStringUtf8& caption,
                                  const CStringUtf8& checkBoxText, bool* checked,
                                  const CStringUtf8& firstButtonText, bool raise)
{
    return showNativeMessageBox(kMessageBoxCritical, text, caption, false, raise, checkBoxText, checked,
                                firstButtonText, CStringUtf8());
}

bool IForm::askQuestion(const CStringUtf8& text, const CStringUtf8& caption, const CStringUtf8& yesText,
                        const CStringUtf8& noText, bool raise)
{
    return showNativeMessageBox(kMessageBoxQuestion, text, caption, true, raise, CStringUtf8(), nullptr,
                                yesText, noText) == kMessageBoxYes;
}

bool IForm::askQuestion(const CStringUtf8& text, const CStringUtf8& caption, const CStringUtf8& checkBoxText,
                        bool* checked, const CStringUtf8& yesText, const CStringUtf8& noText, bool raise)
{
    return showNativeMessageBox(kMessageBoxQuestion, text, caption, true, raise, checkBoxText, checked,
                                yesText, noText) == kMessageBoxYes;
}

void IForm::showInformationMessage(const CStringUtf8& text, const CStringUtf8& caption,
                                   ModalResultCallback callback, const CStringUtf8& firstButtonText,
                                   bool raise)
{
    showNativeMessageBox(kMessageBoxInformation, text, caption, false, raise, CStringUtf8(), false,
                         std::move(callback), firstButtonText, CStringUtf8());
}

void IForm::showInformationMessage(const CStringUtf8& text, const CStringUtf8& caption,
                                   const CStringUtf8& checkBoxText, bool checked,
                                   ModalResultCallback callback, const CStringUtf8& firstButtonText,
                                   bool raise)
{
    showNativeMessageBox(kMessageBoxInformation, text, caption, false, raise, checkBoxText, checked,
                         std::move(callback), firstButtonText, CStringUtf8());
}

void IForm::showWarningMessage(const CStringUtf8& text, const CStringUtf8& caption,
                               ModalResultCallback callback, const CStringUtf8& firstButtonText, bool raise)
{
    showNativeMessageBox(kMessageBoxWarning, text, caption, false, raise, CStringUtf8(), false,
                         std::move(callback), firstButtonText, CStringUtf8());
}

void IForm::showWarningMessage(const CStringUtf8& text, const CStringUtf8& caption,
                               const CStringUtf8& checkBoxText, bool checked, ModalResultCallback callback,
                               const CStringUtf8& firstButtonText, bool raise)
{
    showNativeMessageBox(kMessageBoxWarning, text, caption, false, raise, checkBoxText, checked,
                         std::move(callback), firstButtonText, CStringUtf8());
}

void IForm::showCriticalMessage(const CStringUtf8& text, const CStringUtf8& caption,
                                ModalResultCallback callback, const CStringUtf8& firstButtonText, bool raise)
{
    showNativeMessageBox(kMessageBoxCritical, text, caption, false, raise, CStringUtf8(), false,
                         std::move(callback), firstButtonText, CStringUtf8());
}

void IForm::showCriticalMessage(const CStringUtf8& text, const CStringUtf8& caption,
                                const CStringUtf8& checkBoxText, bool checked, ModalResultCallback callback,
                                const CStringUtf8& firstButtonText, bool raise)
{
    showNativeMessageBox(kMessageBoxCritical, text, caption, false, raise, checkBoxText, checked,
                         std::move(callback), firstButtonText, CStringUtf8());
}

void IForm::showQuestionMessage(const CStringUtf8& text, const CStringUtf8& caption,
                                ModalResultCallback callback, const CStringUtf8& yesText,
                                const CStringUtf8& noText, bool raise)
{
    showNativeMessageBox(kMessageBoxQuestion, text, caption, true, raise, CStringUtf8(), false,
                         std::move(callback), yesText, noText);
}

void IForm::showQuestionMessage(const CStringUtf8& text, const CStringUtf8& caption,
                                const CStringUtf8& checkBoxText, bool checked, ModalResultCallback callback,
                                const CStringUtf8& yesText, const CStringUtf8& noText, bool raise)
{
    showNativeMessageBox(kMessageBoxQuestion, text, caption, true, raise, checkBoxText, checked,
                         std::move(callback), yesText, noText);
}

} // namespace Zavez::scl
