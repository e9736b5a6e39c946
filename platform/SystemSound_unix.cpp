// The error and warning sounds of the desktop's sound theme, through
// libcanberra and whichever sound server the desktop runs.
#include "platform/SystemSound.h"

#include <canberra.h>
#include <dlfcn.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace {

const char *eventId(BeepKind kind)
{
    return kind == BeepKind::Error ? "dialog-error" : "dialog-warning";
}

// libcanberra, opened with the first sound: linked, it and the decoders it
// brings would load with every start, most of which play nothing.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;

    bool open()
    {
        void *library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        create = reinterpret_cast<decltype(create)>(dlsym(library, "ca_context_create"));
        changeProps = reinterpret_cast<decltype(changeProps)>(dlsym(library, "ca_context_change_props"));
        play = reinterpret_cast<decltype(play)>(dlsym(library, "ca_context_play"));
        return create && changeProps && play;
    }
};

// Connecting to the sound server, finding the theme's file and opening a
// stream each wait on other processes or the disk, so one thread of its own
// does them and a beep never holds up the window or a draw.
class Player {
public:
    Player()
    {
        std::thread([this] { run(); }).detach();
    }

    void play(BeepKind kind)
    {
        {
            const std::lock_guard lock(mutex_);
            // One waiting is enough: sounds piled up behind a slow server
            // would come long after what they belong to.
            pending_ = kind;
        }
        wake_.notify_one();
    }

private:
    void run()
    {
        // Never closed or destroyed: the player lives as long as the
        // process, and a server that does not answer cannot hold up the exit.
        Canberra canberra;
        ca_context *context = nullptr;
        if (!canberra.open() || canberra.create(&context) != CA_SUCCESS)
            return;
        canberra.changeProps(context, CA_PROP_APPLICATION_NAME, "Zawamori", CA_PROP_APPLICATION_ICON_NAME,
                             "zawamori", nullptr);
        for (;;) {
            BeepKind kind;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return pending_.has_value(); });
                kind = *pending_;
                pending_.reset();
            }
            // Without a sound server, or without the theme, it fails and the
            // program stays silent; canberra itself prints nothing.
            canberra.play(context, 0, CA_PROP_EVENT_ID, eventId(kind), nullptr);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<BeepKind> pending_;
};

} // namespace

void playSystemSound(BeepKind kind)
{
    static Player *const player = new Player;
    player->play(kind);
}

} // namespace platform
