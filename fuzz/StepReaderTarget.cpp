// The STEP reader alone on hostile bytes: ReadStepContent on the input as a
// stream, read once in the reader's own blocks and once three bytes at a
// time, so that every token meets the end of a block somewhere. Both reads
// must give the same content or the same error; an error is one short line
// of printable text with the line of the file first; the content's usages
// name definitions that are there.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "TargetSupport.h"
#include "step/StepContentText.h"
#include "structure/StepModel.h"
#include "structure/step/StepContentBuilder.h"
#include "structure/step/StepReader.h"

namespace {

bool Read(const std::string& text, std::size_t blockBytes, structure::StepFileContent& content,
          std::string& error) {
  std::istringstream in(text);
  structure::step::StepContentBuilder builder;
  return structure::step::ReadExchangeStructure(in, builder, error, blockBytes) &&
         builder.Finish(content, error);
}

[[noreturn]] void Fault(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz: %s: %.3000s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  structure::StepFileContent whole;
  structure::StepFileContent pieces;
  std::string wholeError;
  std::string piecesError;
  const bool read = Read(text, structure::step::kStepBlockBytes, whole, wholeError);
  const bool readInPieces = Read(text, 3, pieces, piecesError);
  if (read != readInPieces || wholeError != piecesError)
    Fault("the reads in blocks of two sizes differ", wholeError + " / " + piecesError);
  if (!read) {
    fuzzcheck::CheckMessage(wholeError);
    if (wholeError.empty() || wholeError[0] < '1' || wholeError[0] > '9')
      Fault("an error without its line", wholeError);
    return 0;
  }
  if (plmtest::StepContentText(whole) != plmtest::StepContentText(pieces))
    Fault("the reads in blocks of two sizes differ", plmtest::StepContentText(whole));
  for (const structure::StepUsage& usage : whole.usages)
    if (usage.relating >= whole.definitions.size() || usage.related >= whole.definitions.size())
      Fault("a usage of a definition that is not there", usage.id);
  return 0;
}
