/*
 * Checks the property list reader and the two decoders beside it, base64 and gunzip. The plist
 * tests parse text into a PlistValue tree and query it through its accessors, including accessors
 * that do not match the stored kind. Bad input is reported by an empty result rather than an
 * error: an empty dict from the parser, an empty byte vector from gunzip. The compressed samples
 * are base64 text, so the gunzip tests depend on base64Decode working.
 */
#include "engine/plist.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/file_utils.h"
#include "temp_dir.h"

using engine::PlistValue;

namespace {

// Holds one entry per value kind plus the awkward spots: a comment ahead of the root, an empty
// string element, character references, data split over lines, empty containers and CDATA. The
// file test below reuses it, so a change here affects both.
constexpr const char* kSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- a comment before the root -->
<dict>
  <key>Play</key>
  <array>
    <string>玩</string><string>Jouer</string><string/>
    <string>Fish &amp; chips &lt;3 &#x263A;&#65;</string>
  </array>
  <key>maxParticles</key><integer>-250</integer>
  <key>angle</key><real>90.5</real>
  <key>duration</key><string>-1.0</string>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>blob</key><data>
    aGVs
    bG8=
  </data>
  <key>empty</key><dict/>
  <key>nested</key><dict><key>list</key><array><array/></array></dict>
  <key>cdata</key><string><![CDATA[a <b> & c]]></string>
</dict>
</plist>
)";

TEST(Plist, ReadsEveryValueKind) {
  PlistValue root = engine::parsePlist(kSample);
  ASSERT_TRUE(root.isDict());
  const auto& d = root.asDict();
  EXPECT_EQ(d.size(), 10u);

  const auto& play = d.at("Play").asArray();
  ASSERT_EQ(play.size(), 4u);
  EXPECT_EQ(play[0].asString(), "玩");
  EXPECT_EQ(play[2].asString(), "");
  // Named, hexadecimal and decimal references are all decoded: &lt; gives <, &#x263A; gives U+263A
  // and &#65; gives A.
  EXPECT_EQ(play[3].asString(),
            "Fish & chips <3 \u263A"
            "A");

  EXPECT_TRUE(d.at("maxParticles").isInteger());
  EXPECT_EQ(d.at("maxParticles").asInt(), -250);
  EXPECT_TRUE(d.at("angle").isReal());
  EXPECT_DOUBLE_EQ(d.at("angle").asDouble(), 90.5);
  EXPECT_TRUE(d.at("on").asBool());
  EXPECT_FALSE(d.at("off").asBool());
  // The line break and indentation inside the data element are skipped: aGVs gives "hel" and bG8=
  // gives "lo".
  EXPECT_EQ(d.at("blob").asData(), (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}));
  EXPECT_TRUE(d.at("empty").isDict());
  EXPECT_TRUE(d.at("empty").asDict().empty());
  EXPECT_TRUE(d.at("nested").find("list")->asArray().at(0).isArray());
  EXPECT_EQ(d.at("cdata").asString(), "a <b> & c");
}

// Particle descriptions write numbers as strings, integers or reals alike.
TEST(Plist, LooseConversionsBetweenKinds) {
  EXPECT_FLOAT_EQ(PlistValue("-1.0").asFloat(), -1.0f);
  EXPECT_EQ(PlistValue(" 42 ").asInt(), 42);
  // Reals are cut towards zero, not rounded, and one beyond the int range is clamped to the limit
  // instead of overflowing.
  EXPECT_EQ(PlistValue(7.9).asInt(), 7);
  EXPECT_EQ(PlistValue(1e30).asInt(), INT32_MAX);
  EXPECT_EQ(PlistValue(3).asString(), "3");
  EXPECT_EQ(PlistValue(0.1).asString(), "0.1");
  EXPECT_EQ(PlistValue("abc").asFloat(), 0.0f);
  EXPECT_TRUE(PlistValue("true").asBool());
  EXPECT_TRUE(PlistValue(1).asBool());
  // Asking for the wrong kind yields an empty container or a null pointer, so a caller can probe a
  // value without checking its kind first.
  EXPECT_TRUE(PlistValue(5).asArray().empty());
  EXPECT_EQ(PlistValue(5).find("x"), nullptr);
}

TEST(Plist, MalformedInputGivesAnEmptyDict) {
  // Nearly every entry breaks one rule of its own, so a failure names the rule. A caller cannot
  // tell these results from a valid but empty dict.
  const char* cases[] = {
      "",
      "not xml at all",
      "<plist><dict><key>a</key></dict></plist>",              // key without value
      "<plist><dict><string>a</string></dict></plist>",        // value without key
      "<plist><dict><key>a</key><integer>1</dict></plist>",    // unclosed element
      "<plist><dict></array></plist>",                         // mismatched close
      "<plist><array><integer>12x</integer></array></plist>",  // bad number
      "<plist><array><real></real></array></plist>",           // empty number
      "<plist><string>&#xD800;</string></plist>",              // surrogate
      "<plist><widget/></plist>",                              // unknown element
      "<plist><dict/><dict/></plist>",                         // two roots
      "<plist><dict/></plist> trailing",                       // text after the root
      "<plist><string>unterminated",
      "<plist><dict><key>a</key><string>x</string><",
      "<plist><array><![CDATA[x]]></array></plist>",
      "<!-- never closed",
      "<",
      "</plist>",
  };
  for (const char* xml : cases) {
    PlistValue v = engine::parsePlist(xml);
    // Both checks are needed, because an empty container alone could also come from asking a value
    // of another kind, as asArray on a number does above.
    EXPECT_TRUE(v.isDict()) << xml;
    EXPECT_TRUE(v.asDict().empty()) << xml;
  }
}

// The XML reader is lenient where leniency is harmless: an entity it does
// not know stays as written, a reference to NUL ends the text there.
TEST(Plist, UnknownEntitiesStayAsWritten) {
  EXPECT_EQ(engine::parsePlist("<plist><string>a&bogus;b</string></plist>").asString(),
            "a&bogus;b");
  EXPECT_EQ(engine::parsePlist("<plist><string>ab&#0;c</string></plist>").asString(), "ab");
}

TEST(Plist, DeepNestingIsRefusedNotCrashed) {
  std::string deep;
  // These arrays are never closed, so the text is malformed anyway. What matters is that the call
  // returns at all: a parser that recursed once per level without a limit could run out of stack.
  for (int i = 0; i < 100000; ++i) deep += "<array>";
  EXPECT_TRUE(engine::parsePlist(deep).asDict().empty());

  std::string ok = "<plist>";
  // Fifty balanced levels must still parse, so a nesting limit may not be set below that.
  for (int i = 0; i < 50; ++i) ok += "<array>";
  for (int i = 0; i < 50; ++i) ok += "</array>";
  ok += "</plist>";
  EXPECT_TRUE(engine::parsePlist(ok).isArray());
}

TEST(Plist, DictionaryFromFile) {
  TempDir dir;
  dir.write("MultiLanguage.plist", kSample);
  // A valid plist, but its root is an array, so the dictionary loader returns an empty map, just
  // as it does for a missing file.
  dir.write("array.plist", "<plist><array/></plist>");
  engine::FileUtils::getInstance()->setAssetsRoot(dir.path().string());
  auto dict = engine::dictionaryWithContentsOfFile("MultiLanguage.plist");
  EXPECT_EQ(dict.at("Play").asArray().at(1).asString(), "Jouer");
  EXPECT_TRUE(engine::dictionaryWithContentsOfFile("missing.plist").empty());
  EXPECT_TRUE(engine::dictionaryWithContentsOfFile("array.plist").empty());
}

TEST(Base64, DecodesWithWhitespaceAndStopsAtPadding) {
  // Whitespace is skipped, while '=' or a character outside the alphabet ends the decoding and
  // keeps what came before: "Zm9v=YmFy" gives "foo", not "foobar". In "Zg==" two characters carry
  // 12 bits, of which one whole byte is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"Zm9v\n YmFy\r\n", "foobar"},
      {"Zm9v=YmFy", "foo"},
      {"Zm9v!!", "foo"},
  };
  for (auto [in, out] : cases) {
    auto bytes = engine::base64Decode(in);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), out) << in;
  }
}

// Generated with the standard gzip and zlib tools.
std::string bubbleText(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i) {
    s += "bubble " + std::to_string(i % 97) + " fizz " + std::to_string(i * 7 % 13) + "\n";
  }
  return s;
}
constexpr const char* kGzipFixed = "H4sIAAAAAAAC/8tIzcnJ11FIy6yqAgCKSVd7CwAAAA==";
constexpr const char* kGzipStored = "H4sIAAAAAAAA/wELAPT/aGVsbG8sIGZpenqKSVd7CwAAAA==";
constexpr const char* kZlib = "eJzLSM3JyddRSMusqgIAGJMEJA==";
constexpr const char* kGzipDynamic =
    "H4sIAAAAAAAC/2XYO4rcYBBF4dyrmCXor3dtp8EGg1MnXr0Dtdrm3LDEMNJBj4/q1+/X69f3r+vrx88/"
    "f76ub697Pvfcz2z3fJ7Z73meOe7ZnjnveZ+57tmfud//73PCuQ/EM+/"
    "7Dz5nPO9LzM+B9zWez0nP+yrrc8CZFeg6ibBTKDuNtDNoO4s4u1hnB3lm7DNHnwX7LNFnhT5r3rdBny36/EKfH/"
    "S5oc+dfR7o82SfF/q82eeDPl/0xYW+OOgL45Pp6ItAXyT6otgXjb4Y9sWiLy/25UFfGvrS0ZeBvkz0ZfHVa/"
    "TloC+XfXWhrw77ytBXzr4K9FWirwp91eirQV8t+vpCXx9+XIx97ejrYF8n+rrY142+HvT1om8u9M1B3xj6xtE3gb5J+"
    "XoW+qbZN4O+Wfbthb496FtD3zr6NtC3ib4t9F3IO/L15MdF3j2+evJk8saha5hFFS6qcKiCUQVnVrDrwSeIz3/"
    "qNdUbUW+pAjE30ZycGz03gm4U3Ui6ielG1E1Ud6ruorpTdafqTtWdqjtVd6ruVN2peojqQdVDVA+"
    "qHqJ6UPWg6kHVg6oHVU+"
    "qnlQ9qXqK6knVU1RPqp6ielL1pOpF1YuqF1Uvql5Uvah6iepF1UtUL6reonpT9abqTdWbqjdVb6reVL2peovqQ9VHVB+"
    "qPqL6UPWh6kPVh6oPVR+"
    "qvlR9qfqK6kvVV1Rfqr6iOtGjeSSP4hE8ekfumppLFlW4RIVDFUxUcGYFd6HkLlRUr6neUL2lCsTcVHNybuK5EXQT0Y2kG"
    "003om5U3am6U3Wn6k7VXVR3qu6iulN1F9WdqgdVD6oeVD1kS6fqQdWDqoeoHlQ9RPWk6imqJ1VPqp5UPal6UvWk6knVk6q"
    "XqF5UvUT1ouolqhdVL6peVL2oelH1pupN1Zuqt6jeVL1F9abqLao3VW+qPlR9qPpQ9aHqQ9WHqo+"
    "oPlR9RPWh6iuqL1Vfqr5Ufan6UvWl6kSP5gl5FE/"
    "Ao3e6xFJzZlEFbrCHG+zhBnu4wR5usEc22MMN9sgGe7jBHtlgjZibaE7OjZ4bQTeKbiTdaLoJ6kbVXVR3qu6iulN1p+"
    "pO1Z2qO1V3qu5UPah6iOpB1UO3dKoeonpQ9aDqQdWDqidVT6qeVD2peorqSdVTVE+qnqJ6UvWi6kXVi6oXVS+"
    "qXvLrO1UvUb2oeonqTdVbVG+"
    "q3lS9qXpT9abqTdWbqjdVH1F9qPqI6kPVR1Qfqj5Ufaj6UPWh6kvVl6ovVV9Rfan6iupL1QU9mkfyKJ78OM0nkzeOmjNLV"
    "OAGe/5tsH8B7KH/3LoaAAA=";

std::string inflated(const char* b64) {
  // A failure in either decoder ends as an empty or wrong string, so the comparison in the test
  // shows it.
  auto out = engine::gunzip(engine::base64Decode(b64));
  return std::string(out.begin(), out.end());
}

// Deflate data comes in stored, fixed Huffman and dynamic Huffman blocks, each with its own
// decoding path, and may be wrapped as gzip or as zlib.
TEST(Gunzip, InflatesEveryBlockKindAndBothWrappers) {
  EXPECT_EQ(inflated(kGzipFixed), "hello, fizz");
  EXPECT_EQ(inflated(kGzipStored), "hello, fizz");
  EXPECT_EQ(inflated(kZlib), "hello, fizz");
  EXPECT_EQ(inflated(kGzipDynamic), bubbleText(400));
}

TEST(Gunzip, DamageGivesNothing) {
  const auto good = engine::base64Decode(kGzipDynamic);
  auto flipped = good;
  flipped[good.size() / 2] ^= 0x10;  // inside the compressed body
  auto badCrc = good;
  // A gzip stream ends with a 4-byte CRC and a 4-byte length, so the sixth byte from the end
  // belongs to the CRC. The body still inflates correctly here and just the checksum gives the
  // damage away.
  badCrc[good.size() - 6] ^= 1;
  // The two-byte case is the gzip signature with nothing behind it.
  const std::vector<uint8_t> cases[] = {
      {},
      {0x1f, 0x8b},
      std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2),  // truncated
      flipped,
      badCrc,
      {'P', 'N', 'G', 0, 0, 0},  // not compressed at all
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(engine::gunzip(cases[i]).empty()) << i;
}

// A small stream that would inflate to more than the cap gives nothing
// rather than eating memory.
TEST(Gunzip, AStreamThatInflatesPastTheCapGivesNothing) {
  const std::vector<uint8_t> zeros(engine::kMaxInflated + 1, 0);
  // compress2 reads size as the room available and writes back the length used, so the buffer
  // starts at the worst case and is trimmed afterwards.
  uLongf size = compressBound(uLong(zeros.size()));
  std::vector<uint8_t> packed(size);
  ASSERT_EQ(compress2(packed.data(), &size, zeros.data(), uLong(zeros.size()), 9), Z_OK);
  packed.resize(size);
  // Shows that a check on the packed size would not do: the input is tiny and the limit has to
  // apply to the output.
  EXPECT_LT(packed.size(), 100'000u);
  EXPECT_TRUE(engine::gunzip(packed).empty());
  // Exactly at the cap is still fine.
  const std::vector<uint8_t> atCap(engine::kMaxInflated, 0);
  // size now holds the length of the first packed stream, so it must be set to the worst case
  // again before it serves as a capacity.
  size = compressBound(uLong(atCap.size()));
  packed.assign(size, 0);
  ASSERT_EQ(compress2(packed.data(), &size, atCap.data(), uLong(atCap.size()), 9), Z_OK);
  packed.resize(size);
  EXPECT_EQ(engine::gunzip(packed).size(), engine::kMaxInflated);
}

}  // namespace
