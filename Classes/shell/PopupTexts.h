// What the instruction and conclusion popup says for each experiment, how
// long it stays and which narration reads it.
#pragma once

#include <string>

struct PopupText {
  const char* instruction;
  float instructionTime;  // seconds until the experiment starts
  const char* instructionSound;
  const char* conclusion;
  float conclusionTime;  // seconds before the 3 s wait for the level screen
  const char* conclusionSound;
};

// Null for a number outside 1-12.
const PopupText* popupTextFor(int experiment);

// The stored texts hold "&apos;" and "&quot;"; labels show ' and ".
std::string shownText(const char* stored);
