list(APPEND HOL_BASE_TEST_SOURCES
    Net/NetUtilsTest.cpp
    Net/SimpleSocketTest.cpp
    Net/SSLSocketTest.cpp
    Net/MemoryBufferTest.cpp)
list(APPEND HOL_BASE_TEST_LIBS zavez_test_support)
