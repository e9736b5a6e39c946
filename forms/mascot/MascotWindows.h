#pragma once

#include "forms/mascot/Mascot.h"

class TformQumbo;
class TformQumboSpk;

// The mascot in her two windows: the greeting window for her face at start
// and at the close, the speech window for her messages.
class MascotWindows : public Mascot {
    Q_OBJECT
public:
    using Mascot::Mascot;
    // The windows are made after the main window they stand beside.
    void attach(TformQumbo *greeting, TformQumboSpk *speech);

    void greet() override;
    void sayFarewell() override;
    void say(Message message, const QString &andThen = {}) override;

private:
    TformQumbo *greeting_ = nullptr;
    TformQumboSpk *speech_ = nullptr;
};
