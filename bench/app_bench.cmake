# The window benchmarks: each runs in a Qt application on the offscreen platform, with the main of
# window_bench_main.cpp.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

# That main is compiled once for all of them.
add_library(kalvero_window_bench_main OBJECT window_bench_main.cpp)
target_link_libraries(kalvero_window_bench_main PRIVATE benchmark::benchmark kalvero_app)
target_precompile_headers(kalvero_window_bench_main REUSE_FROM kalvero_window_pch)
kalvero_warnings(kalvero_window_bench_main)

function(kalvero_window_benchmark name)
    kalvero_benchmark(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE kalvero_window_bench_main kalvero_app Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM kalvero_window_pch)
    if(BUILD_TESTING)
        set_tests_properties(${name}_smoke PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
endfunction()

# Start-up of the main window to the window shown, beside an empty Qt window's.
kalvero_window_benchmark(app_startup_bench)

# The timeline's paint of 500 general periods (under one frame, 16 ms).
kalvero_window_benchmark(timeline_bench)

# The chart wheel of a birth with every point, at 1x and 2x (under 5 ms at 2x).
kalvero_window_benchmark(wheel_bench)

# A listing of 500 general periods shown with its markings, and drawn (under 25 ms).
kalvero_window_benchmark(listing_shown_bench)

# Whole-process start-up: the kalvero program against an empty Qt window program, in wall time
# and peak resident memory (within 1.3x).
add_executable(empty_window_probe empty_window_probe.cpp)
target_link_libraries(empty_window_probe PRIVATE Qt6::Widgets)
kalvero_warnings(empty_window_probe)
kalvero_benchmark(process_startup_bench process_startup_bench.cpp)
add_dependencies(process_startup_bench kalvero empty_window_probe)
target_compile_definitions(process_startup_bench PRIVATE
    KALVERO_PROGRAM="$<TARGET_FILE:kalvero>"
    EMPTY_WINDOW_PROGRAM="$<TARGET_FILE:empty_window_probe>")
