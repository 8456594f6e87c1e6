kalvero_gtest(cli_periods_tests periods_command_test.cpp)
target_link_libraries(cli_periods_tests PRIVATE kalvero_cli_commands)

# One run of the built tool: the last row of the worked example's cut-off Aquarius sub-period.
add_test(NAME cli_periods_end_to_end
         COMMAND kalvero-cli periods --date 2016-2-24 --time "7:33:46 AM" --open 13)
set_tests_properties(cli_periods_end_to_end PROPERTIES
    PASS_REGULAR_EXPRESSION "\n     Aq L4 begins 7/19/2032, 12:33 pm\n$")

kalvero_gtest(cli_periods_report_tests periods_report_command_test.cpp)
target_link_libraries(cli_periods_report_tests PRIVATE kalvero_cli_commands)

# The tool's reports read back by standard readers: Python's icalendar, csv and json.
# python3-icalendar comes from Debian, so the test runs Debian's own interpreter.
find_program(KALVERO_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_test(NAME cli_periods_reports_read_back
         COMMAND ${KALVERO_DEBIAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/check_period_reports.py
                 $<TARGET_FILE:kalvero-cli>)
