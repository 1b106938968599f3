#pragma once

// What a Qt Quick form needs beyond the shared watcher logic. Qt's gesture
// framework serves widgets only, so the Quick watcher runs its recognizers
// itself on every event it filters and sends each gesture event straight to
// the form's Qt object, where the shared gesture rule reads it; recognition
// never consumes an event. A panel's root item reports its geometry and the
// hovering that items get no events for. The press-and-hold recognizer
// finishes after 700 ms unless the pointer strays more than 40 pixels
// (Manhattan length) or is released first. GUI thread only.

#include "scl/ui/widgets/QtFormEventWatcher.h"

#include <QGesture>
#include <QGestureRecognizer>
#include <QHash>
#include <QPointer>
#include <QQuickItem>

namespace Zavez::scl
{

class IForm;

class QtQuickFormEventWatcher : public QtFormEventWatcherBase
{
    Q_OBJECT

public:
    explicit QtQuickFormEventWatcher(IForm* form);
    ~QtQuickFormEventWatcher() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void grabSwipeGesture(bool grab) override;
    void grabTapAndHoldGesture(bool grab) override;

    bool hasRecognizer(int gestureType) const { return m_recognizers.contains(gestureType); }
    // The gesture of that type being recognised, or null.
    QGesture* gestureInProgress(int gestureType) const { return m_gestures.value(gestureType).data(); }

private:
    void switchRecognizer(int gestureType, bool on);
    void runRecognizer(QGestureRecognizer* recognizer, int gestureType, QObject* watched, QEvent* event);
    void deliverGesture(QGesture* gesture);
    void dropGestures(int gestureType);

    QHash<int, QGestureRecognizer*> m_recognizers;
    QHash<int, QPointer<QGesture>> m_gestures;
};

class QtCustomQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    QtCustomQuickItem(IForm* form, QQuickItem* parent);

    IForm* form() const { return m_form; }

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    bool isReporting() const;

    IForm* m_form;
};

class QtTapAndHoldGestureRecognizer : public QGestureRecognizer
{
public:
    static constexpr int kHoldTimeMs = 700;
    static constexpr int kTolerance = 40;

    QGesture* create(QObject* target) override;
    Result recognize(QGesture* gesture, QObject* watched, QEvent* event) override;
    void reset(QGesture* gesture) override;
};

} // namespace Zavez::scl
