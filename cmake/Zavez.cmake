# Build-wide settings and helper functions.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

if(ZAVEZ_SANITIZE AND ZAVEZ_TSAN)
    message(FATAL_ERROR "ZAVEZ_SANITIZE and ZAVEZ_TSAN cannot be combined")
endif()

if(ZAVEZ_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer -O1 -g)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
elseif(ZAVEZ_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1 -g)
    add_link_options(-fsanitize=thread)
elseif(ZAVEZ_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined)
endif()

# Warnings for our own targets only.
function(zavez_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# zavez_add_library(name [folder-relative sources...] DEPS <targets> INCLUDES <dirs>)
function(zavez_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS;INCLUDES" ${ARGN})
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
