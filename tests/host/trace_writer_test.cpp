// Writing the trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TraceWriter.h"

namespace {

// Opens the file afresh on each call, so it sees only what has already left the writer.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TraceWriter, EachLineIsOnDiskAsSoonAsItIsWritten) {
  const auto path =
      std::filesystem::temp_directory_path() / ("fizz_trace_" + std::to_string(::getpid()));
  TraceWriter w;
  std::string why;
  ASSERT_TRUE(w.open(path.string(), why)) << why;
  w.write(engine::TraceEvent("scene").str("name", "SplashScreen"), 0);
  // Still open: nothing may wait in a buffer of ours.
  EXPECT_EQ(slurp(path), "{\"t\":0.000,\"ev\":\"scene\",\"name\":\"SplashScreen\"}\n");
  // Times are written with three decimals, so 2.0166 is rounded to 2.017.
  w.write(engine::TraceEvent("quit"), 2.0166);
  w.close();
  EXPECT_EQ(
      slurp(path),
      "{\"t\":0.000,\"ev\":\"scene\",\"name\":\"SplashScreen\"}\n{\"t\":2.017,\"ev\":\"quit\"}\n");
  std::filesystem::remove(path);
}

TEST(TraceWriter, UnwritablePathIsReported) {
  TraceWriter w;
  std::string why;
  EXPECT_FALSE(w.open("/nonexistent-folder/trace.jsonl", why));
  // A failed open must give a reason through why, and the writer then stays closed, so the write
  // below has no file to go to.
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(w.isOpen());
  w.write(engine::TraceEvent("quit"), 0);  // harmless
}

}  // namespace
