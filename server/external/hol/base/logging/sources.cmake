# Log channels, the logging manager, its appenders and the asynchronous writer.
list(APPEND HOL_BASE_SOURCES
    base/logging/LogClock.cpp
    base/logging/Logger.cpp
    base/logging/BufferAppender.cpp
    base/logging/LoggingQueue.cpp
    base/logging/LoggingManager.cpp
    base/logging/ConsoleAppender.cpp
    base/logging/FileAppender.cpp
    base/logging/RollupFileAppender.cpp)
