list(APPEND HOL_BASE_TEST_SOURCES
    base/logging/LoggerTest.cpp
    base/logging/LoggingConfigTest.cpp
    base/logging/FileAppenderTest.cpp
    base/logging/RollupFileAppenderTest.cpp
    base/logging/AsyncLoggingTest.cpp
    base/logging/FatalLineTest.cpp)
