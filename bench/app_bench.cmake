# Start-up of the main window to the window shown, beside an empty Qt window's.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
kalvero_benchmark(app_startup_bench app_startup_bench.cpp)
target_link_libraries(app_startup_bench PRIVATE kalvero_app)
set_tests_properties(app_startup_bench_smoke PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The timeline's paint of 500 general periods (under one frame, 16 ms).
kalvero_benchmark(timeline_bench timeline_bench.cpp)
target_link_libraries(timeline_bench PRIVATE kalvero_app)
set_tests_properties(timeline_bench_smoke PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# A listing of 500 general periods shown with its markings (under 50 ms).
kalvero_benchmark(listing_shown_bench listing_shown_bench.cpp)
target_link_libraries(listing_shown_bench PRIVATE kalvero_app)
set_tests_properties(listing_shown_bench_smoke PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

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
