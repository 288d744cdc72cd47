#pragma once

/// Loads every table that is not loaded yet. The game itself loads each at its first use.
void loadAllTables();
