// Host calls that a test can make give back null, on one object or host-wide.
#ifndef SIM_CORE_NULLCALL_H
#define SIM_CORE_NULLCALL_H

namespace sim {

enum class NullCall : unsigned {
  GetReference,                  // occurrence: no reference
  GetInstance,                   // occurrence: no instance
  GetFather,                     // occurrence: no father
  GetContainer,                  // contained object: no container
  GetAdpIdentificator,           // component: no identificator
  GetAdpIdentificatorFromPLMID,  // PLMID: no identificator
  FindObject,                    // tree of structure: nothing found
  GetObject,                     // tree notification: no object
  GetEditor,                     // window: no editor
  GetView,                       // window: no view
  GetCurrentPLMOperation,        // session: no operation
  Count
};

inline unsigned Bit(NullCall call) { return 1u << static_cast<unsigned>(call); }

}  // namespace sim

#endif
