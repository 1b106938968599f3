#pragma once

// The dialog base on a form of one back-end: a form (CWidgetForm or the
// Quick form) and the dialog base in one object. Initialises the form from
// its skin element once its window exists (size rules, background, logo
// and caption, icon, centring, registration, notifications), reloads the
// skin on demand and answers the dialog hot keys. GUI thread only.

#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "clientcore/SimpleAppManager.h"
#include "gui/GameOptionsHolder.h"
#include "gui/ZavezDialogsHolder.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/ResLoader.h"
#include "gui/ui/FormSizeRules.h"
#include "gui/ui/ZavezDialog.h"
#include "gui/ui/ZavezPanel.h"
#include "scl/base/Image.h"
#include "scl/ui/Form.h"
#include "scl/base/Resizer.h"
#include "scl/ui/Form.h"
#include "scl/ui/Static.h"

#include <QApplication>
#include <QCursor>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>

namespace Zavez::gui
{

// Single '&' accelerator marks go; "&&" keeps one '&'.
hol::base::CStringUtf8 captionWithoutAccelerators(const hol::base::CStringUtf8& title);

// The icon of a form's top-level Qt object (a widget or a Quick window).
void setWindowIcon(QObject* window, const QPixmap& pixmap);

// The skinned message box a dialog shows in place of a native one, or null
// while none can be set up (the caller then shows the native box). The
// caller owns the new, uncreated form.
scl::IForm* createMessageBoxDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump, int kind,
                                   const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                                   bool yesNo, const hol::base::CStringUtf8& checkBoxText, bool checked,
                                   const hol::base::CStringUtf8& firstButtonText,
                                   const hol::base::CStringUtf8& secondButtonText);

// The click sound before a message box, when the player's sound is on.
void playMessageBoxSound();

// Asks the application manager to reload strings, skins and the lobby
// address (nothing without one).
void reloadApplicationResources();

// Asks the application manager for the orientation (nothing without one).
void requestApplicationOrientation(int orientation);

// Reports a form's screen view ("dlg_" and its skin path without "/").
void trackDialogScreenView(const hol::base::CStringUtf8& skinPath);

// A collapsed background: the rows above cutTop, then those from cutBottom
// down, and below them (from row H) the uncut image; W x 2H in all.
scl::CImage composeCollapsedBackground(const scl::CImage& image, int cutTop, int cutBottom);

template <typename TForm> class CZavezDialogImpl : public TForm, public IZavezDialog
{
public:
    CZavezDialogImpl(cdm::CClientDataModel* model, cc::CNotificationPump* pump, CZavezDialogsHolder* holder,
                     bool showBusyCursor)
        : IZavezDialog(model, pump, holder, showBusyCursor)
    {
        // The dialog base owns both statics.
        m_logo = scl::IStatic::createInstance(TForm::windowingSubsystem(), nullptr);
        m_caption = scl::IStatic::createInstance(TForm::windowingSubsystem(), nullptr);
        TForm::setDeleteOnClose(true);
    }

    ~CZavezDialogImpl() override { releaseWindow(m_registeredName); }

    // ---- the window's life
    // Creating the window is what initialises the dialog.
    void postCreateWindow(QObject* object, int controlId) override
    {
        TForm::postCreateWindow(object, controlId);
        if (TForm::isWindow())
            InitDialog();
    }

    void destroyWindow() override { releaseWindow(dialogName()); }

    // The close hook: the connection-lost panel goes first, the owner hears
    // of the close, and a form that is not a running modal dialog deletes
    // itself from the event loop once its window is gone.
    void onClose(int result) override
    {
        closeAndDeletePanel(m_disconnectPanel);
        const bool runningDialog = TForm::isWindow() && TForm::isDialog();
        if (!runningDialog && m_dialogsHolder != nullptr)
            m_dialogsHolder->unregisterZavezDialog(this, dialogName(), result);
        TForm::onClose(result);
        m_shownDialogs.clear();
        if (runningDialog)
            return;
        postDeferredCall(
            [this]()
            {
                if (TForm::deleteOnClose())
                    delete this;
            },
            false);
    }

    int extraWidth() const override { return m_addExtraWidth ? m_additionalSpace.width : 0; }
    int extraHeight() const override
    {
        return TForm::extraHeight() + (m_addExtraHeight ? m_additionalSpace.height : 0);
    }
    scl::CSize layoutReferenceSize() const override { return m_designSize; }

    void formActivated(bool active, bool frontmost) override
    {
        TForm::formActivated(active, frontmost);
        forceEnableControls();
        if (!active || (TForm::isWindow() && TForm::isCreatedPanel()))
            return;
        if (TForm::orientation() != 0)
            requestApplicationOrientation(TForm::orientation());
    }

    // ---- skin loading and form geometry
    void InitDialog() override
    {
        Q_ASSERT(dataModelPtr() != nullptr && pumpPtr() != nullptr);
        const bool panel = TForm::isCreatedPanel();
        try
        {
            LoadBorderless();
            LoadMinSize();
            LoadFormSize();
            if (!(panel && !ignoresSafeArea()))
                m_safeAreaMargins = TForm::safeAreaMargins();
            TForm::setLayoutFrozen(true);
            LoadSkin();
            lowerBackground();
            applyBackgroundMargins();
            TForm::setLayoutFrozen(false);
            keepLayoutSize();
            if (!panel)
                updateLayout(resLoader(), nullptr);
        }
        catch (...)
        {
            TForm::setLayoutFrozen(false);
            if (!panel)
                updateLayout(resLoader(), nullptr);
            throw;
        }
        if (!panel)
        {
            loadWindowIcon();
            TForm::centerWindow();
            trackDialogScreenView(skinPath());
        }
        if (!TForm::isCreatedDialog() && m_dialogsHolder != nullptr)
        {
            m_dialogsHolder->registerZavezDialog(this, dialogName());
            m_registeredName = dialogName();
        }
        forceEnableControls();
        m_notificationSink.attachNotifications(this);
    }

    void ReloadSkin(bool relayout) override
    {
        const bool wasHidden = TForm::isHidden();
        setShowHideReporting(false);
        try
        {
            if (relayout)
                adjustLayout(resLoader(), nullptr);
            TForm::suspendEventWatcher();
            TForm::setLayoutFrozen(true);
            // Skin positions apply to the expanded layout.
            const bool wasCollapsed = !m_expandingControls.empty() && !anyExpandingControlShown();
            if (wasCollapsed)
                ResizeExpandingControls(false);
            LoadSkin();
            lowerBackground();
            applyBackgroundMargins();
            forceEnableControls();
            if (wasCollapsed && anyExpandingControlShown())
                ResizeExpandingControls(false);
        }
        catch (...)
        {
            endReload(relayout);
            throw;
        }
        endReload(relayout);
        keepLayoutSize();
        if (!wasHidden)
            TForm::setWindowVisible(true);
    }

    void ReloadDialog() override
    {
        const bool panel = TForm::isCreatedPanel();
        setShowHideReporting(false);
        TForm::suspendEventWatcher();
        try
        {
            LoadBorderless();
            LoadMinSize();
            LoadFormSize();
            TForm::setReferenceLayoutSize(scl::CSize());
            TForm::setLayoutFrozen(true);
            ReloadSkin(false);
        }
        catch (...)
        {
            TForm::setLayoutFrozen(false);
            if (!panel)
                updateLayout(resLoader(), nullptr);
            TForm::resumeEventWatcher();
            setShowHideReporting(true);
            throw;
        }
        if (!panel)
        {
            updateLayout(resLoader(), nullptr);
            TForm::centerWindow();
        }
        TForm::resumeEventWatcher();
        setShowHideReporting(true);
    }

    void LoadSkin() override
    {
        loadAdditionalSpace();
        bool freshman = true;
        if (dataModelPtr() != nullptr)
            freshman = dataModelPtr()->accountData().getPlayerProfile().playerLevel == 0;
        m_addExtraWidth = freshman;
        m_addExtraHeight = freshman;

        CResLoader& loader = resLoader();
        const scl::CTextOffsets margins = loader.safeAreaMargins();
        const bool anyMargin =
            margins.left != 0 || margins.top != 0 || margins.right != 0 || margins.bottom != 0;
        if (anyMargin)
        {
            loader.resetSafeArea();
            loader.detectAspectTemplate(this);
        }
        LoadBackground();
        if (anyMargin)
        {
            loader.setSafeAreaMargins(margins.left, margins.top, margins.right, margins.bottom);
            loader.detectAspectTemplate(this);
        }
        applyFormState(TForm::isManualResize());
        LoadCommonControls();
    }

    void LoadBackground() override { resLoader().loadFormBackground(skinPath(), this, backgroundNodeName()); }

    void LoadCommonControls() override
    {
        if (checkSkinNode("/bg-logo", m_logo))
            resLoader().loadStatic(this, -1, skinPath() + "/bg-logo", 0, hol::base::CStringUtf8(), m_logo);
        hol::base::CStringUtf8 path = captionPath();
        if (path == "/st-caption" && !resLoader().hasNode(skinPath() + path))
        {
            path = "/st_caption";
            if (!resLoader().hasNode(skinPath() + path))
                path = "/lbl-caption";
        }
        if (checkSkinNode(path, m_caption))
            resLoader().loadStatic(this, -1, skinPath() + path, 0, captionFromTitle(windowTitle()),
                                   m_caption);
    }

    // True when the skin has the element below the form's; otherwise the
    // control's window goes, so that it is not left on screen.
    bool checkSkinNode(const hol::base::CStringUtf8& relativePath, scl::IStatic* control)
    {
        return checkSkinNodeOf(relativePath, control != nullptr ? scl::WIN(control) : nullptr);
    }
    bool checkSkinNodeOf(const hol::base::CStringUtf8& relativePath, scl::IWindow* window)
    {
        hol::base::CStringUtf8 path = skinPath();
        if (!path.endsWith("/") && !relativePath.startsWith("/"))
            path += "/";
        path += relativePath;
        if (resLoader().hasNode(path))
            return true;
        if (window != nullptr && window->isWindow())
            window->destroyWindow();
        return false;
    }

    bool LoadBorderless() override
    {
        if (TForm::isCreatedPanel())
            return false;
        const hol::base::xml::CXmlElem form = resLoader().getNode(skinPath());
        if (!form.hasAttribute("borderless") || form.attribute("borderless").value() != "true")
            return false;
        TForm::setBorderless();
        return true;
    }

    void LoadMinSize() override
    {
        readDesignAndMinSize(resLoader(), skinPath(), backgroundNodePath(),
                             TForm::isWindow() ? this : nullptr, m_designSize, m_minSize);
    }

    void LoadFormSize() override
    {
        CResLoader& loader = resLoader();
        scl::IWindow* window = TForm::isWindow() ? this : nullptr;
        if (TForm::isCreatedPanel())
        {
            // A panel laid over the whole parent keeps clear of its margins.
            if (ignoresSafeArea())
                applySafeAreaMargins();
            return;
        }
        loader.resetSafeArea();
        loader.detectAspectTemplate(window);
        SFormScreen screen;
        screen.available = scl::IForm::availableScreenSize(window);
        screen.layoutScreen = scl::IForm::screenSize(window);
        if (window != nullptr)
        {
            const scl::CPosition frame = TForm::getFrameRect();
            const scl::CPosition client = TForm::getClientRect();
            screen.frameWidth = frame.width - client.width;
            screen.frameHeight = frame.height - client.height;
            screen.windowBorderless = TForm::isBorderlessFlagSet();
        }
        screen.phone = cc::isPhoneIdiom();
        screen.pad = cc::isPadIdiom();
        if (const auto target = computeFormSize(loader, skinPath(), screen, m_designSize, m_minSize))
            loader.setSizes(m_designSize, *target);
        applySafeAreaMargins();
    }

    // The margins of the form's top-level form go to the loader.
    void applySafeAreaMargins()
    {
        if (!TForm::isWindow())
            return;
        scl::IWindow* top = this;
        if (!TForm::isTopLevel())
            top = TForm::topLevelParent(true);
        auto* form = dynamic_cast<scl::IForm*>(top);
        if (form == nullptr)
            return;
        const scl::CSafeAreaMargins margins = form->safeAreaMargins();
        resLoader().setSafeAreaMargins(margins.left, margins.top, margins.right, margins.bottom);
        if (margins.left != 0 || margins.top != 0 || margins.right != 0 || margins.bottom != 0)
            resLoader().detectAspectTemplate(this);
    }

    void setSizeLocked(bool locked) override
    {
        m_addExtraWidth = !locked;
        m_addExtraHeight = !locked;
        TForm::fitToBackground();
    }

    void applyFormState(bool resizable) override
    {
        if (!resizable && !TForm::isCreatedPanel())
            TForm::lockWindowSize();
    }

    void applyBackgroundMargins() override
    {
        m_effectiveMinSize =
            scl::CSize(m_minSize.width + TForm::extraWidth(), m_minSize.height + TForm::extraHeight());
        if (TForm::isWindow())
            TForm::setMinimumSize(m_effectiveMinSize);
    }

    void EnableControls() override
    {
        if (m_caption != nullptr && scl::WIN(m_caption)->isWindow())
        {
            const hol::base::CStringUtf8 text = captionFromTitle(windowTitle());
            if (scl::WIN(m_caption)->getText() != text)
                scl::WIN(m_caption)->setText(text);
        }
    }

    // ---- layout
    void adjustLayout(CResLoader& loader, scl::IWindow* window) override
    {
        scl::CSize content = TForm::referenceLayoutSize();
        if (content.width < 1 || content.height <= 0)
        {
            content = TForm::isWindow() ? scl::CSize(TForm::getClientRect()) : scl::CSize();
            content.width -= extraWidth();
            content.height -= extraHeight();
        }
        scl::IStatic* background = TForm::backgroundStatic();
        if (background != nullptr && scl::WIN(background)->isWindow())
        {
            const scl::CPosition frame = scl::WIN(background)->getFrameRect();
            if (content.width == 0)
                content.width = frame.width;
            if (content.height == 0)
                content.height = frame.height;
        }
        loader.setSizes(m_designSize, content);
        if (TForm::isCreatedPanel())
        {
            scl::IWindow* target = window != nullptr ? window : this;
            const bool topLevel = target->isTopLevel();
            if (!topLevel && target->topLevelParent(true) != nullptr)
                target = target->topLevelParent(true);
            if (auto* form = dynamic_cast<scl::IForm*>(target))
            {
                const scl::CSafeAreaMargins margins = form->safeAreaMargins();
                loader.setSafeAreaMargins(margins.left, margins.top, margins.right, margins.bottom);
            }
            loader.detectAspectTemplate(target);
            // The panel's contents are not shifted by the margins.
            if (!topLevel)
                loader.resetSafeArea();
            return;
        }
        const scl::CSafeAreaMargins margins = TForm::safeAreaMargins();
        loader.setSafeAreaMargins(margins.left, margins.top, margins.right, margins.bottom);
        loader.detectAspectTemplate(TForm::isWindow() ? this : nullptr);
    }

    void updateLayout(CResLoader& loader, scl::IWindow* window) override
    {
        loader.resetSizes();
        loader.resetSafeArea();
        scl::IWindow* target = window != nullptr ? window : (TForm::isWindow() ? this : nullptr);
        if (target != nullptr && !target->isTopLevel() && target->topLevelParent(true) != nullptr)
            target = target->topLevelParent(true);
        loader.detectAspectTemplate(target);
    }

    // ---- expanding controls
    void ResizeExpandingControls(bool) override
    {
        if (m_expansionHeight <= 0 || m_expandingReference == nullptr || m_expandingControls.empty())
            return;
        const bool collapse = anyExpandingControlShown();
        if (collapse)
            for (scl::IWindow* control : m_expandingControls)
                control->setWindowVisible(false);
        const int reference = m_expandingReference->getFrameRect().y;
        scl::IStatic* background = TForm::backgroundStatic();
        if (background != nullptr && scl::WIN(background)->isWindow())
            scl::WIN(background)->setCtrlTag(hol::base::CStringUtf8::fromInt32(reference));
        const int delta = collapse ? -m_expansionHeight : m_expansionHeight;
        for (scl::IWindow* child : TForm::childWindows())
        {
            auto* control = dynamic_cast<scl::IControl*>(child);
            auto* panel = dynamic_cast<IZavezPanel*>(child);
            scl::CPosition position =
                control != nullptr ? control->position() : (panel != nullptr ? panel->position() : child->getFrameRect());
            if (position.top() < reference)
                continue;
            if (!collapse && isExpandingControl(child))
                continue;
            position.y += delta;
            child->setGeometry(position);
            if (control != nullptr)
                control->setPosition(position);
            else if (panel != nullptr)
                panel->setPosition(position);
        }
        if (!collapse)
            for (scl::IWindow* control : m_expandingControls)
                control->setWindowVisible(true);

        int height = m_expansionHeight;
        CResLoader& loader = resLoader();
        if (loader.isScaled())
        {
            scl::CResizeParams rule;
            if (resLoader().hasNode(skinPath()) && parseResizeParams(loader.getNode(skinPath()), rule, "resize"))
                height = scl::CResizer(loader.designSize(), loader.targetSize(), rule).scaleHeight(height);
        }
        else
        {
            adjustLayout(loader, nullptr);
            updateLayout(loader, nullptr);
        }

        if (m_resizeFormWithExpansion)
        {
            IZavezPanel* panel = TForm::isCreatedPanel() ? asPanel() : nullptr;
            scl::CPosition formPosition = panel != nullptr ? panel->position() : TForm::getFrameRect();
            const scl::CSize fixed = TForm::referenceLayoutSize();
            int fixedHeight = fixed.height;
            if (collapse)
            {
                m_effectiveMinSize.height -= height;
                m_minSize.height -= height;
                m_designSize.height -= height;
                formPosition.height -= m_expansionHeight;
                applyBackgroundMargins();
                fixedHeight -= m_expansionHeight;
            }
            else
            {
                m_effectiveMinSize.height += height;
                m_minSize.height += height;
                m_designSize.height += height;
                formPosition.height += m_expansionHeight;
                fixedHeight += m_expansionHeight;
                if (background != nullptr && background->m_images.rows() * background->m_images.cols() == 2)
                {
                    const scl::CImage uncut = background->m_images.imageAt(0, 1);
                    background->m_images.loadImage(uncut, 1, 1);
                    if (scl::WIN(background)->isWindow())
                        background->showImageCell(0, 0);
                }
            }
            TForm::suspendEventWatcher();
            TForm::setReferenceLayoutSize(scl::CSize(fixed.width, fixedHeight));
            if (panel != nullptr)
                panel->setPosition(formPosition);
            else
                TForm::setClientSize(TForm::getClientRect().width,
                                     TForm::getClientRect().height + (collapse ? -1 : 1) * m_expansionHeight);
        }
        if (TForm::isCreatedPanel())
            updateBackgroundImages(collapse);
        else
            postDeferredCall([this, collapse]() { updateBackgroundImages(collapse); }, true);
    }

    void updateBackgroundImages(bool collapsed) override
    {
        if (!m_resizeFormWithExpansion)
            return;
        scl::IStatic* background = TForm::backgroundStatic();
        if (collapsed && background != nullptr && background->m_images.rows() == 1 &&
            background->m_images.cols() == 1)
        {
            bool isNumber = scl::WIN(background)->isWindow();
            int reference = 0;
            try
            {
                if (isNumber)
                    reference = scl::WIN(background)->ctrlTag().toInt32();
            }
            catch (const std::exception&)
            {
                isNumber = false;
            }
            if (isNumber)
            {
                const scl::CImage composed = composeCollapsedBackground(
                    background->m_images.imageAt(0, 0), reference - m_expansionHeight, reference);
                if (!composed.isNull())
                {
                    background->m_images.loadImage(composed, 1, 2);
                    if (scl::WIN(background)->isWindow())
                    {
                        background->showImageCell(0, 0);
                        scl::WIN(background)->refresh();
                    }
                }
            }
        }
        else if (!collapsed)
            applyBackgroundMargins();
        TForm::resumeEventWatcher();
    }

    bool ApplyDeviceOrientation(int) override { return false; }

    hol::base::CStringUtf8 captionFromTitle(const hol::base::CStringUtf8& title) const override
    {
        return captionWithoutAccelerators(title);
    }

    // ---- window events
    void onTimerFired(scl::CTimer* timer) override
    {
        if (!runDeferredCalls(timer))
            TForm::onTimerFired(timer);
    }

    bool formResizing(const scl::CPosition& current, scl::CPosition& proposed, int edges) override
    {
        proportionalResize(current,
                           TForm::isWindow() ? scl::CSize(TForm::getClientRect()) : scl::CSize(current),
                           m_designSize, m_effectiveMinSize, proposed, edges);
        return true;
    }

    bool formKeyPressed(int key, Qt::KeyboardModifiers modifiers, const hol::base::CStringUtf8& text) override
    {
        const bool panel = TForm::isWindow() && TForm::isCreatedPanel();
        if (modifiers == Qt::ControlModifier && !panel)
        {
            if (key == Qt::Key_F12)
            {
                ApplyDeviceOrientation(TForm::orientation() == 1 ? 2 : 1);
                return true;
            }
            if (key == Qt::Key_F5)
            {
                reloadApplicationResources();
                reloadSkinAndTexts();
                return true;
            }
        }
        if (key == Qt::Key_Escape && m_closeOnEscape)
        {
            TForm::closeForm(0);
            return true;
        }
        return TForm::formKeyPressed(key, modifiers, text);
    }

    // A settled resize (or a minimize, maximize or full-screen change): a
    // content size other than the layout's reloads the skin for it.
    void formGeometryChanged(const scl::CPosition& rect, bool sizeChanged) override
    {
        TForm::formGeometryChanged(rect, sizeChanged);
        if (!TForm::isWindow() || TForm::isLayoutFrozen())
            return;
        const scl::CSize fixed = TForm::referenceLayoutSize();
        const scl::CSize content = TForm::currentLayoutSize();
        const scl::CSize client(TForm::getClientRect());
        if (content != fixed &&
            (fixed.width + extraWidth() != client.width || fixed.height + extraHeight() != client.height))
        {
            TForm::setReferenceLayoutSize(content);
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            TForm::lockUpdates(true);
            hol::base::CStringUtf8 error;
            try
            {
                ReloadSkin(true);
            }
            catch (const std::exception& e)
            {
                error = getString(hol::base::CStringUtf8(e.what()));
            }
            if (TForm::isWindow())
                TForm::lockUpdates(false);
            QApplication::restoreOverrideCursor();
            if (!error.isEmpty())
            {
                TForm::showCriticalMessageBox(error, kProductName);
                TForm::closeForm(-1);
            }
            return;
        }
        if (sizeChanged)
            reloadSkinAndTexts();
    }

    // The controls follow their rules; the child panels theirs.
    void resizeControls(const scl::CSize& oldSize, const scl::CSize& newSize) override
    {
        TForm::resizeControls(oldSize, newSize);
        const scl::CSize fixed = TForm::referenceLayoutSize();
        if (oldSize.width <= 0 || oldSize.height <= 0 || fixed.width <= 0 || fixed.height <= 0 ||
            newSize == oldSize)
            return;
        const scl::CSize content(newSize.width - extraWidth(), newSize.height - extraHeight());
        for (scl::IWindow* child : TForm::childWindows())
        {
            auto* panel = dynamic_cast<IZavezPanel*>(child);
            if (panel == nullptr)
                continue;
            TForm::applyResizeRule(child, content,
                                   TForm::isAltLayout() ? panel->altResizeParams() : panel->resizeParams(),
                                   panel->referencePosition(), panel->position());
        }
    }

    void shiftControls(int dy) override
    {
        TForm::shiftControls(dy);
        for (scl::IWindow* child : TForm::childWindows())
        {
            auto* panel = dynamic_cast<IZavezPanel*>(child);
            if (panel == nullptr)
                continue;
            scl::CPosition moved = panel->referencePosition();
            moved.y += dy;
            panel->setReferencePosition(moved);
            child->setGeometry(moved);
        }
    }

    // A collapsed dialog is placed so that it still fits once it expands.
    void fitIntoArea(scl::CPosition& rect, const scl::CPosition& area, int frameWidth, int frameHeight) override
    {
        if (!anyExpandingControlShown())
        {
            scl::CPosition expanded = rect;
            expanded.height += m_expansionHeight;
            TForm::fitIntoArea(expanded, area, frameWidth, frameHeight);
            rect.y = expanded.y;
        }
        TForm::fitIntoArea(rect, area, frameWidth, frameHeight);
    }

    void menuBarSizeChanged(scl::IMenu* menuBar, const scl::CSize& oldSize, const scl::CSize& newSize) override
    {
        TForm::menuBarSizeChanged(menuBar, oldSize, newSize);
        if (newSize.height != oldSize.height)
            m_effectiveMinSize.height += newSize.height - oldSize.height;
        if (TForm::isWindow())
            TForm::setMinimumSize(m_effectiveMinSize);
    }

    scl::IForm* createMessageBoxForm(int kind, const hol::base::CStringUtf8& text,
                                     const hol::base::CStringUtf8& caption, bool yesNo,
                                     const hol::base::CStringUtf8& checkBoxText, bool checked,
                                     const hol::base::CStringUtf8& firstButtonText,
                                     const hol::base::CStringUtf8& secondButtonText) override
    {
        return createMessageBoxDialog(dataModelPtr(), pumpPtr(), kind, text, caption, yesNo, checkBoxText, checked,
                                      firstButtonText, secondButtonText);
    }

    int showNativeMessageBox(int kind, const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                             bool yesNo, bool raise, const hol::base::CStringUtf8& checkBoxText, bool* checked,
                             const hol::base::CStringUtf8& firstButtonText,
                             const hol::base::CStringUtf8& secondButtonText) override
    {
        playMessageBoxSound();
        return TForm::showNativeMessageBox(kind, text, caption, yesNo, raise, checkBoxText, checked,
                                           firstButtonText, secondButtonText);
    }

    void showNativeMessageBox(int kind, const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                              bool yesNo, bool raise, const hol::base::CStringUtf8& checkBoxText, bool checked,
                              scl::ModalResultCallback callback, const hol::base::CStringUtf8& firstButtonText,
                              const hol::base::CStringUtf8& secondButtonText) override
    {
        playMessageBoxSound();
        TForm::showNativeMessageBox(kind, text, caption, yesNo, raise, checkBoxText, checked, std::move(callback),
                                    firstButtonText, secondButtonText);
    }

protected:
    void loadAdditionalSpace()
    {
        const hol::base::CStringUtf8 path = skinPath() + "/additional_space";
        m_additionalSpace = scl::CSize();
        if (!resLoader().hasNode(path))
            return;
        int value = 0;
        if (resLoader().getIntAttribute(path, "w", value))
            m_additionalSpace.width = value;
        value = 0;
        if (resLoader().getIntAttribute(path, "h", value))
            m_additionalSpace.height = value;
    }

    // E/"icon", else "/icon"; without either the window keeps no icon.
    void loadWindowIcon()
    {
        CResLoader& loader = resLoader();
        scl::CImage icon;
        if (loader.hasNode(skinPath() + "/icon"))
            loader.loadImage(skinPath() + "/icon", icon);
        else if (loader.hasNode("/icon"))
            loader.loadIconImage(icon);
        if (!icon.isNull())
            setWindowIcon(TForm::qObject(), icon.pixmap());
    }

private:
    void lowerBackground()
    {
        scl::IStatic* background = TForm::backgroundStatic();
        if (background != nullptr && scl::WIN(background)->isWindow())
            scl::WIN(background)->lower();
    }

    void endReload(bool relayout)
    {
        TForm::setLayoutFrozen(false);
        TForm::resumeEventWatcher();
        if (relayout)
            updateLayout(resLoader(), nullptr);
        setShowHideReporting(true);
    }

    // The size the skin placed the controls for, once it is known: the
    // background's; a resize replaces it with the new content size.
    void keepLayoutSize()
    {
        const scl::CSize fixed = TForm::referenceLayoutSize();
        if (fixed.width > 0 && fixed.height > 0)
            return;
        const scl::CSize background(TForm::backgroundWidth() - extraWidth(),
                                    TForm::backgroundHeight() - extraHeight());
        if (background.width > 0 && background.height > 0)
            TForm::setReferenceLayoutSize(background);
    }

    bool isExpandingControl(const scl::IWindow* window) const
    {
        return std::find(m_expandingControls.begin(), m_expandingControls.end(), window) !=
               m_expandingControls.end();
    }

    IZavezPanel* asPanel() { return dynamic_cast<IZavezPanel*>(this); }
    bool ignoresSafeArea()
    {
        IZavezPanel* panel = asPanel();
        return panel != nullptr && panel->ignoresSafeArea();
    }

    // What the window held goes with it. The name is the registry's key:
    // the destructor passes the one it registered under, as the derived
    // form's dialogName is gone by then.
    void releaseWindow(const hol::base::CStringUtf8& name)
    {
        if (TForm::isWindow() && !TForm::isDialog() && m_dialogsHolder != nullptr)
            m_dialogsHolder->unregisterZavezDialog(this, name, TForm::modalResult());
        delete m_viewStackController;
        m_viewStackController = nullptr;
        m_expandingControls.clear();
        m_expandingReference = nullptr;
        m_expansionHeight = 0;
        m_notificationSink.detach();
        dropWindowBoundDeferredCalls();
        TForm::destroyWindow();
    }

    hol::base::CStringUtf8 m_registeredName;
};

} // namespace Zavez::gui
