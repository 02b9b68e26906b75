#include <gtest/gtest.h>
TEST(StepReaderTest, Placeholder) {}
