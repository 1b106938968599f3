#include "main/StandInLobby.h"

#include "clientcore/NotificationSink.h"

#include "cdm/ClientDataModel.h"
#include "cdm/Tables.h"
#include "cdm/Notification.h"
#include "cdm/Translator.h"
#include "platform/RunningInstanceCheck.h"
#include "wire/TableInfo.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using hol::base::CStringUtf8;

namespace Zavez::main
{

namespace
{

QString translated(const char* key)
{
    return QString::fromUtf8(cdm::translate(key).c_str());
}

QString text(const CStringUtf8& value)
{
    return QString::fromUtf8(value.c_str());
}

QTableWidgetItem* cell(const QString& value, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(value);
    item->setTextAlignment(static_cast<int>(alignment));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

CStandInLobby::CStandInLobby(cdm::CClientDataModel* model, cc::CNotificationPump* pump)
    : m_model(model), m_sink(std::make_unique<cc::CNotificationSink>(model, pump, true))
{
    setObjectName(QStringLiteral("mainLobby"));
    setWindowTitle(translated("lobby.title"));
    resize(720, 420);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(translated("lobby.title"), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("connectionState"));
    m_status->setTextFormat(Qt::PlainText);
    layout->addWidget(m_status);
    setStatus("lobby.state.connecting");

    m_tables = new QTableWidget(0, 4, this);
    m_tables->setObjectName(QStringLiteral("tables"));
    m_tables->setHorizontalHeaderLabels({translated("lobby.column.table"), translated("lobby.column.stakes"),
                                         translated("lobby.column.seats"),
                                         translated("lobby.column.players")});
    m_tables->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tables->verticalHeader()->setVisible(false);
    m_tables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tables->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tables->setAlternatingRowColors(true);
    layout->addWidget(m_tables, 1);

    cc::CRunningInstanceCheck::instance().setActivationHandler(
        [this]
        {
            showNormal();
            raise();
            activateWindow();
        });
    m_sink->attachNotifications(this);
}

CStandInLobby::~CStandInLobby()
{
    cc::CRunningInstanceCheck::instance().setActivationHandler(nullptr);
    m_sink.reset();
}

QString CStandInLobby::statusText() const
{
    return m_status->text();
}

void CStandInLobby::setStatus(const char* key)
{
    m_status->setText(translated(key));
}

void CStandInLobby::processNotification(const cdm::CNotification* notification)
{
    const bool lobby = notification->getTag() == "lobby";
    switch (notification->kind)
    {
    case cdm::ntConnecting:
        if (lobby)
            setStatus("lobby.state.connecting");
        break;
    case cdm::ntConnected:
        if (lobby)
            setStatus("lobby.state.connected");
        break;
    case cdm::ntDisconnected:
        if (lobby)
        {
            setStatus("lobby.state.disconnected");
            m_tablesAsked = false;
        }
        break;
    case cdm::ntTablesListUpdated:
        showTables();
        break;
    default:
        break;
    }
    // The tables live on the application server: ask once the room named it.
    if (!m_tablesAsked && m_model != nullptr && m_model->appServer() != nullptr)
    {
        m_tablesAsked = true;
        m_model->requestTablesList('H', true, static_cast<cc::IQueuedNotificationSink*>(this));
    }
}

void CStandInLobby::showTables()
{
    std::vector<CTableInfo> tables = m_model->tables().getCashTables('H');
    std::sort(tables.begin(), tables.end(),
              [](const CTableInfo& a, const CTableInfo& b) { return a.tableId < b.tableId; });
    m_tables->setRowCount(static_cast<int>(tables.size()));
    int row = 0;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (const CTableInfo& table : tables)
    {
        m_tables->setItem(row, 0, cell(text(table.name)));
        m_tables->setItem(row, 1,
                          cell(QStringLiteral("%1/%2").arg(table.smallBlind).arg(table.bigBlind), right));
        m_tables->setItem(row, 2, cell(QString::number(table.seats), right));
        m_tables->setItem(row, 3, cell(QString::number(table.plrs), right));
        ++row;
    }
    emit tablesShown(row);
}

} // namespace Zavez::main
