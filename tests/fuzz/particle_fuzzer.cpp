// Feeds arbitrary bytes to the particle loader as a description file, then
// runs and draws the system for a few frames.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/plist.h"
#include "engine/ref.h"
#include "engine/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogLevel(engine::LogLevel::Off);
  // The view takes its length from size, because the input has no terminator and may hold zero
  // bytes.
  const engine::PlistValue root =
      engine::parsePlist(std::string_view(reinterpret_cast<const char*>(data), size));
  const engine::PlistDict& dict = root.asDict();
  // A missing key gives nullopt, which keeps it apart from a key that is present with an empty
  // string.
  engine::ParticleConfig config =
      engine::parseParticleConfig([&](const std::string& key) -> std::optional<std::string> {
        auto it = dict.find(key);
        if (it == dict.end()) return std::nullopt;
        return it->second.asString();
      });
  // A null result skips the frames but still reaches the cleanup below.
  if (engine::ParticleSystem* p = engine::ParticleSystem::createWithConfig(config, "fuzz")) {
    p->setEmissionRate(p->getEmissionRate());
    engine::DrawList list;
    for (int frame = 0; frame < 8; ++frame) {
      // Eight steps of 0.25 make two seconds of game time.
      p->update(0.25f);
      list.clear();
      p->draw(list, engine::AffineTransform::identity(), 255);
    }
  }
  // The pool is drained first: objects it still holds could keep textures in use, and those would
  // stay cached for the next input.
  engine::AutoreleasePool::instance().drain();
  engine::TextureCache::getInstance()->removeUnusedTextures();
  return 0;
}
