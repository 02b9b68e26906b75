// The host's interfaces, from the one table of Interfaces.def: each
// interface's place in the table, its identifier, its name and whether it is
// a tear-off.
//
//   PlaceOf(IID_QUVIAlias) == Place::QUVIAlias
//   IsTearOff(Place::QUVIAlias)
//   InterfaceName(IID_QUVIAlias)  // "QUVIAlias"
#ifndef SIM_CORE_INTERFACES_H
#define SIM_CORE_INTERFACES_H

#include <cstddef>
#include <cstdint>

#include "QUVDataType.h"

namespace sim {

// An interface's place in the host's table, from 0 (QUVBaseUnknown).
enum class Place : std::uint8_t {
#define SIM_INTERFACE(name, lifetime) name,
#include "sim/core/Interfaces.def"
#undef SIM_INTERFACE
  None  // an identifier that the host does not know
};
constexpr std::size_t kInterfaceCount = static_cast<std::size_t>(Place::None);
static_assert(kInterfaceCount <= 32, "a set of places is a bit of a word");

constexpr std::size_t Index(Place place) { return static_cast<std::size_t>(place); }
// The bit of a place in a set of places.
constexpr std::uint32_t Bit(Place place) { return std::uint32_t{1} << Index(place); }

enum class TieLifetime : std::uint8_t { Kept, TearOff };

// The host numbers its identifiers by their place: the first word is the
// place past this number, which lets a cast find the place in one compare.
constexpr std::uint32_t kFirstInterfaceNumber = 0x51560000u;

constexpr IID IdentifierAt(std::size_t place) {
  const auto low = static_cast<unsigned char>(place + 1);
  return {kFirstInterfaceNumber + static_cast<unsigned>(place),
          static_cast<unsigned short>(place + 1),
          0x51f0,
          {0x80, 0x00, 0x51, 0x55, 0x56, 0x00, 0x00, low}};
}

namespace interfaces {
#define SIM_INTERFACE(name, lifetime) IdentifierAt(Index(Place::name)),
inline constexpr IID kIdentifiers[] = {
#include "sim/core/Interfaces.def"
};
#undef SIM_INTERFACE
#define SIM_INTERFACE(name, lifetime) #name,
inline constexpr const char* kNames[] = {
#include "sim/core/Interfaces.def"
};
#undef SIM_INTERFACE
#define SIM_INTERFACE(name, lifetime) TieLifetime::lifetime,
inline constexpr TieLifetime kLifetimes[] = {
#include "sim/core/Interfaces.def"
};
#undef SIM_INTERFACE
}  // namespace interfaces

// The place of the identifier, or Place::None for one the host does not know.
inline Place PlaceOf(const IID& iid) {
  const std::uint32_t place = iid.Data1 - kFirstInterfaceNumber;
  return place < kInterfaceCount && iid == interfaces::kIdentifiers[place]
             ? static_cast<Place>(place)
             : Place::None;
}

// Whether a real host serves the interface by tear-offs.
constexpr bool IsTearOff(Place place) {
  return place != Place::None && interfaces::kLifetimes[Index(place)] == TieLifetime::TearOff;
}

// "QUVIAlias"; "unknown interface" for Place::None.
inline const char* InterfaceName(Place place) {
  return place == Place::None ? "unknown interface" : interfaces::kNames[Index(place)];
}
inline const char* InterfaceName(const IID& iid) { return InterfaceName(PlaceOf(iid)); }
// The identifier of the named interface, or null.
const IID* InterfaceByName(const char* name);

// The identifier, known to the host alone, under which a host object or any
// of its ties gives its HostObject, with no reference: how the host finds
// its objects behind the pointers that it is given.
inline constexpr IID kHostObjectIid = {
    0x51560fffu, 0x0fff, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x0f, 0xff, 0xff}};

}  // namespace sim

#endif
