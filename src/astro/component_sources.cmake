# The component's own state, calendar arithmetic and coordinates.
target_sources(kalvero_astro PRIVATE
    kest_date_time_sky.cpp
)
