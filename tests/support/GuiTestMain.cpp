// main() of the GUI tests: a QApplication on the offscreen platform.
#include "platform/Fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installFontSubstitutions();
    QApplication::setFont(platform::designFont(platform::kGothicFace, 12));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
