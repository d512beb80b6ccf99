// Reading scripts.
#include <gtest/gtest.h>

#include "Script.h"

namespace {

using Kind = ScriptCommand::Kind;

TEST(Script, ReadsEveryCommandSkippingCommentsAndBlankLines) {
  const ScriptParseResult r = parseScript(
      "# a title screen tour\n"
      "\n"
      "wait 2.5\n"
      "   tap 512 204   # the play button\n"
      "down 1 2\nmove 3 4\nup 5 6\n"
      "drag 10 20 30 40 0.5\n"
      "back\nbackground\nforeground\n"
      "host isAdColonyAdAvailable\nhost AdColonyVideoShown\nhost ScaleMyView 88\n"
      "shot shots/title.png\n"
      "wait forever\n"
      "quit\n");
  // Checked first, because a failed parse leaves no commands to look at.
  ASSERT_EQ(r.error, "");
  const std::vector<Kind> kinds = {
      Kind::Wait, Kind::Tap,  Kind::Down,       Kind::Move,        Kind::Up,
      Kind::Drag, Kind::Back, Kind::Background, Kind::Foreground,  Kind::Host,
      Kind::Host, Kind::Host, Kind::Shot,       Kind::WaitForever, Kind::Quit};
  // Stops the test on a wrong count, since the loop and the fixed indexes below would otherwise
  // read past the end.
  ASSERT_EQ(r.commands.size(), kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(r.commands[i].kind, kinds[i]) << i;
  EXPECT_EQ(r.commands[0].numbers, std::vector<double>{2.5});
  EXPECT_EQ(r.commands[1].numbers, (std::vector<double>{512, 204}));
  EXPECT_EQ(r.commands[1].line, 4);
  // The four coordinates and the seconds share one list, with the seconds last.
  EXPECT_EQ(r.commands[5].numbers, (std::vector<double>{10, 20, 30, 40, 0.5}));
  EXPECT_EQ(r.commands[11].text, "ScaleMyView");
  // The argument of a host callback is kept as text, not turned into a number.
  EXPECT_EQ(r.commands[11].arg, "88");
  EXPECT_EQ(r.commands[12].text, "shots/title.png");
}

TEST(Script, FirstBadLineIsReportedWithItsNumberAndNothingIsKept) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
      {"tap 3\n", "line 1: tap needs 2 numbers"},
      {"tap 3 4 5\n", "line 1: tap needs 2 numbers"},
      {"tap 3 y\n", "line 1: 'y' is not a number"},
      {"move nan 4\n", "line 1: 'nan' is not a number"},
      {"wait\n", "line 1: wait needs seconds"},
      {"wait -1\n", "line 1: wait needs seconds"},
      {"wait soon\n", "line 1: wait needs seconds"},
      {"drag 1 2 3 4 -1\n", "line 1: drag needs seconds >= 0"},
      {"drag 1 2 3 4 86401\n", "line 1: drag is longer than a day"},
      {"wait 1e12\n", "line 1: wait is longer than a day"},
      {"wait 1e308\n", "line 1: wait is longer than a day"},
      {"drag 1 2 3 4\n", "line 1: drag needs 5 numbers"},
      {"back now\n", "line 1: back takes no arguments"},
      {"host\n", "line 1: host needs a callback name"},
      {"host ScaleMyView\n", "line 1: host ScaleMyView needs one argument"},
      {"host AdColonyVideoShown 3\n", "line 1: host AdColonyVideoShown takes no argument"},
      {"host showMore\n", "line 1: unknown host callback 'showMore'"},
      {"shot\n", "line 1: shot needs one file name"},
      {"# ok\n\nquit\nquit 2\n", "line 4: quit takes no arguments"},
  };
  for (const auto& [source, message] : cases) {
    const ScriptParseResult r = parseScript(source);
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
    // rfind from position 0 tests that the error starts with the message; more text may follow it.
    EXPECT_EQ(r.error.rfind(message, 0), 0u) << source << " gave: " << r.error;
    // Holds even where earlier lines were good: "wait 1" is dropped when "jump 3" fails after it.
    EXPECT_TRUE(r.commands.empty());
  }
}

TEST(Script, AWholeDayIsTheLongestWait) {
  // The limit is inclusive for both commands: 86400 seconds pass here, while 86401 is refused in
  // the test above.
  const ScriptParseResult r = parseScript("wait 86400\ndrag 1 2 3 4 86400\n");
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.commands.size(), 2u);
}

// What the user typed is echoed readably: cut short, control bytes and
// broken UTF-8 spelt out, good UTF-8 kept.
TEST(Script, EchoedTokensAreCutAndEscaped) {
  // The long token is cut to forty characters, so its final x, the reason it is no number, doesn't
  // show. A lone C3 byte starts a two-byte character that never ends, and ED A0 80 encodes a
  // surrogate, which UTF-8 forbids; both are spelt out byte by byte. The accented letter in the
  // last case is valid and stays as typed.
  const std::pair<std::string, std::string> cases[] = {
      {"tap 1 " + std::string(10'000'000, '7') + "x",
       "line 1: '" + std::string(40, '7') + "...' is not a number"},
      {std::string("jump\x01\x7f\n"), "line 1: unknown command 'jump\\x01\\x7F'"},
      {std::string("tap 1 \xff\xfe\n"), "line 1: '\\xFF\\xFE' is not a number"},
      {std::string("tap 1 \xc3\n"), "line 1: '\\xC3' is not a number"},
      {std::string("tap 1 \xed\xa0\x80\n"), "line 1: '\\xED\\xA0\\x80' is not a number"},
      {"tap 1 z\u00e9ro\n", "line 1: 'z\u00e9ro' is not a number"},
  };
  // Whole messages are compared here, not just their start, so one character too many or too few
  // fails.
  for (const auto& [source, message] : cases) EXPECT_EQ(parseScript(source).error, message);
  // A NUL byte inside a word.
  EXPECT_EQ(parseScript(std::string("go\0on\n", 6)).error, "line 1: unknown command 'go\\x00on'");
}

}  // namespace
