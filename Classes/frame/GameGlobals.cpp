/*
 * Defines the shared globals with their starting values, and a reset that assigns the same values
 * again. The two lists must agree, or a test would start from a different state than a real run.
 */
#include "frame/GameGlobals.h"

engine::Size My_ScreenSize{0, 0};
float GlobalSizeX = 0, GlobalSizeY = 0;
bool isIphone5 = false;
int I5_Width = 0;
int I5_Height = 0;
int LanguageID = 10;
int Music = 1;
int var_which_class = 0;
int RunningView = 1;
int Which_Page = 1;
int isScrollLayerFirstTime = 0;
bool isWarning = true;
bool isOpenConlusion = false;
bool isMainScreen = false;
int var_multi_lang = 0;
bool isMultiLanguagePopupOpen = false;
LanguageSelection* lang = nullptr;
LanguageSelection* Multi_LevelScreen = nullptr;
float ScalePixels = 100.0f;
int pos = 0, op = 0;

void resetGameGlobals() {
  My_ScreenSize = {0, 0};
  GlobalSizeX = GlobalSizeY = 0;
  isIphone5 = false;
  I5_Width = I5_Height = 0;
  LanguageID = 10;
  Music = 1;
  var_which_class = 0;
  RunningView = 1;
  Which_Page = 1;
  isScrollLayerFirstTime = 0;
  isWarning = true;
  isOpenConlusion = false;
  isMainScreen = false;
  var_multi_lang = 0;
  isMultiLanguagePopupOpen = false;
  // Only the pointers are cleared; a popup belongs to the layer it was added to and is not freed
  // here.
  lang = Multi_LevelScreen = nullptr;
  ScalePixels = 100.0f;
  pos = op = 0;
}
