// A small stage for media tests: a fresh director whose window and design
// are the same size (one design unit = one pixel), a temporary folder as the
// assets root, pictures painted in the test, and frames captured off-screen.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/layer.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "engine/trace.h"
#include "image_codec.h"
#include "offscreen_render.h"

class MediaTest : public ::testing::Test {
 protected:
  static constexpr int kW = 100, kH = 100;
  static constexpr engine::Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
      kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

  void SetUp() override {
    namespace fs = std::filesystem;
    dir_ = scratchFolder("fizz_media_");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine::FileUtils::getInstance()->setAssetsRoot(dir_.string());
    auto* d = engine::Director::getInstance();
    d->reset();
    d->setFrameSize(kW, kH);
    d->setDesignResolutionSize(kW, kH, engine::ResolutionPolicy::EXACT_FIT);
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::seedRandom(7);
    scene_ = engine::Scene::create();
    d->runWithScene(scene_);
  }

  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::setTraceSink(nullptr);
    engine::TextureCache::getInstance()->removeAllTextures();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A w x h picture whose pixel colours come from `paint(x, y)` (y from the top).
  void writePicture(const std::string& name, int w, int h,
                    const std::function<engine::Color4B(int, int)>& paint) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        engine::Color4B c = paint(x, y);
        uint8_t* p = &px[(size_t(y) * w + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      }
    ASSERT_TRUE(engine::writePng((dir_ / name).string(), w, h, px.data()));
  }
  void writeSolid(const std::string& name, int w, int h, engine::Color4B c) {
    writePicture(name, w, h, [c](int, int) { return c; });
  }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  engine::Frame shot() { return engine::captureFrame(kW, kH); }
  // Colour at a point in design units (origin bottom-left).
  engine::Color4B at(const engine::Frame& f, float x, float y) { return f.at(int(x), int(kH - y)); }

  std::filesystem::path dir_;
  engine::Scene* scene_ = nullptr;
};

inline std::ostream& operator<<(std::ostream& os, const engine::Color4B& c) {
  return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
