// Warm start to the first frame of the client's window against a bare
// one-window Qt program, both in this process and offscreen.
//
// The client: the whole start function (application object, log rotation,
// the managers' start with content already installed, logging, strings,
// data model, pump and sink, the lobby window) until the lobby's first paint.
// The reference: an application object and one window with a three-row
// table until its first paint. Wall time per start; the client's ordered
// stop after the frame is not timed. The ratio compares wall times (the CPU
// column counts other threads' work too).

#include "support/BenchSupport.h"

#include "client_cpp/clientcore/ClientProfile.h"

#include "main/StartUp.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <memory>

namespace
{

using Clock = std::chrono::steady_clock;

// Notes the first paint of a window and ends the event loop.
class CFirstFrame : public QObject
{
public:
    explicit CFirstFrame(Clock::time_point& frame) : m_frame(frame) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen)
        {
            m_seen = true;
            m_frame = Clock::now();
            QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Clock::time_point& m_frame;
    bool m_seen = false;
};

std::unique_ptr<zavez::test::CClientProfile> s_profile;

char s_program[] = "startup_bench";
char* s_argv[] = {s_program, nullptr};

void BM_ClientFirstFrame(benchmark::State& state)
{
    if (!s_profile)
    {
        // Nothing listens on port 1: the start does not wait for a room.
        s_profile = std::make_unique<zavez::test::CClientProfile>(1);
        Zavez::main::CStartOptions warmUp;
        warmUp.onLobbyShown = [](QWidget*) { QTimer::singleShot(0, [] { QCoreApplication::quit(); }); };
        int argc = 1;
        Zavez::main::runClient(argc, s_argv, warmUp);
    }
    for (auto _ : state)
    {
        Clock::time_point frame;
        CFirstFrame filter(frame);
        Zavez::main::CStartOptions options;
        options.onLobbyShown = [&](QWidget* lobby) { lobby->installEventFilter(&filter); };
        int argc = 1;
        const Clock::time_point start = Clock::now();
        Zavez::main::runClient(argc, s_argv, options);
        state.SetIterationTime(std::chrono::duration<double>(frame - start).count());
    }
}

void BM_BareQtFirstFrame(benchmark::State& state)
{
    for (auto _ : state)
    {
        Clock::time_point frame;
        const Clock::time_point start = Clock::now();
        {
            int argc = 1;
            QApplication application(argc, s_argv);
            QWidget window;
            auto* layout = new QVBoxLayout(&window);
            auto* table = new QTableWidget(3, 4, &window);
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 4; ++column)
                    table->setItem(row, column, new QTableWidgetItem(QStringLiteral("cell")));
            layout->addWidget(table);
            window.resize(720, 420);
            CFirstFrame filter(frame);
            window.installEventFilter(&filter);
            window.show();
            application.exec();
        }
        state.SetIterationTime(std::chrono::duration<double>(frame - start).count());
    }
}

BENCHMARK(BM_ClientFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQtFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Repetitions interleaved at random and their medians: a busy machine
    // weighs on both sides alike.
    const int result = bench::runComparison(
        argc, argv, [] {},
        [](const bench::CRatioReporter& reporter)
        {
            std::printf("\nWarm start to the first frame, bare Qt / client (limit: at least 0.33):\n");
            reporter.printRatio("  first frame", "BM_ClientFirstFrame/iterations:5/manual_time",
                                "BM_BareQtFirstFrame/iterations:5/manual_time");
        });
    s_profile.reset();
    return result;
}
