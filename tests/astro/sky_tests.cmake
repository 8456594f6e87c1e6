# Tests of the sky computations: the pure functions, one file per topic.
kalvero_gtest(astro_sky_function_tests
    time_scales_test.cpp
    transforms_test.cpp
    nutation_obliquity_test.cpp
    sun_test.cpp
    chart_angles_test.cpp
    planetary_hours_test.cpp
    sky_numeric_test.cpp
)
target_link_libraries(astro_sky_function_tests PRIVATE kalvero_astro)

# The component's sky methods and the computation pipeline.
kalvero_gtest(astro_sky_component_tests
    kest_date_time_time_scales_test.cpp
    kest_date_time_transforms_test.cpp
    kest_date_time_sun_test.cpp
    kest_date_time_hours_angles_test.cpp
    kest_date_time_pipeline_test.cpp
)
target_link_libraries(astro_sky_component_tests PRIVATE kalvero_astro)
