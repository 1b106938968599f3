#pragma once

// The Qt timer behind a timer record: turns QTimer's timeout into the
// record's listener call, and once disposed of never fires into it again,
// not even for a timeout that is already queued.

#include <QTimer>

namespace Zavez::scl
{

class CTimer;

class QtCustomTimer : public QTimer
{
    Q_OBJECT

public:
    explicit QtCustomTimer(CTimer* record);
    ~QtCustomTimer() override;

    bool isDead() const { return m_dead; }
    // Marks the timer dead, stops and disconnects it, tells the record's
    // listener and deletes itself later.
    void dispose();

private slots:
    void onFired();

private:
    void release();

    CTimer* m_record;
    bool m_dead = false;
};

} // namespace Zavez::scl
