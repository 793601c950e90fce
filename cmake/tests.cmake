# The tests and the benchmarks. Both drive the game through tests/support/.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
include(GoogleTest)
enable_testing()

add_precompiled_header(test_pch ${common_headers} <gtest/gtest.h>)
target_link_libraries(test_pch PRIVATE GTest::gtest)

glob_sources(support_sources tests/support)
add_library(test_support STATIC ${support_sources} ${CMAKE_BINARY_DIR}/test_pch.cpp)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC app devserver GTest::gtest)
target_precompile_headers(test_support REUSE_FROM test_pch)

glob_sources(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "/tests/support/")
# The benchmarks' tour of the screens is inspected by the tests too.
glob_sources(route_sources bench/routes)
add_executable(glyphbeast-tests ${test_sources} tests/main.cpp bench/veteran.cpp ${route_sources})
target_include_directories(glyphbeast-tests PRIVATE bench)
target_link_libraries(glyphbeast-tests PRIVATE test_support)
target_precompile_headers(glyphbeast-tests REUSE_FROM test_pch)
# The tour of the screens takes longest, so it starts first.
set(tour "Features/Tour.*")
gtest_discover_tests(glyphbeast-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_FILTER "-${tour}"
    PROPERTIES TIMEOUT 900)
gtest_discover_tests(glyphbeast-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_FILTER "${tour}"
    TEST_LIST tour_tests PROPERTIES TIMEOUT 900 COST 1000)

glob_sources(bench_sources bench)
add_executable(glyphbeast-bench EXCLUDE_FROM_ALL ${bench_sources} bench/main.cpp)
target_link_libraries(glyphbeast-bench PRIVATE test_support benchmark::benchmark PkgConfig::Media)

# Start-up and memory are measured on processes of their own.
add_executable(bench-bare_window EXCLUDE_FROM_ALL bench/bare_window/main.cpp)
target_link_libraries(bench-bare_window PRIVATE PkgConfig::Sdl)
add_executable(bench-first_frame EXCLUDE_FROM_ALL bench/first_frame/main.cpp)
target_link_libraries(bench-first_frame PRIVATE app)
add_executable(bench-tour EXCLUDE_FROM_ALL bench/tour/main.cpp bench/veteran.cpp ${route_sources})
target_link_libraries(bench-tour PRIVATE test_support)
add_dependencies(glyphbeast-bench content bench-bare_window bench-first_frame bench-tour)
