// Library-internal: whether a component may be offered to the copy operation.
#ifndef PLMCOPY_EDITING_DUPLICATIONFILTER_H
#define PLMCOPY_EDITING_DUPLICATIONFILTER_H

class QUVIPLMComponent;

// 1 for a candidate, 0 otherwise. The special folders stay out: with the
// folder test's second flag set, one whose alias holds "_Working_Area";
// with only its first flag set, one whose alias is "Selected Objects" or
// "Results". A null component is no candidate.
short IsDuplicationCandidate(QUVIPLMComponent* component);

#endif
