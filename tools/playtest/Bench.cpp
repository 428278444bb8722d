/*
 * Measures how long the game takes to step and to draw with the club full, seen from where drawing
 * is slowest. It fills the club by serving customers, ranks many viewpoints by a few frames each,
 * fills the club again and ranks the best few more closely. From the winner it then times a long
 * run of frames, and after that a run of empty ones to compare with. Timings go into the report as
 * medians and 99th percentiles.
 */
#include "content/world/Layout.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/Parallel.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "playtest/Counter.h"
#include "playtest/Failure.h"
#include "playtest/Memory.h"
#include "playtest/Scenarios.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace playtest {
namespace {

using namespace engine;
namespace layout = content::layout;

constexpr int FRAMES = 600;
constexpr int CUSTOMERS = 5;

template <class Work>
float Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes precedence over the template for exactly this type. A duration of another type would match
// the template instead and fail to compile, as it cannot be called.
float Milliseconds(std::chrono::nanoseconds time) {
    return std::chrono::duration<float, std::milli>(time).count();
}

// Takes a copy, so sorting leaves the caller's order alone. The index is rounded down: of 600
// times, 50 percent gives index 299 and 99 percent index 593, which leaves out the six longest.
// There must be at least one time, or the size less one wraps around.
float Percentile(std::vector<float> times, int percent) {
    std::ranges::sort(times);
    return times[(times.size() - 1) * percent / 100];
}

/// Seats customers until as many are about as there can be, with most of them at a table.
void FillClub(Session& session, Hands& hands) {
    const Club& club = session.GetClub();
    Counter counter(session, hands);
    const auto seated = [&] {
        return std::ranges::count_if(club.ShownTables(), [](const game::Table* table) { return table->IsOccupied; });
    };
    const float deadline = Time::Now() + 600;
    // Goes on until 5 customers are about and at least 3 tables are occupied. Each turn serves one
    // waiting customer at most, reservations before payments, and then steps the game so that
    // people can move.
    while (std::ssize(club.Customers()) < CUSTOMERS || seated() < CUSTOMERS - 2) {
        try {
            if (const game::CustomerNPC* customer = club.WaitingIn("ReservationState")) {
                counter.OpenReservation(*customer);
                counter.AnswerReservation();
            } else if (const game::CustomerNPC* payer = club.WaitingIn("PaymentState")) {
                counter.OpenPayment(*payer);
                counter.FinishPayment();
            }
        } catch (const Setback&) {
            // Somebody stood in the way, and will have moved on by the next try.
            counter.CloseWindows();
        }
        // Checked outside the try block, so that the handler above cannot catch this failure.
        if (Time::Now() > deadline) {
            throw Failure("the club does not fill");
        }
        session.Step();
    }
}

struct Viewpoint {
    Vec3 place;
    float yaw;
    // The median time of a draw here in milliseconds, filled in by Rank.
    float frameTime = 0;
};

void GoTo(Pilot& pilot, const Viewpoint& viewpoint) {
    constexpr float PITCH = 5;
    // Moves the place to the nearest point of the mesh, looking no further than 2 away; value()
    // throws if there is none.
    const Vec3 place = pilot.GetSightlines().Mesh().NearestPosition(viewpoint.place, 2).value();
    // A point 100 away in the wanted direction, which serves as the target to look at both for the
    // walk and after it.
    const Vec3 far = place + FromEuler({PITCH, viewpoint.yaw, 0}) * FORWARD * 100.0f;
    pilot.WalkTo(place, far);
    pilot.LookAt(far);
}

/// Goes to each viewpoint and times that many frames there, then puts the costliest first.
void Rank(Session& session, Pilot& pilot, std::vector<Viewpoint>& viewpoints, std::size_t frames) {
    for (Viewpoint& viewpoint : viewpoints) {
        GoTo(pilot, viewpoint);
        std::vector<float> times(frames);
        for (float& time : times) {
            // The step stays outside the timed part, so that views are ranked by their drawing
            // alone.
            session.Step();
            time = Milliseconds([&] { session.View().Draw(session.GetClub().scene); });
        }
        // The median keeps a single slow frame from deciding the rank.
        viewpoint.frameTime = Percentile(times, 50);
    }
    std::ranges::stable_sort(viewpoints, std::greater(), &Viewpoint::frameTime);
}

/// Looks all around from the room's corners and aisles, the door and the street, for where a frame takes longest.
Viewpoint FindCostliestView(Session& session, Hands& hands) {
    constexpr std::size_t FINALISTS = 5;
    constexpr float X = layout::ROOM_HALF_WIDTH - 1.8f;
    constexpr float BACK = layout::ROOM_DEPTH - 2.2f;
    constexpr Vec3 PLACES[] = {{-X, 0, 1},      {-X, 0, BACK}, {1.3f, 0, BACK},        {X, 0, BACK},
                               {0.2f, 0, 4.8f}, {X, 0, 1.6f},  {layout::DOOR_X, 0, 1}, {layout::DOOR_X, 0, -2},
                               {-3, 0, -2},     {-10, 0, -7}};
    std::vector<Viewpoint> viewpoints;
    for (const Vec3 place : PLACES) {
        // Ten places with eight directions each make 80 viewpoints, so this first round draws 560
        // frames.
        for (int yaw = 0; yaw < 360; yaw += 45) {
            viewpoints.push_back({place, float(yaw)});
        }
    }
    Rank(session, hands.GetPilot(), viewpoints, 7);
    // So few frames only tell the cheap views from the dear, and the club has emptied meanwhile.
    viewpoints.resize(FINALISTS);
    FillClub(session, hands);
    Rank(session, hands.GetPilot(), viewpoints, 31);
    const Viewpoint costliest = viewpoints.front();
    Log::Info("The costliest view is from ({}, {}) toward {} degrees.", costliest.place.x, costliest.place.z,
              costliest.yaw);
    return costliest;
}

} // namespace

void PlayBench(Session& session, Report& report) {
    Hands hands(session);
    session.View().Rehearse();
    FillClub(session, hands);
    const Viewpoint costliest = FindCostliestView(session, hands);
    GoTo(hands.GetPilot(), costliest);
    // Customers may have left while the finalists were timed, so this waits for the club to be
    // full again before measuring.
    if (!session.WaitUntil([&] { return std::ssize(session.GetClub().Customers()) >= CUSTOMERS; }, 120)) {
        throw Failure("the club does not stay full");
    }

    std::vector<float> steps;
    std::vector<float> frames;
    std::vector<float> emptyFrames;
    // Processor time, of the thread that steps and draws and of those that compose for it.
    std::vector<float> onMain;
    std::vector<float> composing;
    RenderStats most;
    for (int frame = 0; frame < FRAMES; ++frame) {
        RenderStats stats;
        // Both clocks are read before the step and again after the draw, so the processor times
        // cover the whole frame.
        const auto mainBefore = ThreadCpuTime();
        const auto elsewhereBefore = CpuTimeElsewhere();
        steps.push_back(Milliseconds([&] { session.Step(); }));
        // A frame's time is its step and its draw together, though the two are timed one by one.
        frames.push_back(steps.back() + Milliseconds([&] { stats = session.View().Draw(session.GetClub().scene); }));
        onMain.push_back(Milliseconds(ThreadCpuTime() - mainBefore));
        composing.push_back(Milliseconds(CpuTimeElsewhere() - elsewhereBefore));
        // Each maximum is kept by itself, so the draw calls and the triangles may come from
        // different frames.
        most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    }
    // A run of its own, so that the empty frames do not come between the full ones; it shows what
    // a frame costs with nothing in it.
    for (int frame = 0; frame < FRAMES; ++frame) {
        emptyFrames.push_back(Milliseconds([&] { session.View().DrawEmpty(); }));
    }
    report.update({{"step_ms", Rounded(Percentile(steps, 50))},
                   {"step_p99_ms", Rounded(Percentile(steps, 99))},
                   {"frame_ms", Rounded(Percentile(frames, 50))},
                   {"frame_p99_ms", Rounded(Percentile(frames, 99))},
                   {"empty_frame_ms", Rounded(Percentile(emptyFrames, 50))},
                   {"main_ms", Rounded(Percentile(onMain, 50))},
                   {"compose_ms", Rounded(Percentile(composing, 50))},
                   {"draw_calls", most.drawCalls},
                   {"triangles", most.triangles},
                   {"peak_rss_mb", PeakMemoryMb()}});
    // Taken after the last measurement, so that it adds to none of the times.
    session.Shot("bench");
}

} // namespace playtest
