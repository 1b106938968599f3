#include "scl/ui/widgets/WidgetForm.h"

#include "scl/base/Font.h"
#include "scl/base/QtText.h"
#include "scl/ui/Menu.h"
#include "scl/ui/Static.h"
#include "scl/ui/widgets/QtCustomDialog.h"
#include "scl/ui/widgets/QtFormEventWatcher.h"
#include "scl/ui/widgets/WidgetControl.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <memory>

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CWidgetForm::CWidgetForm() = default;

CWidgetForm::~CWidgetForm()
{
    m_scrollArea = nullptr;
}

QWidget* CWidgetForm::qForm() const
{
    SCL_ASSERT(m_isDialog == false && m_isPanel == false);
    return qWidget();
}

QWidget* CWidgetForm::qDialog() const
{
    SCL_ASSERT(m_isDialog == true && m_isPanel == false);
    return qWidget();
}

QWidget* CWidgetForm::qPanel() const
{
    SCL_ASSERT(m_isDialog == false && m_isPanel == true);
    return qWidget();
}

QObject* CWidgetForm::createUnderlyingObject(IWindow* owner)
{
    QWidget* qOwnerWidget = nullptr;
    QWindow* qOwnerWindow = nullptr;
    if (owner)
    {
        auto* ownerForm = dynamic_cast<IForm*>(owner);
        if (!ownerForm || ownerForm->isCreatedPanel())
        {
            if (m_isPanel)
                qOwnerWidget = owner->isWindow() ? qobject_cast<QWidget*>(owner->qObject()) : nullptr;
            else if (IWindow* root = owner->rootWindow(true))
                owner = root;
        }
        if (!qOwnerWidget && owner->isWindow())
        {
            if (owner->windowingSubsystem() == WindowingSubsystem::wsWidgets)
                qOwnerWidget = qobject_cast<QWidget*>(owner->qObject());
            else if (owner->windowingSubsystem() == WindowingSubsystem::wsQuick)
                qOwnerWindow = qobject_cast<QWindow*>(owner->qObject());
        }
    }

    if (m_isPanel)
    {
        SCL_ASSERT(qOwnerWidget != nullptr);
        return new QGroupBox(qOwnerWidget);
    }
    if (m_isDialog)
        return new QtCustomDialog(qOwnerWidget, qOwnerWindow, this);

    auto* mainWindow = new QMainWindow(qOwnerWidget, Qt::WindowFlags());
    if (!qOwnerWidget && qOwnerWindow)
        mainWindow->setProperty(kPropOwnerWindow, QVariant::fromValue(qOwnerWindow));
    if (QGuiApplication::screens().size() > 1)
    {
        QScreen* screen = nullptr;
        if (qOwnerWindow)
            screen = qOwnerWindow->screen();
        else if (qOwnerWidget && qOwnerWidget->windowHandle())
            screen = qOwnerWidget->windowHandle()->screen();
        else if (QWindow* focus = QGuiApplication::focusWindow())
            screen = focus->screen();
        if (screen)
            mainWindow->setProperty(kPropOwnerScreen, QVariant::fromValue(screen));
    }
    return mainWindow;
}

QtFormEventWatcherBase* CWidgetForm::createEventWatcher()
{
    return new QtFormEventWatcher(this);
}

void CWidgetForm::postCreateWindow(QObject* object, int controlId)
{
    CFormImpl<CWidgetWindow>::postCreateWindow(object, controlId);
    if (!isWindow() || m_isDialog)
        return;
    if (m_isPanel)
    {
        if (auto* box = qobject_cast<QGroupBox*>(qObject()))
            box->setFlat(true);
        return;
    }
    auto* mainWindow = qobject_cast<QMainWindow*>(qObject());
    if (!mainWindow)
        return;
    // The central widget is the label a static makes; the static lets go of
    // it so that it stays a plain widget of the main window.
    std::unique_ptr<IStatic> label(IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
    CPosition client = getClientRect();
    client.widthGiven = true;
    client.heightGiven = true;
    label->create(this, client, CStringUtf8(), font(), kStyleNoTabStop, -10);
    IWindow* labelWindow = WIN(label.get());
    if (auto* widget = labelWindow->isWindow() ? qobject_cast<QWidget*>(labelWindow->qObject()) : nullptr)
    {
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        mainWindow->setCentralWidget(widget);
        widget->lower();
    }
    labelWindow->detachQObject();
}

void CWidgetForm::layoutFrozenChanged()
{
    auto* mainWindow = isWindow() ? qobject_cast<QMainWindow*>(qObject()) : nullptr;
    QLayout* layout = mainWindow ? mainWindow->layout() : nullptr;
    if (!layout)
        return;
    layout->setEnabled(!isLayoutFrozen());
    if (!isLayoutFrozen())
    {
        // Events the held layout ignored (resizes, new children) are made up
        // for by one full pass.
        layout->invalidate();
        layout->activate();
    }
}

void CWidgetForm::applyOwnerWindow(QWidget* widget)
{
    if (!widget)
        return;
    const QVariant value = widget->property(kPropOwnerWindow);
    if (!value.isValid())
        return;
    widget->setProperty(kPropOwnerWindow, QVariant());
    auto* owner = value.value<QWindow*>();
    QWindow* handle = widget->windowHandle();
    if (!owner || !handle)
        return;
    handle->setTransientParent(owner);
    if (widget->isVisible())
    {
        widget->hide();
        widget->show();
    }
}

void CWidgetForm::setWindowVisible(bool show)
{
    CWidgetWindow::setWindowVisible(show);
    if (show && !m_isDialog && !m_isPanel && isWindow() && isVisible())
        applyOwnerWindow(qWidget());
}

CStringUtf8 CWidgetForm::makeStyleSheet() const
{
    CStringUtf8 sheet = CWidgetWindow::makeStyleSheet();
    if (m_isPanel)
        sheet += CStringUtf8(" background-color: transparent; border: none; }");
    else if (isBorderlessFlagSet())
        sheet += CStringUtf8(" background-color: transparent; }");
    else
        sheet += CStringUtf8(" background-color: black; }");
    return sheet;
}

IWindow* CWidgetForm::parentWindow(bool includeTopLevel) const
{
    if (m_scrollArea)
        return windowFromQObject(m_scrollArea->parent());
    return CWidgetWindow::parentWindow(includeTopLevel);
}

void CWidgetForm::setGeometry(const CPosition& position)
{
    if (!m_scrollArea)
    {
        CWidgetWindow::setGeometry(position);
        return;
    }
    const CPosition current = getFrameRect();
    const int dw = position.width - current.width;
    const int dh = position.height - current.height;
    if (dw != 0 || dh != 0)
    {
        CWidgetWindow::setGeometry(CPosition(current.x, current.y, position.width, position.height, 0, 0));
        m_scrollArea->resize(m_scrollArea->width() + dw, m_scrollArea->height() + dh);
    }
    const CPoint corner = position.topLeft();
    m_scrollArea->move(corner.x, corner.y);
}

void CWidgetForm::formActivated(bool active, bool frontmost)
{
    IForm::formActivated(active, frontmost);
    if (!active || !isWindow())
        return;
    QWindow* handle = qWidget() ? qWidget()->windowHandle() : nullptr;
    if (handle && !handle->property(kPropObjAddress).isValid())
        handle->setProperty(kPropObjAddress,
                            QVariant::fromValue(static_cast<void*>(static_cast<IWindow*>(this))));
}

CPosition CWidgetForm::visibleFrameRect() const
{
    if (m_scrollArea)
        return CPosition(m_scrollArea->frameGeometry(), 0, 0);
    return getFrameRect();
}

QObject* CWidgetForm::scrollArea() const
{
    return m_scrollArea.data();
}

void CWidgetForm::removeScrollArea(bool showPanel)
{
    if (!m_scrollArea)
        return;
    QPointer<QScrollArea> area = m_scrollArea;
    m_scrollArea = nullptr;
    QWidget* panel = area->takeWidget();
    const bool wasHidden = area->isHidden();
    if (panel)
    {
        panel->setParent(area->parentWidget());
        panel->move(area->pos());
        if (showPanel && !wasHidden)
            panel->show();
    }
    delete area.data();
}

void CWidgetForm::checkForScrollable(bool showScrollBars)
{
    if (!isCreatedPanel())
        return;
    IWindow* parent = parentWindow(true);
    if (!parent || !parent->isWindow())
        return;
    CPosition own = getFrameRect();
    if (m_scrollArea)
    {
        own.x = m_scrollArea->x();
        own.y = m_scrollArea->y();
    }
    const CPosition outer = parent->getClientRect();
    const bool inside = own.x < outer.width && own.y < outer.height;
    const bool beyond = own.x + own.width > outer.width + 2 || own.y + own.height > outer.height + 2;
    if (!(inside && beyond))
    {
        removeScrollArea(true);
        return;
    }
    if (m_scrollArea)
        return;

    QWidget* panel = qWidget();
    auto* area = new QScrollArea(panel->parentWidget());
    m_scrollArea = area;
    QPalette palette = area->palette();
    palette.setBrush(QPalette::All, area->backgroundRole(), QBrush(Qt::transparent));
    area->setPalette(palette);
    area->setFrameStyle(QFrame::Plain | QFrame::NoFrame);
    if (!showScrollBars)
    {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    area->resize(outer.width - own.x, outer.height - own.y);
    area->move(panel->pos());
    const bool hidden = panel->isHidden();
    area->setWidget(panel);
    if (!hidden)
    {
        area->show();
        panel->show();
    }
    if (!showScrollBars)
        setupKineticScrolling(area->viewport(), false, 2);
}

void CWidgetForm::resetScrollArea()
{
    if (!m_scrollArea)
        return;
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stopKineticScrolling(m_scrollArea->viewport());
    for (QScrollBar* bar : {m_scrollArea->horizontalScrollBar(), m_scrollArea->verticalScrollBar()})
        if (bar->minimum() < bar->maximum())
            bar->setValue((bar->maximum() - bar->minimum()) / 2);
}

void CWidgetForm::closeForm(int result)
{
    IForm::closeForm(result);
}

void CWidgetForm::onClose(int result)
{
    IForm::onClose(result);
    removeScrollArea(false);
}

int CWidgetForm::extraHeight() const
{
    if (m_isDialog || m_isPanel || !isWindow())
        return 0;
    auto* mainWindow = qobject_cast<QMainWindow*>(qForm());
    QWidget* menu = mainWindow ? mainWindow->menuWidget() : nullptr;
    if (!menu)
        return 0;
    const QRect frame = menu->frameGeometry();
    return frame.bottom() - frame.top() + 1;
}

void CWidgetForm::setMenuBar(IMenu* menu)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(qForm());
    if (!mainWindow || !menu)
        return;
    auto* bar = qobject_cast<QMenuBar*>(menu->releaseQObject());
    mainWindow->setMenuBar(bar);
    menu->setEventsListener(this);
    QWidget* installed = mainWindow->menuWidget();
    if (installed && !installed->isHidden() && installed->frameGeometry().height() != 0)
        shiftControls(installed->frameGeometry().height());
}

void CWidgetForm::removeMenuBar()
{
    auto* mainWindow = qobject_cast<QMainWindow*>(qForm());
    QWidget* menuWidget = mainWindow ? mainWindow->menuWidget() : nullptr;
    if (!menuWidget)
        return;
    int shift = 0;
    if (!menuWidget->isHidden())
        shift = -menuWidget->frameGeometry().height();
    if (IMenu* menu = IMenu::fromQObject(menuWidget))
    {
        // The menu owns its bar again: the main window's layout forgets it
        // first, or replacing it would delete it.
        mainWindow->layout()->setMenuBar(nullptr);
        menuWidget->setParent(nullptr);
        menu->acquireQObject();
        menu->setEventsListener(nullptr);
    }
    else
        mainWindow->setMenuWidget(nullptr);
    if (shift != 0)
        mainWindow->setMinimumHeight(mainWindow->minimumHeight() + shift);
    suspendEventWatcher();
    setClientSize(backgroundWidth(), backgroundHeight());
    resumeEventWatcher();
    if (shift != 0)
        shiftControls(shift);
}

} // namespace Zavez::scl
