#include "structure/StepNames.h"

#include <algorithm>
#include <cstdint>

#include "structure/StructureFile.h"
#include "structure/Utf8.h"

namespace structure {

namespace {

// What an id is made of where the product gives neither id nor name.
const char kUnnamedProduct[] = "product";

bool BareNumber(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Where a command splits its words and a path its ids, and what a terminal
// would act on: blanks, '/', and the control characters of C0, DEL and C1.
bool Unsafe(std::uint32_t code) {
  return code == '/' || code == ' ' || code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// The text cut to at most bytes, at the start of a character.
std::string Cut(const std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
  return text.substr(0, end);
}

// Gives the instances whose candidate is unique among the candidates of
// those still unnamed, and free in the pool, that candidate as their id.
template <typename Candidate>
void NameByUniqueCandidate(const std::vector<InstanceNaming>& instances, Candidate candidate,
                           IdPool& pool, std::vector<std::string>& ids) {
  std::unordered_map<std::string, std::size_t> uses;
  std::vector<std::string> candidates(instances.size());
  for (std::size_t i = 0; i < instances.size(); ++i)
    if (ids[i].empty()) {
      candidates[i] = Cut(candidate(instances[i]), kMaxIdBytes);
      if (!candidates[i].empty()) ++uses[candidates[i]];
    }
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const std::string& text = candidates[i];
    if (ids[i].empty() && !text.empty() && uses[text] == 1 && !pool.Taken(text))
      ids[i] = pool.Claim(text);
  }
}

}  // namespace

std::string AsUtf8(const std::string& text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::uint32_t code = 0;
    const std::size_t length = Utf8Sequence(text, at, code);
    if (length > 0) {
      utf8.append(text, at, length);
      at += length;
      continue;
    }
    const auto byte = static_cast<unsigned char>(text[at++]);
    utf8 += static_cast<char>(0xC0 | (byte >> 6));
    utf8 += static_cast<char>(0x80 | (byte & 0x3F));
  }
  return utf8;
}

std::string IdStem(const std::string& text) {
  const std::string utf8 = AsUtf8(text);
  std::string stem;
  stem.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    std::uint32_t code = 0;
    const std::size_t length = Utf8Sequence(utf8, at, code);
    if (Unsafe(code))
      stem += '_';
    else
      stem.append(utf8, at, length);
    at += length;
  }
  if (!stem.empty() && stem[0] == '#') stem[0] = '_';
  return stem;
}

std::string IdPool::Claim(const std::string& stem) {
  std::string id = Cut(stem, kMaxIdBytes);
  if (_taken.insert(id).second) return id;
  unsigned& next = _nextSuffix.emplace(id, 2).first->second;
  for (;; ++next) {
    const std::string suffix = "~" + std::to_string(next);
    std::string suffixed = Cut(stem, kMaxIdBytes - suffix.size()) + suffix;
    if (_taken.insert(suffixed).second) {
      ++next;
      return suffixed;
    }
  }
}

void NameStepStructure(const std::vector<ReferenceNaming>& references,
                       const std::vector<InstanceNaming>& instances,
                       std::vector<std::string>& referenceIds,
                       std::vector<std::string>& instanceIds) {
  IdPool pool;
  referenceIds.clear();
  for (const ReferenceNaming& reference : references) {
    std::string stem = IdStem(reference.productId);
    if (stem.empty()) stem = IdStem(reference.productName);
    if (stem.empty()) stem = kUnnamedProduct;
    referenceIds.push_back(pool.Claim(stem));
  }
  instanceIds.assign(instances.size(), std::string());
  NameByUniqueCandidate(
      instances, [](const InstanceNaming& instance) { return IdStem(instance.name); }, pool,
      instanceIds);
  NameByUniqueCandidate(
      instances,
      [](const InstanceNaming& instance) {
        return BareNumber(instance.id) ? std::string() : IdStem(instance.id);
      },
      pool, instanceIds);
  std::vector<std::size_t> counts(references.size(), 0);
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const std::size_t k = ++counts[instances[i].of];
    if (instanceIds[i].empty())
      instanceIds[i] = pool.Claim(referenceIds[instances[i].of] + "." + std::to_string(k));
  }
}

}  // namespace structure
