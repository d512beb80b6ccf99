// The row of buttons at the top left of every experiment: settings (folds
// the row open and shut; shown on the wide-screen profile only), menu (back
// to the level screen) and the music switch.
#pragma once

#include "engine/layer.h"
#include "engine/menu.h"

class SettingPanal : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(SettingPanal)
  static engine::Scene* scene();
  bool init() override;

  void Setting(engine::Ref* sender = nullptr);
  void Menu(engine::Ref* sender = nullptr);
  void Sound(engine::Ref* sender = nullptr);
  void hideSettingPanal();
  void showSettingPanal();
  void fun_settingTouchOn();
  void fun_settingTouchOff();

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  int getPanelState() const { return panelState; }
  engine::MenuItemImage* getSettingItem() const { return settingItem; }
  engine::MenuItemImage* getMenuItem() const { return menuItem; }
  engine::MenuItemImage* getSoundItem() const { return soundItem; }
  engine::Menu* getSettingMenu() const { return settingMenu; }
  engine::Menu* getMenuMenu() const { return menuMenu; }
  engine::Menu* getSoundMenu() const { return soundMenu; }

 private:
  void recordTouch(engine::TouchSet* touches);
  void flip(engine::Node* item, float delay, float endScale, float turn);
  float shownScale() const;

  engine::Vec2 lastTouch_;
  int panelState = 1;  // 1 folded, 2 open
  engine::MenuItemImage* settingItem = nullptr;
  engine::Menu* settingMenu = nullptr;
  engine::MenuItemImage* menuItem = nullptr;
  engine::Menu* menuMenu = nullptr;
  engine::MenuItemImage* soundItem = nullptr;
  engine::Menu* soundMenu = nullptr;
};
