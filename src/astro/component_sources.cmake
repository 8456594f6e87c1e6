target_sources(kalvero_astro PRIVATE
    module_settings.cpp
)
