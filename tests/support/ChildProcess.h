#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zavez::test
{

// A child process (e.g. the openssl command-line tool) with its standard
// input and its merged output on pipes. Every wait is bounded; the
// destructor ends the child (by its own process id) and reaps it.
class CChildProcess
{
public:
    explicit CChildProcess(const std::vector<std::string>& arguments);
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // Reads output until a line contains the text; returns that line, or an
    // empty text on time-out or end of output.
    std::string waitForLine(const std::string& text, std::chrono::milliseconds timeout);
    // Reads output until the text appears anywhere in it.
    bool waitForText(const std::string& text, std::chrono::milliseconds timeout);
    const std::string& output() const { return m_output; }
    void write(const std::string& text);
    void closeInput();
    // Sends the signal to the child (while it has not been reaped).
    void signal(int signalNumber);
    // Waits for the child to end by itself; returns its exit status or -1.
    int wait(std::chrono::milliseconds timeout);

private:
    bool readSome(std::chrono::milliseconds timeout);

    int m_pid = -1;
    int m_input = -1;
    int m_outputFd = -1;
    std::string m_output;
    size_t m_scanned = 0;
    bool m_reaped = false;
    int m_status = -1;
};

} // namespace zavez::test
