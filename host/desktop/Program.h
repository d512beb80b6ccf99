// The whole fizzbench program behind main(): command line, set-up of the
// engine and the host side, the main loop with the script, and shutdown.
#pragma once

#include <string>
#include <vector>

#include "Options.h"

// Returns the exit status. `args` excludes the program name.
int runFizzbench(const std::vector<std::string>& args, EnvLookup environment);
