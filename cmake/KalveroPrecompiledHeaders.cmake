# Precompiled headers: the third-party headers that many files of one kind include are parsed
# once per build instead of once per file. Each set is compiled by one holder target and reused
# by the targets of that kind, whose compile options match the holder's. Only system and
# third-party headers go in: the project's own headers change too often and each file still
# includes what it uses.

# GoogleTest and the heavier standard headers of the core's tests.
set(KALVERO_GTEST_PCH_HEADERS
    <gtest/gtest.h> <algorithm> <chrono> <cmath> <filesystem> <fstream> <optional>
    <stdexcept>)

# The standard headers of the core's libraries.
set(KALVERO_CORE_PCH_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <ostream> <sstream> <stdexcept> <string> <string_view> <vector>)

# The Qt classes that most files of the window use.
set(KALVERO_QT_PCH_HEADERS
    <QAction> <QApplication> <QComboBox> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit>
    <QListWidget> <QMenu> <QMessageBox> <QPainter> <QPushButton> <QRadioButton> <QSettings>
    <QSplitter> <QString> <QVBoxLayout> <QWidget> <algorithm> <cmath> <memory> <optional>
    <string> <vector>)

# The Qt libraries of the window, for the holder of its set (the window library reuses it, so
# the holder cannot link the library itself).
set(KALVERO_QT_PCH_LIBRARIES Qt6::Widgets Qt6::PrintSupport Qt6::Concurrent)

# The window's tests add Qt Test to the window's set.
set(KALVERO_QTEST_PCH_HEADERS ${KALVERO_QT_PCH_HEADERS} <QSignalSpy> <QTemporaryDir> <QTest>)

# GCC uses a precompiled header only where the options that define macros or pick the code
# model (-D, -pthread, -fPIC) match: tests with other options get a holder of their own
# (KALVERO_GTEST_PCH names it for kalvero_gtest) or none.

# GCC 12 loses the diagnostic pragmas of a precompiled header: libstdc++'s char_traits.h turns
# off -Warray-bounds, -Wstringop-overflow and -Wstringop-overread for its own code, which then
# report false errors in a file at -O2 where a string concatenation of known lengths is
# inlined ("forming offset ... is out of the bounds ... of object <anonymous> with type
# std::basic_string" in char_traits.h, inlined from the file). Such a file of the current
# directory is named here and parses the headers itself; every warning stays on for it.
function(kalvero_without_pch)
    set_source_files_properties(${ARGN} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# A holder NAME that compiles the precompiled header of HEADERS with the usage requirements of
# the LIBRARIES its users link: an object library with one empty file.
function(kalvero_pch_holder name)
    cmake_parse_arguments(PARSE_ARGV 1 holder "" "" "HEADERS;LIBRARIES")
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The holder of a precompiled header.\n")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE ${holder_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${holder_HEADERS})
    kalvero_warnings(${name})
endfunction()

# A core library TARGET on a precompiled header of the core's standard headers and the given
# further HEADERS. Each library compiles its own: their options differ, and clang (the fuzzing
# build) takes a precompiled header only with the very options it was made with.
function(kalvero_core_pch target)
    target_precompile_headers(${target} PRIVATE ${KALVERO_CORE_PCH_HEADERS} ${ARGN})
endfunction()

# ccache caches a file compiled on a precompiled header only when it may take the header's
# macros and time macros as they are: a ccache launcher gets that sloppiness.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$" AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES
                                                              "CCACHE_SLOPPINESS")
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros
                                    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
