# Runs qmllint on every QML document and script under client_cpp; any
# message, warning or error, fails. Called by the CTest test QmlLint with
# -DQMLLINT=<program> -DSOURCE_DIR=<repository>.
file(GLOB_RECURSE documents "${SOURCE_DIR}/client_cpp/*.qml" "${SOURCE_DIR}/client_cpp/*.js")
list(SORT documents)
if(NOT documents)
    message(FATAL_ERROR "no QML documents under ${SOURCE_DIR}/client_cpp")
endif()
set(failed 0)
foreach(document IN LISTS documents)
    execute_process(COMMAND "${QMLLINT}" "${document}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0 OR NOT "${output}${errors}" STREQUAL "")
        message("${document}: qmllint exit ${result}\n${output}${errors}")
        math(EXPR failed "${failed} + 1")
    endif()
endforeach()
list(LENGTH documents count)
if(failed GREATER 0)
    message(FATAL_ERROR "${failed} of ${count} QML documents have qmllint findings")
endif()
message("qmllint: ${count} documents clean")
