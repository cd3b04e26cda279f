# Runs CheckLayers.cmake over small source trees, each of which breaks one rule or none.
# Usage: cmake -DCHECK=<CheckLayers.cmake> -DWORK=<empty folder> -P LayersTest.cmake

cmake_minimum_required(VERSION 3.25)

# case|file=content,file=content...|what the check must say, or "" for a pass
set(cases
    "sound|foundation/A.h=#include \"platform/B.h\",platform/B.h=,foundation/CMakeLists.txt=tabulo_library(foundation PUBLIC tabulo::platform),platform/CMakeLists.txt=tabulo_library(platform)|"
    "unlinked include|foundation/A.cpp=#include \"platform/B.h\",platform/B.h=,foundation/CMakeLists.txt=tabulo_library(foundation),platform/CMakeLists.txt=|includes platform/ but its CMakeLists.txt doesn't link"
    "unused link|foundation/A.cpp=,platform/B.h=,foundation/CMakeLists.txt=tabulo_library(foundation PRIVATE tabulo::platform),platform/CMakeLists.txt=|links tabulo::platform, which src/foundation doesn't include"
    "upward link|platform/B.h=,foundation/A.h=,platform/CMakeLists.txt=tabulo_library(platform PUBLIC tabulo::foundation),foundation/CMakeLists.txt=|must not link tabulo::foundation"
    "header through a private link|foundation/A.h=#include \"platform/B.h\",platform/B.h=,foundation/CMakeLists.txt=tabulo_library(foundation PRIVATE tabulo::platform),platform/CMakeLists.txt=|headers include platform/ but its CMakeLists.txt links"
    "upward include|platform/B.cpp=#include \"foundation/A.h\",foundation/A.h=,platform/CMakeLists.txt=,foundation/CMakeLists.txt=|must not #include \"foundation/A.h\""
    "commented link|foundation/A.cpp=#include \"platform/B.h\",platform/B.h=,foundation/CMakeLists.txt=# tabulo::platform,platform/CMakeLists.txt=|doesn't link"
)

set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 name)
    list(GET parts 1 files)
    list(LENGTH parts count)
    set(expected "")
    if(count GREATER 2)
        list(GET parts 2 expected)
    endif()

    set(tree ${WORK}/tree)
    file(REMOVE_RECURSE ${tree})
    string(REPLACE "," ";" files "${files}")
    foreach(entry IN LISTS files)
        string(FIND "${entry}" "=" at)
        string(SUBSTRING "${entry}" 0 ${at} path)
        math(EXPR from "${at} + 1")
        string(SUBSTRING "${entry}" ${from} -1 content)
        file(WRITE ${tree}/${path} "${content}\n")
    endforeach()

    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(REGEX REPLACE "[ \n]+" " " out "${out}")
    if(expected STREQUAL "")
        if(NOT code EQUAL 0)
            message("FAILED: ${name}: the check refused a sound tree: ${out}")
            math(EXPR failures "${failures} + 1")
        endif()
    else()
        string(FIND "${out}" "${expected}" found)
        if(code EQUAL 0 OR found EQUAL -1)
            message("FAILED: ${name}: expected a refusal saying '${expected}', got ${code}: ${out}")
            math(EXPR failures "${failures} + 1")
        endif()
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} case(s) failed")
endif()
