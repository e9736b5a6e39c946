// Zawamori: picks six numbers from 1 to 43, with a mascot who has opinions.
#include "forms/Assets.h"
#include "forms/Forms.h"
#include "forms/main/Unit1.h"
#include "platform/DisplayChoice.h"
#include "platform/Fonts.h"
#include "platform/InstanceGuard.h"
#include "runtime/AppInfo.h"
#include "runtime/ErrorGuard.h"
#include "runtime/Prompt.h"
#include "runtime/Translations.h"
#include "widgets/MessageIcons.h"

#include <QApplication>

#include <cstdio>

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
    QApplication::setFont(messageFont);

    if (instance.outcome() == platform::InstanceGuard::Outcome::HeldByAnotherCopy) {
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

    try {
        createForms();
        QObject::connect(Form1, &TForm1::closed, &app, [] { QCoreApplication::exit(0); });
        Form1->show();
        QApplication::exec();
    } catch (...) {
        runtime::reportCurrentException();
    }
    destroyForms();
    return 0;
}
