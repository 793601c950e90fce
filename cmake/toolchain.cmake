# Compiler flags, the compile cache and the linker, shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-pthread -Wall -Wextra -Wno-missing-field-initializers -Woverloaded-virtual)
add_link_options(-pthread)

option(GLYPHBEAST_STRICT "Build with the sanitizers, and with warnings as errors" OFF)
if(GLYPHBEAST_STRICT)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
    add_compile_options(-Werror ${sanitizers} -D_GLIBCXX_ASSERTIONS)
    # Linked at a fixed address, a program needs no relocation of the sanitizers' tables at its start: a
    # quarter of a gigabyte that each process would write a copy of, where now the tests running side by
    # side share one.
    add_link_options(${sanitizers} -no-pie)
endif()

# Paths are hashed relative to the checkout, so that clones and worktrees share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A precompiled header holds only headers from outside the project, so no edit here invalidates it.
function(add_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(common_headers
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory> <numeric> <optional>
    <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/core.h>)
add_precompiled_header(common_pch ${common_headers})

# Every .cpp below `folder`, but for a main.cpp.
function(glob_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the program: a library of a folder's sources, on top of the layers named after it.
function(add_layer name folder)
    glob_sources(sources ${folder})
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/common_pch.cpp)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_pch)
endfunction()

# Thin archives point at the object files instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
