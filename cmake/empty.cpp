// Placeholder source for a subsystem library that has no code yet.
