// The dialog on a form from window creation to deletion (offscreen): the
// close road of a top-level dialog, a modal run and a window destroyed with
// the deletion pending (leaks and stale uses show under ASan), and the
// expanding controls with the band cut out of the background image.
#include "DemoDialog.h"

#include "cdm/ClientDataModel.h"
#include "clientcore/NotificationPump.h"
#include "gui/ZavezDialogsHolder.h"
#include "scl/base/Image.h"
#include "scl/ui/Static.h"
#include "support/TestPki.h"
#include "valuetext/ValueTextConverters.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using guitest::CDemoDialog;
using Zavez::gui::IZavezDialog;
using Zavez::scl::CPosition;
using Zavez::scl::CSize;

const char* const kLifeSkin = R"(<res>
  <demo>
    <original-size w="320" h="160"/>
    <img w="320" h="160" color="#808080"><resize w="K" h="K" apply-to-scaled="true"/></img>
  </demo>
</res>)";

// The registry that hears of every close with its code.
class CRecordingHolder final : public Zavez::gui::CZavezDialogsHolder
{
public:
    void unregisterZavezDialog(IZavezDialog* dialog, const hol::base::CStringUtf8& id, int result) override
    {
        closes.push_back(std::string(id.c_str()) + "=" + std::to_string(result));
        CZavezDialogsHolder::unregisterZavezDialog(dialog, id, result);
    }
    std::vector<std::string> closes;
};

// Live dialogs are known by their dialog side's address.
bool isLive(CDemoDialog* dialog)
{
    return IZavezDialog::isZavezDialog(static_cast<IZavezDialog*>(dialog));
}

template <typename Condition> bool lifeLoopUntil(Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Rows 0-39 red, 40-79 green (the band), 80-159 blue.
Zavez::scl::CImage bandedBackground()
{
    QImage image(320, 160, QImage::Format_ARGB32);
    for (int y = 0; y < 160; ++y)
    {
        const QRgb colour = y < 40 ? qRgb(255, 0, 0) : (y < 80 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
        for (int x = 0; x < 320; ++x)
            image.setPixel(x, y, colour);
    }
    Zavez::scl::CImage result;
    result.setPixmap(QPixmap::fromImage(image));
    return result;
}

QRgb cellPixel(Zavez::scl::IStatic* background, int row, int x, int y)
{
    return background->m_images.imageAt(0, row).pixmap().toImage().pixel(x, y);
}

class DialogLife : public ::testing::Test
{
protected:
    void SetUp() override { Zavez::registerValueTextConverters(); }

    static hol::base::CStringUtf8 pki(const std::string& value) { return value.c_str(); }

    Zavez::scl::IStatic* makeStatic(CDemoDialog& dialog, const CPosition& position)
    {
        statics.emplace_back(Zavez::scl::IStatic::createInstance(Zavez::scl::WindowingSubsystem::wsWidgets, nullptr));
        statics.back()->create(&dialog, position, "s", Zavez::scl::CFont(), 0, 100 + int(statics.size()));
        return statics.back().get();
    }

    Zavez::cdm::CClientDataModel model{pki(zavez::test::testPki().client.combined),
                                       pki(zavez::test::testPki().ca.certificate)};
    Zavez::cc::CNotificationPump pump{&model, false};
    CRecordingHolder holder;
    guitest::CTestSkin skin{kLifeSkin};
    std::vector<std::unique_ptr<Zavez::scl::IStatic>> statics;
};

TEST_F(DialogLife, TopLevelDialogIsDeletedByItsDeferredCall)
{
    auto* dialog = new CDemoDialog(&model, &pump, &holder, skin, "/demo");
    dialog->createTopLevelForm(nullptr);
    dialog->setWindowVisible(true);
    ASSERT_EQ(holder.findZavezDialog("demo", false), dialog);
    QPointer<QObject> window = dialog->qObject();

    dialog->closeDialog(3);
    // The close itself waits for the event loop.
    EXPECT_TRUE(isLive(dialog));
    ASSERT_TRUE(lifeLoopUntil([&] { return !isLive(dialog); }));
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(holder.findZavezDialog("demo", false), nullptr);
    // The close hook reports the code; the window's destruction finds the
    // registry empty.
    ASSERT_FALSE(holder.closes.empty());
    EXPECT_EQ(holder.closes.front(), "demo=3");
}

TEST_F(DialogLife, ModalDialogIsLeftToItsRunner)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/demo");
    QTimer::singleShot(0, [&] { dialog.closeForm(5); });
    EXPECT_EQ(dialog.doModal(nullptr), 5);
    // A modal dialog is never registered, so nobody hears of its close.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(isLive(&dialog));
    EXPECT_TRUE(holder.closes.empty());
    EXPECT_FALSE(dialog.hasDeferredCalls());
}

TEST_F(DialogLife, WindowDestroyedWithTheDeletionPendingStillDeletes)
{
    auto* dialog = new CDemoDialog(&model, &pump, &holder, skin, "/demo");
    dialog->createTopLevelForm(nullptr);
    bool windowCallRan = false;
    bool plainCallRan = false;
    dialog->postDeferredCall([&] { windowCallRan = true; }, true);
    dialog->onClose(0);
    dialog->postDeferredCall([&] { plainCallRan = true; }, false);
    dialog->destroyWindow();
    EXPECT_TRUE(dialog->hasDeferredCalls());
    ASSERT_TRUE(lifeLoopUntil([&] { return !isLive(dialog); }));
    EXPECT_FALSE(windowCallRan);
    // Posted after the deletion: it dies with the dialog, unrun.
    EXPECT_FALSE(plainCallRan);
}

TEST_F(DialogLife, ClearedDeleteOnCloseKeepsTheDialog)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/demo");
    dialog.setDeleteOnClose(false);
    dialog.createTopLevelForm(nullptr);
    dialog.setWindowVisible(true);
    dialog.closeDialog(0);
    ASSERT_TRUE(lifeLoopUntil([&] { return !dialog.isWindow() && !dialog.hasDeferredCalls(); }));
    EXPECT_TRUE(isLive(&dialog));
}

TEST_F(DialogLife, CollapsingCutsTheBandAndExpandingRestoresIt)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/demo");
    dialog.createTopLevelForm(nullptr);
    dialog.setBackgroundImage(bandedBackground());
    dialog.setWindowVisible(true);
    ASSERT_EQ(CSize(dialog.getClientRect()), CSize(320, 160));

    Zavez::scl::IStatic* above = makeStatic(dialog, CPosition(10, 10, 100, 20, 0, 0));
    Zavez::scl::IStatic* band = makeStatic(dialog, CPosition(10, 45, 100, 20, 0, 0));
    Zavez::scl::IStatic* reference = makeStatic(dialog, CPosition(10, 80, 100, 20, 0, 0));
    Zavez::scl::IStatic* below = makeStatic(dialog, CPosition(10, 120, 100, 20, 0, 0));
    // No reference yet: nothing to do.
    dialog.AddExpandingControl(Zavez::scl::WIN(band));
    dialog.ResizeExpandingControls(false);
    EXPECT_FALSE(Zavez::scl::WIN(band)->isHidden());

    dialog.setExpandingReference(Zavez::scl::WIN(reference));
    EXPECT_EQ(dialog.expansionHeight(), 35);
    const CSize minBefore = dialog.minSize();

    dialog.ResizeExpandingControls(false);
    EXPECT_FALSE(dialog.anyExpandingControlShown());
    EXPECT_EQ(Zavez::scl::WIN(above)->getFrameRect().y, 10);
    EXPECT_EQ(Zavez::scl::WIN(reference)->getFrameRect().y, 45);
    EXPECT_EQ(Zavez::scl::WIN(below)->getFrameRect().y, 85);
    EXPECT_EQ(Zavez::scl::CTRL(below)->position().y, 85);
    EXPECT_EQ(dialog.minSize().height, minBefore.height - 35);
    EXPECT_EQ(CSize(dialog.getClientRect()), CSize(320, 125));
    EXPECT_EQ(dialog.referenceLayoutSize(), CSize(320, 125));

    // The image is cut once the window has its new size.
    Zavez::scl::IStatic* background = dialog.backgroundStatic();
    ASSERT_TRUE(lifeLoopUntil([&] { return background->m_images.rows() == 2; }));
    EXPECT_FALSE(dialog.isEventWatcherSuspended());
    EXPECT_EQ(cellPixel(background, 0, 5, 20), qRgb(255, 0, 0));
    EXPECT_EQ(cellPixel(background, 0, 5, 44), qRgb(0, 255, 0));
    // Row 45 of the cut image is the reference's row 80.
    EXPECT_EQ(cellPixel(background, 0, 5, 45), qRgb(0, 0, 255));
    EXPECT_EQ(cellPixel(background, 0, 5, 120), qRgb(0, 0, 255));
    EXPECT_EQ(cellPixel(background, 1, 5, 60), qRgb(0, 255, 0));
    const QImage shot = dialog.widget()->grab().toImage();
    EXPECT_EQ(shot.pixel(300, 50), qRgb(0, 0, 255));

    dialog.ResizeExpandingControls(false);
    EXPECT_TRUE(dialog.anyExpandingControlShown());
    EXPECT_EQ(Zavez::scl::WIN(band)->getFrameRect().y, 45);
    EXPECT_EQ(Zavez::scl::WIN(reference)->getFrameRect().y, 80);
    EXPECT_EQ(Zavez::scl::WIN(below)->getFrameRect().y, 120);
    EXPECT_EQ(dialog.minSize(), minBefore);
    EXPECT_EQ(CSize(dialog.getClientRect()), CSize(320, 160));
    ASSERT_EQ(background->m_images.rows(), 1);
    EXPECT_EQ(cellPixel(background, 0, 5, 60), qRgb(0, 255, 0));
    ASSERT_TRUE(lifeLoopUntil([&] { return !dialog.hasDeferredCalls(); }));
    EXPECT_FALSE(dialog.isEventWatcherSuspended());
}

TEST_F(DialogLife, TagThatIsNoNumberKeepsTheImageAndResumesTheWatcher)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/demo");
    dialog.createTopLevelForm(nullptr);
    dialog.setBackgroundImage(bandedBackground());
    dialog.setWindowVisible(true);
    Zavez::scl::IStatic* band = makeStatic(dialog, CPosition(10, 45, 100, 20, 0, 0));
    Zavez::scl::IStatic* reference = makeStatic(dialog, CPosition(10, 80, 100, 20, 0, 0));
    dialog.AddExpandingControl(Zavez::scl::WIN(band));
    dialog.setExpandingReference(Zavez::scl::WIN(reference));

    dialog.ResizeExpandingControls(false);
    EXPECT_TRUE(dialog.isEventWatcherSuspended());
    Zavez::scl::IStatic* background = dialog.backgroundStatic();
    Zavez::scl::WIN(background)->setCtrlTag("band");
    ASSERT_TRUE(lifeLoopUntil([&] { return !dialog.hasDeferredCalls(); }));
    EXPECT_FALSE(dialog.isEventWatcherSuspended());
    ASSERT_EQ(background->m_images.rows(), 1);
    EXPECT_EQ(cellPixel(background, 0, 5, 60), qRgb(0, 255, 0));
}

TEST_F(DialogLife, WithoutFormResizeOnlyTheControlsMove)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/demo");
    dialog.setResizeFormWithExpansion(false);
    dialog.createTopLevelForm(nullptr);
    dialog.setBackgroundImage(bandedBackground());
    Zavez::scl::IStatic* band = makeStatic(dialog, CPosition(10, 45, 100, 20, 0, 0));
    Zavez::scl::IStatic* reference = makeStatic(dialog, CPosition(10, 80, 100, 20, 0, 0));
    dialog.AddExpandingControl(Zavez::scl::WIN(band));
    dialog.setExpandingReference(Zavez::scl::WIN(reference));
    const CSize min = dialog.minSize();

    dialog.ResizeExpandingControls(false);
    EXPECT_TRUE(Zavez::scl::WIN(band)->isHidden());
    EXPECT_EQ(Zavez::scl::WIN(reference)->getFrameRect().y, 45);
    EXPECT_EQ(dialog.minSize(), min);
    EXPECT_EQ(CSize(dialog.getClientRect()), CSize(320, 160));
    ASSERT_TRUE(lifeLoopUntil([&] { return !dialog.hasDeferredCalls(); }));
    EXPECT_EQ(dialog.backgroundStatic()->m_images.rows(), 1);
}

TEST_F(DialogLife, SettledResizeReloadsTheSkinForTheNewContentSize)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/demo");
    dialog.createTopLevelForm(nullptr);
    dialog.setWindowVisible(true);
    EXPECT_EQ(dialog.referenceLayoutSize(), CSize(320, 160));
    dialog.reloads = 0;

    // Nothing changed: no reload; the size-changed flag alone reloads.
    dialog.formGeometryChanged(dialog.getFrameRect(), false);
    EXPECT_EQ(dialog.reloads, 0);
    dialog.formGeometryChanged(dialog.getFrameRect(), true);
    EXPECT_EQ(dialog.reloads, 1);

    dialog.setClientSize(480, 240);
    dialog.formGeometryChanged(dialog.getFrameRect(), false);
    EXPECT_EQ(dialog.reloads, 2);
    EXPECT_EQ(dialog.referenceLayoutSize(), CSize(480, 240));
    // The background was read again at the new size.
    EXPECT_EQ(CSize(dialog.getClientRect()), CSize(480, 240));
    EXPECT_EQ(dialog.widget()->grab().toImage().pixel(470, 230), qRgb(0x80, 0x80, 0x80));
    EXPECT_FALSE(dialog.isLayoutFrozen());
    EXPECT_FALSE(dialog.isEventWatcherSuspended());
}

TEST_F(DialogLife, BrokenReloadAfterAResizeShowsTheErrorAndCloses)
{
    auto* dialog = new CDemoDialog(&model, &pump, &holder, skin, "/demo");
    dialog->createTopLevelForm(nullptr);
    dialog->setWindowVisible(true);
    dialog->throwOnReload = true;
    QString boxText;
    QTimer::singleShot(0,
                       [&]
                       {
                           if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                           {
                               boxText = box->windowTitle() + "|" + box->text();
                               box->done(QMessageBox::Ok);
                           }
                       });
    dialog->setClientSize(480, 240);
    dialog->formGeometryChanged(dialog->getFrameRect(), false);
    EXPECT_EQ(boxText, QString("Solvanta Zavez|err.skin-broken"));
    ASSERT_TRUE(lifeLoopUntil([&] { return !isLive(dialog); }));
    ASSERT_FALSE(holder.closes.empty());
    EXPECT_EQ(holder.closes.front(), "demo=-1");
}

} // namespace
