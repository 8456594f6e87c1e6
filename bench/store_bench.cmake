kalvero_benchmark(store_bench births_store_bench.cpp)
target_include_directories(store_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/store)
target_link_libraries(store_bench PRIVATE kalvero_store)
