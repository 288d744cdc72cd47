#pragma once

#include "mutator.h"

// Each runs one case: it feeds a reader a batch of damaged inputs, and uses what the reader made of them. A fault shows
// as a sanitizer's report or an exception.

/// Loads damaged records, and plays on from the last of them.
void fuzzSaves(Mutator& mutator);
/// Plays against a server that damages most of its replies.
void fuzzReplies(Mutator& mutator);
void fuzzLayouts(Mutator& mutator);
void fuzzSkeletons(Mutator& mutator);
void fuzzDatTables(Mutator& mutator);
