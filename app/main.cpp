// Zawamori: picks six numbers from 1 to 43, with a mascot who has opinions.
#include "forms/Assets.h"
#include "forms/Forms.h"
#include "forms/main/Unit1.h"
#include "platform/AppInfo.h"
#include "platform/ErrorGuard.h"
#include "platform/Fonts.h"
#include "platform/InstanceGuard.h"
#include "platform/Prompt.h"

#include <QApplication>

#include <cstdlib>

namespace {

// The windows are placed at fixed screen positions, which Wayland does not
// allow; run on its X11 server when there is one and nobody chose otherwise.
void preferX11UnderWayland()
{
    const char *chosen = std::getenv("QT_QPA_PLATFORM");
    if ((chosen && *chosen) || !std::getenv("WAYLAND_DISPLAY") || !std::getenv("DISPLAY"))
        return;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

} // namespace

int main(int argc, char *argv[])
{
    preferX11UnderWayland();
    const platform::InstanceGuard instance("kelvatZawamori");

    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    // Message boxes may show a file's path, in any script: their font looks
    // in other faces for what the design's face lacks.
    QFont messageFont = platform::designFont(platform::kGothicFace, 12);
    messageFont.setStyleStrategy(QFont::PreferDefault);
    QApplication::setFont(messageFont);

    if (!instance.acquired()) {
        platform::prompt().beep(platform::BeepKind::Error);
        platform::prompt().showSystemError(
            QStringLiteral("もうやってるがな、かなゎんなぁ。。\n\n《 二重起動できへんよ。》"),
            platform::appTitle());
        return 1;
    }

    QApplication::setApplicationName(QStringLiteral("zawamori"));
    QApplication::setApplicationDisplayName(platform::appTitle());
    QApplication::setWindowIcon(assets::icon());
    // The palette and mascot windows stay open; the program ends with the main window.
    QApplication::setQuitOnLastWindowClosed(false);

    try {
        createForms();
        QObject::connect(Form1, &TForm1::closed, &app, [] { QCoreApplication::exit(0); });
        Form1->show();
        QApplication::exec();
    } catch (...) {
        platform::reportCurrentException();
    }
    destroyForms();
    return 0;
}
