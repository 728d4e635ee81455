# One folder, one target.

# pikora_precompile(<target> <header>...)
#
# Compiles the headers once, for other targets to reuse.
function(pikora_precompile target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

# The standard headers that nearly every file needs.
pikora_precompile(pikora_precompiled
    <algorithm> <any> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector>)

# pikora_layer(<name> [FLAT] [NO_PCH] [USES <target>...] [PRIVATE <target>...])
#
# Makes the static library pikora_<name> from the sources below the current folder (FLAT: in it alone).
# NO_PCH is for a layer whose libraries bring compiler flags of their own.
function(pikora_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "FLAT;NO_PCH" "" "USES;PRIVATE")
    if(arg_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    endif()
    add_library(pikora_${name} STATIC ${sources})
    target_include_directories(pikora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(pikora_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    if(NOT arg_NO_PCH)
        target_precompile_headers(pikora_${name} REUSE_FROM pikora_precompiled)
    endif()
endfunction()
