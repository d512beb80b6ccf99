// No window and a virtual clock: frames cost only the update, and a picture
// is drawn only when a screenshot asks for one.
#include "engine/director.h"
#include "offscreen_render.h"
#include "platform/platforms.h"

namespace engine {

namespace {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(const PlatformConfig& c)
      : width_(c.width > 0 ? c.width : 1024), height_(c.height > 0 ? c.height : 768) {
    Director::getInstance()->setFrameSize(float(width_), float(height_));
  }
  bool isHeadless() const override { return true; }
  Size windowSize() const override { return Size(float(width_), float(height_)); }
  void pollEvents(std::vector<PlatformEvent>&) override {}
  float frameDelta() override { return Director::kFrameStep; }
  void present() override {}
  bool screenshot(const std::string& pngPath) override {
    return writeScreenshot(pngPath, width_, height_);
  }

 private:
  int width_, height_;
};

}  // namespace

std::unique_ptr<Platform> makeHeadlessPlatform(const PlatformConfig& config) {
  return std::make_unique<HeadlessPlatform>(config);
}

}  // namespace engine
