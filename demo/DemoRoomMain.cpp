// zavez-demo-room: a local poker room to try the client with.
//
//   zavez-demo-room [--port N] [--ports-file PATH] [--ca-file PATH] [--config PATH]
//
// The lobby listens on 127.0.0.1:20001 unless --port says otherwise (0 picks
// a free port; --ports-file then tells which). The room's certificates are
// made afresh at every start; --ca-file writes their authority's certificate
// for the client to trust. SIGINT or SIGTERM ends it.

#include "DemoRoom.h"

#include "support/TestPki.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include <pthread.h>

namespace
{

void printReceived(const std::string& server, const std::string& name)
{
    std::cout << "Received " << name << " on the " << (server == "lobby" ? "lobby" : "application server")
              << std::endl;
}

bool writeFile(const std::string& path, const std::string& text)
{
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (!file)
            return false;
        file << text;
        if (!file)
            return false;
    }
    // Readers never see a half-written file.
    return std::rename(partial.c_str(), path.c_str()) == 0;
}

int usage()
{
    std::cerr << "usage: zavez-demo-room [--port N] [--ports-file PATH] [--ca-file PATH] [--config PATH]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    long port = 20001;
    std::string portsFile;
    std::string caFile;
    std::string config = ZAVEZ_DEMO_DATA_DIR "/mini-config.xml";
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[++i];
        if (option == "--port")
        {
            char* end = nullptr;
            port = std::strtol(value.c_str(), &end, 10);
            if (end == value.c_str() || *end != '\0' || port < 0 || port > 65535)
                return usage();
        }
        else if (option == "--ports-file")
            portsFile = value;
        else if (option == "--ca-file")
            caFile = value;
        else if (option == "--config")
            config = value;
        else
            return usage();
    }

    // The signals are taken by sigwait below, on this thread only.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try
    {
        Zavez::demo::CDemoRoom room(static_cast<uint16_t>(port), config);
        room.setObserver(&printReceived);
        if (!caFile.empty() && !writeFile(caFile, zavez::test::testPki().ca.certificate))
        {
            std::cerr << "Cannot write " << caFile << "\n";
            return 1;
        }
        if (!portsFile.empty() &&
            !writeFile(portsFile, "lobby=" + std::to_string(room.lobbyPort()) +
                                      "\napp=" + std::to_string(room.appServerPort()) + "\n"))
        {
            std::cerr << "Cannot write " << portsFile << "\n";
            return 1;
        }
        std::cout << "Demo room: lobby on 127.0.0.1:" << room.lobbyPort()
                  << ", application server on 127.0.0.1:" << room.appServerPort() << std::endl;
        int received = 0;
        sigwait(&signals, &received);
        std::cout << "Demo room stopped" << std::endl;
    }
    catch (const std::exception& e)
    {
        std::cerr << "zavez-demo-room: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
