#pragma once

// Real dialogs and panels over the four bases for the panel tests: a data
// model whose notification queue carries the show and hide reports, the
// pump run by hand on the GUI thread, and a res.xml text of the test's own.

#include "TestDialog.h"

#include "cdm/ClientDataModel.h"
#include "clientcore/NotificationPump.h"
#include "gui/ui/ZavezDialogBases.h"
#include "support/TestPki.h"
#include "valuetext/ValueTextConverters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace guitest
{

inline hol::base::CStringUtf8 pki(const std::string& text)
{
    return hol::base::CStringUtf8(text.c_str());
}

// A top-level form of the test's skin; the test owns it.
template <typename B> class CSkinnedForm : public B
{
public:
    CSkinnedForm(Zavez::cdm::CClientDataModel* model, Zavez::cc::CNotificationPump* pump, CTestSkin& skin,
                 const char* path)
        : B(model, pump, nullptr, false), m_skin(skin), m_path(path)
    {
        B::setDeleteOnClose(false);
    }
    ~CSkinnedForm() override
    {
        if (B::isWindow())
            B::destroyWindow();
    }

    Zavez::gui::CResLoader& resLoader() const override { return m_skin.loader(); }
    hol::base::CStringUtf8 skinPath() const override { return m_path; }
    hol::base::CStringUtf8 dialogName() const override { return m_path; }
    void closeForm(int result) override
    {
        closes.push_back(result);
        B::closeForm(result);
    }

    void updateBackgroundImages(bool collapsed) override
    {
        ++backgroundUpdates;
        B::updateBackgroundImages(collapsed);
    }

    std::vector<int> closes;
    int backgroundUpdates = 0;
    const Zavez::scl::CSize& minimumSize() const { return B::m_minSize; }

private:
    CTestSkin& m_skin;
    hol::base::CStringUtf8 m_path;
};

using CWidgetTestForm = CSkinnedForm<Zavez::gui::CWidgetZavezDialog>;
using CWidgetTestPanel = CSkinnedForm<Zavez::gui::CWidgetZavezPanel>;

class CModelFixture
{
public:
    CModelFixture()
    {
        Zavez::registerValueTextConverters();
        pump.releaseDelivery();
    }

    // Hands what the dialogs queued to every attached dialog.
    void deliver()
    {
        for (int round = 0; round < 3; ++round)
        {
            pump.doWork();
            QCoreApplication::processEvents();
        }
    }

    Zavez::cdm::CClientDataModel model{pki(zavez::test::testPki().client.combined),
                                       pki(zavez::test::testPki().ca.certificate)};
    Zavez::cc::CNotificationPump pump{&model, false};
};

// Runs the event loop until the condition holds (false after five seconds).
inline bool eventually(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 5000)
        QTest::qWait(2);
    return condition();
}

} // namespace guitest
