/*
 * Replaces a file in one step: checks the target, writes and flushes a temporary file beside it,
 * then renames that over the target. TemporaryFile owns the descriptor and the name, so an
 * exception after its creation and before the rename closes and deletes it. System errors become
 * EReportWrite with a readable reason built from errno.
 */
#include "reports/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace kalvero::reports {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;  // less the process's mask
constexpr int kNameAttempts = 16;

[[noreturn]] void Fail(const fs::path& target, const std::string& reason) {
    throw EReportWrite("Cannot write '" + target.string() + "': " + reason);
}

fs::path FolderOf(const fs::path& target) {
    const fs::path parent = target.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

std::string ReasonOf(int error, const fs::path& target) {
    const std::string folder = FolderOf(target).string();
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EFBIG:
            return "the file is larger than the disk allows";
        case EACCES:
        case EPERM:
            return "no permission to write in the folder '" + folder + "'";
        case EROFS:
            return "the folder '" + folder + "' is on a read-only disk";
        case ENOENT:
            return "the folder '" + folder + "' does not exist";
        case ENOTDIR:
            return "'" + folder + "' is not a folder";
        default:
            return std::strerror(error);
    }
}

// Refuses a target that exists but is no regular file; gives the mode of one that is.
std::optional<mode_t> ExistingMode(const fs::path& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail(target, ReasonOf(errno, target));
    }
    if (!S_ISREG(status.st_mode)) {
        Fail(target, "it exists and is not a regular file");
    }
    // Drops the file type bits and keeps the permission, set-id and sticky bits, the part fchmod
    // takes.
    return status.st_mode & 07777;
}

void CheckFolder(const fs::path& target) {
    const fs::path folder = FolderOf(target);
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        Fail(target, ReasonOf(errno, target));
    }
    if (!S_ISDIR(status.st_mode)) {
        Fail(target, ReasonOf(ENOTDIR, target));
    }
}

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(const fs::path& target) : target_(target) {
        std::random_device random;
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            path_ = target.string() + ".tmp-" + std::to_string(random());
            // O_EXCL makes the open fail with EEXIST if the name is taken, so an existing file is
            // not overwritten; another random name is then tried, up to 16 in all.
            descriptor_ =
                ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
            if (descriptor_ >= 0 || errno != EEXIST) {
                break;
            }
        }
        // A throw from the constructor skips the destructor, and here no file was created that it
        // would have to remove.
        if (descriptor_ < 0) {
            Fail(target, ReasonOf(errno, target));
        }
    }
    ~TemporaryFile() {
        CloseQuietly();
        if (!renamed_) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return descriptor_; }

    void Close() {
        const int descriptor = descriptor_;
        // Forgotten before the close, so that the destructor does not close the same number again
        // if this fails.
        descriptor_ = -1;
        if (::close(descriptor) != 0) {
            Fail(target_, ReasonOf(errno, target_));
        }
    }

    void RenameOverTarget() {
        // Old and new name lie in the same folder, so the rename swaps the files in one step
        // instead of having to copy between disks.
        if (::rename(path_.c_str(), target_.c_str()) != 0) {
            Fail(target_, ReasonOf(errno, target_));
        }
        renamed_ = true;
    }

  private:
    void CloseQuietly() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
    }

    fs::path target_;
    std::string path_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

}  // namespace

void WriteAllTo(int fileDescriptor, std::string_view content, const fs::path& target) {
    while (!content.empty()) {
        const ssize_t written = ::write(fileDescriptor, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(target, ReasonOf(errno, target));
        }
        // A write may take a part of the data: 4 of 10 bytes leave 6 for the next round.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

void WriteFileAtomically(const fs::path& target, std::string_view content) {
    if (target.empty() || !target.has_filename()) {
        throw EReportWrite("Cannot write '" + target.string() + "': no file name is given");
    }
    CheckFolder(target);
    const std::optional<mode_t> keptMode = ExistingMode(target);
    TemporaryFile file(target);
    // The mask cuts the mode given to open but not the one given to fchmod, so a replaced file's
    // old permissions are set in full.
    if (keptMode && ::fchmod(file.Descriptor(), *keptMode) != 0) {
        Fail(target, ReasonOf(errno, target));
    }
    WriteAllTo(file.Descriptor(), content, target);
    // Flushed before the rename; otherwise a crash could leave the target's name on a file whose
    // content had not reached the disk.
    if (::fsync(file.Descriptor()) != 0) {
        Fail(target, ReasonOf(errno, target));
    }
    // Closed before the rename, as close can still report a failed write and the old target is
    // then untouched.
    file.Close();
    file.RenameOverTarget();
}

}  // namespace kalvero::reports
