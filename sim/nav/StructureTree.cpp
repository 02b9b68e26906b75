#include "sim/nav/StructureTree.h"

#include "sim/Host.h"
#include "sim/core/Tie.h"
#include "sim/nav/CallLine.h"
#include "sim/nav/NavObject.h"
#include "sim/plm/Component.h"

namespace sim {

// What a tree knows is kept by the navigator objects, which the lookup
// reaches anyway: a handful of trees per object, not a set per tree that
// grows with the structure.
bool StructureTree::Knows(const NavObject& object) const { return object.IsKnownTo(*this); }

QUVIRLKNavTOS* StructureTree::TOS() {
  void* out = nullptr;
  Query(IID_QUVIRLKNavTOS, &out);
  if (out) Drop();  // borrowed: the tie lives as long as the tree
  return static_cast<QUVIRLKNavTOS*>(out);
}

inline HRESULT StructureTree::FindObject(QUVIAdpPLMIdentificator* identificator,
                                         QUVBaseUnknown** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  ++_lookups;
  Identificator* id = IdentificatorOf(identificator);
  NavObject* found = id ? id->GetComponent().GetNavObject() : nullptr;
  if (found && Knows(*found) && !GivesNull(NullCall::FindObject)) {
    found->Acquire();
    *object = found;
  }
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "FindObject", *object, identificator);
  return *object ? S_OK : E_FAIL;
}

template <class Base>
HRESULT TOSTie<Base>::FindObject(QUVIAdpPLMIdentificator* identificator, QUVBaseUnknown** object) {
  return this->Owner().FindObject(identificator, object);
}

template class TOSTie<InPlaceTie<QUVIRLKNavTOS, StructureTree>>;
template class TOSTie<Tie<QUVIRLKNavTOS, StructureTree>>;

const InterfaceList StructureTree::kInterfaces = ListOf({
    InPlace<&StructureTree::_tos, TOSTie<Tie<QUVIRLKNavTOS, StructureTree>>>(Place::QUVIRLKNavTOS),
});

}  // namespace sim
