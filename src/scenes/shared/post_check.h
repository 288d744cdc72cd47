#pragma once

#include "account/flow_result.h"

/// Whether the player has an account, and its post box held anything when it was last fetched.
bool isPostWaiting();

/// Has the server deliver what is due, and then fetches the post box. `done` is told how the fetch went.
void fetchPost(FlowCallback done);
