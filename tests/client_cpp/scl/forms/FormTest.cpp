// The form interface over Qt Widgets: the three kinds, owners, closing,
// window flags, centring, geometry hooks, scroll areas, style sheets, the
// number conversions and the watcher's core.

#include "TestForm.h"

#include "scl/ui/Translation.h"
#include "scl/ui/widgets/QtCustomDialog.h"
#include "scl/ui/widgets/QtCustomMessageBox.h"
#include "scl/ui/widgets/QtFormEventWatcher.h"

#include "hol/base/Exception.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include <memory>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;
using test::CRecordingForm;

using test::widgetOf;

TEST(FormKinds, EachKindGetsItsQtObject)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    auto* mainWindow = qobject_cast<QMainWindow*>(top.qObject());
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_TRUE(top.windowFlags() & Qt::MaximizeUsingFullscreenGeometryHint);
    // The central widget is a transparent label no longer bound to a control.
    QWidget* central = mainWindow->centralWidget();
    ASSERT_NE(central, nullptr);
    EXPECT_TRUE(central->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(IWindow::windowFromQObject(central), nullptr);
    EXPECT_NE(top.eventWatcher(), nullptr);

    CRecordingForm dialog;
    dialog.createDialog(&top);
    auto* qDialog = qobject_cast<QtCustomDialog*>(dialog.qObject());
    ASSERT_NE(qDialog, nullptr);
    EXPECT_EQ(qDialog->parentWidget(), mainWindow);
    EXPECT_EQ(qDialog->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(dialog.windowFlags() & Qt::MaximizeUsingFullscreenGeometryHint);

    CRecordingForm panel;
    panel.createPanel(&top);
    auto* box = qobject_cast<QGroupBox*>(panel.qObject());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isFlat());
    EXPECT_TRUE(box->isHidden());
    EXPECT_FALSE(panel.isWindowed());
    EXPECT_EQ(panel.windowFlags(), Qt::WindowFlags());
}

TEST(FormKinds, FactoryByBackEnd)
{
    std::unique_ptr<IForm> widgets(IForm::createInstance(0));
    EXPECT_NE(dynamic_cast<CWidgetForm*>(widgets.get()), nullptr);
    EXPECT_FALSE(WIN(widgets.get())->isWindow());
    EXPECT_EQ(IForm::createInstance(2), nullptr);
    EXPECT_EQ(IForm::createInstance(-1), nullptr);
}

TEST(FormOwner, FormOpenedFromPanelInDialogIsOwnedByDialog)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    CRecordingForm dialog;
    dialog.createDialog(&top);
    CRecordingForm panel;
    panel.createPanel(&dialog);
    CRecordingForm inner;
    inner.createPanel(&panel);

    CRecordingForm opened;
    opened.createTopLevelForm(&inner);
    EXPECT_EQ(widgetOf(opened)->parentWidget(), widgetOf(dialog));
    EXPECT_EQ(inner.hostForm(), &dialog);

    CRecordingForm openedDialog;
    openedDialog.createDialog(&panel);
    EXPECT_EQ(widgetOf(openedDialog)->parentWidget(), widgetOf(dialog));
}

TEST(FormClose, PanelThatRefusesRunsNothing)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    CRecordingForm panel;
    panel.createPanel(&top);
    panel.allowClose = false;
    panel.closeForm(3);
    EXPECT_TRUE(panel.isWindow());
    EXPECT_EQ(panel.onCloseCount, 0);
    EXPECT_EQ(panel.log, std::vector<std::string>{"canClose 3"});

    panel.allowClose = true;
    panel.closeForm(4);
    EXPECT_FALSE(panel.isWindow());
    EXPECT_EQ(panel.lastCloseResult, 4);
    EXPECT_EQ(panel.eventWatcher(), nullptr);
}

TEST(FormClose, HiddenDialogIsOnlyDestroyed)
{
    CRecordingForm dialog;
    dialog.createDialog(nullptr);
    dialog.closeForm(1);
    EXPECT_FALSE(dialog.isWindow());
    EXPECT_EQ(dialog.onCloseCount, 0);
    // Created again after its window went.
    dialog.createDialog(nullptr);
    EXPECT_TRUE(dialog.isWindow());
}

TEST(FormClose, VisibleDialogEndsThroughDone)
{
    CRecordingForm dialog;
    dialog.createDialog(nullptr);
    dialog.setWindowVisible(true);
    dialog.acceptData = false;
    dialog.closeForm(1);
    // Refused by the data check: stays open.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.onCloseCount, 0);

    dialog.log.clear();
    dialog.closeForm(0);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"canClose 0", "onClose 0"}));
    EXPECT_FALSE(widgetOf(dialog)->isVisible());
    EXPECT_EQ(dialog.modalResult(), 0);
    // The finished dialog's window goes once the event is done.
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isWindow());
}

TEST(FormClose, ChildFormsAreClosedWithMinusOne)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    CRecordingForm panel;
    panel.createPanel(&top);
    top.destroyWindow();
    EXPECT_FALSE(panel.isWindow());
    EXPECT_EQ(panel.log, (std::vector<std::string>{"canClose -1", "onClose -1"}));
}

TEST(FormWatcher, QtObjectDeletedByOthersReportsClose)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setModalResult(7);
    delete top.qObject();
    EXPECT_FALSE(top.isWindow());
    EXPECT_EQ(top.lastCloseResult, 7);
    EXPECT_EQ(top.eventWatcher(), nullptr);
    QApplication::processEvents();
}

TEST(FormWatcher, SuspendedWatcherReportsNothing)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setWindowVisible(true);
    top.suspendEventWatcher();
    EXPECT_TRUE(top.isEventWatcherSuspended());
    widgetOf(top)->resize(300, 200);
    delete top.qObject();
    EXPECT_TRUE(top.resizes.empty());
    EXPECT_EQ(top.onCloseCount, 0);
}

TEST(FormWatcher, RefusedCloseKeepsWindowAndClearsResult)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setWindowVisible(true);
    top.allowClose = false;
    top.setModalResult(5);
    top.closeForm(5);
    EXPECT_TRUE(top.isVisible());
    EXPECT_FALSE(top.qObject()->property(kPropDlgModalResult).isValid());
    EXPECT_EQ(top.onCloseCount, 0);

    top.allowClose = true;
    top.closeForm(2);
    EXPECT_FALSE(top.isWindow());
    EXPECT_EQ(top.lastCloseResult, 2);
    QApplication::processEvents();
}

TEST(FormWatcher, ResizeReachesResizeControls)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setClientSize(400, 300);
    top.setWindowVisible(true);
    top.resizes.clear();
    top.setClientSize(500, 350);
    ASSERT_EQ(top.resizes.size(), 1u);
    EXPECT_EQ(top.resizes[0].first, CSize(400, 300));
    EXPECT_EQ(top.resizes[0].second, CSize(500, 350));
}

TEST(FormWatcher, DeleteFormLaterDestroysAndDeletesChild)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    auto* child = new CRecordingForm();
    child->createDialog(&top);
    QPointer<QObject> object = child->qObject();
    top.eventWatcher()->deleteFormLater(child);
    EXPECT_TRUE(object);
    QTest::qWait(10);
    EXPECT_FALSE(object);
}

TEST(FormDialog, DoneAsksDataOnlyOnAccept)
{
    CRecordingForm dialog;
    dialog.createDialog(nullptr);
    auto* qDialog = qobject_cast<QDialog*>(dialog.qObject());
    dialog.setWindowVisible(true);
    dialog.acceptData = false;
    qDialog->accept();
    EXPECT_TRUE(qDialog->isVisible());
    EXPECT_EQ(dialog.log, std::vector<std::string>{"updateData"});

    dialog.log.clear();
    dialog.allowClose = false;
    qDialog->reject();
    EXPECT_TRUE(qDialog->isVisible());
    EXPECT_EQ(dialog.log, std::vector<std::string>{"canClose 0"});

    dialog.log.clear();
    dialog.allowClose = true;
    dialog.acceptData = true;
    qDialog->accept();
    EXPECT_FALSE(qDialog->isVisible());
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"updateData", "canClose 1", "onClose 1"}));
    QApplication::processEvents();
}

TEST(FormDialog, SingleScreenSetsNoOwnerScreen)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    CRecordingForm dialog;
    dialog.createDialog(&top);
    EXPECT_FALSE(dialog.qObject()->property(kPropOwnerScreen).isValid());
    EXPECT_FALSE(top.qObject()->property(kPropOwnerScreen).isValid());
}

TEST(FormDialog, BoxOverAWindowThatIsNoWidgetTakesItAsTransientParent)
{
    QWindow owner;
    owner.resize(300, 200);
    owner.show();
    QtCustomMessageBox box(nullptr, &owner);
    EXPECT_EQ(box.property(kPropOwnerWindow).value<QWindow*>(), &owner);
    box.setText("Table closed");
    box.show();
    ASSERT_NE(box.windowHandle(), nullptr);
    EXPECT_EQ(box.windowHandle()->transientParent(), &owner);
    EXPECT_FALSE(box.property(kPropOwnerWindow).isValid());
    EXPECT_TRUE(box.isVisible());

    // With a parent widget the owner window is not remembered.
    QWidget parent;
    QtCustomMessageBox child(&parent, &owner);
    EXPECT_FALSE(child.property(kPropOwnerWindow).isValid());
}

struct FlagsCase
{
    const char* name;
    bool dialog;
    bool borderless;
    unsigned cleared;
    bool fixedHint;
};

TEST(FormFlags, LockWindowSizeMasks)
{
    const FlagsCase cases[] = {
        {"window", false, false, 0x80000000u | 0x10000u | 0x8000u, true},
        {"dialog", true, false, 0x80000000u | 0x10000u | 0x8000u | 0x4000u, true},
        {"borderless dialog", true, true, 0x80000000u | 0x10000u | 0x8000u | 0x4000u, false},
    };
    for (const FlagsCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRecordingForm form;
        if (c.dialog)
            form.createDialog(nullptr);
        else
            form.createTopLevelForm(nullptr);
        if (c.borderless)
            form.setBorderless();
        form.setWindowFlags(form.windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                            Qt::WindowContextHelpButtonHint | Qt::WindowFullscreenButtonHint);
        const unsigned before = static_cast<unsigned>(form.windowFlags());
        form.lockWindowSize();
        const unsigned after = static_cast<unsigned>(form.windowFlags());
        EXPECT_EQ(after & c.cleared, 0u);
        EXPECT_EQ((after & Qt::MSWindowsFixedSizeDialogHint) != 0, c.fixedHint);
        const unsigned kept = ~c.cleared & ~static_cast<unsigned>(Qt::MSWindowsFixedSizeDialogHint);
        EXPECT_EQ(after & kept, before & kept);
    }
}

TEST(FormFlags, BorderlessOnceAndNotForPanels)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setBorderless();
    EXPECT_TRUE(top.isBorderlessFlagSet());
    EXPECT_EQ(static_cast<unsigned>(top.windowFlags()), 0x803u);
    EXPECT_TRUE(widgetOf(top)->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(widgetOf(top)->styleSheet().endsWith("background-color: transparent; }"));

    CRecordingForm panel;
    panel.createPanel(&top);
    panel.setBorderless();
    EXPECT_FALSE(panel.isBorderlessFlagSet());
}

TEST(FormStyle, SheetEndingPerKind)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    EXPECT_TRUE(widgetOf(top)->styleSheet().endsWith("background-color: black; }"));
    EXPECT_TRUE(widgetOf(top)->styleSheet().startsWith("*#" + top.qObject()->objectName()));
    CRecordingForm panel;
    panel.createPanel(&top);
    EXPECT_TRUE(widgetOf(panel)->styleSheet().endsWith("background-color: transparent; border: none; }"));
}

TEST(FormCentre, FrameFallbacksAndBorderless)
{
    const CPosition area = IForm::availableScreenRect(nullptr);
    for (bool borderless : {false, true})
    {
        SCOPED_TRACE(borderless ? "borderless" : "framed");
        CRecordingForm top;
        top.createTopLevelForm(nullptr);
        if (borderless)
            top.setBorderless();
        top.setGeometry(CPosition(0, 0, 301, 201));
        top.centerWindow();
        // Offscreen the frame equals the client area: 8 and 22 stand in.
        const int frameWidth = borderless ? 0 : 8;
        const int frameHeight = borderless ? 0 : 22;
        const CPosition rect = top.getFrameRect();
        EXPECT_EQ(rect.x, (area.width - frameWidth - 301) / 2 + area.x);
        EXPECT_EQ(rect.y, (area.height - frameHeight - 201) / 2 + area.y);
    }
}

TEST(FormCentre, OverOwnerAndFitIntoArea)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setGeometry(CPosition(100, 50, 600, 400));
    CRecordingForm dialog;
    dialog.createDialog(&top);
    dialog.setGeometry(CPosition(0, 0, 200, 100));
    dialog.centerWindow();
    EXPECT_EQ(dialog.getFrameRect().x, (600 - 8 - 200) / 2 + 100);
    EXPECT_EQ(dialog.getFrameRect().y, (400 - 22 - 100) / 2 + 50);

    // Wider than the area: centred in it, even left of its edge.
    CPosition rect(500, 10, 300, 50);
    dialog.fitIntoArea(rect, CPosition(100, 0, 200, 500), 8, 22);
    EXPECT_EQ(rect.x, (200 - (300 + 8)) / 2 + 100);
    EXPECT_EQ(rect.y, 10);
    CPosition right(250, 10, 100, 50);
    dialog.fitIntoArea(right, CPosition(0, 0, 300, 500), 8, 22);
    EXPECT_EQ(right.x, 300 - 8 - 100);
}

TEST(FormGeometry, UnchangedRaisesNoHook)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setGeometry(CPosition(10, 20, 300, 200));
    top.log.clear();
    top.setFormGeometry(top.getFrameRect());
    EXPECT_TRUE(top.log.empty());

    const CPosition now = top.getFrameRect();
    top.setFormGeometry(now.x + 20, now.y, now.width, now.height);
    EXPECT_EQ(top.log, (std::vector<std::string>{"changing", "resizing 10", "changed place"}));
    EXPECT_FALSE(top.inGeometryChange());
    top.log.clear();
    top.setFormGeometry(now.x + 20, now.y, now.width + 20, now.height);
    EXPECT_EQ(top.log.back(), "changed size");
}

struct ScrollCase
{
    const char* name;
    CPosition panel;
    bool scrolls;
};

TEST(FormScroll, ScrollAreaOnlyBeyondTwoPixels)
{
    const ScrollCase cases[] = {
        {"2 px wider", CPosition(0, 0, 402, 300), false},
        {"3 px wider", CPosition(0, 0, 403, 300), true},
        {"3 px taller", CPosition(0, 0, 400, 303), true},
        {"at 10,20", CPosition(10, 20, 400, 300), true},
        {"starts beyond the right edge", CPosition(400, 0, 100, 100), false},
    };
    for (const ScrollCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRecordingForm top;
        top.createTopLevelForm(nullptr);
        top.setClientSize(400, 300);
        top.setWindowVisible(true);
        CRecordingForm panel;
        panel.createPanel(&top);
        panel.setGeometry(c.panel);
        panel.setWindowVisible(true);
        panel.checkForScrollable(false);
        auto* area = qobject_cast<QScrollArea*>(panel.scrollArea());
        ASSERT_EQ(area != nullptr, c.scrolls);
        if (!area)
            continue;
        EXPECT_EQ(area->geometry(), QRect(c.panel.x, c.panel.y, 400 - c.panel.x, 300 - c.panel.y));
        EXPECT_EQ(area->widget(), widgetOf(panel));
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(panel.parentWindow(false), &top);
        EXPECT_EQ(panel.visibleFrameRect(), CPosition(area->frameGeometry(), 0, 0));

        // Still too large: nothing changes; fitting again: the area goes.
        panel.checkForScrollable(false);
        EXPECT_EQ(panel.scrollArea(), area);
        panel.setGeometry(CPosition(5, 5, 100, 100));
        EXPECT_EQ(area->pos(), QPoint(5, 5));
        panel.checkForScrollable(false);
        EXPECT_EQ(panel.scrollArea(), nullptr);
        EXPECT_EQ(widgetOf(panel)->parentWidget(), widgetOf(top));
        EXPECT_TRUE(widgetOf(panel)->isVisible());
    }
}

TEST(FormScroll, ClosingPanelTakesScrollAreaAway)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setClientSize(400, 300);
    CRecordingForm panel;
    panel.createPanel(&top);
    panel.setGeometry(CPosition(0, 0, 600, 300));
    panel.checkForScrollable(true);
    QPointer<QObject> area = panel.scrollArea();
    ASSERT_TRUE(area);
    panel.resetScrollArea();
    panel.closeForm(0);
    EXPECT_FALSE(area);
    EXPECT_FALSE(panel.isWindow());
}

class CLanguage : public ITranslationSource
{
public:
    explicit CLanguage(const char* tag) : m_tag(tag) {}
    CStringUtf8 translate(const CStringUtf8& key) const override { return key; }
    bool containsKey(const CStringUtf8&) const override { return false; }
    CStringUtf8 languageTag() const override { return m_tag; }

private:
    CStringUtf8 m_tag;
};

TEST(FormNumbers, ConvertToDouble)
{
    EXPECT_EQ(IForm::convertToDouble(CStringUtf8()), 0.0);
    EXPECT_EQ(IForm::convertToDouble("12.25"), 12.25);
    try
    {
        IForm::convertToDouble("abc");
        ADD_FAILURE() << "abc parsed";
    }
    catch (const hol::base::EConversionException& e)
    {
        EXPECT_STREQ(e.what(), "Conversion to float: 'abc' has bad format.");
    }

    EXPECT_THROW(IForm::convertToDouble("1,5x"), hol::base::EConversionException);
    const CLanguage german("de");
    setTranslationSource(&german);
    EXPECT_EQ(IForm::convertToDouble("1,5"), 1.5);
    setTranslationSource(nullptr);
}

TEST(FormNumbers, ConvertToStringKeepsEveryDigit)
{
    EXPECT_EQ(IForm::convertToString(1500000.0), "1,500,000");
    EXPECT_EQ(IForm::convertToString(0.25), "0.25");
    EXPECT_EQ(IForm::convertToString(1234567.5), "1,234,567.5");
    const CLanguage german("de");
    setTranslationSource(&german);
    EXPECT_EQ(IForm::convertToString(2.5), "2,5");
    setTranslationSource(nullptr);
}

TEST(FormTranslation, UnboundKeyIsItsOwnText)
{
    setTranslationSource(nullptr);
    EXPECT_EQ(translate("some.key"), "some.key");
    EXPECT_FALSE(hasTranslation("some.key"));
    EXPECT_EQ(numberLocaleName(), "en");
}

} // namespace
} // namespace Zavez::scl
