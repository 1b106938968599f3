#pragma once

// A small real dialog for the dialog base's tests: a Widgets form with the
// dialog base beside it, forwarding its window's timers to the deferred-call
// run as every concrete form does, and recording the calls the base makes
// into the operations the form defines.

#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "gui/ui/ZavezDialog.h"
#include "scl/ui/widgets/WidgetForm.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace guitest
{

// A loader over a res.xml text of the test's own.
class CTestSkin
{
public:
    explicit CTestSkin(const char* resXml = "<res/>") : m_loader(&m_provider, nullptr) { load(resXml); }
    void load(const char* resXml) { m_loader.loadText(resXml); }
    Zavez::gui::CResLoader& loader() { return m_loader; }

private:
    Zavez::gui::CResFSDataProvider m_provider;
    Zavez::gui::CResLoader m_loader;
};

class CTestDialog : public Zavez::scl::CWidgetForm, public Zavez::gui::IZavezDialog
{
public:
    explicit CTestDialog(Zavez::gui::CZavezDialogsHolder* holder = nullptr, const char* name = "test",
                         Zavez::cdm::CClientDataModel* model = nullptr,
                         Zavez::cc::CNotificationPump* pump = nullptr)
        : IZavezDialog(model, pump, holder, false), m_name(name)
    {
    }

    // A shown top-level window.
    void createShown()
    {
        createTopLevelForm(nullptr);
        setClientSize(320, 200);
        setWindowVisible(true);
    }
    QWidget* widget() const { return qobject_cast<QWidget*>(qObject()); }

    void onTimerFired(Zavez::scl::CTimer* timer) override
    {
        if (timer->id() == -1)
            ++deferredTimerFires;
        if (!runDeferredCalls(timer))
            Zavez::scl::CWidgetForm::onTimerFired(timer);
    }

    void closeForm(int result) override
    {
        record("closeForm(" + std::to_string(result) + ")");
        Zavez::scl::CWidgetForm::closeForm(result);
    }

    Zavez::gui::CResLoader& resLoader() const override
    {
        return skin != nullptr ? skin->loader() : IZavezDialog::resLoader();
    }
    hol::base::CStringUtf8 skinPath() const override { return "/testdlg"; }
    hol::base::CStringUtf8 dialogName() const override { return m_name.c_str(); }

    void InitDialog() override { record("InitDialog"); }
    void ReloadSkin(bool relayout) override
    {
        record(relayout ? "ReloadSkin(relayout)" : "ReloadSkin");
        if (throwOnReload)
            throw std::runtime_error("err.skin-broken");
    }
    void ReloadDialog() override { record("ReloadDialog"); }
    void LoadSkin() override { record("LoadSkin"); }
    void LoadBackground() override { record("LoadBackground"); }
    void LoadCommonControls() override { record("LoadCommonControls"); }
    void setSizeLocked(bool locked) override { record(locked ? "setSizeLocked(1)" : "setSizeLocked(0)"); }
    void applyFormState(bool) override { record("applyFormState"); }
    bool LoadBorderless() override { return false; }
    void EnableControls() override
    {
        record("EnableControls");
        if (onEnableControls)
            onEnableControls();
    }
    void LoadMinSize() override { record("LoadMinSize"); }
    void LoadFormSize() override { record("LoadFormSize"); }
    void applyBackgroundMargins() override { record("applyBackgroundMargins"); }
    void ResizeExpandingControls(bool) override { record("ResizeExpandingControls"); }
    void adjustLayout(Zavez::gui::CResLoader&, Zavez::scl::IWindow*) override { record("adjustLayout"); }
    void updateLayout(Zavez::gui::CResLoader&, Zavez::scl::IWindow*) override { record("updateLayout"); }
    void CustomizeMenuBar(Zavez::scl::IMenu*) override {}
    void CustomizeMenuItems(Zavez::scl::IMenu*) override {}
    bool ApplyDeviceOrientation(int) override { return false; }
    bool isDisconnectPanelWanted(const Zavez::cdm::CNotification* notification) override
    {
        const bool wanted = IZavezDialog::isDisconnectPanelWanted(notification);
        record(wanted ? "isDisconnectPanelWanted(1)" : "isDisconnectPanelWanted(0)");
        return wanted;
    }
    void updateBackgroundImages(bool) override {}
    hol::base::CStringUtf8 captionFromTitle(const hol::base::CStringUtf8& title) const override
    {
        return title;
    }
    void WillShowHide(bool show, bool topLevel, IZavezDialog* root, IZavezDialog* dialog) override
    {
        record(std::string("WillShowHide(") + (show ? "shown" : "hidden") + (topLevel ? ",top" : "") +
               ",root=" + (root == nullptr ? "none" : std::to_string(root->serialNumber())) +
               ",dialog=" + (dialog == nullptr ? "none" : std::to_string(dialog->serialNumber())) + ")");
    }
    bool setDeviceOrientation(int orientation) override
    {
        record("setDeviceOrientation(" + std::to_string(orientation) + ")");
        return false;
    }
    void setShowHideReporting(bool) override {}
    void viewStackItemRemoved(Zavez::scl::CViewStackController*, Zavez::scl::IWindow*) override {}

    // Hands a panel to the base, as the connection-lost panel's creation does.
    void setDisconnectPanel(Zavez::gui::IZavezPanel* panel) { m_disconnectPanel = panel; }
    Zavez::gui::IZavezPanel* disconnectPanel() const { return m_disconnectPanel; }

    void record(const std::string& call) { calls.push_back(call); }

    CTestSkin* skin = nullptr;
    bool throwOnReload = false;
    int deferredTimerFires = 0;
    std::function<void()> onEnableControls;
    std::vector<std::string> calls;

private:
    std::string m_name;
};

} // namespace guitest
