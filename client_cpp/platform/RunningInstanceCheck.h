#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace Zavez::cc
{

// One running client per user profile. The client holds a lock file in its
// application-support folder while it runs and listens on a local socket
// that only the same user can reach; a later start that finds the lock
// taken sends "activate" there and ends. The loader holds a lock of its own,
// which stops the client's start too unless the client was started by the
// loader ("from-loader"). A lock left by a process that died is taken over.
class CRunningInstanceCheck
{
public:
    static CRunningInstanceCheck& instance();

    // The first argument after the program decides whether a running loader
    // counts. Takes the client's lock when no other copy holds it.
    void check(const QStringList& arguments);
    bool isOtherInstanceRunning() const { return m_otherRunning; }
    // The process id found in the other copy's lock; -1 when none.
    qint64 otherProcessId() const { return m_otherProcessId; }
    // Asks the running copy to come to the front.
    void activateOtherInstance();
    // Nothing to do on this platform.
    void onFirstWindowShown() {}
    // Called on the GUI thread for every "activate" from a later start;
    // any other message is ignored.
    void setActivationHandler(std::function<void()> handler);
    // Gives the lock and the socket up (the end of the run).
    void release();

    // The loader's side: holds the loader's lock while it runs.
    bool lockLoader();

    // The socket name of the profile in `folder` (tests).
    static QString serverName(const QString& folder);

    ~CRunningInstanceCheck();

private:
    CRunningInstanceCheck();
    void listen();
    void onConnection();

    bool m_otherRunning = false;
    qint64 m_otherProcessId = -1;
    QString m_folder;
    std::unique_ptr<QLockFile> m_clientLock;
    std::unique_ptr<QLockFile> m_loaderLock;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_handler;
};

} // namespace Zavez::cc
