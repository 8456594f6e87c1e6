# The component itself: calendar arithmetic, coordinates, properties and construction.
kalvero_gtest(astro_component_tests
    calendar_test.cpp
    coordinates_test.cpp
    date_time_entry_test.cpp
    component_test.cpp
    component_date_test.cpp
)
target_link_libraries(astro_component_tests PRIVATE kalvero_astro)
