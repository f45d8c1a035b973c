#pragma once
#include "app/command_line.h"

// Builds the world, starts the first scene and runs the frame loop until the
// frame budget is spent or the game quits; returns the exit code.
int RunApp(const CommandLine& options);
