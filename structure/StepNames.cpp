#include "structure/StepNames.h"

#include <algorithm>
#include <unordered_map>

namespace structure {

namespace {

// What an id is made of where the product gives neither id nor name.
const char kUnnamedProduct[] = "product";

bool BareNumber(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Gives the instances whose candidate is unique among the candidates of
// those still unnamed, and free in the pool, that candidate as their id.
template <typename Candidate>
void NameByUniqueCandidate(const std::vector<InstanceNaming>& instances, Candidate candidate,
                           IdPool& pool, std::vector<std::string>& ids) {
  std::unordered_map<std::string, std::size_t> uses;
  for (std::size_t i = 0; i < instances.size(); ++i)
    if (ids[i].empty()) {
      const std::string text = candidate(instances[i]);
      if (!text.empty()) ++uses[text];
    }
  for (std::size_t i = 0; i < instances.size(); ++i) {
    if (!ids[i].empty()) continue;
    const std::string text = candidate(instances[i]);
    if (!text.empty() && uses[text] == 1 && !pool.Taken(text)) ids[i] = pool.Claim(text);
  }
}

}  // namespace

std::string PathSafe(const std::string& text) {
  std::string safe = text;
  for (char& c : safe)
    if (c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f')
      c = '_';
  return safe;
}

std::string IdPool::Claim(const std::string& base) {
  std::string id = base;
  for (unsigned suffix = 2; _taken.count(id); ++suffix) id = base + "~" + std::to_string(suffix);
  _taken.insert(id);
  return id;
}

void NameStepStructure(const std::vector<ReferenceNaming>& references,
                       const std::vector<InstanceNaming>& instances,
                       std::vector<std::string>& referenceIds,
                       std::vector<std::string>& instanceIds) {
  IdPool pool;
  referenceIds.clear();
  for (const ReferenceNaming& reference : references) {
    std::string base = PathSafe(reference.productId);
    if (base.empty()) base = PathSafe(reference.productName);
    if (base.empty()) base = kUnnamedProduct;
    referenceIds.push_back(pool.Claim(base));
  }
  instanceIds.assign(instances.size(), std::string());
  NameByUniqueCandidate(
      instances, [](const InstanceNaming& instance) { return PathSafe(instance.name); }, pool,
      instanceIds);
  NameByUniqueCandidate(
      instances,
      [](const InstanceNaming& instance) {
        return BareNumber(instance.id) ? std::string() : PathSafe(instance.id);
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
