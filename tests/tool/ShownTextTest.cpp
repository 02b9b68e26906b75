// The one helper that shows input text in errors, for the loader and the
// interpreter: what it escapes, what it keeps, and where it cuts.
#include <gtest/gtest.h>

#include <string>

#include "structure/ShownText.h"
#include "support/CaseName.h"

namespace tooltest {
namespace {

struct ShownCase {
  const char* name;
  std::string text;
  std::string quoted;
};

// GoogleTest prints a parameter with this operator, so a failure shows the case's name instead of
// raw bytes. It must stay in the namespace of ShownCase to be found.
std::ostream& operator<<(std::ostream& out, const ShownCase& c) { return out << c.name; }

class ShownTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTest, QuotesTheTextOnOnePrintableLine) {
  EXPECT_EQ(structure::Quoted(GetParam().text), GetParam().quoted);
}

// Some literals are split after a hex escape because a following "e" would be read as one more hex
// digit. Texts with a zero byte are built with a length, since a plain literal would end there.
const ShownCase kShown[] = {
    {"PlainText", "Wheel.1", "\"Wheel.1\""},
    {"LettersBeyondAscii",
     "Gr\xC3\xB6\xC3\x9F"
     "e\xE2\x82\xAC",
     "\"Gr\xC3\xB6\xC3\x9F"
     "e\xE2\x82\xAC\""},
    {"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
    {"ControlCharacters", std::string("\0\t\n\r\x1b\x7f", 6), "\"\\u0000\\t\\n\\r\\u001b\\u007f\""},
    {"C1ControlAndNoBreakSpace", "\xC2\x85|\xC2\xA0", "\"\\u0085|\\u00a0\""},
    {"InvisibleAndReordering", "\xE2\x80\x8B|\xE2\x80\xAE|\xEF\xBB\xBF|\xE3\x80\x80",
     "\"\\u200b|\\u202e|\\ufeff|\\u3000\""},
    {"NoUtf8", "\xFF|\xC3|\xC0\x80|\xED\xA0\x80|\xF4\x90\x80\x80",
     "\"\\xff|\\xc3|\\xc0\\x80|\\xed\\xa0\\x80|\\xf4\\x90\\x80\\x80\""},
    {"LongText", std::string(5000, 'x'), "\"" + std::string(200, 'x') + "\"... (5000 bytes)"},
    {"LongTextOfEscapes", std::string(300, '\0'),
     "\"" +
         [] {
           // Each zero byte is shown as six characters. After 33 of them the text has 198, still
           // under 200, so one more is added whole and the cut comes at 204.
           std::string shown;
           for (int i = 0; i < 34; ++i) shown += "\\u0000";
           return shown;
         }() +
         "\"... (300 bytes)"},
    // A cut never splits a character.
    {"LongTextOfLetters", std::string(199, 'x') + "\xC3\xB6\xC3\xB6",
     "\"" + std::string(199, 'x') + "\xC3\xB6\"... (203 bytes)"},
};

INSTANTIATE_TEST_SUITE_P(Table, ShownTextTest, ::testing::ValuesIn(kShown), plmtest::CaseName());

TEST(ShownTextTest, EscapedIsTheQuotedTextWithoutItsQuotes) {
  EXPECT_EQ(structure::Escaped("A\nB"), "A\\nB");
  // One byte beyond the 200 shown is enough for a cut, and the note with the full size stays
  // although the quotes are gone.
  EXPECT_EQ(structure::Escaped(std::string(201, 'y')), std::string(200, 'y') + "... (201 bytes)");
}

}  // namespace
}  // namespace tooltest
