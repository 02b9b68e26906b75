// Casts whose status and pointer disagree during a removal: the reference's
// component cast goes by both, the instance's by its pointer alone, and the
// branch's occurrence cast gives up on either sign of failure.
#include <functional>

#include "QUVIImmOccurrenceNavigate.h"
#include "editing/RemoveFixture.h"
#include "support/CaseName.h"

namespace plmtest {
namespace {

using ::testing::ElementsAreArray;

struct CastCase {
  const char* name;
  // Makes one cast of one object give a status and a pointer that contradict each other.
  std::function<void(sim::Host&)> fault;
  std::vector<std::string> pairs;  // the pairs passed to RemoveComponent
};
// Must stay in the namespace of CastCase, where gtest looks it up by type to name the case in
// messages.
void PrintTo(const CastCase& c, std::ostream* out) { *out << c.name; }

class RemoveCastStatusTest : public RemoveTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(RemoveCastStatusTest, RemovesOnlyWhatTheCastsAllow) {
  // Comes after SetUp, which makes component handles of the same objects to fill the operation. A
  // fault set earlier could change the pairs held at the start.
  GetParam().fault(host);
  Journal().Enable();
  host.Remove({"Bike/Frame.1"});
  EXPECT_THAT(Removals(), ElementsAreArray(GetParam().pairs));
  // In the row that expects "Frame/-" no held pair has that name, so PairsWithout drops nothing
  // and the operation must still hold Frame/Frame.1: removing Frame with a null instance does not
  // take out the pair that has one.
  EXPECT_THAT(Pairs(), ElementsAreArray(PairsWithout(GetParam().pairs)));
  // Holds for the rows without a removal too: a failed cast skips its pair or branch, and the
  // operation is still updated once.
  EXPECT_EQ(Operation().Updates(), 1);
}

// The last argument is the number of casts to that interface that pass unharmed before the fault:
// 0 hits the first cast, 1 the second.
void Disagree(sim::HostObject& object, const IID& iid, sim::CastFault fault, int after = 0) {
  object.DisagreeOnCast(iid, fault, after);
}

INSTANTIATE_TEST_SUITE_P(
    Casts, RemoveCastStatusTest,
    ::testing::Values(CastCase{"ReferenceComponentFailsWithAPointer",
                               [](sim::Host& h) {
                                 // The pointer is usable, yet the failed status alone is enough to
                                 // skip the pair.
                                 Disagree(*h.GetPlm().Find("Frame"), IID_QUVIPLMComponent,
                                          sim::CastFault::FailWithPointer);
                               },
                               {}},
                      CastCase{"ReferenceComponentSucceedsWithNull",
                               [](sim::Host& h) {
                                 // The opposite disagreement with the same result: a good status
                                 // does not make up for a null reference, so RemoveComponent is
                                 // not called.
                                 Disagree(*h.GetPlm().Find("Frame"), IID_QUVIPLMComponent,
                                          sim::CastFault::SucceedWithNull);
                               },
                               {}},
                      CastCase{"InstanceComponentFailsWithAPointer",
                               [](sim::Host& h) {
                                 // The same fault that stops a reference has no effect on an
                                 // instance: its status is ignored and the pointer is passed on,
                                 // giving the full pair.
                                 Disagree(*h.GetPlm().Find("Frame.1"), IID_QUVIPLMComponent,
                                          sim::CastFault::FailWithPointer);
                               },
                               {"Frame/Frame.1"}},
                      CastCase{"InstanceComponentSucceedsWithNull",
                               [](sim::Host& h) {
                                 // A null instance does not stop the call. It is passed as the
                                 // null side, as for a root, which gives "Frame/-".
                                 Disagree(*h.GetPlm().Find("Frame.1"), IID_QUVIPLMComponent,
                                          sim::CastFault::SucceedWithNull);
                               },
                               {"Frame/-"}},
                      // The first cast is the notification entry's handle; the second,
                      // the branch's own.
                      CastCase{"BranchOccurrenceFailsWithAPointer",
                               [](sim::Host& h) {
                                 // The 1 lets the entry's handle through, so the fault meets the
                                 // branch's own cast. With 0 this row would repeat the last one.
                                 Disagree(h.At("Bike/Frame.1"), IID_QUVIImmOccurrenceNavigate,
                                          sim::CastFault::FailWithPointer, 1);
                               },
                               {}},
                      CastCase{"BranchOccurrenceSucceedsWithNull",
                               [](sim::Host& h) {
                                 Disagree(h.At("Bike/Frame.1"), IID_QUVIImmOccurrenceNavigate,
                                          sim::CastFault::SucceedWithNull, 1);
                               },
                               {}},
                      CastCase{"EntryHandleFailsWithAPointer",
                               [](sim::Host& h) {
                                 // With no count given, the first cast fails. The entry is dropped
                                 // before a branch is started from it, though the handle came back
                                 // with a pointer.
                                 Disagree(h.At("Bike/Frame.1"), IID_QUVIImmOccurrenceNavigate,
                                          sim::CastFault::FailWithPointer);
                               },
                               {}}),
    CaseName());

}  // namespace
}  // namespace plmtest
