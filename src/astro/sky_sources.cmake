# Sky computations: pure functions, one file per topic, and the component's sky methods.
# (kest_date_time_sky.cpp, the pipeline, is listed with the component's own sources.)
target_sources(kalvero_astro PRIVATE
    sky_numeric.cpp
    time_scales.cpp
    transforms.cpp
    nutation_obliquity.cpp
    sun.cpp
    chart_angles.cpp
    planetary_hours.cpp
    kest_date_time_time_scales.cpp
    kest_date_time_transforms.cpp
    kest_date_time_sun.cpp
    kest_date_time_chart_angles.cpp
    kest_date_time_planetary_hours.cpp
)
