/*
 * Passes the arguments, without the program name, and the process environment to runFizzbench().
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "Program.h"

int main(int argc, char** argv) {
  return runFizzbench(std::vector<std::string>(argv + 1, argv + argc),
                      [](const char* name) -> const char* { return std::getenv(name); });
}
