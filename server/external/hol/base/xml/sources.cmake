# XML handles, paths and the writer over TinyXML 1 (Debian's libtinyxml-dev).
# Debian's tinyxml.h defines TIXML_USE_STL itself, matching its library, so
# nothing is defined here.
find_path(TINYXML_INCLUDE_DIR tinyxml.h REQUIRED)
find_library(TINYXML_LIBRARY tinyxml REQUIRED)
list(APPEND HOL_BASE_SOURCES
    base/xml/XmlElem.cpp
    base/xml/XmlParser.cpp
    base/xml/XmlWriter.cpp)
list(APPEND HOL_BASE_LIBS ${TINYXML_LIBRARY})
include_directories(SYSTEM ${TINYXML_INCLUDE_DIR})
