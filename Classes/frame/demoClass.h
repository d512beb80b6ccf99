// The game's requests to the host application (promotion, ads, language
// report, leaving the title screen) and the view scaling the host asks for.
// Static functions only; a request the host cannot answer does nothing.
#pragma once

class demoClass {
 public:
  static void VexPromotion_ShowMoreButton();
  static void VexPromotion_HideMoreButton();
  static void VexPromotion_ShowHomeScreenPopup(bool show);
  static void ShowFullScreenAd();
  // Tells the host the language; the host is always told English ("10").
  static void My_LanguageCodeIs(int language);
  // The title screen's back key with no popup open: hands over to the host.
  static void CallGetInstance();
  // Squeezes the running scene vertically by ScalePixels (see AndroidJNI).
  static void ScaleMyView_Global();
};
