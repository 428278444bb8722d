/*
 * Checks the instructor's typed text and the pulse that points at a button. Both run over time and
 * can be interrupted at any moment, so the tests start them, stop or replace them partway, and
 * look at what is left behind. An interrupted text must not report its end, and an interrupted
 * pulse must give the button back its exact look.
 */
#include "content/catalogue/Sounds.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/tutorial/InstructorUI.h"
#include "game/tutorial/PulsatingButton.h"
#include "tests/support/ClubTest.h"
#include "tests/support/Feedback.h"

namespace {

using InstructorTest = support::ClubTest;

TEST_F(InstructorTest, TypesWholeCharactersAndReportsOnlyAFinishedText) {
    Launch();
    auto& instructor = The<game::InstructorUI>();
    const support::Feedback feedback;
    int ended = 0;
    instructor.onTextEnd.Add(&instructor, [&] { ++ended; });
    instructor.UpdateText("cut short");
    instructor.UpdateText("Ёж");
    // The first character appears at once. It takes two bytes in UTF-8, so typing byte by byte
    // would show a broken character here.
    EXPECT_EQ(instructor._descriptionText->Text(), "Ё");
    Wait(1);
    EXPECT_EQ(instructor._descriptionText->Text(), "Ёж");
    // Two texts were started but only the second ran to its end, so the first must not be
    // reported.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(feedback.sounds, std::vector(2, content::sounds::INSTRUCTOR_TYPING));

    // One step ends and the next begins in the same frame.
    instructor.Hide();
    instructor.Show();
    // Long enough for a fade left over from Hide to finish and pull the alpha down, if Show had
    // not cancelled it.
    Wait(1);
    EXPECT_EQ(instructor.Object().Get<engine::CanvasGroup>().Alpha(), 1);
}

TEST_F(InstructorTest, PulseStoppedAtAnyMomentLeavesTheButtonAsItWas) {
    Launch();
    auto& pulse = The<game::PulsatingButton>();
    auto& image = Scene().FindObject("Close shop")->Get<engine::Image>();
    const engine::Color color = image.GetColor();
    const auto isAtRest = [&] {
        return image.GetColor() == color && image.Object().LocalScale() == engine::Vec3(1) &&
               image.Object().LocalRotation() == engine::NO_ROTATION;
    };
    // Waiting, growing, tinted, and in the wiggle that outlasts the cycle.
    for (const float seconds : {0.1f, 0.85f, 1.2f, 1.48f}) {
        pulse.StartPulsating(&image);
        Wait(seconds);
        // Only the 0.1 s case is still in the wait before the pulse. The others must have changed
        // the button, or stopping them would prove nothing.
        EXPECT_EQ(isAtRest(), seconds < 0.2f) << seconds;
        pulse.StopPulsating();
        // Waits for the button to leave its rest state and expects that never to happen within 1.5
        // s. This catches an animation that goes on after the stop as well as one that stops
        // halfway.
        EXPECT_FALSE(WaitUntil(std::not_fn(isAtRest), 1.5f)) << seconds;
    }
}

} // namespace
