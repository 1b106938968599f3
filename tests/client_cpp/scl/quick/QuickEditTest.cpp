// The Quick line edit in a real Quick form on the software scene graph:
// which changes reach the sink, selections, the masks' input hints and
// alignment, hot-key capture and the context menu's states. Keys go to the
// item the way the window delivers them, so the QML key handlers run.

#include "QuickTestForm.h"

#include "scl/base/Font.h"
#include "scl/ui/Menu.h"
#include "scl/ui/quick/QuickEdit.h"
#include "scl/ui/quick/QuickEditMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QWidget>

#include <memory>
#include <string>

namespace Zavez::scl::test
{
namespace
{

using hol::base::CStringUtf8;

class CEditRecorder : public IEditEvents
{
public:
    void editTextChanged(IEdit*) override { ++changes; }
    void editFocusIn(IEdit*) override { ++focusIns; }
    int changes = 0;
    int focusIns = 0;
};

class CDotCurrency : public IEditCurrencyFormatter
{
public:
    CStringUtf8 groupSeparator() const override { return ","; }
    CStringUtf8 decimalSeparator() const override { return "."; }
    CStringUtf8 normalizedText(const CStringUtf8& text) const override { return text; }
    CStringUtf8 formattedText(const CStringUtf8& text) const override { return text; }
};

class QuickEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.createTopLevelForm(nullptr);
        ASSERT_TRUE(form.isWindow());
        form.setGeometry(CPosition(40, 40, 320, 200));
        edit = std::unique_ptr<IEdit>(IEdit::createInstance(WindowingSubsystem::wsQuick, &sink, false));
        ASSERT_NE(nullptr, edit);
        quick = dynamic_cast<CQuickEdit*>(edit.get());
        ASSERT_NE(nullptr, quick);
        edit->create(&form, CPosition(20, 20, 160, 30), "", CFont(), 0, 7);
        ASSERT_TRUE(quick->isWindow());
        form.setWindowVisible(true);
    }
    void TearDown() override
    {
        if (IMenu* menu = quick->contextMenu())
            if (auto* widget = qobject_cast<QWidget*>(menu->qObject()))
                widget->hide();
        edit.reset();
        form.destroyWindow();
    }

    QQuickItem* item() const { return quick->qItem(); }
    std::string text() const { return quick->getText().c_str(); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& typed = QString())
    {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, typed);
        QCoreApplication::sendEvent(item(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, typed);
        QCoreApplication::sendEvent(item(), &up);
    }

    CRecordingQuickForm form;
    CEditRecorder sink;
    std::unique_ptr<IEdit> edit;
    CQuickEdit* quick = nullptr;
};

TEST_F(QuickEditTest, OnlyThePlayersEditsReachTheSink)
{
    quick->setText("program");
    edit->appendText(" text");
    EXPECT_EQ("program text", text());
    EXPECT_EQ(0, sink.changes);

    edit->deselect();
    item()->setProperty("cursorPosition", 12);
    press(Qt::Key_A, Qt::NoModifier, "a");
    press(Qt::Key_B, Qt::NoModifier, "b");
    EXPECT_EQ("program textab", text());
    EXPECT_EQ(2, sink.changes);
}

TEST_F(QuickEditTest, SelectionsFollowTheFieldsRules)
{
    const struct
    {
        const char* text;
        int start;
        int length;
        int wantStart;
        int wantLength;
    } cases[] = {
        {"abcdef", 2, 3, 2, 3},
        // The start is lowered to the text's end, which leaves nothing to select.
        {"abc", 10, 2, 0, 0},
        // A negative start keeps the selection made before (characters 1 to 2).
        {"abcdef", -1, 2, 1, 1},
    };
    for (const auto& c : cases)
    {
        quick->setText(c.text);
        edit->deselect();
        edit->setSelection(1, 1);
        if (c.start != -1)
            edit->deselect();
        edit->setSelection(c.start, c.length);
        EXPECT_EQ(c.wantLength, edit->getSelectionLength()) << c.text << " " << c.start;
        if (c.wantLength > 0)
        {
            EXPECT_EQ(c.wantStart, edit->getSelectionStart()) << c.text << " " << c.start;
        }
    }
}

TEST_F(QuickEditTest, MasksSetHintsAndAlignment)
{
    IEdit* centred = IEdit::createInstance(WindowingSubsystem::wsQuick, &sink, false);
    std::unique_ptr<IEdit> owner(centred);
    centred->create(&form, CPosition(20, 80, 160, 30, 1, 1), "", CFont(), 0, 8);
    auto* field = dynamic_cast<CQuickEdit*>(centred)->qItem();
    ASSERT_NE(nullptr, field);
    EXPECT_EQ(Qt::AlignHCenter, field->property("horizontalAlignment").toInt());
    CDotCurrency currency;

    centred->setDecimalMask(true, "en", 2);
    EXPECT_EQ(0x20000, field->property("inputMethodHints").toInt());
    EXPECT_NE(nullptr, field->property("validator").value<QObject*>());
    centred->setIntegerMask(true, "en", 0, 100);
    EXPECT_EQ(8, field->property("inputMethodHints").toInt());
    centred->setNumberMaskAsCurrency(true, "en", &currency, 2);
    EXPECT_EQ(0, field->property("inputMethodHints").toInt());
    EXPECT_EQ(Qt::AlignRight, field->property("horizontalAlignment").toInt());
    centred->setNumberMaskAsCurrency(false, "en", &currency, 2);
    EXPECT_EQ(0, field->property("inputMethodHints").toInt());
    EXPECT_EQ(Qt::AlignHCenter, field->property("horizontalAlignment").toInt());
    EXPECT_EQ(nullptr, field->property("validator").value<QObject*>());

    // The validator holds for typing.
    centred->setIntegerMask(true, "en", 0, 100);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(field, &letter);
    EXPECT_EQ(QString(), field->property("text").toString());
}

TEST_F(QuickEditTest, HotKeyCaptureWritesNamesAndClears)
{
    const struct
    {
        int flags;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* typed;
        const char* want;
    } cases[] = {
        {0x12, Qt::Key_F, Qt::NoModifier, "f", "F"},
        {0x12, Qt::Key_Plus, Qt::NoModifier, "+", "+"},
        {0x12, Qt::Key_5, Qt::NoModifier, "5", ""},
        {0x12, Qt::Key_Backspace, Qt::NoModifier, "", ""},
        {0x12, Qt::Key_Escape, Qt::NoModifier, "", ""},
        {0x12, Qt::Key_Shift, Qt::ShiftModifier, "", ""},
        {0x12, Qt::Key_R, Qt::ControlModifier, "\x12", ""},
        // The key-name mask takes single keys only.
        {0x32, Qt::Key_R, Qt::ControlModifier, "\x12", ""},
        {0x32, Qt::Key_R, Qt::NoModifier, "r", "R"},
    };
    for (const auto& c : cases)
    {
        edit->setHotKeyMode(true, c.flags);
        quick->setText("Q");
        press(c.key, c.modifiers, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.want, text()) << "flags " << c.flags << " key " << c.key;
    }
    // A modifier alone shows its key-sequence text with flag 0x20.
    edit->setHotKeyMode(true, 0x32);
    quick->setText("Q");
    press(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ("Ctrl", text());
    // Off again, keys type as usual.
    edit->setHotKeyMode(false, 0);
    quick->setText("");
    press(Qt::Key_F, Qt::NoModifier, "f");
    EXPECT_EQ("f", text());
}

TEST_F(QuickEditTest, ContextMenuStatesAndCommands)
{
    QApplication::clipboard()->setText("clip");
    const CPoint inside = quick->mapToGlobal(CPoint(5, 5));
    ASSERT_TRUE(quick->showContextMenu(inside, CPoint(5, 5)));
    IMenu* menu = quick->contextMenu();
    ASSERT_NE(nullptr, menu);
    ASSERT_EQ(5u, menu->items().size());
    const struct
    {
        int command;
        const char* label;
        bool enabled;
    } empty[] = {{kEditMenuCopy, "Copy", false},
                 {kEditMenuPaste, "Paste", true},
                 {kEditMenuDelete, "Delete", false},
                 {kEditMenuSelectAll, "Select All", false}};
    for (const auto& c : empty)
    {
        const IMenuItem* entry = menu->findItemByCommandId(c.command);
        ASSERT_NE(nullptr, entry) << c.label;
        EXPECT_EQ(std::string(c.label), entry->text().c_str());
        EXPECT_EQ(c.enabled, entry->isEnabled()) << c.label;
    }
    EXPECT_TRUE(menu->items()[3]->isSeparator());

    quick->setText("chips");
    edit->setSelection(1, 2);
    ASSERT_TRUE(quick->showContextMenu(inside, CPoint(5, 5)));
    EXPECT_TRUE(menu->findItemByCommandId(kEditMenuCopy)->isEnabled());
    EXPECT_TRUE(menu->findItemByCommandId(kEditMenuDelete)->isEnabled());
    EXPECT_TRUE(menu->findItemByCommandId(kEditMenuSelectAll)->isEnabled());
    EXPECT_TRUE(menu->performCommand(kEditMenuCopy));
    EXPECT_EQ(QStringLiteral("hi"), QApplication::clipboard()->text());
    EXPECT_TRUE(menu->performCommand(kEditMenuSelectAll));
    EXPECT_EQ(5, edit->getSelectionLength());
    EXPECT_TRUE(menu->performCommand(kEditMenuDelete));
    EXPECT_EQ("", text());

    // A read-only field offers neither Paste nor Delete.
    quick->setText("chips");
    edit->setReadOnly(true);
    ASSERT_TRUE(quick->showContextMenu(inside, CPoint(5, 5)));
    EXPECT_FALSE(menu->findItemByCommandId(kEditMenuPaste)->isEnabled());
    EXPECT_FALSE(menu->findItemByCommandId(kEditMenuDelete)->isEnabled());
}

TEST_F(QuickEditTest, ContextMenuOutsideOpensAtTheTopLeft)
{
    const CPoint corner = quick->mapToGlobal(CPoint(0, 0));
    EXPECT_EQ(corner, editMenuPosition(*quick, CPoint(900, 700), CPoint(-30, 400)));
    const CPoint inside = quick->mapToGlobal(CPoint(4, 6));
    EXPECT_EQ(inside, editMenuPosition(*quick, inside, CPoint(4, 6)));
    ASSERT_TRUE(quick->showContextMenu(CPoint(900, 700), CPoint(-30, 400)));
    auto* popup = qobject_cast<QWidget*>(quick->contextMenu()->qObject());
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(QPoint(corner.x, corner.y), popup->pos());
}

TEST_F(QuickEditTest, PasswordModeHidesTheText)
{
    edit->setPassword(true);
    EXPECT_EQ(2, item()->property("echoMode").toInt());
    edit->setPassword(false);
    EXPECT_EQ(0, item()->property("echoMode").toInt());
}

} // namespace
} // namespace Zavez::scl::test
