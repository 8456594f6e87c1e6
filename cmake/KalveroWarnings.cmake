# Warnings are errors on every target of ours.
function(kalvero_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# A GoogleTest executable registered with CTest, one CTest entry per test case. Its place
# searches read the build's atlas.
function(kalvero_gtest name)
    add_executable(${name} ${ARGN})
    kalvero_warnings(${name})
    kalvero_uses_atlas(${name})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main kalvero_test_support)
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60)
endfunction()
