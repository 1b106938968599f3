#pragma once

#include "clientcore/QueuedNotificationSink.h"

#include <QWidget>

#include <memory>

class QLabel;
class QTableWidget;

namespace Zavez::cdm
{
class CClientDataModel;
}

namespace Zavez::cc
{
class CNotificationPump;
class CNotificationSink;
} // namespace Zavez::cc

namespace Zavez::main
{

// The window the client shows until the real main lobby arrives: the state
// of the lobby connection and the room's hold'em tables. It asks for the
// tables once the room has named its application server, and comes to the
// front when a later start asks for it.
class CStandInLobby : public QWidget, public cc::IQueuedNotificationSink
{
    Q_OBJECT
public:
    CStandInLobby(cdm::CClientDataModel* model, cc::CNotificationPump* pump);
    ~CStandInLobby() override;

    void processNotification(const cdm::CNotification* notification) override;
    uint32_t getNotificationMask() override { return 0; }

    QTableWidget* tablesView() const { return m_tables; }
    QString statusText() const;

signals:
    // The table list was filled again with this many rows.
    void tablesShown(int rows);

private:
    void showTables();
    void setStatus(const char* key);

    cdm::CClientDataModel* m_model;
    std::unique_ptr<cc::CNotificationSink> m_sink;
    QLabel* m_status;
    QTableWidget* m_tables;
    bool m_tablesAsked = false;
};

} // namespace Zavez::main
