# The component's own state, calendar arithmetic and coordinates.
target_sources(kalvero_astro PRIVATE
    coordinates.cpp
    date_text.cpp
    date_time_entry.cpp
    kest_date_time.cpp
    kest_date_time_calendar.cpp
    kest_date_time_place.cpp
    kest_date_time_sky.cpp
    module_settings.cpp
)
