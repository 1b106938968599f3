// The end of the process on a misuse that cannot be survived: its
// description reaches the configured log before the process aborts, in
// synchronous and asynchronous logging alike, and in every build type.

#include "LoggingTestSupport.h"

#include "hol/base/logging/LoggingManager.h"
#include "hol/base/system/Mutex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace logtest;

namespace
{

TEST(FatalLineDeathTest, ADestroyedLockedMutexIsLoggedBeforeTheProcessEnds)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer reports the misuse itself";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool asynchronous : {false, true})
    {
        SCOPED_TRACE(asynchronous ? "asynchronous" : "synchronous");
        // Relative to the test's working folder, which is its build folder:
        // the dying child and this process find the same file.
        const std::string path = "fatal-line.log";
        std::remove(path.c_str());
        EXPECT_DEATH(
            {
                CXmlText document("<logging appenders='file' level='info'><appender name='file' "
                                  "type='file' file-name='" +
                                  path + "'/></logging>");
                logging::CLoggingManager& manager = logging::CLoggingManager::instance();
                manager.configure(document.root());
                if (asynchronous)
                    manager.startThread();
                hol::base::system::CMutex mutex;
                mutex.lock();
            },
            "Fatal error: destroy mutex: \\[errorCode=");
        const std::string log = readFile(path);
        EXPECT_NE(log.find("-FATAL"), std::string::npos) << log;
        EXPECT_NE(log.find("[Hol.Fatal] destroy mutex: [errorCode="), std::string::npos) << log;
        std::remove(path.c_str());
    }
}

} // namespace
