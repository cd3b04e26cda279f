# Fails when a folder of SOURCE_DIR includes a header of a folder that it must not know.

cmake_minimum_required(VERSION 3.25)

# Each may include those before it.
set(layers platform foundation elements pages pdflib media net views shell app)
# These may include platform alone.
set(companions inserter recorder)

set(folders ${layers} ${companions})
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
if(NOT files)
    message(FATAL_ERROR "No sources in ${SOURCE_DIR}")
endif()

foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" folder ${file})
    if(folder IN_LIST companions)
        set(allowed platform ${folder})
    elseif(folder IN_LIST layers)
        list(FIND layers ${folder} index)
        math(EXPR count "${index} + 1")
        list(SUBLIST layers 0 ${count} allowed)
    else()
        message(FATAL_ERROR "src/${folder} has no place among the layers")
    endif()

    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[^/]+/")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^/]+)/.*" "\\1" used "${include}")
        if(used STREQUAL ".." OR (used IN_LIST folders AND NOT used IN_LIST allowed))
            message(SEND_ERROR "src/${file} must not ${include}")
        endif()
    endforeach()
endforeach()
