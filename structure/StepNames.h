// The ids that a STEP assembly's references and instances get in the
// host's structure, where every id is one that a structure file admits and
// a script can name (README, "STEP files"): not empty, unique, at most
// kMaxIdBytes long, without '/', blank or control character, not beginning
// with '#'.
#ifndef STRUCTURE_STEPNAMES_H
#define STRUCTURE_STEPNAMES_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "structure/TextTable.h"

namespace structure {

// The text as UTF-8: valid sequences as they are, each other byte read as
// the ISO 8859-1 character of its code.
std::string AsUtf8(std::string_view text);

// The text made the stem of an id: AsUtf8, then each blank, '/' and control
// character replaced by '_', and so is a leading '#'. Not cut.
std::string IdStem(std::string_view text);

// Ids handed out once each, cut to kMaxIdBytes: a stem already taken gets
// "~2", "~3", ..., cut shorter to leave room for it.
// The ids are kept in blocks of their own, so that the table's texts stay
// where they are while more are claimed.
class IdPool {
 public:
  // expected: the ids to come, for which the table takes its room at once.
  explicit IdPool(std::size_t expected = 0);
  IdPool(const IdPool&) = delete;
  IdPool& operator=(const IdPool&) = delete;
  bool Taken(std::string_view id) const { return _taken.Find(id) != TextTable::kAbsent; }
  // The stem itself, or with the first free suffix; both cut to the limit.
  std::string Claim(std::string_view stem);
  // Claim of stem is to come soon (TextTable::Prefetch).
  void Prefetch(std::string_view stem) const;

 private:
  // Takes id where it is free.
  bool Take(std::string_view id);

  std::vector<std::unique_ptr<char[]>> _blocks;
  std::size_t _blockUsed = 0;
  std::vector<std::string_view> _ids;  // by number, in the blocks
  TextTable _taken;
  // The suffix to try next for a stem: claims of one stem cost no search
  // through the suffixes handed out before.
  std::unordered_map<std::string, unsigned> _nextSuffix;
};

// What a reference's id is made from: texts that outlive the naming.
struct ReferenceNaming {
  std::string_view productId;
  std::string_view productName;
};

// What an instance's id is made from.
struct InstanceNaming {
  std::string_view name;
  std::string_view id;
  std::size_t of = 0;  // index of the instantiated reference
};

// References' ids in order, from the product's id, or its name where the
// id is empty; then instances' ids: the instance's name where it is unique,
// else its identifier where it is unique and not a bare number, else the
// instantiated reference's id with ".k", k counting that reference's
// instances from 1.
void NameStepStructure(const std::vector<ReferenceNaming>& references,
                       const std::vector<InstanceNaming>& instances,
                       std::vector<std::string>& referenceIds,
                       std::vector<std::string>& instanceIds);

}  // namespace structure

#endif
