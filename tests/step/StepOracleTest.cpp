// Our STEP reader against Open CASCADE's on every STEP file that we ship or
// generate: the CAx-IF assemblies of examples/step, the small files of the
// tool's tests, and what the benchmark's generator writes, at small sizes. Both must read each file
// and give the same definitions, in the same order, with the same products, shapes and documents,
// and the same usages. The assembly of files into the product structure is one code over that
// content, so the same content is the same product structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OcctStepContent.h"
#include "step/StepContentText.h"
#include "structure/StepModel.h"

namespace plmtest {
namespace {

std::vector<std::string> StepFiles() {
  std::vector<std::string> files;
  for (const char* folder : {STEP_EXAMPLES, STEP_TEST_DATA, STEP_GENERATED}) {
    std::error_code code;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, code);
         !code && it != std::filesystem::recursive_directory_iterator(); it.increment(code))
      if (it->path().extension() == ".stp") files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class StepOracleTest : public ::testing::TestWithParam<std::string> {};

TEST_P(StepOracleTest, BothReadersGiveTheSameContent) {
  const std::string& path = GetParam();
  structure::StepFileContent ours;
  structure::StepFileContent theirs;
  std::string error;
  std::ifstream first(path, std::ios::binary);
  ASSERT_TRUE(structure::ReadStepContent(first, path, ours, error)) << error;
  std::ifstream second(path, std::ios::binary);
  ASSERT_TRUE(plmoracle::ReadStepContentWithOcct(second, path, theirs, error)) << error;
  EXPECT_FALSE(ours.definitions.empty());
  EXPECT_EQ(StepContentText(ours), StepContentText(theirs));
}

std::string FileName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = std::filesystem::path(info.param).parent_path().filename().string() + "_" +
                     std::filesystem::path(info.param).stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, StepOracleTest, ::testing::ValuesIn(StepFiles()), FileName);

// The files are there: a folder that moved would leave the test with nothing
// to compare.
TEST(StepOracleFilesTest, EveryKindOfFileIsCompared) {
  const std::vector<std::string> files = StepFiles();
  auto count = [&](const std::string& folder) {
    return std::count_if(files.begin(), files.end(), [&](const std::string& file) {
      return file.compare(0, folder.size(), folder) == 0;
    });
  };
  EXPECT_EQ(count(STEP_EXAMPLES), 16);
  EXPECT_GE(count(STEP_TEST_DATA), 7);
  EXPECT_EQ(count(STEP_GENERATED), 3);
}

}  // namespace
}  // namespace plmtest
