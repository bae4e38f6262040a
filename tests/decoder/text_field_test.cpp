/*
 * Checks how text is fitted into a fixed-size, NUL-terminated field of ANSI bytes. The tests fill
 * a field through FillAnsiField, which learns from the predicate it is given which bytes begin a
 * two-byte character, and look at where the text was cut.
 */
#include "decoder/text_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vbmp3 {
namespace {

// Stands for a code page without two-byte characters.
bool SingleByte(std::uint8_t) { return false; }

std::string Field(const std::string& text, std::size_t capacity = 128) {
  // Prefilled with X, so that a byte the padding missed shows up.
  std::string field(capacity, 'X');
  FillAnsiField(field.data(), capacity, text, IsCp932LeadByte);
  return field;
}

TEST(AnsiField, ShortTextIsNulPadded) {
  const auto f = Field("Hello World");
  EXPECT_EQ(std::string(f.c_str()), "Hello World");
  for (std::size_t i = 11; i < 128; ++i) ASSERT_EQ(f[i], '\0') << i;
}

TEST(AnsiField, LongTextKeepsATerminatingNul) {
  const auto f = Field(std::string(300, 'a'));
  EXPECT_EQ(std::strlen(f.c_str()), 127u);
  EXPECT_EQ(f[127], '\0');
}

TEST(AnsiField, CutsOnACharacterBoundaryOfCodePage932) {
  // 'a' then 100 times "あ" (0x82 0xA0): 201 bytes. 127 bytes would split a character.
  std::string text = "a";
  for (int i = 0; i < 100; ++i) text += "\x82\xA0";
  const auto f = Field(text);
  EXPECT_EQ(std::strlen(f.c_str()), 127u);  // 'a' + 63 characters
  std::string kana;
  for (int i = 0; i < 100; ++i) kana += "\x82\xA0";
  const auto g = Field(kana);
  EXPECT_EQ(std::strlen(g.c_str()), 126u);  // 63 whole characters, not 63.5
  EXPECT_EQ(static_cast<unsigned char>(g[124]), 0x82);
  EXPECT_EQ(static_cast<unsigned char>(g[125]), 0xA0);
  // Trail bytes in the lead range (0x5C of "表" = 0x95 0x5C) do not confuse the cut.
  std::string hyo;
  for (int i = 0; i < 80; ++i) hyo += "\x95\x5C";
  EXPECT_EQ(std::strlen(Field(hyo).c_str()), 126u);
  // Half-width katakana (0xA1-0xDF) are single bytes.
  EXPECT_EQ(std::strlen(Field(std::string(200, '\xB1')).c_str()), 127u);
}

TEST(AnsiField, DropsALeadByteWithoutItsTrail) {
  EXPECT_EQ(Field("ab\x82"), std::string("ab") + std::string(126, '\0'));
  // The explicit length keeps the NUL inside the text; a NUL is no trail byte, so 0x82 is dropped
  // here too.
  EXPECT_EQ(std::string(Field(std::string("ab\x82\0c", 5)).c_str()), "ab");
}

TEST(AnsiField, StopsAtNulAndSingleByteCodePages) {
  EXPECT_EQ(std::string(Field(std::string("ab\0cd", 5)).c_str()), "ab");
  std::string field(8, 'X');
  FillAnsiField(field.data(), 8, "\x82\xA0\x82\xA0\x82\xA0", SingleByte);
  EXPECT_EQ(std::strlen(field.c_str()), 6u);
  FillAnsiField(field.data(), 6, "\x82\xA0\x82\xA0\x82\xA0", SingleByte);
  // Five bytes and the NUL: with no lead bytes the cut may fall between 0x82 and 0xA0.
  EXPECT_EQ(std::strlen(field.c_str()), 5u);
}

TEST(AnsiField, LeadBytesOfCodePage932) {
  // Every byte value is tried, so neighbours of the two ranges such as 0x80, 0xA0 and 0xFD are
  // covered.
  for (int b = 0; b < 256; ++b) {
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(IsCp932LeadByte(static_cast<std::uint8_t>(b)), lead) << b;
  }
}

}  // namespace
}  // namespace vbmp3
