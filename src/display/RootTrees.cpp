// The root tree list and the lookup of a navigator object in it.
#include "PLMCopyBrowseServices.h"
#include "QUVIImmContainedObject.h"
#include "QUVIRLKNavTOS.h"
#include "display/DisplaySync.h"

HRESULT GetCopyRootTOSList(QUVListValQUVBaseUnknown_var& rootTrees) {
  // Whatever the status, the roots that the call left in the list are used.
  QUVListValQUVBaseUnknown_var roots;  // each handle holds one reference on its root
  const HRESULT status = PLMCopyBrowseServices::GetPLMCopyRoots(roots);
  const int count = roots.Size();
  for (int i = 1; i <= count; ++i) {
    QUVIImmContainedObject_var contained(roots[i]);  // null for a null root or one not contained
    if (!contained) continue;
    QUVBaseUnknown* container = nullptr;  // one reference when set
    contained->GetContainer(&container);
    if (!container) continue;
    // Two roots in one container give two entries: nothing is merged.
    rootTrees.Append(QUVBaseUnknown_var(container));  // the entry holds its own reference
    container->Release();
  }
  return status;
}

QUVBaseUnknown* FindNavObjectInRoots(QUVIAdpPLMIdentificator* identificator,
                                     const QUVListValQUVBaseUnknown_var& rootTrees) {
  QUVBaseUnknown* found = nullptr;  // one reference when set, handed to the caller
  if (!identificator) return nullptr;
  // The first tree that answers wins; the later ones are not asked.
  for (int i = 1; i <= rootTrees.Size() && !found; ++i) {
    QUVIRLKNavTOS_var tree(rootTrees[i]);  // null for an entry that is not a tree
    if (!tree) continue;
    tree->FindObject(identificator, &found);
  }
  return found;
}
