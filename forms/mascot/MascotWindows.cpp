/*
 * Forwards each request for the mascot to one of two windows and relays either one's finished() as
 * its own.
 */
#include "forms/mascot/MascotWindows.h"

#include "forms/mascot/Unit4.h"
#include "forms/mascot/Unit5.h"

// Call once, before any request: the pointers start null, and repeating it would double
// finished().
void MascotWindows::attach(TformQumbo *greeting, TformQumboSpk *speech)
{
    greeting_ = greeting;
    speech_ = speech;
    for (MascotWindow *window : {static_cast<MascotWindow *>(greeting), static_cast<MascotWindow *>(speech)})
        connect(window, &QDialog::finished, this, &Mascot::finished);
}

void MascotWindows::greet()
{
    greeting_->appear();
}

// The greeting window's first tick made every later showing the farewell.
void MascotWindows::sayFarewell()
{
    greeting_->appear();
}

void MascotWindows::say(Message message, const QString &andThen)
{
    speech_->say(message, andThen);
}
