// The host's interface identifiers and their names.
#include "QUVBaseUnknown.h"
#include "QUVIAdpPLMIdentificator.h"
#include "QUVIAlias.h"
#include "QUVIImmContainedObject.h"
#include "QUVIImmOccurrenceNavigate.h"
#include "QUVIImmReferenceNavigate.h"
#include "QUVIPLMCacheCustomization.h"
#include "QUVIPLMComponent.h"
#include "QUVIPLMNavVisuUpdate.h"
#include "QUVIPLMOperation.h"
#include "QUVIRLKNavObjAttrWrite.h"
#include "QUVIRLKNavTOS.h"
#include "QUVIRuxParm.h"
#include "sim/core/HostObject.h"
#include "sim/core/Lifetimes.h"

// The first word of each identifier is kFirstInterfaceNumber plus its place in the tables below,
// and InterfaceIndex subtracts to get that place back: 0x51560004 gives 4,
// kOccurrenceNavigatePlace. An identifier numbered out of step would still be found by the search,
// but InterfacePlaceByNumber would answer kNoInterface for it and the short casts would pass it
// by.
const IID IID_QUVBaseUnknown = {
    sim::kFirstInterfaceNumber, 0x0001, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x01}};
const IID IID_QUVIPLMOperation = {
    0x51560001u, 0x0002, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x02}};
const IID IID_QUVIPLMComponent = {
    0x51560002u, 0x0003, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x03}};
const IID IID_QUVIAdpPLMIdentificator = {
    0x51560003u, 0x0004, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x04}};
const IID IID_QUVIImmOccurrenceNavigate = {
    0x51560004u, 0x0005, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x05}};
const IID IID_QUVIImmReferenceNavigate = {
    0x51560005u, 0x0006, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x06}};
const IID IID_QUVIImmContainedObject = {
    0x51560006u, 0x0007, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x07}};
const IID IID_QUVIRLKNavTOS = {
    0x51560007u, 0x0008, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x08}};
const IID IID_QUVIRLKNavObjAttrWrite = {
    0x51560008u, 0x0009, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x09}};
const IID IID_QUVIRuxParm = {
    0x51560009u, 0x000a, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x0a}};
const IID IID_QUVIAlias = {
    0x5156000au, 0x000b, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x0b}};
const IID IID_QUVIPLMCacheCustomization = {
    0x5156000bu, 0x000c, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x0c}};
const IID IID_QUVIPLMNavVisuUpdate = {
    0x5156000cu, 0x000d, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, 0x0d}};

namespace sim {

namespace {
struct NamedInterface {
  const IID* iid;
  const char* name;
};
// Holds addresses, not contents, so that the table can be a compile-time constant. A new interface
// needs a row here, the same row in kInterfaceIds and a larger kKnownInterfaces; SameOrder stops
// the build when they disagree.
constexpr NamedInterface kInterfaces[] = {
    {&IID_QUVBaseUnknown, "QUVBaseUnknown"},
    {&IID_QUVIPLMOperation, "QUVIPLMOperation"},
    {&IID_QUVIPLMComponent, "QUVIPLMComponent"},
    {&IID_QUVIAdpPLMIdentificator, "QUVIAdpPLMIdentificator"},
    {&IID_QUVIImmOccurrenceNavigate, "QUVIImmOccurrenceNavigate"},
    {&IID_QUVIImmReferenceNavigate, "QUVIImmReferenceNavigate"},
    {&IID_QUVIImmContainedObject, "QUVIImmContainedObject"},
    {&IID_QUVIRLKNavTOS, "QUVIRLKNavTOS"},
    {&IID_QUVIRLKNavObjAttrWrite, "QUVIRLKNavObjAttrWrite"},
    {&IID_QUVIRuxParm, "QUVIRuxParm"},
    {&IID_QUVIAlias, "QUVIAlias"},
    {&IID_QUVIPLMCacheCustomization, "QUVIPLMCacheCustomization"},
    {&IID_QUVIPLMNavVisuUpdate, "QUVIPLMNavVisuUpdate"},
};
constexpr std::size_t kInterfaceCount = sizeof(kInterfaces) / sizeof(kInterfaces[0]);
// TearOffPlaces shifts a 32-bit one by the place, and a shift by 32 or more would be undefined.
static_assert(kInterfaceCount <= 32, "a place in the table is a bit of a word");

// Sets one bit for each place served by a tear-off: places 2, 8, 10, 11 and 12 give 0x1d04. It
// compares addresses because the contents of a const IID cannot be read in a constant expression.
constexpr std::uint32_t TearOffPlaces() {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < kInterfaceCount; ++i) {
    const IID* iid = kInterfaces[i].iid;
    if (iid == &IID_QUVIPLMComponent || iid == &IID_QUVIRLKNavObjAttrWrite ||
        iid == &IID_QUVIAlias || iid == &IID_QUVIPLMCacheCustomization ||
        iid == &IID_QUVIPLMNavVisuUpdate)
      bits |= std::uint32_t{1} << i;
  }
  return bits;
}
}  // namespace

// The interfaces that a real host serves by tear-offs (Lifetimes.h), known
// before any code runs.
const std::uint32_t kTearOffInterfaces = TearOffPlaces();

// The header's extern declaration gives this array external linkage in spite of constexpr, so the
// inline lookups elsewhere can index it.
constexpr const IID* kInterfaceIds[kKnownInterfaces] = {
    &IID_QUVBaseUnknown,
    &IID_QUVIPLMOperation,
    &IID_QUVIPLMComponent,
    &IID_QUVIAdpPLMIdentificator,
    &IID_QUVIImmOccurrenceNavigate,
    &IID_QUVIImmReferenceNavigate,
    &IID_QUVIImmContainedObject,
    &IID_QUVIRLKNavTOS,
    &IID_QUVIRLKNavObjAttrWrite,
    &IID_QUVIRuxParm,
    &IID_QUVIAlias,
    &IID_QUVIPLMCacheCustomization,
    &IID_QUVIPLMNavVisuUpdate,
};
// Compares the two tables address by address, then their lengths, so neither a swapped pair nor a
// row missing from the names gets through.
constexpr bool SameOrder() {
  for (std::size_t i = 0; i < kInterfaceCount; ++i)
    if (kInterfaces[i].iid != kInterfaceIds[i]) return false;
  return kInterfaceCount == kKnownInterfaces;
}
static_assert(SameOrder(), "the identifiers in the order of the table of names");

// Compares contents, so a caller's own copy of an identifier matches too. The result cannot be
// mistaken for kNoInterface (0xff), since places stay below 32.
std::uint8_t InterfaceIndexBySearch(const IID& iid) {
  for (std::size_t i = 0; i < kInterfaceCount; ++i)
    if (*kInterfaces[i].iid == iid) return static_cast<std::uint8_t>(i);
  return kNoInterface;
}

// Takes kNoInterface as well: 0xff is past the table, so the result of a failed lookup can be
// passed on unchecked.
const char* InterfaceNameAt(std::uint8_t index) {
  return index < kInterfaceCount ? kInterfaces[index].name : "unknown interface";
}

const char* InterfaceName(const IID& iid) {
  for (const NamedInterface& entry : kInterfaces)
    if (*entry.iid == iid) return entry.name;
  return "unknown interface";
}

// The match is exact and case-sensitive. The pointer given back is to the static identifier, which
// the caller must not free.
const IID* InterfaceByName(const char* name) {
  if (!name) return nullptr;
  for (const NamedInterface& entry : kInterfaces)
    if (std::strcmp(entry.name, name) == 0) return entry.iid;
  return nullptr;
}

}  // namespace sim
