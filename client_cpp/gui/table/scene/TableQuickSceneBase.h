#pragma once

// The object that draws one table in a Qt Quick scene. Every table-like
// window owns one scene of a concrete kind; the scene builds its root item
// from the compiled-in QtTableScene.qml (one QML engine and one component
// for the whole process) and hosts it in the window: inside a QQuickWidget
// on the Widgets back-end, under the window's own item on the Quick back-end.
// It paints the table skin's static layers into one background image, keeps
// everything else it shows as named items in item groups (one for the
// table, one per seat, one for a running animation's items) and offers the
// window the virtual drawing and animation operations that the concrete
// scenes fill in. GUI thread only; nothing it throws crosses the event loop.

#include "hol/base/StringUtf8.h"
#include "scl/base/Position.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <vector>

class QQmlContext;
class QQmlEngine;
class QQuickItem;

namespace Zavez
{
class CAnimationEvent;
class CCardsSet;
class CTablePlayerInfo;
} // namespace Zavez

namespace Zavez::scl
{
class IControl;
class IForm;
class IStatic;
class IWindow;
} // namespace Zavez::scl

namespace Zavez::gui
{

class CGameDataHelperBase;
class CTableGraphicsDataBase;
class CTableQuickSceneBase;
class CTableQuickSceneItemGroup;
class IZavezDialog;

// What a scene tells its window about its animation groups; kind 0 is a
// game event, 1 a seat rotation.
class ITableQuickSceneEvents
{
public:
    // Just before a top-level group starts.
    virtual void animationGroupStarted(CTableQuickSceneBase* scene, int kind) = 0;
    // Once the scene has finished a group and tidied up.
    virtual void animationGroupFinished(CTableQuickSceneBase* scene, int kind) = 0;

protected:
    ~ITableQuickSceneEvents() = default;
};

class CTableQuickSceneBase : public QObject
{
    Q_OBJECT

public:
    // The resource the scene's root item comes from.
    static constexpr const char* kSceneUrl = "qrc:///table/scene/private/Qml/QtTableScene.qml";
    // Any of these table flags makes a jackpot table.
    static constexpr uint32_t kJackpotFlagsMask = 0x5001808;
    // No seat shift waits for its rotation.
    static constexpr int kNoPendingSeatsShift = INT32_MIN;

    // The window must implement ITableQuickSceneEvents.
    CTableQuickSceneBase(IZavezDialog& parentDialog, CTableGraphicsDataBase& graphicsData);
    ~CTableQuickSceneBase() override;
    CTableQuickSceneBase(const CTableQuickSceneBase&) = delete;
    CTableQuickSceneBase& operator=(const CTableQuickSceneBase&) = delete;

    // Builds the view (Widgets back-end), the scene item and the background,
    // then draws. Once per scene; hol::base::xml::EXmlException when the QML scene
    // cannot be made.
    void initialize();
    // Decodes the background layers again (after a skin change) and
    // composes the background anew.
    void reloadBackground();

    CTableGraphicsDataBase& graphicsData() const { return m_graphicsData; }
    CGameDataHelperBase& gameDataHelper() const;

    // ---- drawing
    void redraw(bool repaint);
    void repaint();
    // Fits the scene to the form's size (less the background's extras).
    void scaleToFormSize(const scl::CSize& size);
    // The item group of a seat of the drawing state, made on first use.
    CTableQuickSceneItemGroup& seatItems(size_t seat);
    CTableQuickSceneItemGroup* tableItems() const { return m_tableItems.get(); }
    void reloadTablePlayers();
    const std::vector<CTablePlayerInfo>& tablePlayers() const { return m_tablePlayers; }

    // ---- coordinates
    scl::CPoint mapFromParent(const scl::CPoint& point) const;
    scl::CPoint mapFromGlobal(const scl::CPoint& point) const;
    void showToolTipAt(const scl::CPoint& point) const;

    // ---- what the scene is made of (null before initialize)
    QQuickItem* sceneItem() const { return m_scene.data(); }
    QQuickItem* sceneHolder() const { return m_sceneHolder.data(); }
    scl::IControl* view() const { return m_view.get(); }
    scl::IControl* sceneControl() const { return m_sceneControl.get(); }
    scl::IStatic* background() const { return m_background.get(); }
    QQmlContext* context() const { return m_context.get(); }
    bool isAnimationRunning() const { return m_animationRunning; }

    // The engine every scene's root item lives on, made on first use.
    static QQmlEngine* sceneEngine();
    // Deletes the shared component and engine once no scene is left (test
    // programs that check for leaks).
    static void releaseSceneEngine();
    // Tests point the next component load at another document.
    static void setComponentUrlForTesting(const QUrl& url);

public slots:
    void startAnimationGroup();
    // Ends the running animation group; the rummy scene adds its own steps.
    virtual void finishAnimationGroup();
    void onControlTimerFired();

public:
    // Called from QML through "cppScene".
    Q_INVOKABLE void onAnimationGroupStarted(QObject* group);
    Q_INVOKABLE void onAnimationGroupFinished(QObject* group);

protected:
    // ---- virtual drawing and animation operations; the base draws nothing
    // of its own beyond the background and leaves them to the concrete
    // scenes.
    virtual void updateTableInfoTexts();
    virtual void updateSeatTexts(uint64_t seat, bool withTooltip);
    virtual void updateMixedCards(uint64_t seat, const CCardsSet& cards);
    // Divisor of the card-deal animation time.
    virtual int dealSpeedFactor() const;
    // The drawing state's game id is not 0.
    virtual bool hasCurrentGame() const;
    // Opacity 0..255 of a seat's card: the layout model's combination alpha.
    virtual uint8_t cardAlpha(uint64_t seat, int card) const;
    virtual bool isMarkedCombinationCard(uint64_t seat, int card) const;
    virtual std::vector<hol::base::CStringUtf8> seatItemsWithOwnTooltip() const;
    virtual void playAnimationEvent(const CAnimationEvent& event);
    // Destroys the items, controls and view; the destructor runs it.
    virtual void destroySceneObjects();
    virtual void removeSeatItems(uint64_t seat, bool withWinChance, bool withCards);
    // Redraws every item from the drawing state; the last step of redraw.
    virtual void updateAllItems();
    virtual void updatePot();
    virtual void updateSeat(uint64_t seat, bool withTooltip);
    virtual void setSeatOpacity(uint64_t seat, double seatOpacity, double avatarOpacity);
    virtual void updateSeatCards(uint64_t seat, bool withTooltip);
    virtual void animateCardsToPlayers(const CAnimationEvent& event);
    virtual void animateCardsToWidow(const CAnimationEvent& event);
    virtual void animateCardsToTable(const CAnimationEvent& event);
    virtual void animateDealerChip(const CAnimationEvent& event);
    virtual void animateTurnMark(const CAnimationEvent& event);
    virtual void animateBetsToPot(const CAnimationEvent& event);
    virtual void animateAntesToPot(const CAnimationEvent& event);
    virtual void animateSingleBetToPot(uint64_t seat, int64_t amount, uint64_t pot, int durationMs,
                                       int easing);
    virtual void animateSingleAnteToPot(uint64_t seat, int64_t amount, uint64_t pot, int durationMs,
                                        int easing);
    virtual void animatePotToPlayers(const CAnimationEvent& event);
    virtual void animatePlayerWin(const CAnimationEvent& event);
    virtual void animatePotToCash(const CAnimationEvent& event);
    virtual void addPause(unsigned durationMs);
    virtual void animateBetsToWinners(const CAnimationEvent& event);

    // Steps of initialize.
    void createSceneItem();
    void rebuildBackground();

    IZavezDialog& m_parentDialog;
    CTableGraphicsDataBase& m_graphicsData;
    std::unique_ptr<scl::IControl> m_view;
    QPointer<QQuickItem> m_sceneHolder;
    QPointer<QQuickItem> m_scene;
    std::unique_ptr<scl::IControl> m_sceneControl;
    std::unique_ptr<scl::IStatic> m_background;
    std::unique_ptr<CTableQuickSceneItemGroup> m_tableItems;
    std::vector<std::unique_ptr<CTableQuickSceneItemGroup>> m_seatItems;
    int m_pendingSeatsShift = kNoPendingSeatsShift;
    std::vector<CTablePlayerInfo> m_tablePlayers;
    std::unique_ptr<QQmlContext> m_context;
    bool m_animationRunning = false;
    int m_animationKind = 0;
    uint64_t m_markedCombination = 255;
    QPointer<QObject> m_animationGroup;
    QList<QPointer<QObject>> m_queuedGroups;
    std::unique_ptr<CTableQuickSceneItemGroup> m_animationItems;
    std::vector<QPointer<QObject>> m_animationObjects;
    QTimer m_controlTimer;

private:
    scl::IForm& form() const;
    scl::IWindow& window() const;
};

} // namespace Zavez::gui
