/*
 * Turns the command line into one run of the game and an exit status. Input is checked first, then
 * the engine's singletons are set up, the game is launched, and a loop feeds window events and
 * script commands into it ahead of the frames. The loop is left by `break`, so each way out of it
 * passes through the same shutdown: statistics, settings flush, a last trace event, then the
 * release of engine state. The early returns all come before that set-up and have nothing to undo.
 */
#include "Program.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "AssetSearch.h"
#include "DesktopHost.h"
#include "FrameStats.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "TraceWriter.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/host_bridge.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "engine/trace.h"
#include "engine/user_default.h"
#include "frame/AppDelegate.h"

using namespace engine;

namespace {

// Gives the status for input refused before launch, so that a check can simply `return fail(...)`.
// Failures during play use 1 instead.
int fail(const std::string& message) {
  std::cerr << "fizzbench: " << message << "\n";
  return 2;
}

bool readWholeFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  // An empty file sets the fail bit on `s`, not on `in`, so it still counts as read, with empty
  // text.
  s << in.rdbuf();
  out = s.str();
  return !in.bad();
}

// Hands window events to the game. Returns false when the window closed.
bool deliverWindowEvents(Platform& platform, AppDelegate& app, bool& inBackground) {
  // Static so that its storage is reused from frame to frame; cleared first so that no event of
  // the last frame is delivered twice.
  static std::vector<PlatformEvent> events;
  events.clear();
  platform.pollEvents(events);
  auto* touches = Director::getInstance()->getTouchDispatcher();
  for (const PlatformEvent& e : events) {
    const std::vector<std::pair<int, Vec2>> point = {{e.touchId, e.viewPoint}};
    switch (e.kind) {
      case PlatformEvent::Kind::Quit:
        // Closing the window is leaving the app: the same pause as going to
        // the background, then the store is written on the way out.
        if (!inBackground) app.applicationDidEnterBackground();
        inBackground = true;
        // Events queued behind the quit are not delivered.
        return false;
      case PlatformEvent::Kind::TouchDown:
        touches->touchesBegan(point);
        break;
      case PlatformEvent::Kind::TouchMove:
        touches->touchesMoved(point);
        break;
      case PlatformEvent::Kind::TouchUp:
        touches->touchesEnded(point);
        break;
      case PlatformEvent::Kind::Back:
        Director::getInstance()->dispatchBackKey();
        break;
      case PlatformEvent::Kind::Background:
        // The flag pairs the two calls: a second Background with no Foreground between them does
        // not pause the game again, and a Foreground without a Background before it is ignored.
        if (!inBackground) app.applicationDidEnterBackground();
        inBackground = true;
        break;
      case PlatformEvent::Kind::Foreground:
        if (inBackground) app.applicationWillEnterForeground();
        inBackground = false;
        break;
      case PlatformEvent::Kind::Resized:
        break;  // the platform keeps the director's frame size; the profile stays
    }
  }
  return true;
}

}  // namespace

int runFizzbench(const std::vector<std::string>& args, EnvLookup environment) {
  const OptionsResult parsed = parseOptions(args, environment);
  if (!parsed.error.empty()) return fail(parsed.error);
  const Options& o = parsed.options;
  // Tested after the error, so a bad command line is reported even when help was asked for as
  // well.
  if (o.help) {
    std::cout << usageText();
    return 0;
  }
  if (o.version) {
    std::cout << "fizzbench " << FIZZ_VERSION << "\n";
    return 0;
  }

  // Everything that can be wrong with the input is found before the game runs.
  std::vector<ScriptCommand> commands;
  std::string scriptDir = ".";
  if (o.script) {
    std::string source;
    std::error_code notThere;
    // Some systems open a folder as a stream and fail only on reading, so it is refused by name
    // here. With the error_code overload a missing path does not throw; it gives false and is
    // reported by the read below.
    if (std::filesystem::is_directory(*o.script, notThere))
      return fail("cannot read script " + *o.script + ": it is a folder");
    if (!readWholeFile(*o.script, source)) return fail("cannot read script " + *o.script);
    ScriptParseResult script = parseScript(source);
    if (!script.error.empty()) return fail(*o.script + ": " + script.error);
    commands = std::move(script.commands);
    // Made absolute first, because the parent of a bare "play.txt" would be an empty path.
    scriptDir = std::filesystem::absolute(*o.script).parent_path().string();
  }
  std::error_code ec;
  const std::string assets = findAssets(assetSearchFor(o.assets, environment));
  if (assets.empty())
    return fail(o.assets
                    ? "assets folder not found: " + *o.assets
                    : std::string("the game's data files are not installed (try --assets DIR)"));
  if (o.settings) {
    // Followed through links: what is there must be a plain file, or nothing yet.
    const auto st = std::filesystem::status(*o.settings, ec);
    if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st))
      return fail("settings path " + *o.settings + " is not a file");
  }

  // Opened after the other checks because opening empties the file: a run refused earlier leaves
  // an existing trace as it was.
  TraceWriter writer;
  if (o.trace) {
    std::string why;
    if (!writer.open(*o.trace, why)) return fail("cannot write trace " + *o.trace + ": " + why);
  }

  // The data folder, settings path and random seed are all in place before the game launches
  // further down.
  FileUtils::getInstance()->setAssetsRoot(assets);
  LOG_INFO("data files from " << assets);
  if (o.settings) UserDefault::setFilePath(*o.settings);
  // A given seed starts the generator from the same value each run; otherwise the clock's tick
  // count is used.
  seedRandom(
      o.seed ? *o.seed
             : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  auto host = std::make_shared<DesktopHost>();
  setHostBridge(host);
  // The sink refers to the local `writer`, so it has to be removed before this function returns.
  if (writer.isOpen())
    setTraceSink([&writer](const TraceEvent& e) {
      // Stamped with game time, the same clock that the script's waits are measured on.
      writer.write(e, Director::getInstance()->getTotalTime());
    });

  PlatformConfig config;
  config.width = o.width;
  config.height = o.height;
  config.headless = o.headless;
  config.fullscreen = o.fullscreen;
  config.icon = "fizzbench-icon-64.png";
  std::unique_ptr<Platform> platform = Platform::create(config);
  // Asked of the platform that was created, not taken from the options, so that message boxes,
  // audio and the loop below all follow what it really is.
  const bool headless = platform->isHeadless();
  setMessageBoxHeadless(headless);
  AudioEngine::getInstance()->setBackend(headless ? makeHeadlessAudioBackend()
                                                  : makeSdlAudioBackend());
  const Size window = platform->windowSize();
  Director::getInstance()->setFrameSize(window.width, window.height);
  Director::getInstance()->setFitMode(o.letterbox ? FitMode::Letterbox : FitMode::Stretch);

  AppDelegate app(o.trackingId, o.lang);
  app.applicationDidFinishLaunching();

  // The player keeps a pointer to `app` and a reference to `platform`; both are declared earlier
  // and so outlive it.
  ScriptPlayer player(std::move(commands), scriptDir, &app,
                      [&platform](const std::string& png) { return platform->screenshot(png); });
  const bool scripted = o.script.has_value();
  bool inBackground = false;
  int status = 0;
  FrameStats stats;
  const auto runStart = std::chrono::steady_clock::now();
  for (;;) {
    if (!deliverWindowEvents(*platform, app, inBackground)) break;
    // Catches a request made during the last frame or by an event just delivered.
    if (host->quitRequested()) break;
    if (scripted) {
      const ScriptPlayer::State s = player.beforeFrame();
      if (s == ScriptPlayer::State::Failed) {
        std::cerr << "fizzbench: " << *o.script << ": " << player.error() << "\n";
        status = 1;
        break;
      }
      // Running and WaitingForever both go on to the frame, so `wait forever` lasts until
      // something else ends the loop, such as a closed window.
      if (s == ScriptPlayer::State::Finished || s == ScriptPlayer::State::Quit) break;
      // A script command such as `back` can itself lead to a quit request, so it is asked again
      // before a frame is run.
      if (host->quitRequested()) break;
    }
    // In the background or minimised a window shows nothing new: draw
    // nothing and sleep until the window system has news.
    if (inBackground && !headless && !scripted) {
      // Scripted runs are kept out of here because their waits and drags advance only with frames.
      // `continue` leads back to event delivery, where a Foreground event clears the flag.
      platform->waitForEvents(100);
      continue;
    }
    const auto frameStart = std::chrono::steady_clock::now();
    Director::getInstance()->mainLoop(platform->frameDelta());
    // Taken before present(), so it covers the game's own step only.
    const std::chrono::duration<double> update = std::chrono::steady_clock::now() - frameStart;
    platform->present();
    if (o.stats) stats.add(update.count(), platform->lastFrameCost());
    if (writer.failed()) break;
    // Headless with nothing to play it: the launch frame is all there is.
    if (headless && !scripted) break;
    // At the default cap of 60 this asks for 1/60 s, about 16.7 ms a frame.
    platform->pace(1.0 / o.fps);
  }
  if (o.stats) {
    // Counted from just before the loop, so launch time is left out but time asleep in the
    // background is included.
    stats.setWallSeconds(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count());
    std::cerr << "fizzbench: stats: " << stats.summary() << "\n";
    stats.trace();
  }

  UserDefault::getInstance()->flush();
  if (traceEnabled() && !writer.failed()) trace(TraceEvent("quit"));
  // Removed before the teardown, so nothing released below can add a line after the quit event.
  setTraceSink(nullptr);
  // Asked again here because the write of the quit event can fail too.
  if (writer.failed()) {
    std::cerr << "fizzbench: cannot write trace " << *o.trace << ": " << writer.error() << "\n";
    status = 1;
  }
  // The singletons outlive this function, so they are emptied while `platform` and `app` still
  // exist.
  Director::getInstance()->reset();
  TextureCache::getInstance()->removeAllTextures();
  AudioEngine::getInstance()->reset();
  setHostBridge(nullptr);
  writer.close();
  return status;
}
