// Zawamori: picks six numbers from 1 to 43, with a mascot who has opinions.
#include "engine/Random.h"
#include "forms/Assets.h"
#include "forms/Forms.h"
#include "forms/state/DrawState.h"
#include "platform/DisplayChoice.h"
#include "platform/Entropy.h"
#include "platform/Fonts.h"
#include "platform/InstanceGuard.h"
#include "runtime/AppInfo.h"
#include "runtime/ErrorGuard.h"
#include "runtime/Prompt.h"
#include "runtime/Translations.h"
#include "widgets/MessageIcons.h"

#include <QApplication>

#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// ZAWAMORI_SEED fixes the draws and the refusals from outside, for tests and
// for replaying what a user saw; the system's entropy seeds them otherwise,
// so two starts in the same second draw differently. The clock is the last
// resort of a system that gives none.
std::uint32_t startSeed()
{
    if (const char *text = std::getenv("ZAWAMORI_SEED")) {
        if (const std::optional<std::uint32_t> seed = engine::parseSeed(text))
            return *seed;
        qWarning("ZAWAMORI_SEED is not a number from 0 to 4294967295; the draws are seeded at random");
    }
    if (const std::optional<std::uint64_t> entropy = platform::systemEntropySeed())
        return static_cast<std::uint32_t>(*entropy ^ (*entropy >> 32));
    return static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch());
}

} // namespace

int main(int argc, char *argv[])
{
    platform::choosePlatformForSession();
    const platform::InstanceGuard instance("kelvatZawamori");
    // Without a lock other copies go unnoticed; better that than no start.
    if (instance.outcome() == platform::InstanceGuard::Outcome::Unavailable)
        std::fprintf(stderr, "zawamori: warning: no single-copy lock, running without one: %s\n",
                     instance.problem().c_str());

    QApplication app(argc, argv);
    runtime::installQtTranslations();
    widgets::installSharpMessageIcons();
    platform::installFontSubstitutions();
    // Message boxes may show a file's path, in any script: their font looks
    // in other faces for what the design's face lacks.
    QFont messageFont = platform::designFont(platform::kGothicFace, 12);
    messageFont.setStyleStrategy(QFont::PreferDefault);

    if (instance.outcome() == platform::InstanceGuard::Outcome::HeldByAnotherCopy) {
        QApplication::setFont(messageFont);
        runtime::prompt().beep(runtime::BeepKind::Error);
        runtime::prompt().showSystemError(
            QStringLiteral("もうやってるがな、かなゎんなぁ。。\n\n《 二重起動できへんよ。》"),
            runtime::appTitle());
        return 1;
    }

    QApplication::setApplicationName(QStringLiteral("zawamori"));
    QApplication::setApplicationDisplayName(runtime::appTitle());
    QApplication::setWindowIcon(assets::icon());
    // The palette and mascot windows stay open; the program ends with the main window.
    QApplication::setQuitOnLastWindowClosed(false);

    // Until the windows stand, the design's face itself: a line edit lays
    // its text out in the application's font before it takes its window's,
    // and the message boxes' font would be one more face to load before the
    // first frame.
    QApplication::setFont(platform::designFont(platform::kGothicFace, 12));
    try {
        Forms forms(startSeed());
        QApplication::setFont(messageFont);
        QObject::connect(&forms.state(), &DrawState::closed, &app, [] { QCoreApplication::exit(0); });
        forms.showMainWindow();
        QApplication::exec();
    } catch (...) {
        QApplication::setFont(messageFont);
        runtime::reportCurrentException();
    }
    return 0;
}
