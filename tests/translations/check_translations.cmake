# Fails when a text of the sources is missing from a translation, or is there unfinished, or when a translation
# keeps a text the sources no longer have: lupdate brings copies of the .ts files up to date with the same sources
# and options as the update_translations target, and each copy must come out whole.
# -DLUPDATE=<lupdate> -DPROJECT=<the target's lupdate project (.cmake)> -DGENERATOR=<GenerateLUpdateProject.cmake>
# -DTS_FILES=<a;b> -DWORK=<an empty folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -DIN_FILE=${PROJECT} -DOUT_FILE=${WORK}/project.json -P "${GENERATOR}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the lupdate project could not be made from ${PROJECT}")
endif()
set(copies)
foreach(ts ${TS_FILES})
    get_filename_component(name "${ts}" NAME)
    file(COPY_FILE "${ts}" "${WORK}/${name}")
    list(APPEND copies "${WORK}/${name}")
endforeach()
# without -no-obsolete: a text the sources no longer have stays, marked vanished
execute_process(COMMAND "${LUPDATE}" -project "${WORK}/project.json" -locations none -ts ${copies}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
set(faults)
foreach(copy ${copies})
    file(STRINGS "${copy}" lines)
    set(source "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<source>(.*)</source>")
            set(source "${CMAKE_MATCH_1}")
        elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
            get_filename_component(name "${copy}" NAME)
            string(APPEND faults "\n  ${name}: ${CMAKE_MATCH_1}: ${source}")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Translations are not up to date with the sources (run "
        "`cmake --build build --target update_translations`, then translate what is new):${faults}")
endif()
message(STATUS "every text of the sources is translated in ${TS_FILES}")
