#pragma once

// The dialog base on a form of one back-end: a form (CWidgetForm or the
// Quick form) and the dialog base in one object. Initialises the form from
// its skin element once its window exists (size rules, background, logo
// and caption, icon, centring, registration, notifications), reloads the
// skin on demand and answers the dialog hot keys. GUI thread only.

#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "clientcore/SimpleAppManager.h"
#include "gui/ZavezDialogsHolder.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/ResLoader.h"
#include "gui/ui/FormSizeRules.h"
#include "gui/ui/ZavezDialog.h"
#include "scl/base/Image.h"
#include "scl/ui/Form.h"
#include "scl/ui/Static.h"

#include <QApplication>
#include <QCursor>

#include <chrono>
#include <exception>
#include <memory>

namespace Zavez::gui
{

// The product name every error box of a dialog carries as its caption.
constexpr const char* kProductName = "Solvanta Zavez";

// Single '&' accelerator marks go; "&&" keeps one '&'.
hol::base::CStringUtf8 captionWithoutAccelerators(const hol::base::CStringUtf8& title);

// The icon of a form's top-level Qt object (a widget or a Quick window).
void setWindowIcon(QObject* window, const QPixmap& pixmap);

// A new skinned message box (MessageBoxDialog.cpp), uncreated.
scl::IForm* createMessageBoxDialog(cdm::CClientDataModel* model, cc::CNotificationPump* pump, int kind,
                                   const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                                   bool yesNo, const hol::base::CStringUtf8& checkBoxText, bool checked,
                                   const hol::base::CStringUtf8& firstButtonText,
                                   const hol::base::CStringUtf8& secondButtonText);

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
            m_skinLoading = true;
            LoadSkin();
            lowerBackground();
            applyBackgroundMargins();
            m_skinLoading = false;
            if (!panel)
                updateLayout(resLoader(), nullptr);
        }
        catch (...)
        {
            m_skinLoading = false;
            if (!panel)
                updateLayout(resLoader(), nullptr);
            throw;
        }
        if (!panel)
        {
            loadWindowIcon();
            TForm::centerWindow();
        }
        if (!TForm::isCreatedDialog() && m_dialogsHolder != nullptr)
            m_dialogsHolder->registerZavezDialog(this, dialogName());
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
            m_skinLoading = true;
            LoadSkin();
            lowerBackground();
            applyBackgroundMargins();
            forceEnableControls();
        }
        catch (...)
        {
            endReload(relayout);
            throw;
        }
        endReload(relayout);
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
            m_skinLoading = true;
            ReloadSkin(false);
        }
        catch (...)
        {
            m_skinLoading = false;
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
            return; // a panel takes the margins of the form it sits in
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

    void forceEnableControls()
    {
        m_lastRefreshTime = std::chrono::steady_clock::now() - std::chrono::hours(24);
        EnableControls();
    }

    void reloadSkinAndTexts()
    {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        TForm::lockUpdates(true);
        try
        {
            ReloadSkin(true);
        }
        catch (const std::exception& e)
        {
            TForm::showCriticalMessageBox(getString(e.what()), kProductName);
        }
        if (TForm::isWindow())
            TForm::lockUpdates(false);
        QApplication::restoreOverrideCursor();
    }

    // ---- layout
    void adjustLayout(CResLoader& loader, scl::IWindow* window) override
    {
        scl::CSize content = TForm::isWindow() ? scl::CSize(TForm::getClientRect()) : scl::CSize();
        content.width -= TForm::extraWidth();
        content.height -= TForm::extraHeight();
        loader.setSizes(m_designSize, content);
        scl::IWindow* target = window != nullptr ? window : (TForm::isWindow() ? this : nullptr);
        loader.detectAspectTemplate(target);
    }

    void updateLayout(CResLoader& loader, scl::IWindow* window) override
    {
        loader.resetSizes();
        loader.resetSafeArea();
        scl::IWindow* target = window != nullptr ? window : (TForm::isWindow() ? this : nullptr);
        loader.detectAspectTemplate(target);
    }

    void ResizeExpandingControls(bool) override {}
    void updateBackgroundImages(bool) override {}
    bool ApplyDeviceOrientation(int) override { return false; }

    // Every box a dialog asks for is the skinned message box, a Widgets
    // dialog on either back-end; the caller owns it.
    scl::IForm* createMessageBoxForm(int kind, const hol::base::CStringUtf8& text,
                                     const hol::base::CStringUtf8& caption, bool yesNo,
                                     const hol::base::CStringUtf8& checkBoxText, bool checked,
                                     const hol::base::CStringUtf8& firstButtonText,
                                     const hol::base::CStringUtf8& secondButtonText) override
    {
        return createMessageBoxDialog(dataModelPtr(), pumpPtr(), kind, text, caption, yesNo, checkBoxText,
                                      checked, firstButtonText, secondButtonText);
    }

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

    bool skinLoading() const { return m_skinLoading; }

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
        m_skinLoading = false;
        TForm::resumeEventWatcher();
        if (relayout)
            updateLayout(resLoader(), nullptr);
        setShowHideReporting(true);
    }

    bool m_skinLoading = false;
};

} // namespace Zavez::gui
