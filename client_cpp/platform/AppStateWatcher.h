#pragma once

#include <QObject>

namespace Zavez::cc
{

// Logs every change of the application's activation state on
// "CC.AppStateWatcher".
class QtAppStateWatcher : public QObject
{
    Q_OBJECT
public:
    QtAppStateWatcher();
    ~QtAppStateWatcher() override;

public slots:
    void applicationStateChangedSlot(Qt::ApplicationState state);
};

} // namespace Zavez::cc
