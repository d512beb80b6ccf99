/*
 * Checks particle systems loaded from plist descriptions: emission, lifetime, textures, blending,
 * movement and tracing. The helpers build a description as text, and where needed pack a picture
 * into it as base64, with or without gzip. A test writes the description to the scratch folder,
 * creates the system from that file, adds it to the scene and advances the director's clock.
 * Results are read from the system itself or from the vertices and batches of a draw list, so no
 * pixels are compared here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particle_system.h"
#include "media_fixture.h"

using namespace engine;

namespace {

// A particle description with the given <key, value> pairs (numbers and
// strings alike are written as the designer tools write them).
std::string plist(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [k, v] : entries) {
    // Only these two keys hold strings; other values go out as reals unchecked, which lets a test
    // write "nan" or "1e30". Nothing is escaped, so values must not contain XML markup.
    const bool text = k == "textureFileName" || k == "textureImageData";
    s += "<key>" + k + "</key>" + (text ? "<string>" + v + "</string>" : "<real>" + v + "</real>") +
         "\n";
  }
  return s + "</dict>\n</plist>\n";
}

// Packs three bytes into 24 bits and writes them as four 6-bit letters, with '=' for what a short
// last group lacks. For "A" (0x41), n is 0x410000, its top two sextets are both 16, and the result
// is "QQ==".
std::string base64(const std::string& bytes) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The uint8_t casts keep bytes above 0x7f from being sign-extended and spilling ones over the
    // other bits.
    uint32_t n = uint8_t(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= uint8_t(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= uint8_t(bytes[i + 2]);
    out += abc[(n >> 18) & 63];
    out += abc[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? abc[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? abc[n & 63] : '=';
  }
  return out;
}

// gzip with one stored (uncompressed) deflate block.
std::string gzipStored(const std::string& data) {
  // CRC-32 worked out bit by bit, lowest bit first. 0u - (crc & 1) is all ones when the low bit is
  // set and zero otherwise, so the polynomial is mixed in without a branch.
  uint32_t crc = 0xffffffffu;
  for (unsigned char c : data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
  }
  crc ^= 0xffffffffu;
  auto le32 = [](uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  // A stored block gives its length in 16 bits followed by the complement, so the data may be at
  // most 65535 bytes.
  const uint16_t len = uint16_t(data.size()), nlen = uint16_t(~len);
  // The length is passed explicitly because the header contains zero bytes, at which a plain C
  // string would end.
  std::string s("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
  // Marks the block as the last one and as stored.
  s += '\x01';
  s += {char(len), char(len >> 8), char(nlen), char(nlen >> 8)};
  // The trailer holds the checksum and the size of the unpacked data, both low byte first.
  return s + data + le32(crc) + le32(uint32_t(data.size()));
}

class ParticleTest : public MediaTest {
 protected:
  ParticleSystem* make(const std::string& name,
                       const std::vector<std::pair<std::string, std::string>>& entries) {
    writeFile(name, plist(entries));
    ParticleSystem* p = ParticleSystem::create(name);
    // An ASSERT macro returns without a value, so it cannot be used in a function that returns a
    // pointer.
    EXPECT_NE(p, nullptr);
    if (p) scene_->addChild(p);
    return p;
  }
  void run(float seconds) { Director::getInstance()->advance(seconds); }
};

TEST_F(ParticleTest, EmitsMaxParticlesOverTheLifespan) {
  // 50 particles living 5 s: ten a second, never more than 50 alive.
  ParticleSystem* p = make("steady.plist", {{"maxParticles", "50"},
                                            {"particleLifespan", "5"},
                                            {"duration", "-1"},
                                            {"startParticleSize", "4"}});
  // The rate is derived from the description: 50 particles / 5 s = 10 a second.
  EXPECT_FLOAT_EQ(p->getEmissionRate(), 10);
  run(1);
  EXPECT_NEAR(double(p->getParticleCount()), 10, 1);
  run(2);
  EXPECT_NEAR(double(p->getParticleCount()), 30, 1);
  run(10);  // as many die as are born now
  EXPECT_NEAR(double(p->getParticleCount()), 50, 1);
  EXPECT_LE(p->getParticleCount(), 50u);
  EXPECT_TRUE(p->isActive());
}

TEST_F(ParticleTest, DurationEndsEmissionAndAutoRemoveCleansUp) {
  ParticleSystem* p =
      make("burst.plist", {{"maxParticles", "20"}, {"particleLifespan", "1"}, {"duration", "0.5"}});
  p->setAutoRemoveOnFinish(true);
  // Removing itself from the scene could drop the last reference; this one keeps the system valid
  // for the checks and the restart below.
  RefPtr<ParticleSystem> keep(p);
  run(0.6f);
  EXPECT_FALSE(p->isActive());
  // 20 particles / 1 s gives 20 a second, and half a second of emission makes 10.
  EXPECT_NEAR(double(p->getParticleCount()), 10, 1);
  // The clock is now at 1.7 s. The last particles were born by 0.5 s and live 1 s, so all are gone
  // by about 1.5 s.
  run(1.1f);
  EXPECT_EQ(p->getParticleCount(), 0u);
  EXPECT_EQ(p->getParent(), nullptr);

  p->resetSystem();  // emission starts again
  scene_->addChild(p);
  run(0.3f);
  EXPECT_TRUE(p->isActive());
  EXPECT_GT(p->getParticleCount(), 0u);
}

TEST_F(ParticleTest, NonsenseDescriptionsLoadAndRunWithoutHarm) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::string whole = plist({{"maxParticles", "30"}, {"particleLifespan", "1"}});
  // The last case passes its length because the text starts with a zero byte and would otherwise
  // be empty.
  const Case cases[] = {
      {"negative counts", plist({{"maxParticles", "-40"}, {"particleLifespan", "-2"}})},
      {"nan everywhere", plist({{"maxParticles", "nan"},
                                {"particleLifespan", "nan"},
                                {"speed", "nan"},
                                {"startParticleSize", "nan"},
                                {"gravityx", "inf"},
                                {"duration", "nan"}})},
      {"huge", plist({{"maxParticles", "1e12"},
                      {"particleLifespan", "1e30"},
                      {"speed", "1e38"},
                      {"startParticleSize", "1e30"}})},
      {"missing texture",
       plist({{"maxParticles", "5"}, {"particleLifespan", "1"}, {"textureFileName", "gone.png"}})},
      {"broken embedded texture",
       plist({{"maxParticles", "5"}, {"particleLifespan", "1"}, {"textureImageData", "H4sI!!"}})},
      {"truncated", whole.substr(0, whole.size() / 2)},
      {"empty", ""},
      {"not xml", std::string("\0\xff\x01plist", 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile("odd.plist", c.text);
    ParticleSystem* p = ParticleSystem::create("odd.plist");
    ASSERT_NE(p, nullptr);
    scene_->addChild(p);
    run(0.5f);
    DrawList list;
    Director::getInstance()->buildDrawList(list);
    // However large the count asked for, the number alive stays within the engine's own limit.
    EXPECT_LE(p->getParticleCount(), size_t(ParticleSystem::kMaxParticlesLimit));
    // One NaN or infinite corner would be enough to spoil a draw, so each vertex in the list is
    // checked.
    for (const auto& v : list.vertices())
      ASSERT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y));
    EXPECT_NE(p->getTexture(), nullptr);
    // Taken out so that the next round's draw list holds only its own particles.
    p->removeFromParent();
  }
}

TEST_F(ParticleTest, TexturesFromFileOrEmbeddedGzippedPicture) {
  writeSolid("spark.png", 8, 8, kGreen);
  ParticleSystem* fromFile =
      make("file.plist", {{"maxParticles", "1"}, {"textureFileName", "spark.png"}});
  EXPECT_EQ(fromFile->getTexture()->name(), "spark.png");

  writeSolid("embedded.png", 6, 6, kBlue);
  const std::string png = *FileUtils::getInstance()->readFile("embedded.png");
  // With the file gone, the picture can only come from the embedded data, although the description
  // still names the file.
  std::filesystem::remove(dir_ / "embedded.png");
  for (const std::string& data : {base64(gzipStored(png)), base64(png)}) {
    // Both rounds use the same texture name, so a cached picture from the first would hide a
    // failure to decode in the second.
    TextureCache::getInstance()->removeAllTextures();
    ParticleSystem* p = make(
        "embedded.plist",
        {{"maxParticles", "1"}, {"textureFileName", "embedded.png"}, {"textureImageData", data}});
    ASSERT_NE(p->getTexture(), nullptr);
    // 6 pixels wide is the embedded picture; spark.png is 8.
    EXPECT_EQ(p->getTexture()->width(), 6);
    EXPECT_FALSE(p->getTexture()->isPlaceholder());
  }
}

TEST_F(ParticleTest, BlendFunctionsChooseAdditiveOrAlpha) {
  ParticleSystem* add = make("add.plist", {{"maxParticles", "10"},
                                           {"particleLifespan", "1"},
                                           {"startParticleSize", "4"},
                                           {"blendFuncSource", "770"},
                                           {"blendFuncDestination", "1"}});
  ParticleSystem* blend =
      make("blend.plist",
           {{"maxParticles", "10"}, {"blendFuncSource", "770"}, {"blendFuncDestination", "771"}});
  EXPECT_TRUE(add->isBlendAdditive());
  EXPECT_FALSE(blend->isBlendAdditive());
  run(0.5f);
  DrawList list;
  Director::getInstance()->buildDrawList(list);
  ASSERT_FALSE(list.batches().empty());
  // The additive system was added to the scene first, so its quads come first in the list.
  EXPECT_EQ(list.batches().front().blend, BlendMode::Additive);
}

// Centre of the first particle's quad, in design units.
Vec2 firstParticleCentre() {
  DrawList list;
  Director::getInstance()->buildDrawList(list);
  const auto& v = list.vertices();
  // With no quad to measure, the answer is a point outside the stage that no test here expects.
  if (v.size() < 4) return Vec2(-1, -1);
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre even if the quad is
  // turned.
  return (v[0].pos + v[2].pos) * 0.5f;
}

TEST_F(ParticleTest, PositionTypesDecideWhetherParticlesFollowTheEmitter) {
  // One still particle that lives long: where it is drawn after the
  // emitter moves tells the position type apart.
  for (PositionType type : {PositionType::FREE, PositionType::GROUPED}) {
    scene_->removeAllChildren();
    ParticleSystem* p = make("still.plist", {{"maxParticles", "1"},
                                             {"particleLifespan", "10"},
                                             {"startParticleSize", "4"},
                                             {"finishParticleSize", "-1"}});
    // Derived from the description, the rate would be 1 / 10 = 0.1 a second, far too slow for a
    // run of 0.2 s.
    p->setEmissionRate(100);  // the one particle comes out at once
    p->setPositionType(type);
    p->setPosition(Vec2(20, 20));
    run(0.2f);
    EXPECT_EQ(firstParticleCentre(), Vec2(20, 20));
    p->setPosition(Vec2(60, 30));
    // No time passes between the move and this draw, so a change can come only from the emitter's
    // position.
    EXPECT_EQ(firstParticleCentre(), type == PositionType::FREE ? Vec2(20, 20) : Vec2(60, 30));
  }
}

TEST_F(ParticleTest, GravityAndRadiusModesMoveParticlesAsDescribed) {
  ParticleSystem* fall = make("fall.plist", {{"maxParticles", "1"},
                                             {"particleLifespan", "10"},
                                             {"startParticleSize", "2"},
                                             {"speed", "0"},
                                             {"gravityy", "-100"}});
  fall->setEmissionRate(100);
  fall->setPosition(Vec2(50, 90));
  run(1);
  const Vec2 c = firstParticleCentre();
  EXPECT_NEAR(c.x, 50, 0.01);
  // The drop is 100 / 2 * 1 * 1 = 50. At that speed, a hundredth of a second in the particle's age
  // moves it by about one unit, hence the wide tolerance.
  EXPECT_NEAR(c.y, 90 - 50, 3);  // half g t squared

  scene_->removeAllChildren();
  // Equal radii keep the particle 30 units from the emitter while it circles; the check is on that
  // distance, not on the angle.
  ParticleSystem* ring = make("ring.plist", {{"emitterType", "1"},
                                             {"maxParticles", "1"},
                                             {"particleLifespan", "10"},
                                             {"startParticleSize", "2"},
                                             {"maxRadius", "30"},
                                             {"minRadius", "30"},
                                             {"rotatePerSecond", "90"}});
  ring->setEmissionRate(100);
  ring->setPosition(Vec2(50, 50));
  run(0.5f);
  EXPECT_NEAR(firstParticleCentre().distance(Vec2(50, 50)), 30, 0.1);
}

TEST_F(ParticleTest, EnteringTheSceneIsTracedOnceWithTheWorldPosition) {
  std::vector<TraceEvent> seen;
  setTraceSink([&](const TraceEvent& e) {
    if (e.name() == "particle") seen.push_back(e);
  });
  Node* holder = Node::create();
  holder->setPosition(Vec2(10, 20));
  scene_->addChild(holder);
  writeFile("pop.plist", plist({{"maxParticles", "3"}}));
  ParticleSystem* p = ParticleSystem::create("pop.plist");
  // Set before the system enters the scene, as the position is traced on entering.
  p->setPosition(Vec2(5, 5));
  RefPtr<ParticleSystem> keep(p);
  holder->addChild(p);
  // Leaving without cleanup and coming back is a second entry, which must not be traced again.
  p->removeFromParentAndCleanup(false);
  holder->addChild(p);
  ASSERT_EQ(seen.size(), 1u);
  const auto& f = seen[0].fields();
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(std::get<std::string>(f[0].second), "pop.plist");
  // World position: holder (10, 20) plus own (5, 5) gives (15, 25).
  EXPECT_DOUBLE_EQ(std::get<double>(f[1].second), 15);
  EXPECT_DOUBLE_EQ(std::get<double>(f[2].second), 25);
}

}  // namespace
