# cmake -DSOURCE=<content/> -DTARGET=<build>/content -DGENERATOR=<content-images> -P AssembleContent.cmake
# Builds the folder afresh, so that a file removed from content/ leaves the
# bundle too: the copies (with their times, which the client's install
# compares) and then the drawn images.
foreach(variable SOURCE TARGET GENERATOR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "AssembleContent.cmake: ${variable} is not set")
    endif()
endforeach()
file(REMOVE_RECURSE ${TARGET})
file(MAKE_DIRECTORY ${TARGET})
file(COPY ${SOURCE}/ DESTINATION ${TARGET}
    PATTERN tools EXCLUDE
    PATTERN CMakeLists.txt EXCLUDE)
execute_process(COMMAND ${GENERATOR} ${TARGET} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "content-images failed (${result})")
endif()
