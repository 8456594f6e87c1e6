#pragma once

#include <QByteArray>
#include <QString>

#include "reports/atomic_file.h"

namespace kalvero::app {

// A file the window was asked to write (an image, a report, a text export) could not be written.
// The message names the file and the reason; the file that stood there before is left as it was.
using EFileWrite = reports::EReportWrite;

// Writes a file the window makes through the one writer that replaces a file only once its new
// content is whole (reports::WriteFileAtomically). Throws EFileWrite.
void WriteWholeFile(const QString& path, const QByteArray& content);

}  // namespace kalvero::app
