# Threads, files and folders.
list(APPEND HOL_BASE_SOURCES
    base/system/Thread.cpp
    base/system/File.cpp
    base/system/Folder.cpp)
