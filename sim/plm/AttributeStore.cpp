/*
 * Holds the less frequent steps behind the inline lookup and Put: hashing names once a component
 * has many attributes, making parameters, and re-pointing them. A parameter keeps the address of
 * its attribute, so whenever attributes move, their parameters must be re-pointed before anyone
 * uses them.
 */
#include "sim/plm/AttributeStore.h"

#include "sim/Host.h"

namespace sim {

AttributeStore::AttributeStore(Host& host) : _host(host) {}

AttributeList AttributeStore::Attributes(const Component& component) const {
  const Entry* entry = _entries.Find(component);
  const Names& names = _host.GetNames();
  return entry ? AttributeList(entry->attributes.data(), entry->attributes.size(), names)
               : AttributeList(nullptr, 0, names);
}

// Called only when byName is not 0. A missing name gives the attribute count, just as the scan in
// IndexOf does, which Put reads as "add it".
std::size_t AttributeStore::HashedIndexOf(const Entry& entry, std::uint32_t name) const {
  const NameIndex& byName = *_byName[entry.byName - 1];
  auto found = byName.find(name);
  return found == byName.end() ? entry.attributes.size() : found->second;
}

void AttributeStore::AddMoving(Entry& entry, const StoredAttribute& attribute) {
  entry.attributes.push_back(attribute);
  RepointParms(entry);
  if (entry.byName || entry.attributes.size() > kScannedAttributes) IndexByName(entry);
}

void AttributeStore::RepointParms(Entry& entry) {
  for (StoredAttribute& attribute : entry.attributes)
    if (attribute.parm) attribute.parm->Moved(attribute);
}

void AttributeStore::RepointAllParms() {
  // The attributes in place moved with their entries.
  if (_parms == 0) return;
  for (Entry& entry : _entries) RepointParms(entry);
}

void AttributeStore::IndexByName(Entry& entry) {
  // The attribute just added, hashed with the others once they are many.
  const std::size_t last = entry.attributes.size() - 1;
  if (entry.byName) {
    _byName[entry.byName - 1]->emplace(entry.attributes[last].name, last);
    return;
  }
  // Reached first at the ninth attribute, as 9 > 8: indices 0 to 8 go in together. The tenth then
  // only adds index 9 above.
  auto byName = std::make_unique<NameIndex>();
  for (std::size_t i = 0; i < entry.attributes.size(); ++i)
    byName->emplace(entry.attributes[i].name, i);
  _byName.push_back(std::move(byName));
  // Taken after the push, so the first index gets 1 and 0 still means not hashed.
  entry.byName = static_cast<std::uint32_t>(_byName.size());
}

KnowledgeParm& AttributeStore::MakeParm(StoredAttribute& attribute, const Component& component) {
  attribute.parm = &_host.Make<KnowledgeParm>(attribute, component);
  // Without this count RepointAllParms would return early and leave parameters at old addresses.
  ++_parms;
  return *attribute.parm;
}

}  // namespace sim
