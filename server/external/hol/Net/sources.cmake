# Sockets, TLS and the memory buffers between sockets and message framing.
find_package(OpenSSL REQUIRED)
list(APPEND HOL_BASE_SOURCES
    Net/NetUtils.cpp
    Net/SimpleSocket.cpp
    Net/SSLContext.cpp
    Net/SSLSocket.cpp
    Net/MemoryBuffer.cpp
    Net/BigBuffersPool.cpp)
list(APPEND HOL_BASE_LIBS OpenSSL::SSL OpenSSL::Crypto)
