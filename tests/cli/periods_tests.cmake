kalvero_gtest(cli_periods_tests periods_command_test.cpp)
target_link_libraries(cli_periods_tests PRIVATE kalvero_cli_commands)

# One run of the built tool: the last row of the worked example's cut-off Aquarius sub-period.
add_test(NAME cli_periods_end_to_end
         COMMAND kalvero-cli periods --date 2016-2-24 --time "7:33:46 AM" --open 13)
set_tests_properties(cli_periods_end_to_end PROPERTIES
    PASS_REGULAR_EXPRESSION "\n     Aq L4 begins 7/19/2032, 12:33 pm\n$")
