// The ids that a STEP assembly's references and instances get in the
// host's structure, where every id is one that a structure file admits and
// a script can name (README, "STEP files"): not empty, unique, at most
// kMaxIdBytes long, without '/', blank or control character, not beginning
// with '#'.
#ifndef STRUCTURE_STEPNAMES_H
#define STRUCTURE_STEPNAMES_H

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace structure {

// The text as UTF-8: valid sequences as they are, each other byte read as
// the ISO 8859-1 character of its code.
std::string AsUtf8(const std::string& text);

// The text made the stem of an id: AsUtf8, then each blank, '/' and control
// character replaced by '_', and so is a leading '#'. Not cut.
std::string IdStem(const std::string& text);

// Ids handed out once each, cut to kMaxIdBytes: a stem already taken gets
// "~2", "~3", ..., cut shorter to leave room for it.
class IdPool {
 public:
  bool Taken(const std::string& id) const { return _taken.count(id) != 0; }
  // The stem itself, or with the first free suffix; both cut to the limit.
  std::string Claim(const std::string& stem);

 private:
  std::unordered_set<std::string> _taken;
  // The suffix to try next for a stem: claims of one stem cost no search
  // through the suffixes handed out before.
  std::unordered_map<std::string, unsigned> _nextSuffix;
};

// What a reference's id is made from.
struct ReferenceNaming {
  std::string productId;
  std::string productName;
};

// What an instance's id is made from.
struct InstanceNaming {
  std::string name;
  std::string id;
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
