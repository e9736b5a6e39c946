// Every test program runs in a home of its own: HOME, the XDG folders and the
// runtime folder point into a fresh temporary folder, removed at exit, so the
// tests neither read the pictures, settings or lock of whoever runs them nor
// write beside them. Set before main(), ahead of anything that reads them.
//
// The language, scale and look are pinned as well: a Japanese desktop names
// the faces in Japanese, a doubled screen or another style moves every pixel
// the tests measure. A test that wants one of them sets it after this runs.
#include "SealedVariables.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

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
        for (const sealed::Folder &f : sealed::kFolders) {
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
        // A sound server where there is none: a test's real beeps reach
        // neither the caller's speakers nor a server libpulse would start.
        setenv("PULSE_SERVER", ("unix:" + (root_ / "runtime" / "no-sound-server").string()).c_str(), 1);
        pinLanguageScaleAndLook();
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
    static void pinLanguageScaleAndLook()
    {
        // Every locale category, whatever the caller's shell set.
        std::vector<std::string> categories;
        for (char **entry = environ; *entry; ++entry) {
            const std::string_view variable(*entry);
            if (variable.rfind("LC_", 0) == 0)
                categories.emplace_back(variable.substr(0, variable.find('=')));
        }
        for (const std::string &category : categories)
            unsetenv(category.c_str());
        setenv("LANG", sealed::kLanguage, 1);
        for (const char *variable : sealed::kUnset)
            unsetenv(variable);
    }

    fs::path root_;
};

// Before every other object of the program is built: a test program's own
// choices (a doubled screen, a Japanese desktop) come after and win.
const SealedEnvironment sealed __attribute__((init_priority(101)));

} // namespace
