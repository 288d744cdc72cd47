#pragma once

/// Once each logic step, whatever the screen: runs the cool times of the stroll, the video items, the quest and the
/// adoption video.
void advanceCoolTimes(float dt);
