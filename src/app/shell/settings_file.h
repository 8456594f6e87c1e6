#pragma once

#include <QSettings>
#include <memory>

namespace kalvero::app {

// The program's one settings file, Kalvero/kalvero.ini in the user's configuration folder:
// the window's choices, the births file chosen and the birth last opened.
std::unique_ptr<QSettings> KalveroSettings();

// Moves what earlier versions kept in a second file (the default QSettings of the program's
// name, "Unknown Organization/kalvero.conf") into the one file, keeping any value the one file
// already has, and removes the second file once the one file is written. Does nothing when
// there is no second file.
void MoveEarlierSettings();

}  // namespace kalvero::app
