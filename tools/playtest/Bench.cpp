#include "content/world/Layout.h"
#include "engine/render/OffscreenView.h"
#include "engine/scene/Time.h"
#include "playtest/Counter.h"
#include "playtest/Failure.h"
#include "playtest/Memory.h"
#include "playtest/Scenarios.h"

#include <chrono>

namespace playtest {
namespace {

using namespace engine;

constexpr int FRAMES = 600;
constexpr int CUSTOMERS = 5;

template <class Work>
float Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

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
    while (std::ssize(club.Customers()) < CUSTOMERS || seated() < CUSTOMERS - 2) {
        if (const game::CustomerNPC* customer = club.WaitingIn("ReservationState")) {
            counter.OpenReservation(*customer);
            counter.AnswerReservation();
        } else if (Time::Now() > 600) {
            throw Failure("the club does not fill");
        }
        session.Step();
    }
}

/// Tries the room's corners and the street, and stays where a frame takes longest.
void GoToCostliestView(Session& session, Pilot& pilot) {
    constexpr float X = content::layout::ROOM_HALF_WIDTH - 1.8f;
    constexpr Vec3 MIDDLE{0, 1.2f, content::layout::ROOM_DEPTH / 2};
    constexpr Vec3 PLACES[] = {{-X, 0, 1}, {-X, 0, 8.8f}, {X, 0, 8.8f}, {content::layout::DOOR_X, 0, -3}, {X, 0, 1.6f}};
    const auto visit = [&](Vec3 place) {
        pilot.WalkTo(pilot.GetSightlines().Mesh().NearestPosition(place, 2).value(), MIDDLE);
        pilot.LookAt(MIDDLE);
    };
    Vec3 costliest{0};
    float longest = 0;
    for (const Vec3 place : PLACES) {
        visit(place);
        std::vector<float> times(15);
        std::ranges::generate(times,
                              [&] { return Milliseconds([&] { session.View().Draw(session.GetClub().scene); }); });
        if (Percentile(times, 50) > longest) {
            longest = Percentile(times, 50);
            costliest = place;
        }
    }
    visit(costliest);
}

} // namespace

void PlayBench(Session& session, Report& report) {
    Hands hands(session);
    FillClub(session, hands);
    GoToCostliestView(session, hands.GetPilot());

    std::vector<float> steps;
    std::vector<float> frames;
    std::vector<float> emptyFrames;
    RenderStats most;
    for (int frame = 0; frame < FRAMES; ++frame) {
        RenderStats stats;
        steps.push_back(Milliseconds([&] { session.Step(); }));
        frames.push_back(steps.back() + Milliseconds([&] { stats = session.View().Draw(session.GetClub().scene); }));
        most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    }
    for (int frame = 0; frame < FRAMES; ++frame) {
        emptyFrames.push_back(Milliseconds([&] { session.View().DrawEmpty(); }));
    }
    report.update({{"step_ms", Rounded(Percentile(steps, 50))},
                   {"step_p99_ms", Rounded(Percentile(steps, 99))},
                   {"frame_ms", Rounded(Percentile(frames, 50))},
                   {"frame_p99_ms", Rounded(Percentile(frames, 99))},
                   {"empty_frame_ms", Rounded(Percentile(emptyFrames, 50))},
                   {"draw_calls", most.drawCalls},
                   {"triangles", most.triangles},
                   {"peak_rss_mb", PeakMemoryMb()}});
}

} // namespace playtest
