// The scene on both back-ends: a Widgets and a Quick window of the test's
// own, a game data helper over a real data model and a layout model whose
// nine background layers are solid fixture colours.

#include "SceneTestSupport.h"

#include "../../ui/PanelFixture.h"
#include "gui/table/GameDataHelperBase.h"
#include "gui/table/scene/TableGraphicsDataBase.h"
#include "gui/table/scene/TableQuickSceneItemGroup.h"
#include "gui/ui/ZavezDialogBases.h"
#include "scl/base/ImageWithPoint.h"
#include "scl/ui/Static.h"
#include "wire/TableInfoPermanent.h"

#include "hol/base/Exception.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace
{

using Zavez::gui::CTableQuickSceneBase;
using Zavez::scl::CImage;
using Zavez::scl::CImageWithPoint;
using Zavez::scl::CPoint;

constexpr int kTableWidth = 180;
constexpr int kTableHeight = 20;

// Layer i covers x from 20 i to the right edge, so the column at 20 i + 10
// shows layer i exactly when every later layer lies above it. The colours
// are 0xAABBGGRR words.
const std::array<uint32_t, 9> kLayerColours = {0xFF0000C0u, 0xFF00C000u, 0xFFC00000u,
                                               0xFF00C0C0u, 0xFFC000C0u, 0xFFC0C000u,
                                               0xFF404080u, 0xFF804040u, 0xFF408040u};

QColor layerColour(size_t i)
{
    const uint32_t c = kLayerColours[i];
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

template <typename B>
class CSceneWindow : public guitest::CSkinnedForm<B>, public Zavez::gui::ITableQuickSceneEvents
{
public:
    using guitest::CSkinnedForm<B>::CSkinnedForm;
    void animationGroupStarted(CTableQuickSceneBase*, int) override {}
    void animationGroupFinished(CTableQuickSceneBase*, int) override {}
};

class CTestScene : public CTableQuickSceneBase
{
public:
    using CTableQuickSceneBase::CTableQuickSceneBase;
    void updateAllItems() override { ++fullUpdates; }
    int fullUpdates = 0;
};

Zavez::CTableInfoPermanent sceneTable(unsigned int flags)
{
    Zavez::CTableInfoPermanent table;
    table.tableId = 41;
    table.seats = 6;
    table.GT = 'H';
    table.smallBlind = 10;
    table.bigBlind = 20;
    table.flags = flags;
    return table;
}

template <typename B> class SceneOnBackEnd : public ::testing::Test
{
protected:
    void makeScene(unsigned int flags)
    {
        helper = std::make_unique<Zavez::gui::CGameDataHelperBase>(sceneTable(flags), 0, &models.model, false,
                                                                   false);
        graphics = std::make_unique<Zavez::gui::CTableGraphicsDataBase>(*helper, false);
        // File-backed pictures, as a skin's are: only those can be released
        // and decoded again.
        QImage table(kTableWidth, kTableHeight, QImage::Format_ARGB32_Premultiplied);
        table.fill(Qt::transparent);
        QPainter(&table).fillRect(QRect(40, 0, kTableWidth - 40, kTableHeight), layerColour(2));
        ASSERT_TRUE(graphics->load(layerFile(table, 2)));
        Zavez::scl::CImageWithPoint* layers[] = {
            &graphics->m_tableBackground, &graphics->m_felt,        nullptr,
            &graphics->m_chairs,          &graphics->m_tableImage,  &graphics->m_tableLogo,
            &graphics->m_logImage,        &graphics->m_jackpotLogo, &graphics->m_tableInfoImage};
        for (size_t i = 0; i < 9; ++i)
        {
            if (!layers[i])
                continue;
            QImage solid(kTableWidth - 20 * static_cast<int>(i), kTableHeight, QImage::Format_ARGB32);
            solid.fill(layerColour(i));
            ASSERT_TRUE(layers[i]->load(layerFile(solid, i)));
            layers[i]->setPoint(CPoint(20 * static_cast<int>(i), 0));
        }
        window.createTopLevelForm(nullptr);
        window.setClientSize(kTableWidth, kTableHeight);
        window.setWindowVisible(true);
        scene = std::make_unique<CTestScene>(window, *graphics);
    }
    void TearDown() override
    {
        scene.reset();
        if (window.isWindow())
            window.destroyWindow();
    }

    hol::base::CStringUtf8 layerFile(const QImage& image, size_t i)
    {
        const QString path = files.filePath(QStringLiteral("layer%1.png").arg(i));
        image.save(path);
        return hol::base::CStringUtf8(path.toUtf8().constData());
    }

    // The scene as the window shows it, after its next frame.
    QImage shot() const
    {
        if (auto* widget = qobject_cast<QQuickWidget*>(
                Zavez::scl::WIN(scene->view()) ? Zavez::scl::WIN(scene->view())->qObject() : nullptr))
            return widget->grabFramebuffer();
        auto* quickWindow = qobject_cast<QQuickWindow*>(window.qObject());
        QSignalSpy swapped(quickWindow, &QQuickWindow::frameSwapped);
        quickWindow->update();
        swapped.wait(2000);
        return quickWindow->screen()->grabWindow(quickWindow->winId()).toImage();
    }

    QTemporaryDir files;
    guitest::CModelFixture models;
    guitest::CTestSkin skin{"<res><table><original-size w=\"180\" h=\"20\"/></table></res>"};
    CSceneWindow<B> window{&models.model, &models.pump, skin, "/table"};
    std::unique_ptr<Zavez::gui::CGameDataHelperBase> helper;
    std::unique_ptr<Zavez::gui::CTableGraphicsDataBase> graphics;
    std::unique_ptr<CTestScene> scene;
};

using BackEnds = ::testing::Types<Zavez::gui::CWidgetZavezDialog, Zavez::gui::CQuickZavezDialog>;
TYPED_TEST_SUITE(SceneOnBackEnd, BackEnds);

TYPED_TEST(SceneOnBackEnd, BackgroundLayersInOrderWithTheJackpotLogoOnlyOnJackpotTables)
{
    for (const unsigned int flags : {0u, 0x800u, 0x1000000u})
    {
        SCOPED_TRACE(flags);
        this->scene.reset();
        if (this->window.isWindow())
            this->window.destroyWindow();
        this->makeScene(flags);
        this->scene->initialize();
        ASSERT_NE(this->scene->sceneItem(), nullptr);
        EXPECT_EQ(this->scene->sceneItem()->objectName(), QStringLiteral("scene"));
        EXPECT_EQ(this->scene->fullUpdates, 1);
        const QImage grab = this->shot();
        ASSERT_GE(grab.width(), kTableWidth);
        ASSERT_GE(grab.height(), kTableHeight);
        const bool jackpot = flags != 0;
        for (size_t i = 0; i < 9; ++i)
        {
            const size_t expected = (i == 7 && !jackpot) ? 6 : i;
            EXPECT_EQ(grab.pixelColor(20 * static_cast<int>(i) + 10, 10), layerColour(expected))
                << "layer " << i;
        }
        const QByteArray dir = qgetenv("ZAVEZ_GRAB_DIR");
        if (!dir.isEmpty())
            grab.save(QString::fromLocal8Bit(dir) + QStringLiteral("/table_scene_%1_%2.png")
                                                        .arg(this->scene->view() ? "widgets" : "quick")
                                                        .arg(flags));
    }
}

TYPED_TEST(SceneOnBackEnd, LayerPixmapsAreReleasedAndRestoredByReloadBackground)
{
    this->makeScene(0);
    this->scene->initialize();
    auto& g = *this->graphics;
    const std::vector<const CImage*> layers = {&g,
                                               &g.m_tableBackground,
                                               &g.m_felt,
                                               &g.m_chairs,
                                               &g.m_tableImage,
                                               &g.m_tableLogo,
                                               &g.m_logImage,
                                               &g.m_jackpotLogo,
                                               &g.m_tableInfoImage};
    for (const CImage* layer : layers)
        EXPECT_TRUE(layer->isUnloaded());
    Zavez::scl::IStatic* before = this->scene->background();
    this->scene->reloadBackground();
    for (const CImage* layer : layers)
        EXPECT_TRUE(layer->isUnloaded()) << "released again once composed";
    ASSERT_NE(this->scene->background(), nullptr);
    EXPECT_NE(this->scene->background(), before);
    const QImage composed = this->scene->background()->m_images.image().pixmap().toImage();
    EXPECT_EQ(composed.pixelColor(10, 10), layerColour(0));
    EXPECT_EQ(composed.pixelColor(170, 10), layerColour(8));
    EXPECT_EQ(this->shot().pixelColor(50, 10), layerColour(2));
}

TYPED_TEST(SceneOnBackEnd, SeatGroupsMappingAndRedraw)
{
    this->makeScene(0);
    this->scene->initialize();
    Zavez::gui::CTableQuickSceneItemGroup& seat = this->scene->seatItems(3);
    EXPECT_FALSE(seat.m_resizeByForm);
    EXPECT_EQ(&this->scene->seatItems(3), &seat);
    this->scene->redraw(true);
    EXPECT_EQ(this->scene->fullUpdates, 2);

    // The view (or the holder item) moved inside the window shifts points.
    if (this->scene->view())
        qobject_cast<QWidget*>(Zavez::scl::WIN(this->scene->view())->qObject())->move(10, 4);
    else
        this->scene->sceneHolder()->setPosition(QPointF(10, 4));
    const CPoint mapped = this->scene->mapFromParent(CPoint(30, 5));
    EXPECT_EQ(mapped.x, 20);
    EXPECT_EQ(mapped.y, 1);
}

TYPED_TEST(SceneOnBackEnd, WithoutItemsPointsStayAsTheyAre)
{
    this->makeScene(0);
    for (const CPoint& point : {CPoint(0, 0), CPoint(30, 5), CPoint(-7, 900)})
    {
        EXPECT_EQ(this->scene->mapFromParent(point), point);
        EXPECT_EQ(this->scene->mapFromGlobal(point), point);
    }
    this->scene->showToolTipAt(CPoint(3, 3));
    this->scene->scaleToFormSize(Zavez::scl::CSize(360, 40));
    EXPECT_EQ(this->scene->sceneItem(), nullptr);
}

TYPED_TEST(SceneOnBackEnd, SecondInitializeViolatesThePrecondition)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    this->makeScene(0);
    this->scene->initialize();
    EXPECT_DEATH(this->scene->initialize(), "m_scene.isNull\\(\\) && !m_view.get\\(\\)");
}

TYPED_TEST(SceneOnBackEnd, MissingComponentThrowsOnEveryAttempt)
{
    CTableQuickSceneBase::setComponentUrlForTesting(
        QUrl(QStringLiteral("qrc:///table/scene/private/Qml/Missing.qml")));
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        this->scene.reset();
        if (this->window.isWindow())
            this->window.destroyWindow();
        this->makeScene(0);
        try
        {
            this->scene->initialize();
            ADD_FAILURE() << "initialize went through";
        }
        catch (const hol::base::xml::EXmlException& e)
        {
            EXPECT_TRUE(std::string(e.what()).rfind("Cannot create Table Scene component: ", 0) == 0)
                << e.what();
        }
        EXPECT_EQ(this->scene->sceneItem(), nullptr);
    }
    CTableQuickSceneBase::setComponentUrlForTesting(QUrl());
    this->scene.reset();
    this->window.destroyWindow();
    this->makeScene(0);
    this->scene->initialize();
    EXPECT_NE(this->scene->sceneItem(), nullptr);
}

// The scene's engine refuses what is neither a resource nor a local file
// before any connection.
TEST(SceneEngine, RefusesNetworkUrls)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QNetworkAccessManager* network = Zavez::gui::tableSceneEngine()->networkAccessManager();
    ASSERT_NE(network, nullptr);
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/avatar.png").arg(server.serverPort()));
    std::unique_ptr<QNetworkReply> reply(network->get(QNetworkRequest(url)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
    QTest::qWait(50);
    EXPECT_FALSE(server.hasPendingConnections());
}

} // namespace
