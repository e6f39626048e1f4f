# Warning flags and Qt safety macros shared by every target of the project.
add_library(trvk_common INTERFACE)
target_compile_options(trvk_common INTERFACE -Wall -Wextra -Werror)
target_compile_definitions(trvk_common INTERFACE
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_URL_CAST_FROM_STRING
    QT_STRICT_ITERATORS
    QT_USE_QSTRINGBUILDER)
if(TRVK_SANITIZE)
    target_compile_options(trvk_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(trvk_common INTERFACE -fsanitize=address,undefined)
endif()

# A static library for one folder of src/: trvk_add_library(name SOURCES ... LINKS ...)
function(trvk_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC trvk_common ${ARG_LINKS})
endfunction()
