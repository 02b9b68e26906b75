// The host contract's basic types, which the library and the host rely on
// alike on every platform: the platform's own on Windows, the contract's
// elsewhere. A status is a signed 32-bit integer whose sign tells failure;
// an interface identifier has the platform's 16-byte layout and compares
// whole; the values that the host fills have their widths.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "QUVDataType.h"

namespace plmtest {
namespace {

TEST(DataTypeTest, StatusesAreSigned32BitCodesWhoseSignTellsFailure) {
  EXPECT_EQ(sizeof(HRESULT), 4u);
  EXPECT_TRUE(std::is_signed_v<HRESULT>);
  struct Status {
    const char* name;
    HRESULT status;
    std::uint32_t code;
    bool failed;
  };
  const Status statuses[] = {{"S_OK", S_OK, 0x00000000u, false},
                             {"S_FALSE", S_FALSE, 0x00000001u, false},
                             {"E_FAIL", E_FAIL, 0x80004005u, true},
                             {"E_NOINTERFACE", E_NOINTERFACE, 0x80004002u, true},
                             {"E_INVALIDARG", E_INVALIDARG, 0x80070057u, true}};
  for (const Status& s : statuses) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(static_cast<std::uint32_t>(s.status), s.code);
    EXPECT_EQ(FAILED(s.status), s.failed);
    EXPECT_EQ(SUCCEEDED(s.status), !s.failed);
  }
}

TEST(DataTypeTest, InterfaceIdentifiersHaveThePlatformLayoutAndCompareWhole) {
  EXPECT_EQ(sizeof(IID), 16u);
  EXPECT_EQ(sizeof(IID{}.Data1), 4u);
  EXPECT_EQ(offsetof(IID, Data2), 4u);
  EXPECT_EQ(offsetof(IID, Data3), 6u);
  EXPECT_EQ(offsetof(IID, Data4), 8u);

  const IID one = {0x51560001u, 0x0002, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x02}};
  const IID same = one;
  EXPECT_TRUE(one == same);
  EXPECT_FALSE(one != same);
  // A difference in any part, the first and the last byte among them.
  IID other[4] = {one, one, one, one};
  other[0].Data1 ^= 1u;
  other[1].Data2 = 0x0003;
  other[2].Data3 = 0x51f1;
  other[3].Data4[7] = 0x03;
  for (const IID& changed : other) {
    EXPECT_FALSE(one == changed);
    EXPECT_TRUE(one != changed);
  }
}

TEST(DataTypeTest, CountsAndFilledValuesHaveTheirWidths) {
  // A reference count: unsigned, at least 32 bits (32 on Windows).
  EXPECT_TRUE(std::is_unsigned_v<ULONG>);
  EXPECT_GE(sizeof(ULONG), 4u);
  // The host's 8-bit truth values and the operation's 16-bit attributes.
  EXPECT_EQ(sizeof(QUVBoolean), 1u);
  EXPECT_EQ(sizeof(short), 2u);
}

}  // namespace
}  // namespace plmtest
