#pragma once

#include "MainControls.h"
#include "RecordingPrompt.h"

#include "forms/Forms.h"
#include "forms/main/Unit1.h"
#include "forms/mascot/Unit4.h"
#include "forms/mascot/Unit5.h"
#include "forms/palette/Unit2.h"
#include "forms/palette/Unit3.h"
#include "forms/state/DrawState.h"
#include "platform/Wait.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The program's state and its five windows, made as the program makes them,
// with a recording prompt and fast waits. `showMain()` shows the main window
// as at start-up; the seed is the state's from the start, so a test that
// needs another seed starts the windows again with it.
class FormsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setTimeScale(0.01);
        startForms(1);
    }
    void TearDown() override
    {
        forms_.reset();
        platform::setTimeScale(1.0);
    }
    // The windows anew, their state seeded with `seed`; pointers to the old
    // windows' controls are gone.
    void startForms(unsigned seed)
    {
        forms_.reset();
        forms_ = std::make_unique<Forms>(seed, mascot());
        seed_ = seed;
    }
    // The mascot the state speaks through; the mascot windows unless a test
    // gives its own.
    virtual Mascot *mascot() { return nullptr; }

    DrawState &state() { return forms_->state(); }
    const engine::DrawTable &table() { return state().table(); }

    void showMain(unsigned seed = 1)
    {
        if (seed != seed_)
            startForms(seed);
        Form1->show();
    }
    // As showMain, with the greeting over, as after the first activation.
    void showMainGreeted(unsigned seed = 1)
    {
        showMain(seed);
        Form1->FormActivate(Form1);
        waitUntilIdle();
    }
    // As showMainGreeted, once the main window and the palette are on the
    // screen, where they take real clicks and keys.
    void showOnScreenGreeted(unsigned seed = 1)
    {
        showMainGreeted(seed);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3));
    }

    // Until the state has nothing going on: a draw, a remark, a presentation.
    // (QTRY_* report a timeout to QTest's log only, never to gtest.)
    void waitUntilIdle(int timeoutMs = 20000)
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return state().isIdle(); }, timeoutMs))
            << "still busy: activity " << static_cast<int>(state().activity());
    }
    // The draw button pressed, and the whole draw to its end.
    void drawToTheEnd()
    {
        Form1->Button1Click(button("Button6"));
        waitUntilIdle();
    }
    // A ball fixed at slot s (1..6) by the rules, as a drop that was not
    // refused would fix it: the state's random source decides the refusal,
    // so a test that needs the fix to hold picks a seed that lets it pass.
    bool fixByRules(int slot, int number) { return state().offerBall(slot - 1, number); }

    RecordingPrompt prompt;
    std::unique_ptr<Forms> forms_;
    unsigned seed_ = 0;
};
