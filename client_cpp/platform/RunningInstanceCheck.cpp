#include "platform/RunningInstanceCheck.h"

#include "platform/Folders.h"

#include "hol/base/logging/Logger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace Zavez::cc
{

namespace
{

hol::base::logging::CLogger s_log("CC.Platform");

const QByteArray kActivate("activate");
// An activation message is one short word; anything longer is not one.
constexpr qint64 kMaxMessage = 64;
constexpr int kSendTimeoutMs = 2000;

// Whether another live process holds the lock; its process id when it does.
bool heldByOther(QLockFile& lock, qint64& processId)
{
    if (lock.tryLock(0))
        return false;
    if (lock.error() != QLockFile::LockFailedError)
        return false;
    QString host;
    QString application;
    if (!lock.getLockInfo(&processId, &host, &application))
        processId = -1;
    return true;
}

} // namespace

CRunningInstanceCheck& CRunningInstanceCheck::instance()
{
    static CRunningInstanceCheck check;
    return check;
}

CRunningInstanceCheck::CRunningInstanceCheck() = default;

CRunningInstanceCheck::~CRunningInstanceCheck()
{
    release();
}

QString CRunningInstanceCheck::serverName(const QString& folder)
{
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("solvanta-zavez-") + QString::fromLatin1(hash.left(16));
}

void CRunningInstanceCheck::check(const QStringList& arguments)
{
    m_otherRunning = false;
    m_otherProcessId = -1;
    m_folder = QString::fromUtf8(getAppSupportFolderPath().c_str());
    // A start finds the folder there; asking to make it again costs a
    // directory write on a busy disk.
    if (!QFileInfo(m_folder).isDir())
        QDir().mkpath(m_folder);

    if (!m_clientLock)
    {
        auto lock = std::make_unique<QLockFile>(m_folder + QStringLiteral("client.lock"));
        lock->setStaleLockTime(0);
        qint64 processId = -1;
        if (heldByOther(*lock, processId))
        {
            m_otherRunning = true;
            m_otherProcessId = processId;
            return;
        }
        if (!lock->isLocked())
        {
            // The folder is not writable: no lock can be had, and nothing
            // else could hold one either.
            return;
        }
        m_clientLock = std::move(lock);
    }

    const bool fromLoader = arguments.size() > 1 && arguments.at(1) == QLatin1String("from-loader");
    // Without a lock file no loader runs. Taking the lock only to test it
    // would write and sync a file on every start.
    const QString loaderLock = m_folder + QStringLiteral("loader.lock");
    if (!fromLoader && QFileInfo::exists(loaderLock))
    {
        QLockFile loader(loaderLock);
        loader.setStaleLockTime(0);
        qint64 processId = -1;
        if (heldByOther(loader, processId))
        {
            m_otherRunning = true;
            m_otherProcessId = processId;
            m_clientLock.reset();
            return;
        }
        loader.unlock();
    }
    listen();
}

bool CRunningInstanceCheck::lockLoader()
{
    const QString folder = QString::fromUtf8(getAppSupportFolderPath().c_str());
    QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("loader.lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_loaderLock = std::move(lock);
    return true;
}

void CRunningInstanceCheck::listen()
{
    const QString name = serverName(m_folder);
    // We hold the lock, so a socket of that name is left from a copy that died.
    QLocalServer::removeServer(name);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name))
    {
        HOL_LOG_WARN(s_log, hol::base::CStringUtf8("Cannot listen for activation: ") +
                                m_server->errorString().toUtf8().constData());
        m_server.reset();
        return;
    }
    QObject::connect(m_server.get(), &QLocalServer::newConnection, [this] { onConnection(); });
}

void CRunningInstanceCheck::onConnection()
{
    while (m_server && m_server->hasPendingConnections())
    {
        QLocalSocket* socket = m_server->nextPendingConnection();
        // The bytes so far live on the socket, so they go with it.
        QObject::connect(socket, &QLocalSocket::readyRead,
                         [socket]
                         {
                             QByteArray received = socket->property("received").toByteArray();
                             received.append(socket->read(kMaxMessage + 1 - received.size()));
                             socket->setProperty("received", received);
                             if (received.size() > kMaxMessage)
                                 socket->abort();
                         });
        QObject::connect(socket, &QLocalSocket::disconnected,
                         [this, socket]
                         {
                             QByteArray received = socket->property("received").toByteArray();
                             if (received.size() <= kMaxMessage)
                                 received.append(socket->readAll().left(kMaxMessage));
                             socket->deleteLater();
                             if (received.trimmed() != kActivate)
                                 return;
                             HOL_LOG_INFO(s_log, "Activation requested by another instance.");
                             if (m_handler)
                                 m_handler();
                         });
    }
}

void CRunningInstanceCheck::activateOtherInstance()
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    if (!socket.waitForConnected(kSendTimeoutMs))
        return;
    socket.write(kActivate);
    socket.waitForBytesWritten(kSendTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kSendTimeoutMs);
}

void CRunningInstanceCheck::setActivationHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
}

void CRunningInstanceCheck::release()
{
    m_server.reset();
    m_clientLock.reset();
    m_loaderLock.reset();
    m_handler = nullptr;
}

} // namespace Zavez::cc
