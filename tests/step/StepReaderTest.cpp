// The STEP reader on small texts of our own: what it reads from them, and
// the line and words of what it refuses. Every text is read in the reader's
// own blocks and in blocks of 1, 2 and 7 bytes, which must give the same, so
// that a token cut by the end of a block is read as a whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "step/StepContentText.h"
#include "structure/StepModel.h"
#include "structure/step/StepContentBuilder.h"
#include "structure/step/StepReader.h"
#include "support/CaseName.h"

namespace plmtest {
namespace {

using ::testing::StartsWith;

// A file of the given data instances, after a header of six lines and the
// contexts on lines 8 to 10: the first given instance is on line 11.
std::string Step(const std::string& instances) {
  return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
         "FILE_NAME('s.stp','',(''),(''),'','','');\nFILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\n"
         "ENDSEC;\nDATA;\n#1=APPLICATION_CONTEXT('a');\n#2=PRODUCT_CONTEXT('',#1,'m');\n"
         "#3=PRODUCT_DEFINITION_CONTEXT('p',#1,'d');\n" +
         instances + "ENDSEC;\nEND-ISO-10303-21;\n";
}

// A product, its formation and its definition #N0 to #N2, on three lines.
std::string Product(int n, const std::string& id, const std::string& name = "") {
  const std::string p = "#" + std::to_string(n);
  return p + "0=PRODUCT('" + id + "','" + name + "','',(#2));\n" + p +
         "1=PRODUCT_DEFINITION_FORMATION('','',#" + std::to_string(n) + "0);\n" + p +
         "2=PRODUCT_DEFINITION('design','',#" + std::to_string(n) + "1,#3);\n";
}

// What the reader gives: the content as text, or "error: " and the error.
std::string Read(const std::string& text, std::size_t blockBytes) {
  std::istringstream in(text);
  structure::step::StepContentBuilder builder;
  structure::StepFileContent content;
  std::string error;
  if (!structure::step::ReadExchangeStructure(in, builder, error, blockBytes) ||
      !builder.Finish(content, error))
    return "error: " + error;
  return StepContentText(content);
}

// The same through the entry that the assembly reader calls.
std::string ReadThroughEntry(const std::string& text) {
  std::istringstream in(text);
  structure::StepFileContent content;
  std::string error;
  if (!structure::ReadStepContent(in, "s.stp", content, error)) return "error: " + error;
  return StepContentText(content);
}

struct ReadCase {
  const char* name;
  std::string text;
  std::string expected;  // the content as text, or "error: LINE: words" that it begins with
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

const ReadCase kCases[] = {
    // The grammar, all of it in one file: blanks and comments anywhere,
    // references forward, typed parameters, enumerations, binaries, '$',
    // '*', a user-defined keyword, complex instances that are passed, and
    // a second data section with parameters.
    {"EveryKindOfParameter",
     "ISO-10303-21 ;\nHEADER;/* a comment */FILE_DESCRIPTION(('x'),'2;1');\nENDSEC;\n"
     "DATA;\n"
     "#12 = PRODUCT_DEFINITION ( 'design' , $ , #11 , #3 ) ;\n"
     "#11=PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE('1','',#10,.NOT_KNOWN.);\n"
     "#10=PRODUCT('bolt','Bolt',*,(#2,/* #1 */#2));\n"
     "#5=CARTESIAN_POINT('',(1.5E-3,-2.,+7,0.E+00,LENGTH_MEASURE(1.)));\n"
     "#6=!USER_THING(\"0FF\",\"3\",.T.,((1,2),(3,4)),());\n"
     "#7=(GEOMETRIC_REPRESENTATION_CONTEXT(3)REPRESENTATION_CONTEXT('',''));\n"
     "ENDSEC;\nDATA(('second'),'x');\n"
     "#13=PRODUCT_DEFINITION_SHAPE('','',#12);\nENDSEC;\nEND-ISO-10303-21;\nafter the end\n",
     "#12 id=\"bolt\" name=\"Bolt\" shape\n"},
    // Strings: doubled apostrophes, the escapes, a backslash that begins
    // none, a line break within the string, and raw bytes.
    {"Escapes",
     Step(Product(1, "a\\X\\E4\\X2\\00DF\\X0\\\\X4\\0001F600\\X0\\\\S\\d\\\\x''y",
                  "C:\\dir\\PA\\\\X2\\D83DDE00\\X0\\")),
     "#12 id=\"a\xC3\xA4\xC3\x9F\xF0\x9F\x98\x80\xC3\xA4\\x'y\" "
     "name=\"C:\\dir\xF0\x9F\x98\x80\"\n"},
    // Open CASCADE refuses a doubled apostrophe before a comma or a bracket.
    {"DoubledApostropheBeforeAComma", Step(Product(1, "a'',b", "c'')d")),
     "#12 id=\"a',b\" name=\"c')d\"\n"},
    {"LineBreakInAString", Step(Product(1, "ab\r\ncd")), "#12 id=\"abcd\" name=\"\"\n"},
    {"RawLatin1Bytes",
     Step(Product(1, "Geh\xE4use",
                  "Stra\xDF"
                  "e")),
     "#12 id=\"Geh\xC3\xA4use\" name=\"Stra\xC3\x9F"
     "e\"\n"},
    {"RawUtf8Bytes", Step(Product(1, "Geh\xC3\xA4use", "\xE2\x82\xAC")),
     "#12 id=\"Geh\xC3\xA4use\" name=\"\xE2\x82\xAC\"\n"},
    // Entity numbers in strings and comments are text.
    {"NumbersInStringsAndComments",
     Step(Product(1, "#2147483648", "#99999999999") + "/* #2147483648 */\n"),
     "#12 id=\"#2147483648\" name=\"#99999999999\"\n"},
    {"ByteOrderMark", "\xEF\xBB\xBF" + Step(Product(1, "a")), "#12 id=\"a\" name=\"\"\n"},
    {"LongString", Step(Product(1, std::string(1 << 20, 'x'))),
     "#12 id=\"" + std::string(1 << 20, 'x') + "\" name=\"\"\n"},
    // The usages, simple and complex, and the documents, in the file's
    // order, whatever the order of their instances.
    {"UsagesAndDocuments",
     Step(Product(1, "top") + Product(2, "sub") +
          "#30=NEXT_ASSEMBLY_USAGE_OCCURRENCE('1','sub_1','',#12,#22,$);\n"
          "#31=(ASSEMBLY_COMPONENT_USAGE($)NEXT_ASSEMBLY_USAGE_OCCURRENCE()"
          "PRODUCT_DEFINITION_RELATIONSHIP('2','sub_2',$,#12,#22)PRODUCT_DEFINITION_USAGE());\n"
          "#40=APPLIED_DOCUMENT_REFERENCE(#42,'',(#22,#12));\n"
          "#41=APPLIED_DOCUMENT_REFERENCE(#43,'',(#22));\n"
          "#42=DOCUMENT_FILE('sub.stp','','',#44,'','');\n"
          "#43=DOCUMENT_FILE('other.stp','','',#44,'','');\n#44=DOCUMENT_TYPE('');\n"
          "#45=APPLIED_DOCUMENT_REFERENCE(#44,'',(#22));\n"),
     "#12 id=\"top\" name=\"\" document=\"sub.stp\"\n"
     "#22 id=\"sub\" name=\"\" document=\"sub.stp\" document=\"other.stp\"\n"
     "usage id=\"1\" name=\"sub_1\" #12 -> #22\nusage id=\"2\" name=\"sub_2\" #12 -> #22\n"},
    {"DefinitionWithDocuments",
     Step("#10=PRODUCT('p','','',(#2));\n#11=PRODUCT_DEFINITION_FORMATION('','',#10);\n"
          "#12=PRODUCT_DEFINITION_WITH_ASSOCIATED_DOCUMENTS('d','',#11,#3,(#42));\n"),
     "#12 id=\"p\" name=\"\"\n"},

    // Faults of the text, each with its line.
    {"MalformedInstance", "ISO-10303-21;HEADER;ENDSEC;DATA;#1=D(((,())));ENDSEC;END-ISO-10303-21;",
     "error: 1: expected a parameter, found ','"},
    {"NoFirstWord", "HEADER;\n",
     "error: 1: expected ISO-10303-21 at the beginning of the file, found \"HEADER\""},
    {"NoLastWord", Step("").substr(0, Step("").size() - 18),
     "error: 12: expected DATA or END-ISO-10303-21, found the end of the file"},
    {"TypedParameterOfTwo", Step("#5=A(B(1,2));\n"),
     "error: 11: expected ')' after a typed parameter, found ','"},
    {"EmptyComplexInstance", Step("#5=();\n"),
     "error: 11: expected the keyword of a partial entity, found ')'"},
    {"CommentNeverClosed", Step("/* a\n\n"),
     "error: 11: the comment that begins here does not end"},
    {"EnumerationInLowerCase", Step("#5=A(.t.);\n"), "error: 11: \"t\" is in lower case"},
    {"ExponentInLowerCase", Step("#5=A(1.e5);\n"), "error: 11: \"e5\" is in lower case"},
    {"ControlCharacter", Step("#5=A(1);\x0C\n"), "error: 11: unexpected character '\\u000c'"},
    {"EscapeNotClosed", Step(Product(1, "\\X2\\00E4")),
     "error: 11: a \\X2\\ escape that is not closed by \\X0\\"},
    {"NulByEscape", Step(Product(1, "a\\X\\00")), "error: 11: a NUL character in a string"},
    {"LoneSurrogate", Step(Product(1, "\\X2\\D83D0041\\X0\\")),
     "error: 11: a \\X2\\ escape with a surrogate that has no pair"},
    {"NumberTwice", Step(Product(1, "a") + "#10=PRODUCT('b','','',(#2));\n"),
     "error: 14: #10 is defined twice (first on line 11)"},
    {"FormationMissing", Step("#12=PRODUCT_DEFINITION('design','',#99,#3);\n"),
     "error: 11: #12=PRODUCT_DEFINITION: its formation #99 is no PRODUCT_DEFINITION_FORMATION of "
     "the file"},
    {"ProductMissing",
     Step("#11=PRODUCT_DEFINITION_FORMATION('','',#3);\n#12=PRODUCT_DEFINITION('','',#11,#3);\n"),
     "error: 11: #11=PRODUCT_DEFINITION_FORMATION: its of_product #3 is no PRODUCT of the file"},
    {"ComplexUsageWithoutItsRelationship",
     Step(Product(1, "a") + "#30=(NEXT_ASSEMBLY_USAGE_OCCURRENCE()PRODUCT_DEFINITION_USAGE());\n"),
     "error: 14: #30: a complex instance of NEXT_ASSEMBLY_USAGE_OCCURRENCE without its "
     "PRODUCT_DEFINITION_RELATIONSHIP"},
    {"UsageOfSixWithFive",
     Step(Product(1, "a") + "#30=NEXT_ASSEMBLY_USAGE_OCCURRENCE('1','','',#12,#12);\n"),
     "error: 14: #30=NEXT_ASSEMBLY_USAGE_OCCURRENCE has 5 parameters where 6 are expected"},
    {"DocumentItemsNotAList",
     Step(Product(1, "a") + "#30=APPLIED_DOCUMENT_REFERENCE(#1,'',#12);\n"),
     "error: 14: #30=APPLIED_DOCUMENT_REFERENCE: its parameter 3 (items) is an entity reference "
     "where a list is expected"},
    {"EntityNumberTooLong", Step("#1234567890123456789=A();\n"),
     "error: 11: an entity number of more than 18 digits"},
};

class StepReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StepReaderTest, ReadsTheSameInBlocksOfAnySize) {
  const ReadCase& c = GetParam();
  const std::string read = Read(c.text, structure::step::kStepBlockBytes);
  if (c.expected.compare(0, 7, "error: ") == 0)
    EXPECT_THAT(read, StartsWith(c.expected));
  else
    EXPECT_EQ(read, c.expected);
  for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{7}})
    EXPECT_EQ(Read(c.text, block), read) << block;
  EXPECT_EQ(ReadThroughEntry(c.text), read);
}

INSTANTIATE_TEST_SUITE_P(Cases, StepReaderTest, ::testing::ValuesIn(kCases), CaseName());

// Nesting up to the limit reads; one more is refused with the limit named,
// and a text far deeper is refused the same, without recursion.
TEST(StepReaderLimitTest, NestingIsLimited) {
  const std::size_t limit = structure::step::kMaxNesting;
  auto nested = [](std::size_t depth) {
    return Step("#5=A(" + std::string(depth - 1, '(') + std::string(depth - 1, ')') + ");\n");
  };
  EXPECT_EQ(Read(nested(limit), 64), "");  // read: no product, no error
  EXPECT_EQ(Read(nested(limit + 1), 64), "error: 11: lists nested deeper than 100");
  EXPECT_EQ(Read(nested(1000000), 64), "error: 11: lists nested deeper than 100");
}

}  // namespace
}  // namespace plmtest
