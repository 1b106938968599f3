list(APPEND HOL_BASE_TEST_SOURCES
    base/xml/XmlElemTest.cpp
    base/xml/XmlWriterTest.cpp)
