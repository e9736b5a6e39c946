// Every test program runs in a home of its own: HOME, the XDG folders and the
// runtime folder point into a fresh temporary folder, removed at exit, so the
// tests neither read the pictures, settings or lock of whoever runs them nor
// write beside them. Set before main(), ahead of anything that reads them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Inherited by the copies a test program starts of itself: they live in their
// parent's folders, which their parent removes.
constexpr char kSealedVariable[] = "ZAWAMORI_TEST_HOME";

class SealedEnvironment {
public:
    SealedEnvironment()
    {
        if (std::getenv(kSealedVariable))
            return;
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "zawamori-test.XXXXXX").string();
        if (error || !mkdtemp(pattern.data())) {
            std::perror("zawamori tests: no temporary folder for HOME");
            std::exit(2);
        }
        root_ = pattern;
        const struct {
            const char *variable;
            const char *folder;
        } folders[] = {
            {"HOME", "home"},
            {"XDG_DATA_HOME", "data"},
            {"XDG_CONFIG_HOME", "config"},
            {"XDG_CACHE_HOME", "cache"},
            {"XDG_STATE_HOME", "state"},
            {"XDG_RUNTIME_DIR", "runtime"},
        };
        for (const auto &f : folders) {
            const fs::path path = root_ / f.folder;
            // The runtime folder must be private to its owner, or Qt complains.
            if (mkdir(path.c_str(), 0700) != 0) {
                std::perror(path.c_str());
                std::exit(2);
            }
            setenv(f.variable, path.c_str(), 1);
        }
        setenv(kSealedVariable, root_.c_str(), 1);
        // A seed from the caller's shell would make the start-up draws differ.
        unsetenv("ZAWAMORI_SEED");
    }
    ~SealedEnvironment()
    {
        if (root_.empty())
            return;
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    SealedEnvironment(const SealedEnvironment &) = delete;
    SealedEnvironment &operator=(const SealedEnvironment &) = delete;

private:
    fs::path root_;
};

const SealedEnvironment sealed;

} // namespace
