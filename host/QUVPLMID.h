// Identifier of a PLM object, a value that can be copied freely.
#ifndef QUVPLMID_h
#define QUVPLMID_h

#include "QUVDataType.h"

class QUVIAdpPLMIdentificator;

class ExportedByQUVHost QUVPLMID {
 public:
  QUVPLMID() : _key(0) {}
  explicit QUVPLMID(unsigned long long key) : _key(key) {}

  int IsNull() const { return _key == 0; }
  unsigned long long Key() const { return _key; }
  bool operator==(const QUVPLMID& other) const { return _key == other._key; }

  // Fills plmid with the identifier of the identified object.
  static HRESULT GetPLMIDFromAdpIdentificator(QUVIAdpPLMIdentificator* identificator,
                                              QUVPLMID& plmid);
  // Hands out one reference on the identificator, or leaves it null.
  static HRESULT GetAdpIdentificatorFromPLMID(const QUVPLMID& plmid,
                                              QUVIAdpPLMIdentificator** identificator);

 private:
  unsigned long long _key;
};

#endif
