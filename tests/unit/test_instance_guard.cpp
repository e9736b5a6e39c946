// The single-copy lock between real processes: this test program starts
// copies of itself that take the lock and report what they got.
#include "platform/InstanceGuard.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;

constexpr char kChildVariable[] = "ZAWAMORI_GUARD_CHILD";

// The owner of a folder that is not ours ("nobody").
constexpr uid_t kOtherUser = 65534;

bool root()
{
    return geteuid() == 0;
}

// A folder that may not hold the lock, as one row of a table: how it is made
// and the reason the lock gives for it.
struct UnfitFolder {
    const char *what;
    std::function<void()> make;
    const char *reason;
    bool byRootOnly = false;
};

// Clears `folders` and makes the row's unfit folder afresh; false, with a
// note, when the row needs root and this is not root.
bool madeAfresh(const UnfitFolder &row, std::initializer_list<std::string> folders)
{
    std::error_code ignored;
    for (const std::string &folder : folders)
        fs::remove_all(folder, ignored);
    if (row.byRootOnly && !root()) {
        std::printf("[ NOTE     ] %s: left out, only root can give a folder away\n", row.what);
        return false;
    }
    row.make();
    return true;
}

void makeFolderWithMode(const std::string &folder, mode_t mode)
{
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(chmod(folder.c_str(), mode), 0);
}

void makeFolderOfOtherUser(const std::string &folder)
{
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(chown(folder.c_str(), kOtherUser, kOtherUser), 0);
}

using Outcome = platform::InstanceGuard::Outcome;

const char *said(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Held:
        return "held";
    case Outcome::HeldByAnotherCopy:
        return "refused";
    case Outcome::Unavailable:
        return "unavailable";
    }
    return "?";
}

// A started copy of this program takes the lock named by kChildVariable, says
// "held", "refused" or "unavailable" on its output, ends with 1 unless it
// holds the lock, and otherwise holds it until its input is closed.
[[maybe_unused]] const bool childRole = [] {
    const char *name = std::getenv(kChildVariable);
    if (!name)
        return false;
    const platform::InstanceGuard guard(name);
    const std::string answer = std::string(said(guard.outcome())) + "\n";
    if (write(STDOUT_FILENO, answer.data(), answer.size()) < 0)
        _exit(3);
    if (guard.outcome() != Outcome::Held)
        _exit(1);
    char byte;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
    _exit(0);
}();

struct TempDir {
    TempDir()
    {
        std::string templ = (fs::temp_directory_path() / "guard-test-XXXXXX").string();
        path = mkdtemp(templ.data()) ? templ : std::string();
    }
    ~TempDir()
    {
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_all, ignored);
        fs::remove_all(path, ignored);
    }
    std::string path;
};

// A copy of this program taking the lock `name`.
class Child {
public:
    explicit Child(const std::string &name)
    {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            return;
        std::vector<std::string> env;
        for (char **e = environ; *e; ++e)
            env.emplace_back(*e);
        env.push_back(std::string(kChildVariable) + "=" + name);
        std::vector<char *> envp;
        for (std::string &e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        char self[] = "/proc/self/exe";
        char *argv[] = {self, nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (posix_spawn(&pid_, self, &actions, nullptr, argv, envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    ~Child()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        closeInput();
        if (output_ >= 0)
            close(output_);
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    // Its first line, or "" when it said nothing within 30 s.
    std::string answer()
    {
        std::string line;
        pollfd p{output_, POLLIN, 0};
        char c;
        while (poll(&p, 1, 30000) == 1 && read(output_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

    void closeInput()
    {
        if (input_ >= 0)
            close(input_);
        input_ = -1;
    }

    // Its wait status once it has ended.
    int wait()
    {
        int status = -1;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    void killHard() { kill(pid_, SIGKILL); }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
};

std::string uniqueName(const char *what)
{
    return std::string("zawamoriTest-") + what + "-" + std::to_string(getpid());
}

class InstanceGuardProcesses : public ::testing::Test {
protected:
    TempDir runtime;
    ScopedEnvironmentVariable env{"XDG_RUNTIME_DIR", runtime.path.c_str()};
};

TEST_F(InstanceGuardProcesses, SecondCopyIsRefusedOnlyWhileTheFirstRuns)
{
    ASSERT_FALSE(runtime.path.empty());
    const std::string name = uniqueName("copies");

    Child first(name);
    ASSERT_EQ(first.answer(), "held");

    Child second(name);
    EXPECT_EQ(second.answer(), "refused");
    const int refused = second.wait();
    ASSERT_TRUE(WIFEXITED(refused));
    EXPECT_EQ(WEXITSTATUS(refused), 1);

    {
        const platform::InstanceGuard here(name);
        EXPECT_EQ(here.outcome(), Outcome::HeldByAnotherCopy) << "the lock must hold within one process too";
        EXPECT_EQ(here.lockPath(), runtime.path + "/" + name + ".lock");
        EXPECT_EQ(here.problem(), "");
    }

    // A crashed copy leaves no lock behind: the kernel drops it.
    first.killHard();
    EXPECT_TRUE(WIFSIGNALED(first.wait()));
    Child third(name);
    ASSERT_EQ(third.answer(), "held");

    // Nor does one that ends normally.
    third.closeInput();
    const int ended = third.wait();
    ASSERT_TRUE(WIFEXITED(ended));
    EXPECT_EQ(WEXITSTATUS(ended), 0);
    Child fourth(name);
    EXPECT_EQ(fourth.answer(), "held");
}

TEST_F(InstanceGuardProcesses, LocksOfDifferentNamesDoNotMeet)
{
    Child one(uniqueName("one"));
    Child other(uniqueName("other"));
    EXPECT_EQ(one.answer(), "held");
    EXPECT_EQ(other.answer(), "held");
}

// A program started by the running copy (a browser opened from it, say) must
// not inherit the lock and keep it after the copy has ended.
TEST_F(InstanceGuardProcesses, ProgramsStartedByTheHolderDoNotKeepTheLock)
{
    const std::string name = uniqueName("inherit");
    pid_t sleeper = -1;
    {
        const platform::InstanceGuard holder(name);
        ASSERT_TRUE(holder.acquired());
        char program[] = "sleep", seconds[] = "60";
        char *argv[] = {program, seconds, nullptr};
        ASSERT_EQ(posix_spawnp(&sleeper, program, nullptr, nullptr, argv, environ), 0);
    }
    Child next(name);
    EXPECT_EQ(next.answer(), "held");
    kill(sleeper, SIGKILL);
    waitpid(sleeper, nullptr, 0);
}

// Without a runtime folder (as for root here) the lock lives in a private
// folder of our own under the temporary folder.
class InstanceGuardFallback : public ::testing::TestWithParam<const char *> {
protected:
    TempDir tmp;
    ScopedEnvironmentVariable tmpdir{"TMPDIR", tmp.path.c_str()};
    ScopedEnvironmentVariable runtime{"XDG_RUNTIME_DIR", GetParam()};
    std::string folder = tmp.path + "/zawamori-" + std::to_string(getuid());
};

TEST_P(InstanceGuardFallback, MakesAPrivateFolder)
{
    const std::string name = uniqueName("fallback");
    const platform::InstanceGuard guard(name);
    ASSERT_TRUE(guard.acquired());
    EXPECT_EQ(guard.lockPath(), folder + "/" + name + ".lock");

    struct stat info {};
    ASSERT_EQ(lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, getuid());
    EXPECT_EQ(info.st_mode & 07777, 0700u);

    Child other(name);
    EXPECT_EQ(other.answer(), "refused");
}

// A folder someone else made first, or left open, keeps no copy from
// starting: the lock is unavailable, with the folder and the reason, and no
// lock file is made there.
TEST_P(InstanceGuardFallback, IsUnavailableInAFolderOthersOwnOrCanReachOrThatIsALink)
{
    const std::string name = uniqueName("distrust");
    const std::string elsewhere = tmp.path + "/elsewhere";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);

    const UnfitFolder cases[] = {
        {"a folder open to all", [&] { makeFolderWithMode(folder, 0777); },
         "others can reach it (mode 0777)"},
        {"a folder the group can read", [&] { makeFolderWithMode(folder, 0750); },
         "others can reach it (mode 0750)"},
        {"another user's private folder", [&] { makeFolderOfOtherUser(folder); }, "it belongs to user 65534",
         true},
        {"a link to a private folder", [&] { ASSERT_EQ(symlink(elsewhere.c_str(), folder.c_str()), 0); },
         "it is a symbolic link"},
        {"a file", [&] { ASSERT_EQ(close(creat(folder.c_str(), 0600)), 0); }, "it is not a folder"},
    };
    for (const UnfitFolder &c : cases) {
        SCOPED_TRACE(c.what);
        if (!madeAfresh(c, {folder}))
            continue;
        const platform::InstanceGuard guard(name);
        EXPECT_EQ(guard.outcome(), Outcome::Unavailable);
        EXPECT_EQ(guard.problem(), folder + ": " + c.reason);
        EXPECT_FALSE(fs::exists(folder + "/" + name + ".lock")) << "a lock file was made there";

        // Nor is another copy refused: it finds the lock unavailable too.
        Child copy(name);
        EXPECT_EQ(copy.answer(), "unavailable");
    }
}

INSTANTIATE_TEST_SUITE_P(RuntimeFolder, InstanceGuardFallback, ::testing::Values(nullptr, ""),
                         [](const auto &info) { return info.param ? "Empty" : "Unset"; });

// A runtime folder that is not ours and private is passed over for the
// private folder of our own; when both are unfit, both are named.
TEST(InstanceGuardRuntimeFolder, FallsBackFromOneOthersOwnOrCanReach)
{
    TempDir tmp;
    const ScopedEnvironmentVariable tmpdir{"TMPDIR", tmp.path.c_str()};
    const std::string runtime = tmp.path + "/runtime";
    const ScopedEnvironmentVariable runtimeVariable{"XDG_RUNTIME_DIR", runtime.c_str()};
    const std::string fallback = tmp.path + "/zawamori-" + std::to_string(getuid());
    const std::string name = uniqueName("runtime");

    const UnfitFolder cases[] = {
        {"missing", [] {}, "No such file or directory"},
        {"open to all", [&] { makeFolderWithMode(runtime, 0777); }, "others can reach it (mode 0777)"},
        {"another user's", [&] { makeFolderOfOtherUser(runtime); }, "it belongs to user 65534", true},
    };
    for (const UnfitFolder &c : cases) {
        SCOPED_TRACE(c.what);
        if (!madeAfresh(c, {runtime, fallback}))
            continue;
        {
            const platform::InstanceGuard guard(name);
            EXPECT_EQ(guard.outcome(), Outcome::Held);
            EXPECT_EQ(guard.lockPath(), fallback + "/" + name + ".lock");
            EXPECT_EQ(guard.problem(), "");
            EXPECT_FALSE(fs::exists(runtime + "/" + name + ".lock")) << "a lock file was made there";
        }
        ASSERT_EQ(chmod(fallback.c_str(), 0755), 0);
        const platform::InstanceGuard guard(name);
        EXPECT_EQ(guard.outcome(), Outcome::Unavailable);
        EXPECT_EQ(guard.problem(),
                  runtime + ": " + c.reason + "; " + fallback + ": others can reach it (mode 0755)");
    }
}

} // namespace
