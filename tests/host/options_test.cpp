// The fizzbench command line.
#include <gtest/gtest.h>

#include <map>

#include "Options.h"

namespace {

// fakeEnv is a plain function and can't carry a map of its own, so it reads the current test's
// variables through this pointer. SetUp must set it before anything is parsed.
std::map<std::string, std::string>* g_env = nullptr;
// Answers null for an unset name, as getenv does. The returned text belongs to the map and lasts
// only until that entry changes.
const char* fakeEnv(const char* name) {
  auto it = g_env->find(name);
  return it == g_env->end() ? nullptr : it->second.c_str();
}

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { g_env = &env_; }
  OptionsResult parse(std::vector<std::string> args) { return parseOptions(args, fakeEnv); }
  // Starts empty for each test, so the real environment of the machine never affects a result.
  std::map<std::string, std::string> env_;
};

TEST_F(OptionsTest, DefaultsWithoutArguments) {
  const OptionsResult r = parse({});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.width, 1024);
  EXPECT_EQ(r.options.height, 768);
  EXPECT_FALSE(r.options.headless);
  EXPECT_TRUE(r.options.letterbox);
  // Unset, which differs from an empty path.
  EXPECT_FALSE(r.options.script);
  EXPECT_FALSE(r.options.assets);  // searched for at start
  EXPECT_EQ(r.options.lang, "en");
  EXPECT_FALSE(r.options.trackingId.empty());
}

TEST_F(OptionsTest, EveryOptionIsRead) {
  const OptionsResult r =
      parse({"--window",   "1136x640", "--fullscreen", "--fit",         "stretch",
             "--headless", "--script", "a.txt",        "--trace",       "-",
             "--settings", "s.xml",    "--assets",     "/data",         "--lang",
             "fr",         "--seed",   "42",           "--tracking-id", "UA-9"});
  ASSERT_EQ(r.error, "");
  const Options& o = r.options;
  EXPECT_EQ(o.width, 1136);
  EXPECT_EQ(o.height, 640);
  EXPECT_TRUE(o.fullscreen);
  // The fit "stretch" is what turns off letterbox, which is on by default.
  EXPECT_FALSE(o.letterbox);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "a.txt");
  // A lone dash is accepted as a value and not mistaken for an option.
  EXPECT_EQ(o.trace, "-");
  EXPECT_EQ(o.settings, "s.xml");
  EXPECT_EQ(o.assets, "/data");
  EXPECT_EQ(o.lang, "fr");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.trackingId, "UA-9");
}

TEST_F(OptionsTest, LanguageAndTrackingIdFromTheEnvironment) {
  // LC_ALL goes before LC_MESSAGES, and that before LANG. An empty variable counts as unset, so
  // the fourth case falls through to LANG. Only the part before the underscore is kept, in lower
  // case: Ja_JP gives ja. The C locale and an empty environment both give en.
  const std::pair<std::map<std::string, std::string>, std::string> cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "fr"},
      {{{"LC_ALL", "Ja_JP"}, {"LC_MESSAGES", "fr_FR"}}, "ja"},
      {{{"LC_ALL", ""}, {"LANG", "nl_NL"}}, "nl"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{}, "en"},
  };
  for (const auto& [env, lang] : cases) {
    env_ = env;
    EXPECT_EQ(parse({}).options.lang, lang) << lang;
  }
  // An argument beats the environment for both settings: UA-arg replaces UA-env, and zh replaces
  // the de from LANG.
  env_ = {{"FIZZBENCH_TRACKING_ID", "UA-env"}, {"LANG", "de"}};
  EXPECT_EQ(parse({}).options.trackingId, "UA-env");
  EXPECT_EQ(parse({"--tracking-id", "UA-arg"}).options.trackingId, "UA-arg");
  EXPECT_EQ(parse({"--lang", "zh"}).options.lang, "zh");
}

TEST_F(OptionsTest, WrongCommandLinesNameWhatIsWrong) {
  // Some entries hold only the start of the message, which is why the loop searches for the text
  // and doesn't compare it whole.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"game.txt"}, "unknown option 'game.txt'"},
      {{"--window"}, "--window needs a value"},
      {{"--window", "1024"}, "bad window size '1024'"},
      {{"--window", "0x768"}, "bad window size"},
      {{"--window", "-5x768"}, "bad window size"},
      {{"--window", "1024x768x2"}, "bad window size"},
      {{"--window", "99999x768"}, "bad window size"},
      {{"--fit"}, "--fit needs a value"},
      {{"--fit", "zoom"}, "bad fit 'zoom'"},
      {{"--seed", "abc"}, "bad seed 'abc'"},
      {{"--seed", "-1"}, "bad seed"},
      {{"--script"}, "--script needs a value"},
      {{"--trace", ""}, "--trace needs a non-empty value"},
  };
  for (const auto& [args, message] : cases) {
    const OptionsResult r = parse(args);
    EXPECT_NE(r.error.find(message), std::string::npos) << args[0] << ": " << r.error;
    // The error must fit on one line, since the program prints it as a single line.
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace
