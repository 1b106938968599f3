// What the forms do for their controls' layout: the background's sizes,
// the layout size, the resize test and resizer of a control, the static's
// view of a turned form, menu bars moving the controls, and the native
// window's address once a form is activated.

#include "TestForm.h"

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/ui/Menu.h"
#include "scl/ui/Translation.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;
using test::CRecordingForm;

TEST(FormBackgroundSizes, NoImageLeavesFormAlone)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setClientSize(321, 123);
    EXPECT_EQ(top.backgroundWidth(), 0);
    EXPECT_EQ(top.backgroundHeight(), 0);
    top.fitToBackground();
    EXPECT_EQ(top.getClientRect().size(), CSize(321, 123));

    top.setBackgroundImage(CImage(200, 100, 0xff0000ffu));
    EXPECT_EQ(top.getClientRect().size(), CSize(200, 100));
    EXPECT_EQ(top.backgroundImage().width(), 200);
    auto* background = qobject_cast<QWidget*>(WIN(top.backgroundStatic())->qObject());
    EXPECT_TRUE(background->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(background->geometry(), QRect(0, 0, 200, 100));
}

TEST(FormBackgroundSizes, LayoutSizeKeepsReferenceProportions)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setClientSize(1000, 600);
    EXPECT_EQ(top.currentLayoutSize(), CSize());
    top.setReferenceLayoutSize(CSize(800, 600));
    EXPECT_EQ(top.currentLayoutSize(), CSize(800, 600));
    top.setClientSize(1600, 1300);
    EXPECT_EQ(top.currentLayoutSize(), CSize(1600, 1200));
    EXPECT_TRUE(top.isResized());
    top.setLayoutFrozen(true);
    EXPECT_EQ(top.currentLayoutSize(), CSize(800, 600));
    EXPECT_FALSE(top.isResized());
}

TEST(FormControls, ResizeTestAndResizer)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setReferenceLayoutSize(CSize(400, 300));
    top.setClientSize(800, 600);
    CWidgetStatic scaled;
    scaled.setResizeParams(CResizeParams(2, 2, 2, 2));
    scaled.create(&top, CPosition(10, 10, 100, 20), "scaled", CFont(), 0, 1);
    CWidgetStatic fixed;
    fixed.create(&top, CPosition(10, 40, 100, 20), "fixed", CFont(), 0, 2);
    EXPECT_TRUE(scaled.isResizedByForm());
    EXPECT_FALSE(fixed.isResizedByForm());
    EXPECT_EQ(scaled.makeResizer().scaleWidth(100), 200);

    // At its reference size nothing is scaled.
    top.setClientSize(400, 300);
    EXPECT_FALSE(scaled.isResizedByForm());

    // A control whose parent is no form keeps its values.
    QWidget plain;
    CWidgetWindow plainWindow(&plain, false);
    CWidgetStatic inPlain;
    inPlain.setResizeParams(CResizeParams(2, 2, 2, 2));
    inPlain.create(&plainWindow, CPosition(0, 0, 50, 20), "x", CFont(), 0, 3);
    EXPECT_FALSE(inPlain.isResizedByForm());
    EXPECT_EQ(inPlain.makeResizer().scaleWidth(77), 77);
}

TEST(FormControls, StaticSeesTurnedFormInItsOrientation)
{
    for (int orientation : {0, 2})
    {
        SCOPED_TRACE(orientation);
        CRecordingForm top;
        top.createTopLevelForm(nullptr);
        top.setOrientation(orientation);
        top.setClientSize(300, 600);
        CWidgetStatic image;
        image.m_images.loadImage(CImage(200, 20, 0xff00ff00u), 1, 1);
        image.create(&top, CPosition(250, 0, 0, 0), CStringUtf8(), CFont(), 0, 1);
        // Landscape: the client area counts as 600 wide, so nothing is cut.
        EXPECT_EQ(image.position().width, orientation == 2 ? 200 : 50);
    }
}

TEST(FormMenuBar, InstallAndRemoveMoveControls)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setBackgroundImage(CImage(400, 300, 0xff202020u));
    CWidgetStatic label;
    label.create(&top, CPosition(10, 50, 100, 20), "label", CFont(), 0, 1);
    top.setWindowVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qobject_cast<QWidget*>(top.qObject())));
    EXPECT_EQ(top.extraHeight(), 0);

    std::unique_ptr<IMenu> bar(IMenu::createInstance(0, true));
    bar->appendMenuItem(IMenuItem::createInstance(0, "Lobby", 1, CStringUtf8(), false));
    top.setMenuBar(bar.get());
    QTest::qWait(20);
    const int height = top.extraHeight();
    ASSERT_GT(height, 0);
    EXPECT_EQ(label.position().y, 50 + height);
    EXPECT_EQ(top.getClientRect().size(), CSize(400, 300 + height));
    EXPECT_EQ(bar->eventsListener(), static_cast<IMenuEvents*>(&top));

    qobject_cast<QWidget*>(top.qObject())->setMinimumHeight(200);
    const int minimum = qobject_cast<QWidget*>(top.qObject())->minimumHeight();
    top.removeMenuBar();
    EXPECT_EQ(top.extraHeight(), 0);
    EXPECT_EQ(label.position().y, 50);
    EXPECT_EQ(top.getClientRect().size(), CSize(400, 300));
    EXPECT_EQ(qobject_cast<QWidget*>(top.qObject())->minimumHeight(), minimum - height);
    // The menu owns its bar again.
    EXPECT_EQ(bar->eventsListener(), nullptr);
    EXPECT_EQ(bar->qObject()->parent(), nullptr);
    QApplication::processEvents();
}

// While the skin loads the main window's layout is held; once the flag
// drops, one pass makes up for what happened meanwhile.
TEST(FormLayoutFreeze, HeldLayoutCatchesUpWhenReleased)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setClientSize(400, 300);
    top.setWindowVisible(true);
    auto* window = qobject_cast<QMainWindow*>(top.qObject());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QWidget* central = window->centralWidget();
    ASSERT_NE(central, nullptr);
    EXPECT_EQ(central->size(), QSize(400, 300));

    top.setLayoutFrozen(true);
    EXPECT_FALSE(window->layout()->isEnabled());
    top.setClientSize(500, 350);
    QApplication::processEvents();
    CWidgetStatic label;
    label.create(&top, CPosition(10, 50, 100, 20), "label", CFont(), 0, 1);
    EXPECT_EQ(central->size(), QSize(400, 300));

    top.setLayoutFrozen(false);
    EXPECT_TRUE(window->layout()->isEnabled());
    EXPECT_EQ(central->size(), QSize(500, 350));
    EXPECT_EQ(label.position().y, 50);
    QApplication::processEvents();
}

TEST(FormMenuBar, OnlyForTopLevelWindows)
{
    CRecordingForm dialog;
    dialog.createDialog(nullptr);
    EXPECT_EQ(dialog.extraHeight(), 0);
}

TEST(FormActivation, NativeWindowCarriesTheFormOnceActivated)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setWindowVisible(true);
    QWindow* handle = qobject_cast<QWidget*>(top.qObject())->windowHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_FALSE(handle->property(kPropObjAddress).isValid());
    top.formActivated(true, true);
    EXPECT_EQ(IWindow::windowFromQObject(handle), &top);
}

class CKeys : public ITranslationSource
{
public:
    CStringUtf8 translate(const CStringUtf8& key) const override
    {
        return key == "error-message.dialog-data.incorrect-value-entered" ? CStringUtf8("Incorrect value")
                                                                          : key;
    }
    bool containsKey(const CStringUtf8&) const override { return true; }
    CStringUtf8 languageTag() const override { return CStringUtf8(); }
};

TEST(FormData, InvalidValueFocusesControlAndWarns)
{
    CKeys keys;
    setTranslationSource(&keys);
    CRecordingForm dialog;
    dialog.createDialog(nullptr);
    dialog.setText("Buy-in");
    dialog.setWindowVisible(true);
    CWidgetStatic field;
    field.create(&dialog, CPosition(0, 0, 50, 20), "0", CFont(), 0, 42);
    dialog.reportInvalidValue(42);
    ASSERT_EQ(dialog.modalWindows().size(), 1u);
    auto* box = qobject_cast<QMessageBox*>(dialog.modalWindows().front().window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Incorrect value");
    EXPECT_EQ(box->windowTitle(), "Buy-in");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(dialog.modalWindows().empty());
    QApplication::processEvents();
    setTranslationSource(nullptr);
}

} // namespace
} // namespace Zavez::scl
