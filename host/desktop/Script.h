// Scripts that play the game instead of a person: one command a line.
#pragma once

#include <string>
#include <vector>

struct ScriptCommand {
  enum class Kind {
    Wait,
    WaitForever,
    Tap,
    Down,
    Move,
    Up,
    Drag,
    Back,
    Background,
    Foreground,
    Host,
    Shot,
    Quit
  };
  Kind kind;
  int line = 0;
  // Wait: seconds. Tap/Down/Move/Up: x, y. Drag: x1, y1, x2, y2, seconds.
  std::vector<double> numbers;
  // Host: the callback's name and argument. Shot: the file.
  std::string text;
  std::string arg;
};

struct ScriptParseResult {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." for the first bad line; empty when fine
};

ScriptParseResult parseScript(const std::string& source);
