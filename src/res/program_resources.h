// Everything the program names as a resource, made known to the windowing
// layer before the first window is created.
#pragma once

// Registering again replaces the same pictures, so a second start in one
// process is harmless.
void RegisterProgramResources();
