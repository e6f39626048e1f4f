# Warning flags and Qt safety macros shared by every target of the project.
add_library(trvk_common INTERFACE)
target_compile_options(trvk_common INTERFACE -Wall -Wextra -Werror)
target_compile_definitions(trvk_common INTERFACE
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_URL_CAST_FROM_STRING
    QT_STRICT_ITERATORS
    QT_USE_QSTRINGBUILDER)
if(TRVK_SANITIZE)
    target_compile_options(trvk_common INTERFACE
        -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer)
    target_link_options(trvk_common INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

# The program's own sources also spell every text conversion out and use C++ casts.
add_library(trvk_strict INTERFACE)
target_compile_options(trvk_strict INTERFACE -Wold-style-cast)
target_compile_definitions(trvk_strict INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY)

# A static library for one folder of src/: trvk_add_library(name SOURCES ... LINKS ...)
function(trvk_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC trvk_common ${ARG_LINKS} PRIVATE trvk_strict)
endfunction()

# A program of src/: trvk_add_program(name SOURCES ... LINKS ...), built beside the database.
function(trvk_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} trvk_strict)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

# Fails the configuration when `target` links, directly or through other targets, one of
# the libraries named after FORBIDDEN: the core libraries stay free of the GUI.
function(trvk_forbid_links target)
    cmake_parse_arguments(ARG "" "" "FORBIDDEN" ${ARGN})
    set(pending ${target})
    set(seen)
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST ARG_FORBIDDEN)
            message(FATAL_ERROR "${target} must not link ${current}")
        endif()
        if(current IN_LIST seen OR NOT TARGET ${current}) # Qt's targets are seen by their users only
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
        if(links)
            foreach(link IN LISTS links)
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
                list(APPEND pending ${link})
            endforeach()
        endif()
    endwhile()
endfunction()
