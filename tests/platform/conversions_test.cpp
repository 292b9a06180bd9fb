// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/platform_error.h"

namespace {

std::string MessageOf(void (*action)()) {
  try {
    action();
  } catch (const PlatformError& error) {
    return error.Message();
  }
  return "no error";
}

}  // namespace

TEST(ConversionsTest, StrToIntTakesLeadingBlanksAndSign) {
  EXPECT_EQ(StrToInt("6"), 6);
  EXPECT_EQ(StrToInt("  14"), 14);
  EXPECT_EQ(StrToInt("-2147483648"), -2147483648LL);
  EXPECT_EQ(StrToInt("+7"), 7);
}

TEST(ConversionsTest, StrToIntRefusesEverythingElse) {
  for (const char* text : {"", " ", "8.0", "6 ", "2147483648", "1a", "+", "99999999999999999999"}) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.Message(), std::string("'") + text + "' is not a valid integer value");
    }
  }
}

TEST(ConversionsTest, StrToFloatReadsThePlatformPattern) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"12", 12},     {" 12 ", 12},  {"2.5", 2.5}, {"-3", -3},
                        {"+1.5e2", 150}, {"1E-1", 0.1}, {".5", 0.5}, {".", 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;
}

// Short numbers are read without strtod; the value must be strtod's to the last bit, the sign of
// zero included, at the limits of that path and just beyond them.
TEST(ConversionsTest, StrToFloatGivesStrtodsValue) {
  for (const char* text :
       {"0", "-0", "-0.0", "12", " 12 ", "2.5", "0.1", "-7.25", "+.5", "3.", "0.3", "2.675",
        "123456789012345", "1234567890123456", "9007199254740993", "99999999999999.9",
        "0.123456789012345", "0.1234567890123456", "00000000000012.5", "1e3", "4.35E-2",
        "95142426273599.37", "523496474.603100760"}) {  // where two roundings would go wrong
    const double expected = std::strtod(text, nullptr);
    const double value = StrToFloat(text);
    EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(expected)) << text;
  }
}

// A number of the pattern beyond the double range is still a number: an infinity, larger (or
// smaller) than every finite one; one too small for it is zero.
TEST(ConversionsTest, StrToFloatOverflowsToInfinity) {
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case {
    Text text;
    double value;
  };
  const Case cases[] = {{"1e400", infinity},
                        {" -1E+400 ", -infinity},
                        {"+.5e99999999999999999999", infinity},
                        {std::string(400, '9'), infinity},
                        {"1e-400", 0}};
  for (const Case& c : cases) EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
}

TEST(ConversionsTest, StrToFloatRefusesEverythingElse) {
  for (const char* text : {"", "  ", "abc", "1 2", "1,5", "e5", "1e", "+", "inf", "0x10"}) {
    try {
      StrToFloat(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.Message(), std::string("'") + text + "' is not a valid floating point value");
    }
  }
}

TEST(ConversionsTest, IntegerTexts) {
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(IntToStr(1600, 4), "1600");
  EXPECT_EQ(IntToStr(8, 2), "08");
  EXPECT_EQ(IntToStr(-5, 2), "-05");
  EXPECT_EQ(IntToStr(-9223372036854775807LL - 1), "-9223372036854775808");
  EXPECT_EQ(IntToHex(0xB0A1, 4), "B0A1");
  EXPECT_EQ(IntToHex(0x1A, 4), "001A");
  EXPECT_EQ(IntToHex(0x12345, 2), "12345");
}

TEST(ConversionsTest, PlatformMessages) {
  EXPECT_EQ(MessageOf([] { throw PlatformError::ListIndexOutOfBounds(3); }),
            "List index out of bounds (3)");
  EXPECT_EQ(MessageOf([] { throw PlatformError::FileNotFound(); }), "File not found");
}
