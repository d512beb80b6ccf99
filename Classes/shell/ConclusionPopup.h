// The text-and-voice panel around every experiment. Built with
// `isOpenConlusion` false it is the instruction before an experiment (over
// its own table) and then starts the experiment; built with it true it is
// the conclusion inside the experiment and then returns to the level screen.
#pragma once

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"

class PlayArea;

class ConclusionPopup : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(ConclusionPopup)
  static engine::Scene* scene();
  bool init() override;

  void OpenInstruction(int seconds);
  void OpenConclusion(int seconds);
  void StartInstruction();
  void StartConclusion();
  void StartInstructionSound();
  void StartConclusionSound();
  void Navigation();
  void unLoadView();
  void MoveToLevelScreen();

  void keyBackClicked() override;
  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  PlayArea* getPlayArea() const { return playArea; }
  engine::MenuItemImage* getBackgroundItem() const { return backgroundItem; }
  engine::Layer* getPanelLayer() const { return panelLayer; }
  engine::Label* getLabel() const { return label; }

 private:
  void recordTouch(engine::TouchSet* touches);

  PlayArea* playArea = nullptr;
  engine::Menu* menu = nullptr;
  engine::MenuItemImage* backgroundItem = nullptr;
  engine::Sprite* panelSprite = nullptr;
  engine::Layer* panelLayer = nullptr;
  engine::Vec2 lastTouch_;
  engine::Label* label = nullptr;
};
