#pragma once

// A complete dialog over the dialog base on a Widgets form, over a skin of
// the test's own: what every form of the client is, with the skin path and
// identifier given.

#include "TestDialog.h"

#include "gui/ui/ZavezDialogImpl.h"
#include "scl/ui/widgets/WidgetForm.h"

#include <QWidget>

#include <stdexcept>

namespace guitest
{

class CDemoDialog final : public Zavez::gui::CZavezDialogImpl<Zavez::scl::CWidgetForm>
{
public:
    CDemoDialog(Zavez::cdm::CClientDataModel* model, Zavez::cc::CNotificationPump* pump,
                Zavez::gui::CZavezDialogsHolder* holder, guitest::CTestSkin& skin, const char* path)
        : CZavezDialogImpl(model, pump, holder, false), m_skin(skin), m_path(path)
    {
    }
    ~CDemoDialog() override
    {
        if (isWindow())
            destroyWindow();
    }

    Zavez::gui::CResLoader& resLoader() const override { return m_skin.loader(); }
    hol::base::CStringUtf8 skinPath() const override { return m_path; }
    hol::base::CStringUtf8 dialogName() const override { return "demo"; }
    void ReloadSkin(bool relayout) override
    {
        ++reloads;
        if (throwOnReload)
            throw std::runtime_error("err.skin-broken");
        CZavezDialogImpl::ReloadSkin(relayout);
    }

    void setCloseOnEscape(bool on) { m_closeOnEscape = on; }
    Zavez::scl::IStatic* caption() const { return m_caption; }
    const Zavez::scl::CSize& minSize() const { return m_minSize; }
    QWidget* widget() const { return qobject_cast<QWidget*>(qObject()); }

    // What the base keeps to itself, for the tests to read and set.
    const Zavez::scl::CSize& effectiveMinSize() const { return m_effectiveMinSize; }
    bool addsExtraSpace() const { return m_addExtraWidth && m_addExtraHeight; }
    void setResizeFormWithExpansion(bool on) { m_resizeFormWithExpansion = on; }
    void setDisconnectPanel(Zavez::gui::IZavezPanel* panel) { m_disconnectPanel = panel; }

    int reloads = 0;
    bool throwOnReload = false;

private:
    guitest::CTestSkin& m_skin;
    hol::base::CStringUtf8 m_path;
};

} // namespace guitest
