list(APPEND HOL_BASE_TEST_SOURCES
    base/system/ThreadTest.cpp
    base/system/FileTest.cpp
    base/system/FolderTest.cpp)
