#include "gui/table/scene/TableQuickSceneBase.h"

#include "cdm/ClientDataModel.h"
#include "cdm/Tables.h"
#include "gui/table/GameDataHelperBase.h"
#include "gui/table/scene/TableGraphicsDataBase.h"
#include "gui/table/scene/TableQuickSceneItemGroup.h"
#include "gui/table/scene/TableSceneEngine.h"
#include "gui/ui/ZavezDialog.h"
#include "logic/ClientGameStateBase.h"
#include "scl/base/Assert.h"
#include "scl/base/Font.h"
#include "scl/base/ImageWithPoint.h"
#include "scl/ui/Form.h"
#include "scl/ui/quick/QuickControl.h"
#include "scl/ui/quick/QuickStatic.h"
#include "scl/ui/quick/QuickWindow.h"
#include "scl/ui/widgets/WidgetControl.h"
#include "wire/AnimationEvent.h"
#include "wire/TablePlayerInfo.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtDebug>

#include <exception>

using hol::base::CStringUtf8;

namespace Zavez::gui
{

namespace
{

hol::base::logging::CLogger s_log("Client.TableQuickSceneBase");

scl::CPoint roundedPoint(const QPointF& point)
{
    return scl::CPoint(qRound(point.x()), qRound(point.y()));
}

} // namespace

CTableQuickSceneBase::CTableQuickSceneBase(IZavezDialog& parentDialog, CTableGraphicsDataBase& graphicsData)
    : m_parentDialog(parentDialog), m_graphicsData(graphicsData)
{
    SCL_ASSERT(dynamic_cast<ITableQuickSceneEvents*>(&m_parentDialog) != nullptr);
    ++tableSceneShared().liveScenes;
}

CTableQuickSceneBase::~CTableQuickSceneBase()
{
    if (m_controlTimer.isActive())
        m_controlTimer.stop();
    try
    {
        if (!m_scene.isNull())
            destroySceneObjects();
    }
    catch (const std::exception& e)
    {
        HOL_LOG_ERROR(s_log, CStringUtf8("Scene teardown: %1").arg(e.what()));
    }
    --tableSceneShared().liveScenes;
}

QQmlEngine* CTableQuickSceneBase::sceneEngine()
{
    return tableSceneEngine();
}

void CTableQuickSceneBase::releaseSceneEngine()
{
    releaseTableSceneEngine();
}

void CTableQuickSceneBase::setComponentUrlForTesting(const QUrl& url)
{
    CTableSceneShared& shared = tableSceneShared();
    delete shared.component;
    shared.component = nullptr;
    shared.componentUrl = url;
}

scl::IForm& CTableQuickSceneBase::form() const
{
    auto* form = dynamic_cast<scl::IForm*>(&m_parentDialog);
    SCL_ASSERT(form != nullptr);
    return *form;
}

scl::IWindow& CTableQuickSceneBase::window() const
{
    auto* window = dynamic_cast<scl::IWindow*>(&m_parentDialog);
    SCL_ASSERT(window != nullptr);
    return *window;
}

CGameDataHelperBase& CTableQuickSceneBase::gameDataHelper() const
{
    return m_graphicsData.dataHelper();
}

void CTableQuickSceneBase::initialize()
{
    SCL_ASSERT(m_scene.isNull() && !m_view.get());
    scl::IWindow& win = window();
    scl::IForm& frm = form();
    const scl::CSize tableSize = m_graphicsData.size();
    scl::CResizeParams backgroundRule;
    if (scl::IStatic* formBackground = frm.backgroundStatic())
        backgroundRule = scl::CTRL(formBackground)->resizeParams();

    QQuickWidget* widget = nullptr;
    if (win.windowingSubsystem() == scl::WindowingSubsystem::wsWidgets)
    {
        widget = new QQuickWidget(sceneEngine(), qobject_cast<QWidget*>(win.qObject()));
        widget->setResizeMode(QQuickWidget::SizeRootObjectToView);
        widget->setClearColor(Qt::black);
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_view = std::make_unique<scl::CWidgetControl>(widget, true);
        m_view->setReferencePosition(scl::CPosition(0, 0, tableSize.width, tableSize.height, 0, 0));
        m_view->setResizeParams(backgroundRule);
    }

    createSceneItem();
    rebuildBackground();

    if (widget)
    {
        widget->lower();
        widget->resize(tableSize.width, tableSize.height);
        if (m_scene)
        {
            auto* holder = new QQuickItem();
            holder->setClip(true);
            m_sceneHolder = holder;
            widget->setContent(QUrl(), nullptr, holder);
            m_scene->setParentItem(holder);
        }
    }
    else if (m_scene)
    {
        auto* holder = new QQuickItem();
        holder->setClip(false);
        holder->setSize(QSizeF(tableSize.width, tableSize.height));
        m_sceneHolder = holder;
        QQuickItem* parentItem = nullptr;
        if (win.isWindow() && frm.isPanel())
            parentItem = qobject_cast<QQuickItem*>(win.qObject());
        else if (auto* quickWindow = qobject_cast<QQuickWindow*>(win.qObject()))
            parentItem = quickWindow->contentItem();
        holder->setParentItem(parentItem);
        m_scene->setParentItem(holder);
        scl::CQuickWindow(holder, false).lower();
    }
    if (m_scene)
        m_scene->setSize(QSizeF(tableSize.width, tableSize.height));

    m_tableItems = std::make_unique<CTableQuickSceneItemGroup>(&frm, m_sceneControl.get());
    m_tableItems->m_resizeByForm = false;

    redraw(false);

    if (m_view && !scl::WIN(m_view.get())->isVisible())
        scl::WIN(m_view.get())->setVisible(true);

    m_controlTimer.setSingleShot(true);
    connect(&m_controlTimer, &QTimer::timeout, this, &CTableQuickSceneBase::onControlTimerFired);
}

void CTableQuickSceneBase::createSceneItem()
{
    CTableSceneShared& shared = tableSceneShared();
    QQmlEngine* engine = sceneEngine();
    if (shared.component == nullptr)
    {
        const QUrl url =
            shared.componentUrl.isEmpty() ? QUrl(QString::fromLatin1(kSceneUrl)) : shared.componentUrl;
        shared.component = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous);
        if (shared.component->status() != QQmlComponent::Ready)
        {
            const QString error = shared.component->errorString();
            qDebug().noquote() << QStringLiteral("QtTableScene::createItem failed: ") + error;
            // Forgotten, so that the next scene tries again.
            shared.component->deleteLater();
            shared.component = nullptr;
            throw hol::base::xml::EXmlException(CStringUtf8("Cannot create Table Scene component: ") +
                                                CStringUtf8(error.toUtf8().constData()));
        }
    }
    m_context = std::make_unique<QQmlContext>(engine->rootContext());
    m_context->setContextProperty(QStringLiteral("cppScene"), this);
    QObject* root = shared.component->create(m_context.get());
    m_scene = qobject_cast<QQuickItem*>(root);
    if (!m_scene)
    {
        delete root;
        throw hol::base::xml::EXmlException("Cannot create Table Scene object!");
    }
    QQmlEngine::setObjectOwnership(m_scene, QQmlEngine::CppOwnership);
    const scl::CSize tableSize = m_graphicsData.size();
    m_sceneControl = std::make_unique<scl::CQuickControl>(m_scene.data(), false);
    // The control library names the objects it binds; the scene keeps the
    // name its document gives (the binding is found through a property).
    m_scene->setObjectName(QStringLiteral("scene"));
    m_sceneControl->setReferencePosition(scl::CPosition(0, 0, tableSize.width, tableSize.height, 0, 0));
    scl::CResizeParams backgroundRule;
    if (scl::IStatic* formBackground = form().backgroundStatic())
        backgroundRule = scl::CTRL(formBackground)->resizeParams();
    m_sceneControl->setResizeParams(backgroundRule);
}

void CTableQuickSceneBase::rebuildBackground()
{
    m_background.reset();
    const scl::CSize size = m_graphicsData.size();
    scl::CImage composed(size.width, size.height);
    const bool jackpot = (gameDataHelper().m_tableInfo.flags & kJackpotFlagsMask) != 0;
    scl::CImage& table = m_graphicsData;
    const std::vector<scl::CImageWithPoint*> layers = {
        &m_graphicsData.m_tableBackground, &m_graphicsData.m_felt,
        nullptr /* the table image */,     &m_graphicsData.m_chairs,
        &m_graphicsData.m_tableImage,      &m_graphicsData.m_tableLogo,
        &m_graphicsData.m_logImage,        jackpot ? &m_graphicsData.m_jackpotLogo : nullptr,
        &m_graphicsData.m_tableInfoImage};
    for (size_t i = 0; i < layers.size(); ++i)
    {
        if (i == 2)
        {
            if (!table.isNull())
                table.drawOn(0, 0, composed);
            continue;
        }
        if (layers[i] && !layers[i]->isNull())
            layers[i]->drawOn(layers[i]->x, layers[i]->y, composed);
    }
    // Only the composed picture stays decoded; reloadBackground decodes the
    // layers again.
    table.unload();
    for (scl::CImageWithPoint* layer :
         {&m_graphicsData.m_tableBackground, &m_graphicsData.m_felt, &m_graphicsData.m_chairs,
          &m_graphicsData.m_tableImage, &m_graphicsData.m_tableLogo, &m_graphicsData.m_logImage,
          &m_graphicsData.m_jackpotLogo, &m_graphicsData.m_tableInfoImage})
        layer->unload();

    if (!m_sceneControl)
        return;
    m_background = std::make_unique<scl::CQuickStatic>();
    m_background->create(scl::WIN(m_sceneControl.get()), scl::CPosition(), CStringUtf8(), scl::CFont(),
                         composed, 0, 0);
    scl::CTRL(m_background.get())->setResizeParams(m_sceneControl->resizeParams());
    if (auto* item = qobject_cast<QQuickItem*>(scl::WIN(m_background.get())->qObject()))
        item->setZ(0);
}

void CTableQuickSceneBase::reloadBackground()
{
    const bool jackpot = (gameDataHelper().m_tableInfo.flags & kJackpotFlagsMask) != 0;
    static_cast<scl::CImage&>(m_graphicsData).reload();
    m_graphicsData.m_tableBackground.reload();
    m_graphicsData.m_felt.reload();
    m_graphicsData.m_chairs.reload();
    m_graphicsData.m_tableImage.reload();
    if (!m_graphicsData.m_tableLogo.isNull())
        m_graphicsData.m_tableLogo.reload();
    m_graphicsData.m_logImage.reload();
    if (jackpot && !m_graphicsData.m_jackpotLogo.isNull())
        m_graphicsData.m_jackpotLogo.reload();
    m_graphicsData.m_tableInfoImage.reload();
    rebuildBackground();
}

void CTableQuickSceneBase::redraw(bool repaintScene)
{
    reloadTablePlayers();
    // The drawing state: the game state the helper hands the drawing code.
    const auto& state = gameDataHelper().gameState();
    if (!m_graphicsData.m_winnerPopup.isNull() && state)
    {
        const int tableState = state->tableState;
        if (tableState == 3)
        {
            m_markedCombination = 255;
        }
        else if (tableState != 2)
        {
            const auto& seats = state->seats;
            for (size_t seat = 0; seat < seats.size(); ++seat)
                if (seats[seat].isOccupied())
                    seatItems(seat).removeItem("winnerPopupImage");
            m_markedCombination = 255;
        }
    }
    updateAllItems();
    if (repaintScene && m_scene && m_scene->isVisible() && (m_scene->flags() & QQuickItem::ItemHasContents))
        m_scene->update();
}

void CTableQuickSceneBase::repaint()
{
    if (m_scene && m_scene->isVisible() && (m_scene->flags() & QQuickItem::ItemHasContents))
        m_scene->update();
    if (m_view)
        if (auto* widget = qobject_cast<QWidget*>(scl::WIN(m_view.get())->qObject());
            widget && widget->isVisible())
            widget->repaint();
}

void CTableQuickSceneBase::scaleToFormSize(const scl::CSize& size)
{
    if (m_scene && m_tableItems)
        m_tableItems->scaleItem(m_sceneControl.get(), size);
}

CTableQuickSceneItemGroup& CTableQuickSceneBase::seatItems(size_t seat)
{
    while (m_seatItems.size() <= seat)
    {
        auto group = std::make_unique<CTableQuickSceneItemGroup>(&form(), m_sceneControl.get());
        group->m_resizeByForm = false;
        m_seatItems.push_back(std::move(group));
    }
    return *m_seatItems[seat];
}

void CTableQuickSceneBase::reloadTablePlayers()
{
    const CGameDataHelperBase& helper = gameDataHelper();
    if (helper.m_dataModel == nullptr)
    {
        m_tablePlayers.clear();
        return;
    }
    m_tablePlayers = helper.m_dataModel->tables().getTablePlayers(helper.m_tableInfo.tableId);
}

scl::CPoint CTableQuickSceneBase::mapFromParent(const scl::CPoint& point) const
{
    if (m_view)
    {
        if (auto* widget = qobject_cast<QWidget*>(scl::WIN(m_view.get())->qObject()))
        {
            const QPoint mapped = widget->mapFromParent(QPoint(point.x, point.y));
            return scl::CPoint(mapped.x(), mapped.y());
        }
    }
    QQuickItem* item = m_sceneHolder ? m_sceneHolder.data() : m_scene.data();
    if (!item)
        return point;
    return roundedPoint(item->mapFromItem(item->parentItem(), QPointF(point.x, point.y)));
}

scl::CPoint CTableQuickSceneBase::mapFromGlobal(const scl::CPoint& point) const
{
    if (!m_scene)
        return point;
    return roundedPoint(m_scene->mapFromGlobal(QPointF(point.x, point.y)));
}

void CTableQuickSceneBase::showToolTipAt(const scl::CPoint& point) const
{
    if (!m_scene)
        return;
    const QPointF local(point.x, point.y);
    const QPoint global = m_scene->mapToGlobal(local).toPoint();
    QHelpEvent event(QEvent::ToolTip, local.toPoint(), global);
    QCoreApplication::sendEvent(m_scene.data(), &event);
}

// ---- animation groups: the life cycle of a group is filled in by the scene's
// animation support; until then a group's reports change nothing.

void CTableQuickSceneBase::startAnimationGroup() {}

void CTableQuickSceneBase::finishAnimationGroup() {}

void CTableQuickSceneBase::onControlTimerFired() {}

void CTableQuickSceneBase::onAnimationGroupStarted(QObject*) {}

void CTableQuickSceneBase::onAnimationGroupFinished(QObject*) {}

// ---- the virtual operations' base forms

void CTableQuickSceneBase::updateTableInfoTexts() {}
void CTableQuickSceneBase::updateSeatTexts(uint64_t, bool) {}
void CTableQuickSceneBase::updateMixedCards(uint64_t, const CCardsSet&) {}

int CTableQuickSceneBase::dealSpeedFactor() const
{
    return 1;
}

bool CTableQuickSceneBase::hasCurrentGame() const
{
    const auto& state = gameDataHelper().gameState();
    return state && state->gameId != 0;
}

uint8_t CTableQuickSceneBase::cardAlpha(uint64_t, int) const
{
    return m_graphicsData.m_combinationAlpha;
}

bool CTableQuickSceneBase::isMarkedCombinationCard(uint64_t, int) const
{
    return false;
}

std::vector<CStringUtf8> CTableQuickSceneBase::seatItemsWithOwnTooltip() const
{
    return {};
}

void CTableQuickSceneBase::playAnimationEvent(const CAnimationEvent&) {}

void CTableQuickSceneBase::destroySceneObjects()
{
    m_animationItems.reset();
    m_seatItems.clear();
    m_tableItems.reset();
    m_background.reset();
    m_sceneControl.reset();
    delete m_scene.data();
    if (!m_view)
    {
        delete m_sceneHolder.data();
        return;
    }
    // Qt never invalidates a Quick widget's software scene graph: the items
    // went first, and one last frame lets it free their images' textures,
    // which would otherwise outlive the widget.
    auto* widget = qobject_cast<QQuickWidget*>(scl::WIN(m_view.get())->qObject());
    if (widget && widget->quickWindow())
    {
        const QSGRendererInterface* renderer = widget->quickWindow()->rendererInterface();
        if (renderer && renderer->graphicsApi() == QSGRendererInterface::Software)
            widget->grabFramebuffer();
    }
    m_view.reset();
}

void CTableQuickSceneBase::removeSeatItems(uint64_t, bool, bool) {}
void CTableQuickSceneBase::updateAllItems() {}
void CTableQuickSceneBase::updatePot() {}
void CTableQuickSceneBase::updateSeat(uint64_t, bool) {}
void CTableQuickSceneBase::setSeatOpacity(uint64_t, double, double) {}
void CTableQuickSceneBase::updateSeatCards(uint64_t, bool) {}
void CTableQuickSceneBase::animateCardsToPlayers(const CAnimationEvent&) {}
void CTableQuickSceneBase::animateCardsToWidow(const CAnimationEvent&) {}
void CTableQuickSceneBase::animateCardsToTable(const CAnimationEvent&) {}
void CTableQuickSceneBase::animateDealerChip(const CAnimationEvent&) {}
void CTableQuickSceneBase::animateTurnMark(const CAnimationEvent&) {}
void CTableQuickSceneBase::animateBetsToPot(const CAnimationEvent&) {}
void CTableQuickSceneBase::animateAntesToPot(const CAnimationEvent&) {}
void CTableQuickSceneBase::animateSingleBetToPot(uint64_t, int64_t, uint64_t, int, int) {}
void CTableQuickSceneBase::animateSingleAnteToPot(uint64_t, int64_t, uint64_t, int, int) {}
void CTableQuickSceneBase::animatePotToPlayers(const CAnimationEvent&) {}
void CTableQuickSceneBase::animatePlayerWin(const CAnimationEvent&) {}
void CTableQuickSceneBase::animatePotToCash(const CAnimationEvent&) {}
void CTableQuickSceneBase::addPause(unsigned) {}
void CTableQuickSceneBase::animateBetsToWinners(const CAnimationEvent&) {}

} // namespace Zavez::gui
