#pragma once

// The application every offscreen test and benchmark program starts with:
// the offscreen platform unless another was chosen, the program staying up
// while windows come and go, and the design's faces.
#include "platform/Fonts.h"

#include <QApplication>

#include <cstdlib>

class OffscreenApplication : public QApplication {
public:
    OffscreenApplication(int &argc, char **argv) : QApplication(offscreenUnlessChosen(argc), argv)
    {
        setQuitOnLastWindowClosed(false);
        platform::installFontSubstitutions();
    }

private:
    // Before QApplication's constructor, which reads it.
    static int &offscreenUnlessChosen(int &argc)
    {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return argc;
    }
};
