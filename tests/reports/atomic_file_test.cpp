/*
 * Tests writing a report so that the target holds either its old content or the whole new one.
 * Each test works in its own temporary folder, provokes a success or a failure, and then looks at
 * the content, the error text and the number of entries left. Refusals are provoked with real
 * paths and permissions, a full disk with a device, and a write that stops half way with a file
 * size limit in a child process.
 */
#include "reports/atomic_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kalvero::reports {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/kalvero-atomic-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // The error_code overloads report trouble without throwing, so cleaning up cannot hide a
        // test's own result behind an exception.
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    static std::string Read(const fs::path& file) {
        // Binary mode keeps the octets as they are on disk, so the comparison is exact.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    // The names in the folder: a failed write must leave no temporary file behind.
    std::size_t Entries() const {
        // Counts direct entries only; a subfolder is one entry whatever it holds.
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }
    // Gives the reason as text so that a table can compare it. Other exception types pass through
    // and fail the test, and "no error" matches none of the expected messages.
    static std::string MessageOf(const fs::path& target, const std::string& content) {
        try {
            WriteFileAtomically(target, content);
        } catch (const EReportWrite& error) {
            return error.what();
        }
        return "no error";
    }

    fs::path folder_;
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneWhole) {
    const fs::path target = folder_ / "report.csv";
    WriteFileAtomically(target, "first\n");
    EXPECT_EQ(Read(target), "first\n");
    // Narrows the mode before the second write, to show that replacing the content keeps the
    // permissions of the existing file.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    WriteFileAtomically(target, std::string(100000, 'x'));
    EXPECT_EQ(Read(target), std::string(100000, 'x'));
    // The mask leaves the nine read, write and execute bits and drops the set-id and sticky bits.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFileTest, SaysWhyAFileCannotBeWrittenAndLeavesNothingBehind) {
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before the cases run.
    std::ofstream(folder_ / "plain.txt") << "keep";
    fs::create_directory(folder_ / "sub");
    const struct {
        const char* name;
        fs::path target;
        std::string message;
    } cases[] = {
        {"a folder that does not exist", folder_ / "missing" / "r.ics",
         "the folder '" + (folder_ / "missing").string() + "' does not exist"},
        {"a folder that is a file", folder_ / "plain.txt" / "r.ics",
         "'" + (folder_ / "plain.txt").string() + "' is not a folder"},
        {"a target that is a folder", folder_ / "sub", "it exists and is not a regular file"},
        {"a device", "/dev/null", "it exists and is not a regular file"},
        {"no name", "", "no file name is given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageOf(c.target, "x"),
                  "Cannot write '" + c.target.string() + "': " + c.message);
    }
    EXPECT_EQ(Read(folder_ / "plain.txt"), "keep");
    // The two entries are plain.txt and sub, both made above.
    EXPECT_EQ(Entries(), 2u);
}

TEST_F(AtomicFileTest, AFolderWithoutWritePermissionIsNamed) {
    // Permission bits do not stop root, so the refusal could not be provoked.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which may write in any folder";
    }
    const fs::path locked = folder_ / "locked";
    fs::create_directory(locked);
    // Read and execute let the folder be listed and entered, but no file can be created in it.
    // TearDown can still remove it, since it is empty and its parent is writable.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(MessageOf(locked / "r.ics", "x"), "Cannot write '" + (locked / "r.ics").string() +
                                                    "': no permission to write in the folder '" +
                                                    locked.string() + "'");
}

TEST_F(AtomicFileTest, AFullDiskIsNamed) {
    // Opening this device succeeds and each write to it fails with ENOSPC. It goes to WriteAllTo
    // directly because WriteFileAtomically refuses a target that is not a regular file; the name
    // passed along serves the message.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    try {
        WriteAllTo(full, "some text", "report.ics");
        ADD_FAILURE() << "written";
    } catch (const EReportWrite& error) {
        EXPECT_STREQ(error.what(), "Cannot write 'report.ics': the disk is full");
    }
    ::close(full);
}

// In a child process: writes 5000 octets where only 1000 fit, and exits with 0 when the write
// is refused with the reason.
[[noreturn]] void WriteWithASmallFileSizeLimit(const fs::path& target) {
    // Passing the limit raises SIGXFSZ, which by default kills the process. Once it is ignored,
    // write fails with EFBIG instead and the code under test can report it, so this must come
    // before the write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    // Lowering the hard limit as well cannot be undone without privilege, one more reason to do
    // this in a child process.
    limit.rlim_cur = 1000;
    limit.rlim_max = 1000;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
        WriteFileAtomically(target, std::string(5000, 'x'));
    } catch (const EReportWrite& error) {
        const bool named =
            std::string(error.what()).find("larger than the disk") != std::string::npos;
        // _Exit ends the child at once, without running exit handlers copied from the parent. Code
        // 3 means refused for another reason, and 4 below means that the write went through.
        std::_Exit(named ? 0 : 3);
    }
    std::_Exit(4);
}

// A disk that fills up half way through: the file size limit of a child process stands in for
// it. The good file stays as it was and no temporary file is left.
TEST_F(AtomicFileTest, AWriteThatFailsHalfWayKeepsTheGoodFile) {
    const fs::path target = folder_ / "report.ics";
    WriteFileAtomically(target, "good");
    // The child shares the folder on disk but not its limits or signal settings, so the checks
    // below run in an unrestricted parent. The empty pattern accepts any error output.
    EXPECT_EXIT(WriteWithASmallFileSizeLimit(target), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Read(target), "good");
    EXPECT_EQ(Entries(), 1u);
}

}  // namespace
}  // namespace kalvero::reports
