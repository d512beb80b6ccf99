// The game's requests to the host application and the analytics calls.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "engine/host_bridge.h"
#include "frame/GoogleAnalytics.h"
#include "frame/HostClasses.h"
#include "frame/demoClass.h"

namespace {

// A host that has every method and remembers what it was asked.
class RecordingHost : public engine::HostBridge {
 public:
  // Stores a copy of the request, so tests can inspect it after the call. Returning true tells the
  // engine that the method exists, and this shows up as "found":true in the traced event.
  bool callStatic(const engine::HostRequest& r) override {
    requests.push_back(r);
    return true;
  }
  std::vector<engine::HostRequest> requests;
};

class HostRequestsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::setHostBridge(host_);
  }
  // Removes the bridge before the base fixture is torn down, so no later test sends its requests
  // to this recorder.
  void TearDown() override {
    engine::setHostBridge(nullptr);
    GameFixture::TearDown();
  }
  // The fixture shares ownership with the engine, so the recorder stays readable even after a test
  // has set the bridge to nullptr.
  std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
};

// The call is wrapped in a function so that it runs inside the loop, after the logs were cleared.
// An arg of nullopt means the request carries no argument, which is different from an empty
// string.
struct RequestCase {
  const char* what;
  std::function<void()> call;
  const char* className;
  const char* method;
  const char* signature;
  std::optional<std::string> arg;
};

TEST_F(HostRequestsTest, EachRequestNamesItsHostMethodSignatureAndArgument) {
  const RequestCase cases[] = {
      {"more on", [] { demoClass::VexPromotion_ShowMoreButton(); }, kHostActivityClass, "showMore",
       kHostObjectSignature, std::nullopt},
      {"more off", [] { demoClass::VexPromotion_HideMoreButton(); }, kHostActivityClass, "hideMore",
       kHostObjectSignature, std::nullopt},
      {"popup on", [] { demoClass::VexPromotion_ShowHomeScreenPopup(true); }, kHostActivityClass,
       "mainScreenTrue", kHostObjectSignature, std::nullopt},
      {"popup off", [] { demoClass::VexPromotion_ShowHomeScreenPopup(false); }, kHostActivityClass,
       "mainScreenFalse", kHostObjectSignature, std::nullopt},
      {"ad", [] { demoClass::ShowFullScreenAd(); }, kHostEngineActivityClass, "showInterstitialAd",
       "()V", std::nullopt},
      {"language 3", [] { demoClass::My_LanguageCodeIs(3); }, kHostActivityClass, "call_multilang",
       "(Ljava/lang/String;)V", "10"},
      {"language 0", [] { demoClass::My_LanguageCodeIs(0); }, kHostActivityClass, "call_multilang",
       "(Ljava/lang/String;)V", "10"},
      {"leave", [] { demoClass::CallGetInstance(); }, kHostActivityClass, "getInstance",
       kHostObjectSignature, std::nullopt},
      {"tracker", [] { GoogleAnalytics::setTrackerWithTrackingId("UA-1"); }, kHostAnalyticsClass,
       "setTrackerWithTrackingId", "(Ljava/lang/String;)V", "UA-1"},
      {"screen", [] { GoogleAnalytics::sendScreen("Fizzbench_HelloWorld"); }, kHostAnalyticsClass,
       "sendScreen", "(Ljava/lang/String;)V", "Fizzbench_HelloWorld"},
  };
  // Both logs are emptied for each case, so the expected count of one covers that case alone. The
  // trace adds the case's name to a failure message.
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.what);
    host_->requests.clear();
    events_.clear();
    c.call();
    // Must be an ASSERT, as the next line reads element 0. A failure ends the whole test, and the
    // remaining cases are not run.
    ASSERT_EQ(host_->requests.size(), 1u);
    const engine::HostRequest& r = host_->requests[0];
    EXPECT_EQ(r.className, c.className);
    EXPECT_EQ(r.method, c.method);
    EXPECT_EQ(r.signature, c.signature);
    // Compares optionals: nullopt matches only nullopt, so a request that sends "" where none is
    // expected would fail.
    EXPECT_EQ(r.arg, c.arg);
    const auto traced = eventsOf("host");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0].str("method"), c.method);
    EXPECT_NE(traced[0].json.find("\"found\":true"), std::string::npos);
  }
  // The host activity's "object" signature returns that very class.
  EXPECT_EQ(std::string(kHostObjectSignature), std::string("()L") + kHostActivityClass + ";");
}

TEST_F(HostRequestsTest, AnalyticsCallsAreTracedAsAnalytics) {
  // The same call also makes a host request, which the table above covers. This test looks at the
  // separate analytics event, which must appear exactly once.
  GoogleAnalytics::sendScreen("Fizzbench_LevelScreen1");
  const auto a = eventsOf("analytics");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].str("method"), "sendScreen");
  EXPECT_EQ(a[0].str("arg"), "Fizzbench_LevelScreen1");
}

TEST_F(HostRequestsTest, WithoutAHostEveryRequestIsANoOpThatIsStillTraced) {
  // Takes out the recorder that SetUp installed. The calls below must still return normally and
  // leave one traced event each, marked "found":false.
  engine::setHostBridge(nullptr);
  demoClass::ShowFullScreenAd();
  demoClass::My_LanguageCodeIs(7);
  const auto traced = eventsOf("host");
  ASSERT_EQ(traced.size(), 2u);
  for (const auto& e : traced)
    EXPECT_NE(e.json.find("\"found\":false"), std::string::npos) << e.json;
  // The first event belongs to ShowFullScreenAd, which has no argument, so the trace writes JSON
  // null for it.
  EXPECT_NE(traced[0].json.find("\"arg\":null"), std::string::npos);
  EXPECT_TRUE(host_->requests.empty());
}

}  // namespace
