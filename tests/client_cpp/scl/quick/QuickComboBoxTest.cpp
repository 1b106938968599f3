// The Quick combo box in a real Quick form on the software scene graph:
// picks by the player through the popup, the program's silent setters,
// 64-bit values, the editable box's Return, the popup colours and the
// state rows.

#include "QuickPickerFixtures.h"

#include "scl/base/Font.h"
#include "scl/private/Quick/QtQuickComboBox.h"
#include "scl/ui/quick/QuickComboBox.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace Zavez::scl::test
{
namespace
{

class CComboPicks : public IComboBoxEvents
{
public:
    void comboBoxSelChanged(IComboBox* source, int index) override
    {
        (void)source;
        picks.push_back(index);
    }
    void comboBoxPopupWillShow(IComboBox* source) override
    {
        (void)source;
        ++popups;
    }

    std::vector<int> picks;
    int popups = 0;
};

class QuickComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(shown.show()); }
    void TearDown() override { combo.reset(); }

    // A box of three items; the strip has `rows` state rows.
    void makeCombo(unsigned style, int rows)
    {
        combo = std::make_unique<CQuickComboBox>(&events);
        if (rows > 0)
            combo->m_images.loadImage(filledImage(160, 30 * rows, 0xFF808080u), 1, static_cast<unsigned>(rows));
        CFont font;
        font.setColor(0xFF000000);
        combo->create(&shown.form, CPosition(20, 20, 160, 30), font, style, 11);
        ASSERT_TRUE(combo->isWindow());
        combo->addItem("One", 1);
        combo->addItem("Two", -5000000000LL);
        combo->addItem("Three", 3);
    }
    QObject* popup() const { return qvariant_cast<QObject*>(combo->qItem()->property("popup")); }
    bool popupOpen() const { return popup()->property("opened").toBool(); }
    QtQuickComboBox* host() const { return combo->quickComboBox(); }

    CShownQuickForm shown;
    CComboPicks events;
    std::unique_ptr<CQuickComboBox> combo;
};

TEST_F(QuickComboBoxTest, PlayersPickReportsOnceAndTheProgramsSetterNothing)
{
    makeCombo(0x8, 3);
    combo->setCurrentIndex(2);
    EXPECT_EQ(combo->getCurrentIndex(), 2);
    EXPECT_TRUE(events.picks.empty()) << "the program's setter is silent";

    clickItem(combo->qItem());
    ASSERT_TRUE(waitUntil([&] { return popupOpen(); }));
    EXPECT_EQ(events.popups, 1);
    shown.keepGrab("scl_quick_combo_box");
    EXPECT_EQ(host()->shownRow(), 1) << "the pressed row while the popup is open";

    auto* list = qvariant_cast<QQuickItem*>(popup()->property("contentItem"));
    ASSERT_NE(list, nullptr);
    QQuickItem* second = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, second), Q_ARG(int, 1));
        return second != nullptr && second->height() > 0;
    }));
    clickItem(second);
    ASSERT_TRUE(waitUntil([&] { return host()->shownRow() != 1; }));
    EXPECT_FALSE(combo->m_popupShown);
    EXPECT_EQ(events.picks, std::vector<int>{1});
    EXPECT_EQ(combo->getCurrentIndex(), 1);
    EXPECT_EQ(combo->getText(), "Two");
    const int row = host()->shownRow();
    EXPECT_TRUE(row == 0 || row == 2) << row;
}

TEST_F(QuickComboBoxTest, ValuesAndTextsByIndex)
{
    makeCombo(0, 2);
    EXPECT_EQ(combo->getCount(), 3);
    EXPECT_EQ(combo->getItemData(1), -5000000000LL);
    EXPECT_EQ(combo->getItemData(3), 0) << "index = count";
    EXPECT_EQ(combo->getItemData(-1), 0);
    EXPECT_EQ(combo->getItemText(3), "");
    combo->setItemData(2, 9000000000LL);
    combo->setItemText(0, "Uno");
    combo->setItemText(7, "ignored");
    EXPECT_EQ(combo->getItemData(2), 9000000000LL);
    EXPECT_EQ(combo->getItemText(0), "Uno");
    combo->removeItem(5);
    combo->removeItem(0);
    EXPECT_EQ(combo->getCount(), 2);
    EXPECT_EQ(combo->getItemText(0), "Two");
}

TEST_F(QuickComboBoxTest, SetTextOfFixedAndEditableBoxes)
{
    makeCombo(0, 2);
    combo->setCurrentIndex(0);
    combo->setText("Nowhere");
    EXPECT_EQ(combo->getCurrentIndex(), 0) << "a fixed box ignores an unknown text";
    combo->setText("Three");
    EXPECT_EQ(combo->getCurrentIndex(), 2);

    combo->setEditable(true);
    EXPECT_TRUE(combo->isEditable());
    combo->setText("Nowhere");
    EXPECT_EQ(combo->qItem()->property("editText").toString(), "Nowhere");
    EXPECT_EQ(combo->getCount(), 3) << "setText adds nothing";
}

TEST_F(QuickComboBoxTest, EditableBoxAddsANewTextOnReturnOnly)
{
    makeCombo(0, 2);
    combo->setEditable(true);
    QQuickWindow* window = shown.window();
    const struct
    {
        const char* typed;
        int count;
    } cases[] = {{"Omaha", 4}, {"Two", 4}, {"Stud", 5}};
    for (const auto& c : cases)
    {
        combo->qItem()->setProperty("editText", QString());
        // The player clicks into the edit field.
        auto* field = qvariant_cast<QQuickItem*>(combo->qItem()->property("contentItem"));
        ASSERT_NE(field, nullptr);
        field->forceActiveFocus();
        typeText(window, QString::fromLatin1(c.typed));
        pressKey(window, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(combo->getCount(), c.count) << c.typed;
    }
    EXPECT_EQ(combo->getItemText(3), "Omaha");
    EXPECT_EQ(combo->getItemData(3), 0);
    EXPECT_EQ(combo->getItemText(4), "Stud");
    EXPECT_TRUE(events.picks.empty()) << "a typed text raises no pick";
}

TEST_F(QuickComboBoxTest, UnsetPopupColourIsInvalidAndASetOneReachesThePopup)
{
    makeCombo(0, 2);
    EXPECT_FALSE(host()->popupListBgColor().isValid());
    EXPECT_FALSE(host()->popupListTextColor().isValid());
    auto* background = qvariant_cast<QQuickItem*>(popup()->property("background"));
    ASSERT_NE(background, nullptr);
    const QColor styleColour = background->property("color").value<QColor>();
    EXPECT_TRUE(styleColour.isValid());
    EXPECT_NE(styleColour, QColor(Qt::red));

    combo->setPopupBackgroundColor(0xFF0000FFu); // opaque red, 0xAABBGGRR
    EXPECT_EQ(host()->popupListBgColor().value<QColor>(), QColor(255, 0, 0, 255));
    EXPECT_EQ(background->property("color").value<QColor>(), QColor(255, 0, 0, 255));
    combo->resetPopupColors();
    EXPECT_EQ(background->property("color").value<QColor>(), styleColour);
}

TEST_F(QuickComboBoxTest, DisabledRowsAndOpacity)
{
    const struct
    {
        unsigned style;
        int rows;
        int disabledRow;
        double opacity;
    } cases[] = {
        {0, 2, 0, 144.0 / 255.0},
        {0x20, 3, 2, 1.0},
        {0x20 | 0x8, 4, 3, 1.0},
    };
    for (const auto& c : cases)
    {
        makeCombo(c.style, c.rows);
        combo->setEnabled(false);
        EXPECT_EQ(host()->shownRow(), c.disabledRow) << c.style;
        EXPECT_DOUBLE_EQ(combo->qItem()->opacity(), c.opacity) << c.style;
        combo->setEnabled(true);
        EXPECT_DOUBLE_EQ(combo->qItem()->opacity(), 1.0) << c.style;
    }
}

TEST_F(QuickComboBoxTest, ClearResetsOnlyAFilledModel)
{
    makeCombo(0, 2);
    QSignalSpy resets(&host()->model(), &QAbstractItemModel::modelReset);
    combo->clear();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(combo->getCount(), 0);
    combo->clear();
    EXPECT_EQ(resets.count(), 1) << "an empty box is not reset";
}

TEST_F(QuickComboBoxTest, RecreationKeepsItemsIndexAndEditable)
{
    makeCombo(0, 2);
    combo->setCurrentIndex(1);
    combo->setEditable(true);
    combo->create(&shown.form, CPosition(20, 20, 160, 30), CFont(), 0, 11);
    ASSERT_TRUE(combo->isWindow());
    EXPECT_EQ(combo->getCount(), 3);
    EXPECT_EQ(combo->getItemData(1), -5000000000LL);
    EXPECT_EQ(combo->getCurrentIndex(), 1);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_TRUE(events.picks.empty());

    combo->create(nullptr, CPosition(20, 20, 160, 30), CFont(), 0, 11);
    EXPECT_FALSE(combo->isWindow()) << "no parent: no item, and nothing leaks";
    EXPECT_EQ(combo->getCount(), 0);
}

} // namespace
} // namespace Zavez::scl::test
