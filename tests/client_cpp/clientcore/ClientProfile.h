#pragma once

#include "clientcore/MessageBoxes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace zavez::test
{

// A text of the client as a standard string, for comparisons with paths the
// test composes.
inline std::string textOf(const hol::base::CStringUtf8& text)
{
    return text.c_str();
}

// A user profile of its own for one test: the data, cache and settings
// folders point into a temporary folder, and the bundle the client installs
// from is a copy of the content the build assembled (with its drawn images)
// that the test may change.
class CClientProfile
{
public:
    explicit CClientProfile(int lobbyPort = 20001)
    {
        home = m_dir.path();
        setenv("HOME", path("home").c_str(), 1);
        setenv("XDG_DATA_HOME", path("data").c_str(), 1);
        setenv("XDG_CACHE_HOME", path("cache").c_str(), 1);
        setenv("XDG_CONFIG_HOME", path("config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", path("runtime").c_str(), 1);
        QDir().mkpath(QString::fromStdString(path("runtime")));
        QFile::setPermissions(QString::fromStdString(path("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(path("config")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(path("config")));
        setenv("ZAVEZ_RESOURCE_DIR", path("bundle").c_str(), 1);
        copyFolder(QStringLiteral(ZAVEZ_CONTENT_DIR),
                   QString::fromStdString(path("bundle/content")));
        setLobbyPort(lobbyPort);
    }

    std::string path(const std::string& relative) const { return home.toStdString() + "/" + relative; }
    // Folders as the client composes them.
    std::string appSupport() const { return path("data/Solvanta Zavez/"); }
    std::string content() const { return path("cache/DovovudaVavaz/content/"); }
    std::string bundleContent() const { return path("bundle/content/"); }
    std::string logText(const char* name = "log.txt") const
    {
        return readFile(appSupport() + "logs/" + name);
    }

    void setLobbyPort(int port)
    {
        writeFile(bundleContent() + "Client.ini",
                  "[Connection]\nEnableWebSockets=false\nLobbyAddress=127.0.0.1\n"
                  "LobbyClientPort=" +
                      std::to_string(port) + "\n\n[Settings]\nlocale2=\n");
    }

    // The environment a child process of the client gets (KEY=value).
    std::vector<std::string> environment() const
    {
        std::vector<std::string> variables;
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
                                 "XDG_RUNTIME_DIR", "ZAVEZ_RESOURCE_DIR"})
            variables.push_back(std::string(name) + "=" + std::getenv(name));
        return variables;
    }

    static std::string readFile(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly))
            return std::string();
        return file.readAll().toStdString();
    }

    static void writeFile(const std::string& path, const std::string& text)
    {
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
        QFile file(QString::fromStdString(path));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    static void copyFolder(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        {
            if (entry.isDir())
                copyFolder(entry.filePath(), to + "/" + entry.fileName());
            else
                QFile::copy(entry.filePath(), to + "/" + entry.fileName());
        }
    }

    QString home;

private:
    QTemporaryDir m_dir;
};

// Message boxes answered by the test: every box is recorded, a question
// gets the prepared answer.
class CRecordingBoxes : public Zavez::cc::IMessageBoxes
{
public:
    struct SBox
    {
        std::string kind;
        std::string text;
        std::string caption;
    };

    void critical(QWidget*, const hol::base::CStringUtf8& text,
                  const hol::base::CStringUtf8& caption) override
    {
        boxes.push_back({"critical", text.c_str(), caption.c_str()});
    }
    void information(QWidget*, const hol::base::CStringUtf8& text,
                     const hol::base::CStringUtf8& caption) override
    {
        boxes.push_back({"information", text.c_str(), caption.c_str()});
    }
    bool question(QWidget*, const hol::base::CStringUtf8& text,
                  const hol::base::CStringUtf8& caption) override
    {
        boxes.push_back({"question", text.c_str(), caption.c_str()});
        return answer;
    }

    bool answer = false;
    std::vector<SBox> boxes;
};

} // namespace zavez::test
