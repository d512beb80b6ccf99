// The game-wide state every screen shares: plain globals with fixed names
// and starting values, and the layout canvas helpers. Screens talk to one
// another only through these and the settings store.
#pragma once

#include "engine/types.h"

class LanguageSelection;

extern engine::Size My_ScreenSize;      // design size; (0, 0) until launch sets it
extern float GlobalSizeX, GlobalSizeY;  // window size at launch
extern bool isIphone5;                  // wide-screen profile
extern int I5_Width;                    // wide-screen x offset: 44 or 0
extern int I5_Height;        // wide-screen y offset, set when the language popup is built
extern int LanguageID;       // current language number (10 English)
extern int Music;            // background music switch: 1 on, 0 off
extern int var_which_class;  // 1 title, 2 level screen, 10 experiment, 15 conclusion narration
extern int RunningView;      // chosen experiment 1..12
extern int Which_Page;       // level screen page to show when it next opens
extern int isScrollLayerFirstTime;  // 1 once an experiment was chosen in this run
extern bool isWarning;              // the adult-supervision warning is still to be shown this run
extern bool isOpenConlusion;        // the next popup built is a conclusion
extern bool isMainScreen;           // the title screen is under the language popup
extern int var_multi_lang;          // 1 while a language popup is open
extern bool isMultiLanguagePopupOpen;
extern LanguageSelection* lang;               // popup over the title screen
extern LanguageSelection* Multi_LevelScreen;  // popup over the level screen
extern float ScalePixels;                     // view scale in percent last reported by the host
extern int pos, op;                           // private state of the extinguisher experiment

// Resets every global to its starting value (tests; a real run starts fresh).
void resetGameGlobals();

// The layout canvas: positions are authored on 1024 x 768.
#define POSX (My_ScreenSize.width / 1024.0f)
#define POSY (My_ScreenSize.height / 768.0f)
// Uniform scale for nodes whose proportions must not change.
#define LAYOUT_SCALE ((POSX + POSY) / 2.0f)
