// The scene's item groups on a real Quick form: items under the scene's root
// item made from the compiled-in document, created, updated in place and
// removed by name and key, and scaled by the two paths.

#include "SceneTestSupport.h"

#include "../../ui/PanelFixture.h"
#include "gui/table/scene/TableQuickSceneItemGroup.h"
#include "gui/ui/ZavezDialogBases.h"
#include "scl/base/ImageWithPoint.h"
#include "scl/ui/GraphicsText.h"
#include "scl/ui/Static.h"
#include "scl/ui/quick/QuickControl.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

#include <climits>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CTableQuickSceneItemGroup;
using Zavez::scl::CGraphicsText;
using Zavez::scl::CImage;
using Zavez::scl::CImageWithPoint;
using Zavez::scl::CPoint;
using Zavez::scl::CPosition;
using Zavez::scl::CSize;
using Zavez::scl::IStatic;

QQuickItem* quickOf(IStatic* item)
{
    return item ? qobject_cast<QQuickItem*>(Zavez::scl::WIN(item)->qObject()) : nullptr;
}

// A skin-placed rectangle: its width and height were given.
CPosition givenPosition(int x, int y, int width, int height)
{
    CPosition position(x, y, width, height);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

CGraphicsText sceneText(const char* text, int width = 80, int height = 20)
{
    return CGraphicsText(text, givenPosition(10, 10, width, height));
}

class SceneItemGroup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.createTopLevelForm(nullptr);
        ASSERT_TRUE(form.isWindow());
        form.setReferenceLayoutSize(CSize(100, 100));
        form.setClientSize(100, 100);
        ASSERT_NE(root.item, nullptr) << root.error.toStdString();
        root.item->setParentItem(qobject_cast<QQuickWindow*>(form.qObject())->contentItem());
        root.item->setSize(QSizeF(100, 100));
        control = std::make_unique<Zavez::scl::CQuickControl>(root.item.get(), false);
        control->setReferencePosition(CPosition(0, 0, 100, 100));
        control->setResizeParams(Zavez::scl::CResizeParams(2, 2, 2, 2));
        group = std::make_unique<CTableQuickSceneItemGroup>(&form, control.get());
        group->m_resizeByForm = false;
    }
    void TearDown() override
    {
        group.reset();
        control.reset();
    }

    guitest::CModelFixture models;
    guitest::CTestSkin skin{"<res><table><original-size w=\"100\" h=\"100\"/></table></res>"};
    guitest::CSkinnedForm<Zavez::gui::CQuickZavezDialog> form{&models.model, &models.pump, skin, "/table"};
    QQmlEngine* engine = Zavez::gui::tableSceneEngine();
    std::unique_ptr<QObject> recorder = scenetest::makeGroupRecorder(engine);
    scenetest::CSceneRoot root{engine, QUrl(QString::fromLatin1(Zavez::gui::CTableQuickSceneBase::kSceneUrl)),
                               recorder.get()};
    std::unique_ptr<Zavez::scl::CQuickControl> control;
    std::unique_ptr<CTableQuickSceneItemGroup> group;
};

TEST_F(SceneItemGroup, TextsThatCannotBeShownRemoveTheItem)
{
    struct SCase
    {
        const char* text;
        int width;
        int height;
        bool shown;
    };
    const SCase cases[] = {
        {"Alice", 80, 20, true}, {"", 80, 20, false},   {"Alice", 0, 20, false},
        {"Alice", 80, 0, false}, {"Alice", 1, 1, true},
    };
    for (const SCase& c : cases)
    {
        ASSERT_NE(group->updateTextItem("nickText", sceneText("Bob"), 7003), nullptr);
        IStatic* item = group->updateTextItem("nickText", sceneText(c.text, c.width, c.height), 7003);
        EXPECT_EQ(item != nullptr, c.shown) << c.text << " " << c.width << "x" << c.height;
        EXPECT_EQ(group->findItem("nickText") != nullptr, c.shown);
    }
    ASSERT_NE(
        group->updateImageItem("avatar", CImageWithPoint(CPoint(1, 1), CImage(4, 4, 0xFF0000FFu)), 0, 255),
        nullptr);
    EXPECT_EQ(group->updateImageItem("avatar", CImageWithPoint(), 0, 255), nullptr);
    EXPECT_EQ(group->findItem("avatar"), nullptr);
}

TEST_F(SceneItemGroup, UpdatesKeepTheItemAndShowPlainText)
{
    IStatic* first = group->updateTextItem(
        "chatText", sceneText("<b>hi</b><img src=\"http://127.0.0.1:1/x.png\">"), INT_MIN);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(quickOf(first)->property("textFormat").toInt(), 0) << "Text.PlainText";
    IStatic* second =
        group->updateTextItem("chatText", CGraphicsText("again", givenPosition(20, 30, 60, 20)), 3000);
    EXPECT_EQ(second, first);
    EXPECT_EQ(group->createdItems(), 1u);
    EXPECT_EQ(Zavez::scl::CTRL(second)->position(), CPosition(20, 30, 60, 20));
    EXPECT_EQ(quickOf(second)->property("textFormat").toInt(), 0);

    // The offset form moves a copy; the caller's text stays where it was.
    const CGraphicsText text = sceneText("moved");
    group->updateTextItem("chatText", CPoint(5, -5), text, INT_MIN);
    EXPECT_EQ(Zavez::scl::CTRL(first)->position(), CPosition(15, 5, 80, 20));
    EXPECT_EQ(text.position(), CPosition(10, 10, 80, 20));

    // A create under a taken name replaces the item.
    group->createTextItem("chatText", sceneText("new"));
    EXPECT_EQ(group->itemCount(), 1u);
    EXPECT_EQ(group->createdItems(), 2u);
}

TEST_F(SceneItemGroup, EveryKeyKindAddressesOneItemByItsText)
{
    IStatic* card = group->updateTextItem("boardCard", uint64_t(7), sceneText("7c"), 4000);
    EXPECT_EQ(group->findItem("boardCard", CStringUtf8("7")), card);
    EXPECT_EQ(group->findItem("boardCard", 7), card);
    IStatic* combination = group->updateTextItem("chineseComb", -3, sceneText("pair"), 4000);
    EXPECT_EQ(group->findItem("chineseComb", CStringUtf8("-3")), combination);
    group->updateTextItem("tableNameText", sceneText("Table 1"), 1000);
    EXPECT_NE(group->findItem("tableNameText", CStringUtf8()), nullptr);
    EXPECT_EQ(CTableQuickSceneItemGroup::itemName("tableNameText", CStringUtf8()),
              CStringUtf8("tableNameText\r"));

    std::map<std::string, std::string> reported;
    for (const auto& info : group->items())
        reported[info.name.c_str()] = info.key.c_str();
    EXPECT_EQ(reported, (std::map<std::string, std::string>{
                            {"boardCard", "7"}, {"chineseComb", "-3"}, {"tableNameText", ""}}));

    group->removeItem("boardCard", CStringUtf8("7"));
    EXPECT_EQ(group->findItem("boardCard", uint64_t(7)), nullptr);
    group->removeItem("boardCard", uint64_t(8));
    EXPECT_EQ(group->itemCount(), 2u);
}

TEST_F(SceneItemGroup, ItemsByNameMatchTheWholeName)
{
    group->updateTextItem("seatTimeBarText", uint64_t(0), sceneText("12"), 7003);
    group->updateTextItem("seatTimeBarText", uint64_t(1), sceneText("13"), 7003);
    group->updateImageItem("seatTimeBarTextImage", uint64_t(0), CPoint(0, 0), CImage(4, 4, 0xFF00FF00u), 7002,
                           255);
    EXPECT_EQ(group->itemsByName("seatTimeBarText").size(), 2u);
    EXPECT_EQ(group->itemsByName("seatTimeBarTextImage").size(), 1u);
    EXPECT_TRUE(group->itemsByName("seatTimeBar").empty());
    EXPECT_TRUE(group->itemsByName("nothing").empty());
    group->removeItems("seatTimeBarText");
    EXPECT_EQ(group->itemCount(), 1u);
    EXPECT_NE(group->findItem("seatTimeBarTextImage", uint64_t(0)), nullptr);
}

TEST_F(SceneItemGroup, ZOrderOpacityAndPictureReuse)
{
    const CImage red(20, 10, 0xFF0000FFu);
    IStatic* chip = group->updateImageItem("chipImage", CPoint(5, 6), red, 6000, 255);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(quickOf(chip)->z(), 6000.0);
    EXPECT_EQ(quickOf(chip)->opacity(), 1.0);
    EXPECT_EQ(Zavez::scl::CTRL(chip)->position().x, 5);

    // Same pixmap: moved, re-ordered and faded, but not loaded again.
    EXPECT_EQ(group->updateImageItem("chipImage", CPoint(7, 8), red, INT_MIN, 0), chip);
    EXPECT_EQ(quickOf(chip)->z(), 6000.0);
    EXPECT_EQ(quickOf(chip)->opacity(), 0.0);
    EXPECT_EQ(Zavez::scl::CTRL(chip)->position(), CPosition(7, 8, 20, 10));
    EXPECT_EQ(group->loadedImages(), 1u);
    group->updateImageItem("chipImage", CPoint(7, 8), red, 0, 51);
    EXPECT_EQ(quickOf(chip)->z(), 0.0);
    EXPECT_DOUBLE_EQ(quickOf(chip)->opacity(), 0.2);
    EXPECT_EQ(group->loadedImages(), 1u);

    // Another picture is loaded into the same item.
    EXPECT_EQ(group->updateImageItem("chipImage", CPoint(7, 8), CImage(20, 10, 0xFF00FF00u), 0, 255), chip);
    EXPECT_EQ(group->loadedImages(), 2u);
    EXPECT_EQ(group->createdItems(), 1u);
}

// Scaling of the scene control, the table group's usual item, through the
// form's size: reset, item scale, QML Scale transform, and no path leaving
// the other's scaling behind.
TEST_F(SceneItemGroup, ScalingPathsNeverScaleTwice)
{
    QQuickItem* item = root.item.get();
    auto transforms = [&] { return scenetest::transformNames(root, item); };
    auto scaleTransform = [&]() -> QObject*
    {
        QVariant list = root.call("itemTransform", scenetest::objectValue(item));
        if (list.userType() == qMetaTypeId<QJSValue>())
            list = list.value<QJSValue>().toVariant();
        return list.toList().isEmpty() ? nullptr : list.toList().last().value<QObject*>();
    };

    // At the unscaled size the item is reset.
    group->scaleItem(control.get(), CSize(200, 200));
    EXPECT_EQ(item->scale(), 1.0);
    EXPECT_EQ(item->transformOrigin(), QQuickItem::Center);

    form.setClientSize(200, 150);
    ASSERT_TRUE(form.isResized());
    group->scaleItem(control.get(), CSize(200, 150));
    EXPECT_EQ(transforms(), QStringList{QStringLiteral("scale")});
    ASSERT_NE(scaleTransform(), nullptr);
    EXPECT_DOUBLE_EQ(scaleTransform()->property("xScale").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(scaleTransform()->property("yScale").toDouble(), 1.5);
    EXPECT_EQ(item->scale(), 1.0);

    // Uniform after non-uniform: the Scale transform goes first.
    group->scaleItem(control.get(), CSize(200, 200));
    EXPECT_TRUE(transforms().isEmpty());
    EXPECT_EQ(item->scale(), 2.0);
    EXPECT_EQ(item->transformOrigin(), QQuickItem::TopLeft);
    EXPECT_EQ(item->mapToItem(item->parentItem(), QPointF(10, 10)), QPointF(20, 20));

    // Non-uniform after uniform: the item's own scale goes first.
    group->scaleItem(control.get(), CSize(150, 300));
    EXPECT_EQ(item->scale(), 1.0);
    EXPECT_EQ(transforms(), QStringList{QStringLiteral("scale")});
    EXPECT_EQ(item->mapToItem(item->parentItem(), QPointF(10, 10)), QPointF(15, 30));

    // Ratios 0.02 and 0.01 differ by exactly 0.01: the uniform path.
    group->scaleItem(control.get(), CSize(2, 1));
    EXPECT_TRUE(transforms().isEmpty());
    EXPECT_DOUBLE_EQ(item->scale(), 0.02);
    group->scaleItem(control.get(), CSize(200, 198));
    EXPECT_EQ(transforms(), QStringList{QStringLiteral("scale")});

    // A size that leaves the position unchanged resets both.
    group->scaleItem(control.get(), CSize(100, 100));
    EXPECT_TRUE(transforms().isEmpty());
    EXPECT_EQ(item->scale(), 1.0);
    EXPECT_EQ(item->transformOrigin(), QQuickItem::Center);
    EXPECT_EQ(item->transformOriginPoint(), QPointF(50, 50));
}

} // namespace
