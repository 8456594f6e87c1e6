# Warnings are errors on every target of ours.
function(kalvero_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# A GoogleTest executable registered with CTest, one CTest entry per test case, on the tests'
# precompiled header (the holder KALVERO_GTEST_PCH names, by default kalvero_gtest_pch of
# tests/support). Its place searches read the build's atlas.
function(kalvero_gtest name)
    add_executable(${name} ${ARGN})
    kalvero_warnings(${name})
    kalvero_uses_atlas(${name})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main kalvero_test_support)
    if(NOT KALVERO_GTEST_PCH)
        set(KALVERO_GTEST_PCH kalvero_gtest_pch)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${KALVERO_GTEST_PCH})
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60)
endfunction()
