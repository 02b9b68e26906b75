#include "structure/StepNames.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "structure/StructureFile.h"
#include "structure/Utf8.h"

namespace structure {

namespace {

// What an id is made of where the product gives neither id nor name.
const char kUnnamedProduct[] = "product";

// How far ahead of its claim an id's slot is asked for.
constexpr std::size_t kAhead = 8;

// The ids' own blocks; an id is at most kMaxIdBytes.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

bool BareNumber(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Where a command splits its words and a path its ids, and what a terminal
// would act on: blanks, '/', and the control characters of C0, DEL and C1.
bool Unsafe(std::uint32_t code) {
  return code == '/' || code == ' ' || code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// A text that is its own stem: printable ASCII without blank or '/', not
// beginning with '#'. Nearly every name of a real file is one.
bool IsOwnStem(std::string_view text) {
  return (text.empty() || text[0] != '#') && std::all_of(text.begin(), text.end(), [](char c) {
           const auto byte = static_cast<unsigned char>(c);
           return byte > 0x20 && byte < 0x7F && byte != '/';
         });
}

// The text cut to at most bytes, at the start of a character.
std::string_view Cut(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
  return text.substr(0, end);
}

// The stem of text, cut to an id's limit: in text itself where it is its
// own stem, else in a string added to made.
std::string_view CutStem(std::string_view text, std::deque<std::string>& made) {
  if (IsOwnStem(text)) return Cut(text, kMaxIdBytes);
  made.push_back(IdStem(text));
  return Cut(made.back(), kMaxIdBytes);
}

// Gives the instances whose candidate is unique among the candidates of
// those still unnamed, and free in the pool, that candidate as their id.
template <typename Candidate>
void NameByUniqueCandidate(const std::vector<InstanceNaming>& instances, Candidate candidate,
                           IdPool& pool, std::vector<std::string>& ids) {
  // Where no instance has one (a file whose instances have neither names
  // nor identifiers), nothing is made.
  if (std::all_of(instances.begin(), instances.end(),
                  [&](const InstanceNaming& instance) { return candidate(instance).empty(); }))
    return;
  std::vector<std::string_view> candidates(instances.size());
  std::deque<std::string> made;
  std::vector<bool> shared(instances.size(), false);
  TextTable seen([&](std::uint32_t i) { return candidates[i]; });
  for (std::size_t i = 0; i < instances.size(); ++i) {
    if (!ids[i].empty()) continue;
    candidates[i] = CutStem(candidate(instances[i]), made);
    if (candidates[i].empty()) continue;
    const std::uint32_t first = seen.Insert(candidates[i], static_cast<std::uint32_t>(i));
    if (first != i) shared[first] = shared[i] = true;
  }
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const std::string_view text = candidates[i];
    if (ids[i].empty() && !text.empty() && !shared[i] && !pool.Taken(text))
      ids[i] = pool.Claim(text);
  }
}

}  // namespace

std::string AsUtf8(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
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

std::string IdStem(std::string_view text) {
  if (IsOwnStem(text)) return std::string(text);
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

IdPool::IdPool(std::size_t expected)
    : _taken([this](std::uint32_t number) { return _ids[number]; }, expected) {
  _ids.reserve(expected);
}

bool IdPool::Take(std::string_view id) {
  if (_blocks.empty() || kBlockBytes - _blockUsed < id.size()) {
    _blocks.push_back(std::make_unique<char[]>(kBlockBytes));
    _blockUsed = 0;
  }
  char* const kept = _blocks.back().get() + _blockUsed;
  std::copy(id.begin(), id.end(), kept);
  const auto number = static_cast<std::uint32_t>(_ids.size());
  _ids.emplace_back(kept, id.size());
  if (_taken.Insert(_ids.back(), number) != number) {
    _ids.pop_back();
    return false;
  }
  _blockUsed += id.size();
  return true;
}

void IdPool::Prefetch(std::string_view stem) const { _taken.Prefetch(Cut(stem, kMaxIdBytes)); }

std::string IdPool::Claim(std::string_view stem) {
  const std::string_view id = Cut(stem, kMaxIdBytes);
  if (Take(id)) return std::string(id);
  unsigned& next = _nextSuffix.emplace(std::string(id), 2).first->second;
  for (;; ++next) {
    const std::string suffix = "~" + std::to_string(next);
    std::string suffixed = std::string(Cut(stem, kMaxIdBytes - suffix.size())) + suffix;
    if (Take(suffixed)) {
      ++next;
      return suffixed;
    }
  }
}

void NameStepStructure(const std::vector<ReferenceNaming>& references,
                       const std::vector<InstanceNaming>& instances,
                       std::vector<std::string>& referenceIds,
                       std::vector<std::string>& instanceIds) {
  IdPool pool(references.size() + instances.size());
  referenceIds.clear();
  referenceIds.reserve(references.size());
  std::deque<std::string> made;
  for (std::size_t r = 0; r < references.size(); ++r) {
    if (r + kAhead < references.size() && IsOwnStem(references[r + kAhead].productId))
      pool.Prefetch(references[r + kAhead].productId);
    const ReferenceNaming& reference = references[r];
    std::string_view stem = CutStem(reference.productId, made);
    if (stem.empty()) stem = CutStem(reference.productName, made);
    if (stem.empty()) stem = kUnnamedProduct;
    referenceIds.push_back(pool.Claim(stem));
    made.clear();
  }
  instanceIds.assign(instances.size(), std::string());
  NameByUniqueCandidate(
      instances, [](const InstanceNaming& instance) { return instance.name; }, pool, instanceIds);
  NameByUniqueCandidate(
      instances,
      [](const InstanceNaming& instance) {
        return BareNumber(instance.id) ? std::string_view() : instance.id;
      },
      pool, instanceIds);
  // The instances still unnamed, each with its k, their ids made kAhead
  // before they are claimed.
  std::vector<std::size_t> counts(references.size(), 0);
  std::vector<std::pair<std::size_t, std::size_t>> numbered;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const std::size_t k = ++counts[instances[i].of];
    if (instanceIds[i].empty()) numbered.emplace_back(i, k);
  }
  std::string ahead[kAhead];
  auto make = [&](std::size_t n) {
    const auto [i, k] = numbered[n];
    std::string& id = ahead[n % kAhead];
    id = referenceIds[instances[i].of] + "." + std::to_string(k);
    pool.Prefetch(id);
  };
  for (std::size_t n = 0; n < std::min(kAhead, numbered.size()); ++n) make(n);
  for (std::size_t n = 0; n < numbered.size(); ++n) {
    instanceIds[numbered[n].first] = pool.Claim(ahead[n % kAhead]);
    if (n + kAhead < numbered.size()) make(n + kAhead);
  }
}

}  // namespace structure
