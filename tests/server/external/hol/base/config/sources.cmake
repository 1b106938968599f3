list(APPEND HOL_BASE_TEST_SOURCES
    base/config/LibraryInitializerTest.cpp
    base/config/ConfigManagerTest.cpp
    base/config/SystemEventHandlerTest.cpp
    base/config/SentryTest.cpp)
