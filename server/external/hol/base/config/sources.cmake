# Library initialisation, signals, the configuration manager and the error
# reports it raises.
find_package(OpenSSL REQUIRED)
list(APPEND HOL_BASE_SOURCES
    base/SentryEvent.cpp
    base/config/LibraryInitializer.cpp
    base/config/SystemEventHandler.cpp
    base/config/ConfigManager.cpp)
list(APPEND HOL_BASE_LIBS OpenSSL::SSL)
