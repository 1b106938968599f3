#pragma once

// What the Quick combo box, date-time picker and swipe view tests share: a
// Quick form shown offscreen, a wait on a condition in rounds of the event
// loop and clicks at an item's centre.

#include "QuickFixtures.h"
#include "QuickTestForm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <QElapsedTimer>

#include <functional>

namespace Zavez::scl::test
{

// Runs the event loop until the condition holds or the time is over.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition())
    {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// An item's point in its window's coordinates.
inline QPoint windowPointOf(const QQuickItem* item, const QPointF& local)
{
    return item->mapToScene(local).toPoint();
}

// A key press and release to the window's focus item, as the window hands
// them on (no platform focus needed offscreen).
inline void pressKey(QQuickWindow* window, int key, const QString& text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &up);
}

inline void typeText(QQuickWindow* window, const QString& text)
{
    for (const QChar c : text)
        pressKey(window, c.toUpper().unicode(), QString(c));
}

inline void clickItem(const QQuickItem* item)
{
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier,
                      windowPointOf(item, QPointF(item->width() / 2, item->height() / 2)));
}

// A Quick form of 320 × 240 at (40, 40), shown.
class CShownQuickForm
{
public:
    CShownQuickForm()
    {
        form.createTopLevelForm(nullptr);
        form.setGeometry(CPosition(40, 40, 320, 240));
    }
    ~CShownQuickForm() { form.destroyWindow(); }
    bool show()
    {
        form.setWindowVisible(true);
        return QTest::qWaitForWindowExposed(quickWindowOf(form));
    }
    QQuickWindow* window() const { return quickWindowOf(form); }
    // With ZAVEZ_GRAB_DIR set, the window as drawn after the next frame, as
    // <name>.png there (the offscreen screen's grab: the scene graph's own
    // comes back empty there).
    void keepGrab(const char* name) const
    {
        const QByteArray folder = qgetenv("ZAVEZ_GRAB_DIR");
        if (folder.isEmpty())
            return;
        QSignalSpy frame(window(), &QQuickWindow::frameSwapped);
        window()->update();
        frame.wait(2000);
        window()->screen()->grabWindow(window()->winId()).save(
            QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    CRecordingQuickForm form;
};

} // namespace Zavez::scl::test
