# How a folder becomes a library, a program or a set of tests.

# The program folder: the programs and their data lie side by side in it. It is installed whole
# as TABULO_INSTALL_DIR, less the tests and benchmarks.
set(TABULO_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)
set(TABULO_INSTALL_DIR lib/tabulo)

# The sources in the current folder and in the given sub-folders.
function(tabulo_sources result)
    set(patterns *.cpp *.h)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tabulo_library(<name> [FOLDERS <sub-folder>...] [EXCEPT <file>...] [PUBLIC <library>...]
#                [PRIVATE <library>...])
# Makes tabulo::<name>. Its headers are included as "<name>/Header.h".
function(tabulo_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;EXCEPT;PUBLIC;PRIVATE" ${ARGN})
    tabulo_sources(sources ${arg_FOLDERS})
    foreach(file IN LISTS arg_EXCEPT)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
    add_library(tabulo_${name} STATIC ${sources})
    # CMake does not run moc again when a header joins the folder, unless its stamp is gone.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/tabulo_${name}_autogen/timestamp)
    add_library(tabulo::${name} ALIAS tabulo_${name})
    target_include_directories(tabulo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tabulo_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# tabulo_program(<name> SOURCES <file>... LINK <library>...)
# Makes a program in the program folder.
function(tabulo_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    if(TABULO_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/KeepLibrariesLoaded.cpp)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TABULO_PROGRAM_DIR})
endfunction()

# tabulo_module(<name> SOURCES <file>... LINK <library>...)
# Makes <name>.so in the program folder, for the platform layer to load when it is first needed.
function(tabulo_module name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
    add_library(${name} MODULE ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    set_target_properties(${name} PROPERTIES
        PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${TABULO_PROGRAM_DIR}
    )
    add_dependencies(tabulo_platform ${name})
    install(TARGETS ${name} LIBRARY DESTINATION ${TABULO_INSTALL_DIR})
endfunction()
