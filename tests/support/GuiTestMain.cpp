// main() of the GUI tests: a QApplication on the offscreen platform.
#include "OffscreenApplication.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const OffscreenApplication app(argc, argv);
    QApplication::setFont(platform::designFont(platform::kGothicFace, 12));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
