// Modal forms and message boxes over Qt Widgets: blocking runs answered by
// posted clicks, asynchronous answers, skinned boxes from a small test box
// form, the list of modal windows and the placement above a modal in front.

#include "TestForm.h"

#include "client_cpp/scl/WhenModalShown.h"
#include "scl/private/platforms/linux/KeepFocusWindowInFront.h"
#include "scl/ui/Button.h"
#include "scl/ui/MessageBoxFormData.h"
#include "scl/ui/widgets/QtCustomMessageBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zavez::scl
{
namespace
{

using hol::base::CStringUtf8;
using test::CRecordingForm;

using scltest::whenModalShown;

// Deferred deletions take a few event-loop turns: runs the loop until the
// condition holds (false after five seconds).
bool eventually(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 5000)
        QTest::qWait(1);
    return condition();
}

void clickButton(QWidget* modal, QMessageBox::StandardButton which)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(which)->click();
}

using test::widgetOf;

// A shown top-level form, the usual owner of boxes and dialogs.
std::unique_ptr<CRecordingForm> shownTopForm()
{
    auto form = std::make_unique<CRecordingForm>();
    form->createTopLevelForm(nullptr);
    form->setClientSize(400, 300);
    form->setWindowVisible(true);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widgetOf(*form)));
    return form;
}

struct QuestionCase
{
    const char* name;
    std::function<void(QWidget*)> answer;
    bool expected;
};

TEST(MessageBoxBlocking, AskQuestionIsTrueOnlyForYes)
{
    const std::vector<QuestionCase> cases = {
        {"yes", [](QWidget* modal) { clickButton(modal, QMessageBox::Yes); }, true},
        {"no", [](QWidget* modal) { clickButton(modal, QMessageBox::No); }, false},
        {"close button", [](QWidget* modal) { modal->close(); }, false},
    };
    auto top = shownTopForm();
    for (const QuestionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        QString text;
        QString yesText;
        Qt::WindowModality modality = Qt::NonModal;
        bool parentIsForm = false;
        size_t listed = 0;
        whenModalShown(
            [&](QWidget* modal)
            {
                auto* box = qobject_cast<QMessageBox*>(modal);
                text = box->text();
                yesText = box->button(QMessageBox::Yes)->text();
                modality = box->windowModality();
                parentIsForm = box->parentWidget() == widgetOf(*top);
                listed = top->modalWindows().size();
                EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
                c.answer(modal);
            });
        EXPECT_EQ(top->askQuestion("Leave the table?", "Table 7", "Leave", CStringUtf8()), c.expected);
        EXPECT_EQ(text, "Leave the table?");
        EXPECT_EQ(yesText, "Leave");
        EXPECT_EQ(modality, Qt::WindowModal);
        EXPECT_TRUE(parentIsForm);
        EXPECT_EQ(listed, 1u);
        EXPECT_TRUE(top->modalWindows().empty());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST(MessageBoxBlocking, BoxWithoutAWindowedFormIsApplicationModal)
{
    CRecordingForm form;
    Qt::WindowModality modality = Qt::NonModal;
    whenModalShown(
        [&](QWidget* modal)
        {
            modality = modal->windowModality();
            clickButton(modal, QMessageBox::Ok);
        });
    EXPECT_EQ(form.showCriticalMessageBox("Connection lost", "Lobby"), kMessageBoxOk);
    EXPECT_EQ(modality, Qt::ApplicationModal);
}

struct CheckCase
{
    const char* name;
    bool yesNo;
    QMessageBox::StandardButton pressed;
    int answer;
    bool checkedAfter;
};

TEST(MessageBoxBlocking, CheckBoxStateOnlyForTheFirstButton)
{
    const std::vector<CheckCase> cases = {
        {"ok", false, QMessageBox::Ok, kMessageBoxOk, true},
        {"yes", true, QMessageBox::Yes, kMessageBoxYes, true},
        {"no", true, QMessageBox::No, kMessageBoxNo, false},
    };
    auto top = shownTopForm();
    for (const CheckCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        bool checked = false;
        whenModalShown(
            [&](QWidget* modal)
            {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box->checkBox(), nullptr);
                EXPECT_EQ(box->checkBox()->text(), "Do not show again");
                box->checkBox()->setChecked(true);
                // For a look at the box: in the temporary folder.
                if (c.yesNo && c.pressed == QMessageBox::Yes)
                    modal->grab().save(QDir::temp().filePath("zavez_scl_message_box.png"));
                clickButton(modal, c.pressed);
            });
        const int answer =
            c.yesNo ? top->showNativeMessageBox(kMessageBoxQuestion, "Sit out?", "Table", true, false,
                                                "Do not show again", &checked, "Sit out", "Play on")
                    : top->showWarningMessageBox("Low balance", "Cashier", "Do not show again", &checked);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(checked, c.checkedAfter);
    }
}

TEST(MessageBoxBlocking, OwnerDestroyedWhileTheBoxRunsAnswersNoOrCancel)
{
    for (bool yesNo : {true, false})
    {
        SCOPED_TRACE(yesNo);
        auto* top = shownTopForm().release();
        whenModalShown([top](QWidget*) { delete top; });
        const int answer = top->showNativeMessageBox(kMessageBoxInformation, "Table closed", "Table", yesNo,
                                                     false, CStringUtf8(), nullptr, {}, {});
        EXPECT_EQ(answer, yesNo ? kMessageBoxNo : kMessageBoxCancel);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

struct AsyncCase
{
    const char* name;
    bool yesNo;
    std::function<void(QMessageBox*)> answer;
    int code;
};

TEST(MessageBoxAsync, CallbackGetsTheCodeOfTheAnswer)
{
    const std::vector<AsyncCase> cases = {
        {"ok", false, [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); }, 1},
        {"closed otherwise", false, [](QMessageBox* box) { box->reject(); }, 0},
        {"yes", true, [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }, 5},
        {"no", true, [](QMessageBox* box) { box->button(QMessageBox::No)->click(); }, 6},
    };
    auto top = shownTopForm();
    for (const AsyncCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, bool>> answers;
        auto record = [&answers](int code, bool checked) { answers.emplace_back(code, checked); };
        if (c.yesNo)
            top->showQuestionMessage("Rebuy?", "Tournament", "Don't ask again", true, record);
        else
            top->showInformationMessage("Seat reserved", "Table", "Don't tell again", true, record);
        ASSERT_EQ(top->modalWindows().size(), 1u);
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(top->modalWindows().front().window);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(top->hasModalWindows());
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(answers.empty());
        c.answer(box);
        EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{c.code, true}}));
        EXPECT_FALSE(top->hasModalWindows());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The box deletes itself once closed.
        EXPECT_TRUE(eventually([&box] { return box.isNull(); }));
    }
}

TEST(MessageBoxAsync, FormWithoutWindowStillGetsItsAnswer)
{
    CRecordingForm form;
    std::vector<int> codes;
    form.showWarningMessage("Server busy", "Lobby", [&codes](int code, bool) { codes.push_back(code); });
    ASSERT_EQ(form.modalWindows().size(), 1u);
    auto* box = qobject_cast<QMessageBox*>(form.modalWindows().front().window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    box->button(QMessageBox::Ok)->click();
    EXPECT_EQ(codes, std::vector<int>{1});
    QApplication::processEvents();
}

TEST(ModalWindows, CloseModalFormsCallsPendingCallbacksInOrder)
{
    auto top = shownTopForm();
    std::vector<std::string> calls;
    auto recordAs = [&calls](std::string name)
    {
        return [&calls, name](int code, bool checked)
        { calls.push_back(name + " " + std::to_string(code) + (checked ? " checked" : "")); };
    };
    top->showInformationMessage("first", "", recordAs("first"));
    top->showQuestionMessage("second", "", "remember", true, recordAs("second"));
    QWidget foreign;
    top->addModalWindow(&foreign);
    ASSERT_EQ(top->modalWindows().size(), 3u);
    QPointer<QWidget> firstBox = top->modalWindows().front().window;

    top->closeModalForms();
    EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "second 0"}));
    EXPECT_FALSE(top->hasModalWindows());
    EXPECT_FALSE(firstBox->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(eventually([&firstBox] { return firstBox.isNull(); }));
}

TEST(ModalWindows, CloseLastModalFormClosesOnlyTheLast)
{
    auto top = shownTopForm();
    std::vector<std::string> calls;
    top->showInformationMessage(
        "first", "", [&calls](int code, bool) { calls.push_back("first " + std::to_string(code)); });
    top->showInformationMessage(
        "second", "", [&calls](int code, bool) { calls.push_back("second " + std::to_string(code)); });
    top->closeLastModalForm();
    EXPECT_EQ(calls, std::vector<std::string>{"second 0"});
    ASSERT_EQ(top->modalWindows().size(), 1u);
    EXPECT_TRUE(top->modalWindows().front().window->isVisible());
    top->closeModalForms();
    top->closeLastModalForm();
    EXPECT_EQ(calls, (std::vector<std::string>{"second 0", "first 0"}));
}

TEST(ModalWindows, AddTwiceKeepsOneEntryAndRemoveCallsNothing)
{
    CRecordingForm form;
    QWidget first;
    QWidget second;
    form.addModalWindow(&first);
    form.addModalWindow(&second);
    form.addModalWindow(&first);
    ASSERT_EQ(form.modalWindows().size(), 2u);
    EXPECT_EQ(form.modalWindows().front().window, &second);
    EXPECT_EQ(form.modalWindows().back().window, &first);
    EXPECT_FALSE(form.modalWindows().back().yesNo);
    form.removeModalWindow(&first);
    form.removeModalWindow(&first);
    ASSERT_EQ(form.modalWindows().size(), 1u);
    EXPECT_EQ(form.modalWindows().front().window, &second);
}

TEST(ModalWindows, CloseModalWindowEndsModalDialogsAndClosesTheRest)
{
    QDialog modal;
    modal.setWindowModality(Qt::WindowModal);
    modal.show();
    int finished = -1;
    QObject::connect(&modal, &QDialog::finished, [&finished](int result) { finished = result; });
    IForm::closeModalWindow(&modal);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(modal.isVisible());

    QWidget plain;
    plain.show();
    IForm::closeModalWindow(&plain);
    EXPECT_FALSE(plain.isVisible());
    IForm::closeModalWindow(nullptr);
}

// ---- Skinned boxes: a test box form the owner's hook hands out.

class CTestBoxForm : public CWidgetForm, public CMessageBoxFormData
{
public:
    CTestBoxForm(int kind, const CStringUtf8& text, const CStringUtf8& caption, bool yesNo,
                 const CStringUtf8& checkBoxText, bool checked, bool* deleted)
        : CMessageBoxFormData(kind, text, caption, yesNo, checkBoxText, checked, {}, {}), m_deleted(deleted)
    {
    }
    ~CTestBoxForm() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

private:
    bool* m_deleted;
};

class CSkinnedOwnerForm : public CRecordingForm
{
public:
    CTestBoxForm* lastBox = nullptr;
    bool boxDeleted = false;
    bool* boxDeletedFlag = &boxDeleted;

    IForm* createMessageBoxForm(int kind, const CStringUtf8& text, const CStringUtf8& caption, bool yesNo,
                                const CStringUtf8& checkBoxText, bool checked, const CStringUtf8&,
                                const CStringUtf8&) override
    {
        *boxDeletedFlag = false;
        lastBox = new CTestBoxForm(kind, text, caption, yesNo, checkBoxText, checked, boxDeletedFlag);
        return lastBox;
    }
};

class SkinnedBoxes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        IForm::setSkinnedMessageBoxes(true);
        m_owner.createTopLevelForm(nullptr);
        m_owner.setClientSize(400, 300);
        m_owner.setWindowVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widgetOf(m_owner)));
    }
    void TearDown() override { IForm::setSkinnedMessageBoxes(false); }

    CSkinnedOwnerForm m_owner;
};

TEST_F(SkinnedBoxes, BlockingBoxAnswersItsModalResultAndIsDeleted)
{
    bool checked = false;
    bool sawBox = false;
    whenModalShown(
        [&](QWidget* modal)
        {
            sawBox = IWindow::windowFromQObject(modal) == static_cast<IWindow*>(m_owner.lastBox);
            EXPECT_EQ(modal->parentWidget(), widgetOf(m_owner));
            EXPECT_EQ(m_owner.lastBox->m_text, CStringUtf8("Sit out next hand?\n"));
            m_owner.lastBox->m_checked = true;
            m_owner.lastBox->endModal(5);
        });
    EXPECT_TRUE(m_owner.askQuestion("Sit out next hand?", "Table", "Remember", &checked));
    EXPECT_TRUE(sawBox);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(m_owner.boxDeleted);
    EXPECT_FALSE(m_owner.hasModalWindows());

    // Neither Yes, No nor OK: Cancel, and the check box is not read.
    checked = false;
    whenModalShown(
        [&](QWidget*)
        {
            m_owner.lastBox->m_checked = true;
            m_owner.lastBox->endModal(0);
        });
    EXPECT_EQ(m_owner.showInformationMessageBox("Done", "Cashier", "Remember", &checked), kMessageBoxCancel);
    EXPECT_FALSE(checked);
}

TEST_F(SkinnedBoxes, AsynchronousBoxAppearsAnswersAndIsDeletedLater)
{
    std::vector<std::pair<int, bool>> answers;
    m_owner.showQuestionMessage("Join the waiting list?", "Lobby", "Remember", false,
                                [&answers](int code, bool checked) { answers.emplace_back(code, checked); });
    CTestBoxForm* box = m_owner.lastBox;
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isWindow());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(m_owner.modalWindows().front().window, widgetOf(*box));
    EXPECT_TRUE(widgetOf(*box)->testAttribute(Qt::WA_ShowModal));
    box->m_checked = true;
    box->endModal(5);
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{5, true}}));
    EXPECT_FALSE(m_owner.hasModalWindows());
    EXPECT_FALSE(m_owner.boxDeleted);
    EXPECT_TRUE(eventually([this] { return m_owner.boxDeleted; }));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SkinnedBoxes, AsynchronousBoxesGoWhenClosedWithTheOthersOrWithTheirOwner)
{
    std::vector<std::pair<int, bool>> answers;
    m_owner.showWarningMessage("Session expires", "Lobby", "Remember", true,
                               [&answers](int code, bool checked) { answers.emplace_back(code, checked); });
    ASSERT_TRUE(m_owner.lastBox->isVisible());
    m_owner.closeModalForms();
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_TRUE(eventually([this] { return m_owner.boxDeleted; }));

    // An owner that goes with its box open takes the box form along.
    auto* owner = new CSkinnedOwnerForm();
    bool deleted = false;
    owner->boxDeletedFlag = &deleted;
    owner->createTopLevelForm(nullptr);
    owner->setWindowVisible(true);
    owner->showInformationMessage("Bye", "Lobby", IForm::doNothingCallback());
    ASSERT_TRUE(owner->lastBox->isWindow());
    delete owner;
    EXPECT_TRUE(eventually([&deleted] { return deleted; }));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MessageBoxFormData, OneLineTextGetsALineFeed)
{
    const std::vector<std::pair<CStringUtf8, CStringUtf8>> cases = {
        {"Connection lost", "Connection lost\n"},
        {"Line one\nline two", "Line one\nline two"},
        {"Ends with one\n", "Ends with one\n"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
    {
        const CMessageBoxFormData data(1, text, "caption", false, "", true, "", "");
        EXPECT_EQ(data.m_text, expected);
        EXPECT_TRUE(data.isChecked());
        EXPECT_TRUE(data.m_icons.isEmpty());
    }
}

// ---- Dialog runs.

class CUncreatableForm : public CRecordingForm
{
public:
    QObject* createUnderlyingObject(IWindow*) override { return nullptr; }
};

// A form that tells when it is deleted (delete-on-close forms delete
// themselves).
template <typename TForm> class CDeletionWatched : public TForm
{
public:
    explicit CDeletionWatched(bool* deleted) : m_deleted(deleted) {}
    ~CDeletionWatched() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

TEST(DialogRuns, WithoutAQtObjectDoModalAnswersZeroAndAsyncCallsBack)
{
    CUncreatableForm form;
    EXPECT_EQ(form.doModal(nullptr), 0);
    EXPECT_FALSE(form.isWindow());

    bool deleted = false;
    auto* owned = new CDeletionWatched<CUncreatableForm>(&deleted);
    owned->setDeleteOnClose(true);
    std::vector<std::pair<int, bool>> answers;
    owned->showModalAsync(nullptr,
                          [&answers](int result, bool checked) { answers.emplace_back(result, checked); });
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_TRUE(deleted);
}

TEST(DialogRuns, DoModalAnswersTheEndModalResultAndDestroysTheWindow)
{
    auto top = shownTopForm();
    CRecordingForm dialog;
    whenModalShown(
        [&](QWidget* modal)
        {
            EXPECT_EQ(modal, widgetOf(dialog));
            EXPECT_EQ(modal->parentWidget(), widgetOf(*top));
            dialog.endModal(3);
        });
    EXPECT_EQ(dialog.doModal(top.get()), 3);
    EXPECT_FALSE(dialog.isWindow());
    EXPECT_EQ(dialog.lastCloseResult, 3);
}

TEST(DialogRuns, DialogOpenedWhileAModalOfTheFamilyIsInFrontBecomesItsChild)
{
    auto top = shownTopForm();
    CRecordingForm first;
    std::vector<int> firstResults;
    first.showModalAsync(top.get(), [&firstResults](int result, bool) { firstResults.push_back(result); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widgetOf(first)));
    ASSERT_EQ(QApplication::activeModalWidget(), widgetOf(first));

    CRecordingForm second;
    QWidget* parentOfSecond = nullptr;
    whenModalShown(
        [&](QWidget* modal)
        {
            parentOfSecond = modal->parentWidget();
            second.endModal(2);
        },
        widgetOf(first));
    EXPECT_EQ(second.doModal(top.get()), 2);
    EXPECT_EQ(parentOfSecond, widgetOf(first));

    first.endModal(1);
    EXPECT_EQ(firstResults, std::vector<int>{1});
    EXPECT_TRUE(eventually([&first] { return !first.isWindow(); }));
}

TEST(DialogRuns, DialogOpenedOverAQtBoxInFrontStaysAboveIt)
{
    auto top = shownTopForm();
    top->showInformationMessage("Tournament starts", "Lobby", IForm::doNothingCallback());
    QWidget* box = top->modalWindows().front().window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));

    CRecordingForm dialog;
    QWindow* transientParent = nullptr;
    QWidget* parentWidget = nullptr;
    whenModalShown(
        [&](QWidget* modal)
        {
            transientParent = modal->windowHandle()->transientParent();
            parentWidget = modal->parentWidget();
            dialog.endModal(1);
        },
        box);
    EXPECT_EQ(dialog.doModal(top.get()), 1);
    EXPECT_EQ(parentWidget, widgetOf(*top));
    EXPECT_EQ(transientParent, box->windowHandle());
    top->closeModalForms();
}

TEST(DialogRuns, AsynchronousRunReportsResultAndCheckBoxThenGoes)
{
    class CNoClicks : public ICheckBoxEvents
    {
    public:
        void checkBoxClicked(ICheckBox*) override {}
    } noClicks;
    auto top = shownTopForm();
    bool deleted = false;
    auto* dialog = new CDeletionWatched<CRecordingForm>(&deleted);
    dialog->setDeleteOnClose(true);
    dialog->createDialog(top.get());
    std::unique_ptr<ICheckBox> remember(ICheckBox::createInstance(WindowingSubsystem::wsWidgets, &noClicks));
    remember->create(dialog, CPosition(10, 10, 120, 20), "Remember", CFont(), 0, 5, nullptr);
    remember->setChecked(true, false);

    std::vector<std::pair<int, bool>> answers;
    dialog->showModalAsync(top.get(),
                           [&answers](int result, bool checked) { answers.emplace_back(result, checked); });
    EXPECT_TRUE(widgetOf(*dialog)->testAttribute(Qt::WA_ShowModal));
    EXPECT_TRUE(dialog->isVisible());
    dialog->endModal(1);
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_FALSE(deleted);
    remember.reset();
    EXPECT_TRUE(eventually([&deleted] { return deleted; }));
}

TEST(DialogRuns, WindowModalShowHasNoResult)
{
    auto top = shownTopForm();
    CRecordingForm dialog;
    dialog.createDialog(top.get());
    dialog.showWindowModal();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(widgetOf(dialog)->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);

    bool deleted = false;
    auto* uncreated = new CDeletionWatched<CRecordingForm>(&deleted);
    uncreated->setDeleteOnClose(true);
    uncreated->showWindowModal();
    EXPECT_TRUE(deleted);
}

TEST(DialogRuns, KeepFocusWindowInFrontOnlyForAnInactiveHost)
{
    auto active = shownTopForm();
    widgetOf(*active)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widgetOf(*active)));
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    CRecordingForm inactive;
    inactive.createTopLevelForm(nullptr);

    QWidget overActive;
    keepFocusWindowInFront(active.get(), &overActive, WindowingSubsystem::wsWidgets);
    EXPECT_FALSE(overActive.testAttribute(Qt::WA_ShowWithoutActivating));
    QWidget overInactive;
    keepFocusWindowInFront(&inactive, &overInactive, WindowingSubsystem::wsWidgets);
    EXPECT_TRUE(overInactive.testAttribute(Qt::WA_ShowWithoutActivating));
    QWidget withoutHost;
    keepFocusWindowInFront(nullptr, &withoutHost, WindowingSubsystem::wsWidgets);
    EXPECT_TRUE(withoutHost.testAttribute(Qt::WA_ShowWithoutActivating));
    QWindow quick;
    keepFocusWindowInFront(&inactive, &quick, WindowingSubsystem::wsQuick);
    EXPECT_TRUE(quick.property("_q_showWithoutActivating").toBool());
    keepFocusWindowInFront(&inactive, nullptr, WindowingSubsystem::wsWidgets);
}

} // namespace
} // namespace Zavez::scl
