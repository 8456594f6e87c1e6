#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace kalvero::reports {

// A report that could not be written. The message names the file and the reason, e.g.
//   "Cannot write '/home/a/r.ics': the folder '/home/a' does not exist"
//   "Cannot write '/home/a/r.ics': no permission to write in the folder '/home/a'"
//   "Cannot write '/home/a/r.ics': the disk is full"
class EReportWrite : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes the content to a new file in the target's folder, flushes it to the disk, and only
// then renames it over the target, so the target is either the old file or the whole new one,
// never a part. On any failure the new file is removed and EReportWrite is thrown. A target
// that exists and is not a regular file (a folder, a device) is refused and left alone. A new
// file gets the usual permissions (read and write for all, less the process's mask); a
// replaced file keeps its permissions.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view content);

// Writes all of the content to an open file descriptor, going on after partial writes and
// interrupted calls. Throws EReportWrite naming `target` on an error (ENOSPC: the disk is
// full). Used by WriteFileAtomically.
void WriteAllTo(int fileDescriptor, std::string_view content, const std::filesystem::path& target);

}  // namespace kalvero::reports
