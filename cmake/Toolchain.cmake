# Compiler, linker and cache settings that hold for every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Kelmora needs clang 19 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}. "
        "(g++ 12 frees an aggregate temporary in a co_await expression twice.) "
        "Configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_CHECK "-gline-tables-only -D_GLIBCXX_ASSERTIONS")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Game rules depend on exact single precision: no fused multiply-add, no fast-math.
add_compile_options(-ffp-contract=off -pthread "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror)
# clang 19 finds fault with the inside of libstdc++ 12's own stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-pthread)

if(KELMORA_SANITIZERS)
    add_compile_options(-fsanitize=${KELMORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KELMORA_SANITIZERS})
endif()

find_program(KELMORA_MOLD mold)
if(KELMORA_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(KELMORA_CCACHE ccache)
if(KELMORA_CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "${KELMORA_CCACHE}")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # CMake would also pass the header itself, by an absolute path that the cache takes for a difference.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

# Makes `name` a holder of precompiled headers that other targets reuse.
function(kelmora_precompiled_header name)
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_include_directories(${name} PRIVATE src)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # A precompiled header holds its checkout's path, so it is never cached itself, and the cache tells it by this sum
    # and by the headers in it, which the compiler lists among each source's dependencies.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT "CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum" CONTENT "${ARGN}")
endfunction()
