// The modification event handler: writes the operation's new attribute
// values into the navigator objects that show the modified objects.
#include "PLMCopyCompassServices.h"
#include "QUVIAdpPLMIdentificator.h"
#include "QUVIRLKNavObjAttrWrite.h"
#include "QUVPLMCopyRLKNavManager.h"
#include "QUVPLMID.h"
#include "QUVPLMOperationModifEvent.h"
#include "QUVSysPCS.h"
#include "display/DisplaySync.h"
#include "manager/ManagerTrace.h"

namespace {

// Writes value j under name j, for every name that has a value. A value list
// shorter than the name list leaves the names after its end unwritten.
void WriteValues(QUVIRLKNavObjAttrWrite* writer, const QUVListValQUVString& names,
                 const QUVListValQUVUnicodeString& values) {
  for (int j = 1; j <= names.Size() && j <= values.Size(); ++j) {
    QUVPLMCopyRLKNavManagerTrace.TraPut("SetStringValue:");
    QUVPLMCopyRLKNavManagerTrace.TraPutLN(values[j].ConvertToChar());
    writer->SetStringValue(names[j], values[j]);
  }
}

// Carries the new values of modified object index into its navigator object
// and redraws that object's occurrences.
void UpdateModifiedObject(QUVPLMOperationModifEvent& event, int index,
                          const QUVListValQUVBaseUnknown_var& rootTrees) {
  QUVPLMID plmid;
  QUVListValQUVString names;
  QUVListValQUVUnicodeString values;
  QUVListValQUVIRuxParm_var parameters;  // fetched with the values, not used
  event.GetModifiedObj(index, plmid, names, values, parameters);

  QUVIAdpPLMIdentificator* identificator = nullptr;  // one reference when set
  QUVPLMID::GetAdpIdentificatorFromPLMID(plmid, &identificator);
  if (!identificator) return;
  if (rootTrees.Size() > 0) {
    QUVBaseUnknown* found = FindNavObjectInRoots(identificator, rootTrees);  // one reference
    if (found) {
      QUVPLMCopyRLKNavManagerTrace.TraPutLN(
          "---------- modified Obj found in RLKNavTOS -> update view ------");
      QUVIRLKNavObjAttrWrite_var writer(found);  // null when the object takes no values
      if (writer != nullptr) WriteValues(writer, names, values);
      // Redrawn whether or not it took the values.
      RefreshReferenceOccurrences(found);
      found->Release();
    }
  }
  identificator->Release();
}

}  // namespace

void QUVPLMCopyRLKNavManager::UpdateModif(const char*, void*, QUVNotification* notification, void*,
                                          int) {
  // The performance event brackets all the work, on every path.
  int perfId = -1;
  ::QUVSysPCSBeginEvent(2, "PLMCopy", "UpdateModif", &perfId);
  // Built once per event and shared by all its modified objects.
  QUVListValQUVBaseUnknown_var rootTrees;  // each entry holds one reference on its tree
  GetCopyRootTOSList(rootTrees);
  if (notification) {
    // The subscription delivers only modification events.
    auto* event = static_cast<QUVPLMOperationModifEvent*>(notification);
    int count = 0;
    event->CountModifiedObj(count);
    QUVPLMCopyRLKNavManagerTrace.TraPutLN("---- nb Modified obj=", count);
    for (int i = 1; i <= count; ++i) UpdateModifiedObject(*event, i, rootTrees);
    PLMCopyCompassServices::RefreshEastCompass();
  }
  ::QUVSysPCSEndEvent(&perfId);
}
