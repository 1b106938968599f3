// Action and bet-preset buttons on both back-ends, the action button loader
// and the banner container, over real controls and forms (offscreen).
#include "TestDialog.h"

#include "gui/base/ResDataProvider.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinsManager.h"
#include "gui/ui/ActionButton.h"
#include "gui/ui/BannerContainer.h"
#include "gui/ui/ChangeCashButton.h"
#include "scl/base/Font.h"
#include "scl/base/QtText.h"
#include "scl/ui/Banner.h"
#include "scl/ui/Button.h"
#include "scl/ui/quick/QuickForm.h"

#include "hol/base/Exception.h"

#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CBannerContainer;
using Zavez::gui::IActionButton;
using Zavez::gui::IChangeCashButton;
using Zavez::scl::WindowingSubsystem;

class CTableButtonEvents : public Zavez::scl::IButtonEvents
{
public:
    void buttonClicked(Zavez::scl::IButton*) override {}
};

template <typename TButton> CStringUtf8 buttonText(TButton* button)
{
    return Zavez::scl::WIN(button)->getText();
}

// A shown form of the back-end under test, for the buttons' windows: a
// button keeps its text only in its window.
class TableButtonsTest : public ::testing::TestWithParam<WindowingSubsystem>
{
protected:
    void SetUp() override
    {
        if (GetParam() == WindowingSubsystem::wsWidgets)
        {
            m_widgetForm.createShown();
            m_parent = &m_widgetForm;
        }
        else
        {
            m_quickForm.createTopLevelForm(nullptr);
            m_parent = &m_quickForm;
        }
        ASSERT_TRUE(m_parent->isWindow());
    }
    void TearDown() override
    {
        if (m_quickForm.isWindow())
            m_quickForm.destroyWindow();
    }
    template <typename TButton> void createIn(TButton* button)
    {
        auto* base = dynamic_cast<Zavez::scl::IButton*>(button);
        ASSERT_NE(base, nullptr);
        base->create(m_parent, Zavez::scl::CPosition(0, 0, 80, 30), CStringUtf8(), Zavez::scl::CFont(), 0, 1,
                     nullptr, nullptr);
        ASSERT_TRUE(Zavez::scl::WIN(button)->isWindow());
    }

    guitest::CTestDialog m_widgetForm;
    Zavez::scl::CQuickForm m_quickForm;
    Zavez::scl::IWindow* m_parent = nullptr;
    CTableButtonEvents m_events;
};

TEST_P(TableButtonsTest, ActionButtonKeepsOneOfEachAndClearsTextForUnknownActions)
{
    std::unique_ptr<IActionButton> button(IActionButton::createInstance(GetParam(), &m_events));
    ASSERT_NE(button, nullptr);
    createIn(button.get());
    Zavez::scl::IWindow* window = Zavez::scl::WIN(button.get());
    button->addAction(3);
    button->addAction(5);
    button->addAction(3);
    EXPECT_EQ(button->actions(), (std::vector<int32_t>{3, 5}));
    button->addActionType("bet");
    button->addActionType("bet");
    EXPECT_TRUE(button->hasActionType("bet"));
    EXPECT_EQ(button->actionTypes().size(), 1u);

    window->setText("Raise");
    EXPECT_TRUE(button->setAction(5));
    EXPECT_EQ(button->currentAction(), 5);
    EXPECT_EQ(buttonText(button.get()), CStringUtf8("Raise"));
    EXPECT_FALSE(button->setAction(9));
    EXPECT_EQ(button->currentAction(), 0);
    EXPECT_TRUE(buttonText(button.get()).isEmpty());

    button->setAction(3);
    button->clearActions();
    EXPECT_TRUE(button->actions().empty());
    EXPECT_TRUE(button->actionTypes().empty());
    EXPECT_EQ(button->currentAction(), 3);
}

TEST_P(TableButtonsTest, PresetButtonStagesAndKinds)
{
    std::unique_ptr<IChangeCashButton> button(IChangeCashButton::createInstance(GetParam(), &m_events));
    ASSERT_NE(button, nullptr);
    createIn(button.get());
    for (int kind = 0; kind < 10; ++kind)
    {
        SCOPED_TRACE(kind);
        if (kind <= 4)
            EXPECT_NO_THROW(button->setPreFlopType(kind));
        else
            EXPECT_THROW(button->setPreFlopType(kind), hol::base::ELogicError);
        if (kind == 4)
            EXPECT_THROW(button->setPostFlopType(kind), hol::base::ELogicError);
        else
            EXPECT_NO_THROW(button->setPostFlopType(kind));
    }
    // The refused kinds left the last accepted ones.
    EXPECT_EQ(button->preFlopKind(), 4);
    EXPECT_EQ(button->postFlopKind(), 9);
    try
    {
        button->setPreFlopType(7);
        FAIL();
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ(error.what(), "IChangeCashButton::setPreFlopType: Wrong pre-flop type");
    }
    try
    {
        button->setPostFlopType(4);
        FAIL();
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ(error.what(), "IChangeCashButton::setPostFlopType: Wrong post-flop type");
    }

    EXPECT_TRUE(button->switchToPostFlop());
    EXPECT_FALSE(button->isPreFlop());
    EXPECT_EQ(button->currentKind(), 9);
    EXPECT_FALSE(button->selectKind(2));
    EXPECT_EQ(button->currentKind(), 9);

    button->setPreFlopType(0);
    Zavez::scl::WIN(button.get())->setText("Pot");
    EXPECT_TRUE(button->switchToPreFlop());
    EXPECT_EQ(button->currentKind(), 0);
    EXPECT_TRUE(buttonText(button.get()).isEmpty());
    Zavez::scl::WIN(button.get())->setText("Pot");
    EXPECT_TRUE(button->selectKind(9));
    EXPECT_EQ(buttonText(button.get()), CStringUtf8("Pot"));
}

INSTANTIATE_TEST_SUITE_P(BothBackends, TableButtonsTest,
                         ::testing::Values(WindowingSubsystem::wsWidgets, WindowingSubsystem::wsQuick),
                         [](const ::testing::TestParamInfo<WindowingSubsystem>& info)
                         { return info.param == WindowingSubsystem::wsWidgets ? "Widgets" : "Quick"; });

TEST(TableButtonFactories, OtherKindsGiveNull)
{
    CTableButtonEvents events;
    const auto other = static_cast<WindowingSubsystem>(2);
    EXPECT_EQ(IActionButton::createInstance(other, &events), nullptr);
    EXPECT_EQ(IChangeCashButton::createInstance(other, &events), nullptr);
}

TEST(PresetKindTexts, TablesOfKindsAndTexts)
{
    const struct
    {
        int32_t kind;
        const char* text;
    } kinds[] = {{1, "cbt.min"}, {2, "cbt.bank"}, {3, "cbt.allin"}, {4, "cbt.bb"},     {5, "cbt.13"},
                 {6, "cbt.12"},  {7, "cbt.23"},   {8, "cbt.34"},    {9, "cbt.percent"}};
    const auto texts = IChangeCashButton::presetKindTexts();
    ASSERT_EQ(texts->size(), 10u);
    EXPECT_EQ(texts->at(0), CStringUtf8("cbt.none"));
    for (const auto& k : kinds)
    {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(IChangeCashButton::presetKindFromText(k.text), k.kind);
        EXPECT_EQ(IChangeCashButton::presetKindText(k.kind), CStringUtf8(k.text));
        EXPECT_EQ(texts->at(k.kind), CStringUtf8(k.text));
    }
    for (const char* text : {"cbt.none", "", "cbt.MIN", "bank"})
        EXPECT_EQ(IChangeCashButton::presetKindFromText(text), 0) << text;
    for (const int32_t kind : {0, -1, 10})
        EXPECT_TRUE(IChangeCashButton::presetKindText(kind).isEmpty()) << kind;
    EXPECT_TRUE(IChangeCashButton::isPreFlopKind(4));
    EXPECT_FALSE(IChangeCashButton::isPreFlopKind(5));
    EXPECT_FALSE(IChangeCashButton::isPostFlopKind(4));
    EXPECT_TRUE(IChangeCashButton::isBigBlindKind(4));
}

TEST(ActionButtonLoader, TypesInDocumentOrderWithoutDuplicates)
{
    QTemporaryDir root;
    Zavez::gui::CResFSDataProvider provider;
    provider.setRootDir(Zavez::scl::fromQString(root.path()));
    Zavez::gui::CResLoader loader(&provider, nullptr);
    loader.loadText("<res><table><fold><pos x='5' y='6' w='80' h='30'/>"
                    "<action type='A'/><action type='B'/><note type='C'/><action/><action type='A'/>"
                    "</fold></table></res>");
    guitest::CTestDialog form;
    form.createShown();
    CTableButtonEvents events;
    std::unique_ptr<IActionButton> button(
        IActionButton::createInstance(WindowingSubsystem::wsWidgets, &events));
    button->addActionType("old");
    loader.loadActionButton(&form, 4, "/table/fold", 0, button);
    EXPECT_EQ(button->actionTypes(), (std::vector<CStringUtf8>{"A", "B"}));
    Zavez::scl::IWindow* window = Zavez::scl::WIN(button.get());
    ASSERT_TRUE(window->isWindow());
    EXPECT_EQ(window->dlgCtrlId(), 4);
    EXPECT_EQ(Zavez::scl::CTRL(button.get())->position().x, 5);
}

// A form holding banners.
class CBannerForm : public guitest::CTestDialog, public CBannerContainer
{
};

TEST(BannerContainer, CreatingAgainDeletesTheFirstBanner)
{
    Zavez::gui::CResLoader& loader = Zavez::gui::CClientSkinsManager::Instance().resLoader();
    loader.loadText("<res><lobby><promo><pos x='0' y='0' w='120' h='60'/>"
                    "<params url='https://ads.test/a'/></promo></lobby></res>");
    CBannerForm form;
    form.createShown();

    form.createBanner(&form, 11, "/lobby/promo");
    ASSERT_NE(form.banner(), nullptr);
    EXPECT_EQ(form.banner()->m_sourceUrl, CStringUtf8("https://ads.test/a"));
    ASSERT_TRUE(Zavez::scl::WIN(form.banner())->isWindow());
    QPointer<QObject> first = Zavez::scl::WIN(form.banner())->qObject();

    form.createBanner(&form, 11, "/lobby/promo");
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(form.banner(), nullptr);
    EXPECT_TRUE(Zavez::scl::WIN(form.banner())->isWindow());

    // A missing element: created, not loaded.
    form.createSecondBanner(&form, 12, "/lobby/none");
    ASSERT_NE(form.secondBanner(), nullptr);
    EXPECT_FALSE(Zavez::scl::WIN(form.secondBanner())->isWindow());
    EXPECT_TRUE(form.secondBanner()->m_sourceUrl.isEmpty());
    loader.loadText("<res/>");
}

} // namespace
