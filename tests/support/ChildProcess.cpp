#include "support/ChildProcess.h"

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zavez::test
{

CChildProcess::CChildProcess(const std::vector<std::string>& arguments)
{
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("child process: pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int result = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (result != 0)
    {
        ::close(in[1]);
        ::close(out[0]);
        throw std::runtime_error("child process: cannot start " + arguments.front());
    }
    m_pid = pid;
    m_input = in[1];
    m_outputFd = out[0];
}

CChildProcess::~CChildProcess()
{
    closeInput();
    if (!m_reaped && m_pid > 0)
    {
        ::kill(m_pid, SIGTERM);
        if (wait(std::chrono::milliseconds(2000)) == -1 && !m_reaped)
        {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    if (m_outputFd >= 0)
        ::close(m_outputFd);
}

void CChildProcess::signal(int signalNumber)
{
    if (!m_reaped && m_pid > 0)
        ::kill(m_pid, signalNumber);
}

bool CChildProcess::readSome(std::chrono::milliseconds timeout)
{
    if (m_outputFd < 0)
        return false;
    pollfd entry{m_outputFd, POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(timeout.count())) <= 0)
        return false;
    char buffer[4096];
    const ssize_t n = ::read(m_outputFd, buffer, sizeof(buffer));
    if (n <= 0)
    {
        ::close(m_outputFd);
        m_outputFd = -1;
        return false;
    }
    m_output.append(buffer, static_cast<size_t>(n));
    return true;
}

std::string CChildProcess::waitForLine(const std::string& text, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        size_t lineStart = m_scanned;
        size_t end;
        while ((end = m_output.find('\n', lineStart)) != std::string::npos)
        {
            const std::string line = m_output.substr(lineStart, end - lineStart);
            lineStart = end + 1;
            m_scanned = lineStart;
            if (line.find(text) != std::string::npos)
                return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || (!readSome(left) && m_outputFd < 0))
            return {};
    }
}

bool CChildProcess::waitForText(const std::string& text, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (m_output.find(text) == std::string::npos)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || (!readSome(left) && m_outputFd < 0))
            return m_output.find(text) != std::string::npos;
    }
    return true;
}

void CChildProcess::write(const std::string& text)
{
    if (m_input >= 0)
    {
        const ssize_t ignored = ::write(m_input, text.data(), text.size());
        (void)ignored;
    }
}

void CChildProcess::closeInput()
{
    if (m_input >= 0)
    {
        ::close(m_input);
        m_input = -1;
    }
}

int CChildProcess::wait(std::chrono::milliseconds timeout)
{
    if (m_reaped)
        return m_status;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do
    {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
        {
            m_reaped = true;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return m_status;
        }
        // Keep draining the output so that the child never blocks on a full pipe.
        if (!readSome(std::chrono::milliseconds(10)))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return -1;
}

} // namespace zavez::test
