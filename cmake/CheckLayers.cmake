# Fails when a folder of SOURCE_DIR includes a header of a folder that it must not know, or when
# the links of its library don't say what its includes say: each folder that it includes is linked
# (publicly, when one of its headers includes it), and each folder that it links is included.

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
    set(allowed_${folder} ${allowed})

    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[^/]+/")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^/]+)/.*" "\\1" used "${include}")
        if(used STREQUAL ".." OR (used IN_LIST folders AND NOT used IN_LIST allowed))
            message(SEND_ERROR "src/${file} must not ${include}")
        elseif(used IN_LIST folders AND NOT used STREQUAL folder)
            list(APPEND included_${folder} ${used})
            if(file MATCHES "\\.h$")
                list(APPEND public_${folder} ${used})
            endif()
        endif()
    endforeach()
endforeach()

# The links are the tabulo::<folder> words of the folder's own list, each under the last keyword
# before it (PUBLIC, PRIVATE, or a program's LINK, which no one else builds on).
list(TRANSFORM files REPLACE "/.*" "" OUTPUT_VARIABLE present)
list(REMOVE_DUPLICATES present)
foreach(folder IN LISTS present)
    set(list_file ${SOURCE_DIR}/${folder}/CMakeLists.txt)
    if(NOT EXISTS ${list_file})
        message(SEND_ERROR "src/${folder} has no CMakeLists.txt")
        continue()
    endif()
    file(READ ${list_file} text)
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REGEX MATCHALL "[A-Za-z0-9_:]+" words "${text}")
    set(linked)
    set(linked_publicly)
    set(section)
    foreach(word IN LISTS words)
        if(word MATCHES "^(PUBLIC|PRIVATE|LINK|SOURCES|FOLDERS|EXCEPT)$")
            set(section ${word})
        elseif(word MATCHES "^tabulo::(.+)$")
            set(used ${CMAKE_MATCH_1})
            if(NOT used IN_LIST folders OR used STREQUAL folder)
                continue()
            endif()
            list(APPEND linked ${used})
            if(section MATCHES "^(PUBLIC|LINK)$")
                list(APPEND linked_publicly ${used})
            endif()
            if(NOT used IN_LIST allowed_${folder})
                message(SEND_ERROR "src/${folder}/CMakeLists.txt must not link tabulo::${used}")
            elseif(NOT used IN_LIST included_${folder})
                message(SEND_ERROR
                        "src/${folder}/CMakeLists.txt links tabulo::${used}, which src/${folder} "
                        "doesn't include")
            endif()
        endif()
    endforeach()

    list(REMOVE_DUPLICATES included_${folder})
    foreach(used IN LISTS included_${folder})
        if(NOT used IN_LIST allowed_${folder})
            continue() # reported above
        elseif(NOT used IN_LIST linked)
            message(SEND_ERROR "src/${folder} includes ${used}/ but its CMakeLists.txt doesn't link "
                               "tabulo::${used}")
        elseif(used IN_LIST public_${folder} AND NOT used IN_LIST linked_publicly)
            message(SEND_ERROR "src/${folder}'s headers include ${used}/ but its CMakeLists.txt "
                               "links tabulo::${used} privately")
        endif()
    endforeach()
endforeach()
