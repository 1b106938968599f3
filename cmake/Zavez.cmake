# Build-wide settings and helper functions.

option(ZAVEZ_FAST_BUILD "Precompiled headers and unity builds for the project's libraries and tests" ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(zavez_launcher "${CCACHE_PROGRAM}")
    if(ZAVEZ_FAST_BUILD)
        # ccache caches a compile that uses a precompiled header only when it
        # may ignore the macros and time macros the header was made with; the
        # user's own sloppiness settings are kept. GCC must name the header it
        # loads in the preprocessed text, or ccache cannot hash it.
        execute_process(COMMAND "${CCACHE_PROGRAM}" --get-config sloppiness
                        OUTPUT_VARIABLE zavez_sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(DEFINED ENV{CCACHE_SLOPPINESS})
            set(zavez_sloppiness "$ENV{CCACHE_SLOPPINESS}")
        endif()
        string(REPLACE "," ";" zavez_sloppiness "${zavez_sloppiness}")
        list(APPEND zavez_sloppiness pch_defines time_macros)
        list(REMOVE_ITEM zavez_sloppiness "")
        list(REMOVE_DUPLICATES zavez_sloppiness)
        string(REPLACE ";" "," zavez_sloppiness "${zavez_sloppiness}")
        set(zavez_launcher "${CMAKE_COMMAND}" -E env "CCACHE_SLOPPINESS=${zavez_sloppiness}" "${CCACHE_PROGRAM}")
        add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,GNU>:-fpch-preprocess>)
    endif()
    set(CMAKE_C_COMPILER_LAUNCHER ${zavez_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${zavez_launcher})
endif()

if(ZAVEZ_SANITIZE AND ZAVEZ_TSAN)
    message(FATAL_ERROR "ZAVEZ_SANITIZE and ZAVEZ_TSAN cannot be combined")
endif()

# The test command's sanitizer builds need only what a sanitizer report
# prints (functions, files and lines): without the types and variables of full
# debug information every source compiles about a fifth faster. Off by
# default, so a build made by hand can be debugged.
option(ZAVEZ_LINE_TABLES_ONLY "Sanitizer builds with line tables only (-g1) instead of full debug information" OFF)
set(zavez_sanitizer_debug -g)
if(ZAVEZ_LINE_TABLES_ONLY)
    set(zavez_sanitizer_debug -g1)
endif()

if(ZAVEZ_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer -O1 ${zavez_sanitizer_debug})
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
elseif(ZAVEZ_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1 ${zavez_sanitizer_debug})
    add_link_options(-fsanitize=thread)
elseif(ZAVEZ_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined)
endif()

# Test code in the sanitizer builds is compiled unoptimised: it is about half
# of what those builds compile, -O0 compiles it in about half the time, and
# the libraries it checks keep -O1. The shared test header is made the same
# way, since GCC takes a precompiled header only at the optimisation level it
# was made with.
function(zavez_test_code target)
    if(ZAVEZ_SANITIZE OR ZAVEZ_TSAN)
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# Warnings for our own targets only.
function(zavez_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Standard headers that most of our sources pull in (directly or through
# hol/base/StringUtf8.h and the serializer): every target precompiles them.
set(ZAVEZ_PCH_STD
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <cstddef> <cstdint> <cstring>
    <functional> <limits> <map> <memory> <mutex> <set> <sstream> <stdexcept> <string> <string_view>
    <tuple> <type_traits> <unordered_map> <utility> <vector>)
# Qt headers that a target precompiles on top, those of each Qt module it sees.
set(ZAVEZ_PCH_QT_CORE
    <QByteArray> <QDateTime> <QDebug> <QHash> <QList> <QMap> <QObject> <QPointer> <QSet> <QString>
    <QStringList> <QTimer> <QUrl> <QVariant> <QVector>)
set(ZAVEZ_PCH_QT_GUI <QColor> <QFont> <QFontMetrics> <QIcon> <QImage> <QPainter> <QPixmap>)
set(ZAVEZ_PCH_QT_WIDGETS
    <QAbstractButton> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QGridLayout> <QLabel>
    <QLineEdit> <QPushButton> <QScrollArea> <QWidget>)
set(ZAVEZ_PCH_QT_QUICK <QQmlContext> <QQmlEngine> <QQuickItem> <QQuickWindow>)
# Test executables precompile these on top.
set(ZAVEZ_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)
# Sources per unity-build file: large enough to share the parsing of common
# headers, small enough to keep two cores busy and a rebuild short.
set(ZAVEZ_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity-build file (ZAVEZ_FAST_BUILD)")

# The precompiled headers of a target: the standard ones, the Qt ones of the
# Qt modules it sees (zavez_qt_modules) and its own.
function(zavez_pch_headers out qt_modules)
    set(headers ${ZAVEZ_PCH_STD} ${ARGN})
    foreach(module ${qt_modules})
        list(APPEND headers ${ZAVEZ_PCH_QT_${module}})
    endforeach()
    set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Makes a target cheaper to build without changing what it builds: sources
# compiled in unity batches and common headers precompiled. A source that
# cannot share a unity file (a clash that is part of what it is) sets the
# source property SKIP_UNITY_BUILD_INCLUSION. Off with -DZAVEZ_FAST_BUILD=OFF.
#   zavez_fast_build(target [NO_UNITY] [NO_PCH] [PCH <headers>...] [QT <modules>...] [REUSE_PCH <target>])
function(zavez_fast_build target)
    cmake_parse_arguments(ARG "NO_UNITY;NO_PCH" "REUSE_PCH" "PCH;QT" ${ARGN})
    if(NOT ZAVEZ_FAST_BUILD)
        return()
    endif()
    if(NOT ARG_NO_UNITY)
        # Each source keeps its logger in a variable named s_log at file scope
        # (see hol/base/logging/Logger.h); in a unity file each such variable
        # gets a name of its own, so the loggers stay one per source as written.
        set(before "#define ZAVEZ_UNITY_PASTE2(a, b) a##b\n#define ZAVEZ_UNITY_PASTE(a, b) ZAVEZ_UNITY_PASTE2(a, b)\n")
        string(APPEND before "#define s_log ZAVEZ_UNITY_PASTE(s_log_, ZAVEZ_UNITY_ID)")
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON
            UNITY_BUILD_BATCH_SIZE ${ZAVEZ_UNITY_BATCH_SIZE}
            UNITY_BUILD_UNIQUE_ID ZAVEZ_UNITY_ID
            UNITY_BUILD_CODE_BEFORE_INCLUDE "${before}"
            UNITY_BUILD_CODE_AFTER_INCLUDE "#undef s_log")
    endif()
    if(ARG_NO_PCH)
        return()
    elseif(ARG_REUSE_PCH)
        target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_PCH})
    else()
        zavez_pch_headers(headers "${ARG_QT}" ${ARG_PCH})
        target_precompile_headers(${target} PRIVATE ${headers})
    endif()
endfunction()

# The Qt modules (CORE, GUI, WIDGETS, QUICK) whose headers a target that
# links <libs> sees, through what it links and what those pass on. Targets
# not defined yet are not followed.
function(zavez_qt_modules out)
    set(pending ${ARGN})
    set(seen "")
    set(modules "")
    while(pending)
        list(POP_FRONT pending item)
        if(item MATCHES "^Qt[56]?::(.*)$")
            string(TOUPPER "${CMAKE_MATCH_1}" module)
            if(module STREQUAL "QUICKWIDGETS")
                list(APPEND modules CORE GUI WIDGETS QUICK)
            elseif(module MATCHES "^(QUICK|QML|QUICKCONTROLS2)$")
                list(APPEND modules CORE GUI QUICK)
            elseif(module STREQUAL "WIDGETS")
                list(APPEND modules CORE GUI WIDGETS)
            elseif(module STREQUAL "GUI")
                list(APPEND modules CORE GUI)
            else()
                list(APPEND modules CORE)
            endif()
        elseif(TARGET ${item} AND NOT item IN_LIST seen)
            list(APPEND seen ${item})
            get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
            if(next)
                # $<LINK_ONLY:...> entries pass on no headers.
                list(FILTER next EXCLUDE REGEX "^\\$<")
                list(APPEND pending ${next})
            endif()
        endif()
    endwhile()
    list(REMOVE_DUPLICATES modules)
    set(${out} ${modules} PARENT_SCOPE)
endfunction()

# Whether <target> gains from a precompiled header of its own: it has more
# sources than fit in one unity file (one file parses its headers once
# anyway) and it sees Qt or names headers of its own.
function(zavez_wants_own_pch out target qt pch files_per_unit)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
    list(LENGTH sources count)
    math(EXPR units "(${count} + ${files_per_unit} - 1) / ${files_per_unit}")
    if((qt OR pch) AND units GREATER 1)
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# A small target of the given type that makes a shared precompiled header
# for the targets of that type whose flags match (the same sanitizer and
# warning flags; Qt headers are left out, so Qt's definitions do not matter).
function(zavez_pch_owner owner type)
    if(TARGET ${owner})
        return()
    endif()
    set(source ${CMAKE_BINARY_DIR}/${owner}.cpp)
    if(type STREQUAL "EXECUTABLE")
        file(CONFIGURE OUTPUT ${source} CONTENT "int main() { return 0; }\n")
        add_executable(${owner} ${source})
    else()
        file(CONFIGURE OUTPUT ${source} CONTENT "int zavez_pch_owner_unused() { return 0; }\n")
        add_library(${owner} STATIC ${source})
    endif()
    zavez_warnings(${owner})
    set(headers ${ZAVEZ_PCH_STD})
    if(type STREQUAL "EXECUTABLE")
        # Executables are the tests: GoogleTest's headers too.
        list(APPEND headers ${ZAVEZ_PCH_TEST})
        zavez_test_code(${owner})
    endif()
    target_link_libraries(${owner} PRIVATE ${ARGN})
    target_precompile_headers(${owner} PRIVATE ${headers})
endfunction()

# zavez_add_library(name SOURCES <sources> DEPS <targets> PRIVATE_DEPS <targets>
#                   INCLUDES <dirs> [PCH <headers>])
#   PCH names further headers (as included, in angle brackets) that most of
#   the library's sources pull in; the library then makes its own precompiled
#   header, as does a library that sees Qt (with the Qt headers), when it has
#   more sources than one unity file holds. The others share one made of the
#   standard headers.
function(zavez_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS;INCLUDES;PCH" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    zavez_warnings(${name})
    if(ARG_INCLUDES)
        target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
    endif()
    if(ARG_DEPS)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
    if(ARG_PRIVATE_DEPS)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
    endif()
    zavez_qt_modules(qt ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    zavez_wants_own_pch(own ${name} "${qt}" "${ARG_PCH}" ${ZAVEZ_UNITY_BATCH_SIZE})
    if(own)
        zavez_fast_build(${name} PCH ${ARG_PCH} QT ${qt})
    elseif(qt)
        # The shared headers are compiled without Qt's flags (position-independent
        # code, _REENTRANT), so GCC would refuse them here; one unity file gains
        # nothing from a header of its own.
        zavez_fast_build(${name} NO_PCH)
    elseif(ZAVEZ_FAST_BUILD)
        zavez_pch_owner(zavez_pch_library LIBRARY)
        zavez_fast_build(${name} REUSE_PCH zavez_pch_library)
    endif()
endfunction()

# The unity and precompiled-header settings of a test executable that links
# <libs> (called by zavez_add_gtest). Test sources are unity-built like the
# libraries' (file-local helpers need names of their own within the
# executable, as its fixtures and tests already do). Tests that do not see Qt
# share one precompiled header of the standard and GoogleTest headers; a test
# that sees Qt and has more sources than one unity file holds makes its own,
# with the Qt headers of the modules it sees.
function(zavez_fast_build_test target)
    if(NOT ZAVEZ_FAST_BUILD)
        return()
    endif()
    zavez_qt_modules(qt ${ARGN})
    zavez_wants_own_pch(own ${target} "${qt}" "" ${ZAVEZ_UNITY_BATCH_SIZE})
    if(own)
        zavez_fast_build(${target} PCH ${ZAVEZ_PCH_TEST} QT ${qt})
    elseif(qt)
        # As for libraries: the shared header does not fit Qt's flags.
        zavez_fast_build(${target} NO_PCH)
    else()
        zavez_pch_owner(zavez_pch_test EXECUTABLE GTest::gtest GTest::gmock)
        zavez_fast_build(${target} REUSE_PCH zavez_pch_test)
    endif()
endfunction()

# zavez_npm_ci(<folder> <package>...): installs a Node.js peer's packages with
# `npm ci` from its committed lock file when one of the named packages is
# missing (the tests' peers and the benchmarks' references use it).
function(zavez_npm_ci folder)
    set(missing FALSE)
    foreach(package ${ARGN})
        if(NOT EXISTS ${folder}/node_modules/${package}/package.json)
            set(missing TRUE)
        endif()
    endforeach()
    if(NOT missing)
        return()
    endif()
    find_program(NODE_PROGRAM node)
    find_program(NPM_PROGRAM npm)
    if(NOT NODE_PROGRAM OR NOT NPM_PROGRAM)
        message(FATAL_ERROR "Node.js and npm are needed for ${folder} (scripts/setup.sh installs them)")
    endif()
    message(STATUS "Installing ${ARGN} (npm ci in ${folder})")
    execute_process(COMMAND ${NPM_PROGRAM} ci --no-audit --no-fund
                    WORKING_DIRECTORY ${folder}
                    RESULT_VARIABLE npm_result)
    if(NOT npm_result EQUAL 0)
        message(FATAL_ERROR "npm ci failed in ${folder}")
    endif()
endfunction()
