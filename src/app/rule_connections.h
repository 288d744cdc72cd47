#pragma once

/// Lets the tables read the player's levels, and the rules reach the save files and the server's log service.
/// Call it before any rule runs: the unique dogs' progress loads its save as it is created.
void connectRules();
