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
