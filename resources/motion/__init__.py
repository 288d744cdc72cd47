"""Everything that moves: skeletons and particle effects, and the small library that they are written with."""
