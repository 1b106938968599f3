// Log lines per second to a file appender from one and from four threads, the
// cost of a disabled logging site, and a plain fprintf to a FILE as the
// reference (buffered, and flushed after every line as the file appender is).

#include "hol/base/logging/Logger.h"
#include "hol/base/logging/LoggingManager.h"
#include "hol/base/xml/XmlElem.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{

using hol::base::CStringUtf8;
namespace logging = hol::base::logging;

const char* const s_message = "Table 1042: player seated at seat 7, stack 1500.00, waiting for the next hand";

// One temporary folder, one manager and its channels for the whole run.
class CBenchLogging
{
public:
    CBenchLogging()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hol-logging-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            std::perror("mkdtemp");
            std::exit(1);
        }
        folder = pattern;
        logged = std::make_unique<logging::CLogger>("Bench.Logged", manager);
        quiet = std::make_unique<logging::CLogger>("Bench.Quiet", manager);
        const std::string xml = "<logging appenders='file' level='info'>"
                                "<appender name='file' type='file' truncate='true' file-name='" +
                                folder +
                                "/log.txt'/>"
                                "<logger prefix='Bench.Quiet' appenders='file' level='warn'/></logging>";
        TiXmlDocument document;
        document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
        hol::base::xml::checkDocument(document);
        manager.configure(hol::base::xml::CXmlElem(document.RootElement()));
    }
    ~CBenchLogging()
    {
        logged.reset();
        quiet.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string folder;
    logging::CLoggingManager manager;
    std::unique_ptr<logging::CLogger> logged;
    std::unique_ptr<logging::CLogger> quiet;
};

CBenchLogging& bench()
{
    static CBenchLogging instance;
    return instance;
}

void BM_FileAppender(benchmark::State& state)
{
    logging::CLogger& channel = *bench().logged;
    for (auto _ : state)
    {
        HOL_LOG_INFO(channel, s_message);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FileAppender)->Threads(1)->Threads(4)->UseRealTime();

void BM_FileAppenderBuiltMessage(benchmark::State& state)
{
    logging::CLogger& channel = *bench().logged;
    int64_t seat = 0;
    for (auto _ : state)
    {
        HOL_LOG_INFO(channel, CStringUtf8("Table %1: player seated at seat %2").arg(1042, ++seat % 10));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FileAppenderBuiltMessage)->Threads(1)->Threads(4)->UseRealTime();

void BM_DisabledSite(benchmark::State& state)
{
    logging::CLogger& channel = *bench().quiet;
    int64_t seat = 0;
    for (auto _ : state)
    {
        HOL_LOG_INFO(channel, CStringUtf8("Table %1: player seated at seat %2").arg(1042, ++seat));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DisabledSite)->Threads(1)->Threads(4)->UseRealTime();

class CReferenceFile
{
public:
    CReferenceFile() : m_file(std::fopen((bench().folder + "/fprintf.txt").c_str(), "wb")) {}
    ~CReferenceFile() { std::fclose(m_file); }
    FILE* get() { return m_file; }

private:
    FILE* m_file;
};

FILE* referenceFile()
{
    static CReferenceFile file;
    return file.get();
}

void BM_Fprintf(benchmark::State& state)
{
    FILE* file = referenceFile();
    for (auto _ : state)
    {
        std::fprintf(file, "-INFO :<*%04d> %s [%s] %s\n\n", 1234, "2024-03-05 17:04:09", "Bench.Logged",
                     s_message);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Fprintf)->Threads(1)->Threads(4)->UseRealTime();

void BM_FprintfFlushed(benchmark::State& state)
{
    FILE* file = referenceFile();
    for (auto _ : state)
    {
        std::fprintf(file, "-INFO :<*%04d> %s [%s] %s\n\n", 1234, "2024-03-05 17:04:09", "Bench.Logged",
                     s_message);
        std::fflush(file);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FprintfFlushed)->Threads(1)->Threads(4)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
