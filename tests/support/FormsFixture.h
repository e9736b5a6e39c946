#pragma once

#include "MainControls.h"
#include "RecordingPrompt.h"

#include "forms/Forms.h"
#include "forms/main/Unit1.h"
#include "forms/mascot/Unit4.h"
#include "forms/mascot/Unit5.h"
#include "forms/palette/Unit2.h"
#include "forms/palette/Unit3.h"
#include "runtime/Wait.h"

#include <QTest>

#include <gtest/gtest.h>

// The five windows, created as the program creates them, with a recording
// prompt and fast waits. `showMain()` shows the main window as at start-up.
class FormsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::setTimeScale(0.01);
        createForms();
    }
    void TearDown() override
    {
        destroyForms();
        runtime::setTimeScale(1.0);
    }
    void showMain(unsigned seed = 1)
    {
        Form1->show();
        Form1->seedRandom(seed);
    }
    // As showMain, with the greeting already over: activating the window,
    // which this platform may do, opens nothing modal.
    void showMainGreeted(unsigned seed = 1)
    {
        Form1->skipGreeting();
        showMain(seed);
    }
    // As showMainGreeted, once the main window and the palette are on the
    // screen, where they take real clicks and keys.
    void showOnScreenGreeted()
    {
        showMainGreeted();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3));
    }

    RecordingPrompt prompt;
};
