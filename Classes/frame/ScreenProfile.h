// The screen profile, decided once at launch from the window size: the
// design size, the wide-screen flag and its x offset (game globals).
#pragma once

void decideScreenProfile(float windowWidth, float windowHeight);
