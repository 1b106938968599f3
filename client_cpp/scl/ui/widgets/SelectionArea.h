#pragma once

// The selection area: a transparent label laid over a target control (as a
// rule a static showing a picture) on which the user marks a rectangle with
// the mouse or the keys, the crop frame of the avatar dialog. The control
// keeps the rectangle and the geometry rules; its widget draws the frame
// and its grips and moves them. Widgets only.

#include "scl/ui/widgets/WidgetControl.h"

#include <QLabel>
#include <QPen>

class QTimer;

namespace Zavez::scl
{

class CFont;
class CSelectionArea;

class ISelectionAreaEvents
{
public:
    virtual void selectionChanged(CSelectionArea* area, CPosition selection);

protected:
    ~ISelectionAreaEvents() = default;
};

class QtSelectionArea : public QLabel
{
    Q_OBJECT

public:
    QtSelectionArea(CSelectionArea* owner, QWidget* parent);
    ~QtSelectionArea() override;

    // The owner lets go before its window is destroyed; events that come
    // later do nothing.
    void detach();
    void setSelectionSize(const CSize& size) { m_minimumSelectionSize = size; }
    const CSize& selectionSize() const { return m_minimumSelectionSize; }
    // The zone under the point (0 none, 1 inside, 2 to 9 edges and corners).
    int hitZone(const QPoint& point) const;
    void updateCursor(const QPoint& point);
    int zone() const { return m_hitZone; }
    const QPen& outlinePen() const { return m_outlinePen; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onTimerFired();

private:
    void dragStep(int dx, int dy);

    CSelectionArea* m_owner;
    CSize m_minimumSelectionSize;
    int m_cursorShape = 0;
    int m_hitZone = 0;
    bool m_dragging = false;
    QPoint m_lastMousePos;
    QTimer* m_timer;
    QPen m_outlinePen;
};

class CSelectionArea : public CWidgetControl
{
public:
    // Grip size: the frame reaches this far beyond the selection.
    static constexpr int kHandleMargin = 2;

    CSelectionArea(IControl* target, ISelectionAreaEvents* listener);
    ~CSelectionArea() override;

    // Lies over the target: its place comes from the target, not the skin.
    void create(IWindow* parent, const CFont& font, unsigned style, int ctrlId);

    hol::base::CStringUtf8 text() const { return m_text; }
    void getText(hol::base::CStringUtf8& text) const override { text = m_text; }
    void setText(const hol::base::CStringUtf8& text) override;

    // The selection; for a picture target, relative to the picture's place.
    CPosition selection() const;
    void setSelectionSize(const CSize& size);
    bool isSquare() const;
    // Where the whole frame may grow to (square when the selection is), in
    // the area's coordinates.
    CPosition selectionBounds() const;
    // Where the frame may move while dragged or moved by keys.
    CPosition dragBounds() const;
    CPosition selectionFrame() const;
    void setSelectionFrame(const CPosition& frame);

    void destroyWindow() override;
    void detachQObject() override;
    bool getControlSize(CSize& size) const override;
    hol::base::CStringUtf8 makeStyleSheet() const override;
    SavedParamList saveOrApplyParam(int style) override;
    void postCreateControlAndRestoreParams(QObject* object, int controlId,
                                           SavedParamList& savedParams) override;

    QtSelectionArea* area() const;
    IControl* targetControl() const { return m_targetControl; }

private:
    // The target's picture (or its own rectangle) in the parent's coordinates.
    CPosition targetPictureRect() const;
    CPosition targetRect() const;
    void showText();

    IControl* m_targetControl;
    CPosition m_selection;
    hol::base::CStringUtf8 m_text;
    ISelectionAreaEvents* m_eventsListener;
    CSize m_selectionSize;
};

} // namespace Zavez::scl
