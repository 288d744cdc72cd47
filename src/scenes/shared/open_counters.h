#pragma once

/// Redraws the counters of the yard, the hotel or the stroll, whichever is open. They stay in view above a popup, so a
/// popup that pays or charges calls this.
void redrawOpenCounters();
