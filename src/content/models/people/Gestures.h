#pragma once

#include "engine/animation/AnimationClip.h"

namespace content {

/// How someone passes the time while standing.
enum class Habit { LooksAround, NodsToMusic, HandsOnHips, HandOnHip, HandsBehindBack, TapsFoot };

engine::ClipPtr IdleClip(Habit habit);
/// Seated at a table, from the floor under the middle of its chair.
engine::ClipPtr TypeClip();
/// Holds the right hand up over the counter.
engine::ClipPtr PayClip();
engine::ClipPtr ArgueClip();
engine::ClipPtr WaveClip();
/// The wave of someone who was given too much change.
engine::ClipPtr CheerClip();

} // namespace content
