kalvero_gtest(cli_chart_tests chart_command_test.cpp)
target_link_libraries(cli_chart_tests PRIVATE kalvero_cli_commands)

# One run of the built tool: the chart's keys in order.
add_test(NAME cli_chart_end_to_end
         COMMAND kalvero-cli chart --date 2000-1-1 --time 12:00 --latitude 51.5 --longitude 0
                 --zone UT)
set_tests_properties(cli_chart_end_to_end PROPERTIES
    PASS_REGULAR_EXPRESSION "^place: \nlatitude: 51.5\nlongitude: 0\nzone: UT\nzone_abbreviation: UT\nzone_offset: \\+00:00:00\nuniversal_time: 2000-01-01T12:00:00Z\njulian_day_ut: 2451545.000000\nephemeris: swiss\n")

# One run of the built tool: it finds the atlas beside itself.
add_test(NAME cli_places_end_to_end COMMAND kalvero-cli places Koln --limit 1)
set_tests_properties(cli_places_end_to_end PROPERTIES
    PASS_REGULAR_EXPRESSION "^Köln\tNorth Rhine-Westphalia\tGermany\t50.93333\t6.95\tEurope/Berlin\t963395\n$")
