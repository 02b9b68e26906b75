// Lists are indexed from 1; any other index is a fatal error that names the
// list type and the index.
#include <algorithm>
#include <string>
#include <vector>

#include "QUVListPtrQUVIPLMComponent.h"
#include "QUVListValQUVBaseUnknown_var.h"
#include "QUVListValQUVString.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

TEST(ListTest, IndexFromOne) {
  QUVListValQUVString names;
  names.Append("first");
  names.Append("second");
  ASSERT_EQ(names.Size(), 2);
  EXPECT_EQ(names[1], QUVString("first"));
  EXPECT_EQ(names[2], QUVString("second"));
}

TEST(ListDeathTest, OutOfRangeNamesTheListAndTheIndex) {
  QUVListValQUVString names;
  names.Append("only");
  EXPECT_DEATH(names[0], "QUVListValQUVString index 0 out of range 1..1");
  EXPECT_DEATH(names[2], "QUVListValQUVString index 2 out of range 1..1");
  QUVListPtrQUVIPLMComponent components(0);
  EXPECT_DEATH(components[1], "QUVListPtrQUVIPLMComponent index 1 out of range 1..0");
}

TEST(ListTest, PointerListEntriesCanBeNulledAndEmptied) {
  QUVListPtrQUVIPLMComponent components(0);
  components.Append(nullptr);
  components.Append(reinterpret_cast<QUVIPLMComponent*>(&components));
  components[2] = nullptr;
  EXPECT_EQ(static_cast<QUVIPLMComponent*>(components[2]), nullptr);
  components.RemoveAll(1);
  EXPECT_EQ(components.Size(), 0);
}

// A text lies inside its string up to a size and on the heap beyond: a
// copy and an assignment between any two sizes give the text, null ended,
// and leave the source as it was.
TEST(ListTest, TextsInPlaceAndOnTheHeapCopyAndAssign) {
  const std::vector<std::size_t> sizes = {0, 1, 39, 40, 41, 100};
  for (std::size_t from : sizes) {
    const std::string text(from, 'x');
    const QUVString source(text);
    QUVString copy(source);
    EXPECT_EQ(std::string(copy.CastToCharPtr()), text) << from;
    EXPECT_EQ(copy.GetLengthInChar(), static_cast<int>(from));
    copy = QUVString("z");
    for (std::size_t to : sizes) {
      QUVString assigned(std::string(to, 'y'));
      assigned = source;
      EXPECT_EQ(std::string(assigned.CastToCharPtr()), text) << to << " <- " << from;
      EXPECT_TRUE(assigned == source);
    }
    EXPECT_EQ(std::string(source.CastToCharPtr()), text);
  }
}

// A list keeps its first few elements inside itself and moves them to the
// heap when it outgrows them: every size around that step keeps the
// elements and their order, through copies, assignments and emptying.
TEST(ListTest, ElementsSurviveTheStepToTheHeapCopiesAndEmptying) {
  for (int size : {0, 1, 4, 5, 16, 17, 40}) {
    SCOPED_TRACE("size " + std::to_string(size));
    QUVListValQUVString names;
    QUVListPtrQUVIPLMComponent pointers(0);
    std::vector<int> slots(static_cast<std::size_t>(size));
    for (int i = 1; i <= size; ++i) {
      names.Append(std::to_string(i));
      pointers.Append(reinterpret_cast<QUVIPLMComponent*>(&slots[static_cast<std::size_t>(i - 1)]));
    }
    // A list's own element appended to it, at the step or not.
    if (size > 0) names.Append(names[1]);

    QUVListValQUVString namesCopy(names);
    QUVListPtrQUVIPLMComponent pointersCopy(pointers);
    QUVListValQUVString namesAssigned;
    namesAssigned.Append("overwritten");
    namesAssigned = names;
    QUVListPtrQUVIPLMComponent pointersAssigned(3);
    pointersAssigned.Append(nullptr);
    pointersAssigned = pointers;
    if (size > 0) {
      namesCopy[1] = QUVString("changed");
      pointersCopy[1] = nullptr;
    }

    const int withOwn = size > 0 ? size + 1 : 0;
    for (const QUVListValQUVString* list : {&names, &namesAssigned}) {
      ASSERT_EQ(list->Size(), withOwn);
      for (int i = 1; i <= size; ++i) EXPECT_EQ((*list)[i], QUVString(std::to_string(i).c_str()));
      if (size > 0) {
        EXPECT_EQ((*list)[withOwn], QUVString("1"));
      }
    }
    ASSERT_EQ(namesCopy.Size(), withOwn);
    for (const QUVListPtrQUVIPLMComponent* list : {&pointers, &pointersAssigned}) {
      ASSERT_EQ(list->Size(), size);
      for (int i = 1; i <= size; ++i)
        EXPECT_EQ(static_cast<const void*>((*list)[i]), &slots[static_cast<std::size_t>(i - 1)]);
    }

    names.RemoveAll();
    pointers.RemoveAll(1);
    pointersCopy.RemoveAll(0);
    EXPECT_EQ(names.Size(), 0);
    EXPECT_EQ(pointers.Size(), 0);
    EXPECT_EQ(pointersCopy.Size(), 0);
    names.Append("again");
    pointers.Append(nullptr);
    pointersCopy.Append(nullptr);
    EXPECT_EQ(names[1], QUVString("again"));
    // Filled again past its place: the block kept from before takes them.
    for (int i = 2; i <= size + 1; ++i) names.Append(std::to_string(i));
    ASSERT_EQ(names.Size(), std::max(size + 1, 1));
    for (int i = 2; i <= size + 1; ++i) EXPECT_EQ(names[i], QUVString(std::to_string(i).c_str()));
    EXPECT_EQ(pointers.Size(), 1);
    EXPECT_EQ(pointersCopy.Size(), 1);
  }
}

// Room reserved ahead, from every state a list can be in (empty, values in
// place, values in its block, emptied with its block kept, too small or
// large enough), keeps the values and their order, and the list grows past
// that room as before.
TEST(ListTest, ReservedRoomKeepsTheValuesAndGrowsPastIt) {
  struct Case {
    int before;    // values appended first
    bool emptied;  // then emptied, and that many appended again
    int again;
    int reserved;
    int after;  // values appended past the reservation
  };
  const std::vector<Case> cases = {
      {0, false, 0, 3, 2},    {0, false, 0, 8, 9},  {3, false, 0, 8, 6},   {5, false, 0, 8, 20},
      {20, false, 0, 50, 40}, {20, true, 0, 10, 3}, {20, true, 2, 10, 30}, {20, true, 3, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("before " + std::to_string(c.before) + ", reserved " + std::to_string(c.reserved));
    QUVListValQUVString names;
    QUVListPtrQUVIPLMComponent pointers(0);
    std::vector<int> slots(200);
    std::vector<std::string> expected;
    int serial = 0;  // texts never repeat, so that a value left behind shows
    const auto append = [&](int count) {
      for (int i = 0; i < count; ++i) {
        expected.push_back("value " + std::to_string(serial++));
        names.Append(expected.back());
        pointers.Append(reinterpret_cast<QUVIPLMComponent*>(&slots[expected.size() - 1]));
      }
    };
    append(c.before);
    if (c.emptied) {
      names.RemoveAll();
      pointers.RemoveAll(0);
      expected.clear();
      append(c.again);
    }
    names.Reserve(c.reserved);
    pointers.Reserve(c.reserved);
    append(c.after);
    ASSERT_EQ(names.Size(), static_cast<int>(expected.size()));
    ASSERT_EQ(pointers.Size(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const int index = static_cast<int>(i) + 1;
      EXPECT_EQ(names[index], QUVString(expected[i].c_str()));
      EXPECT_EQ(static_cast<const void*>(pointers[index]), &slots[i]);
    }
  }
}

class ListOfHandlesTest : public HostTest {};

// A handle kept inside the list or on its heap holds one reference, taken
// by each copy and given back when the list is emptied or destroyed: the
// fixture's audit finds none left over.
TEST_F(ListOfHandlesTest, HandlesHoldOneReferenceWhereverTheyLie) {
  sim::Component& component = Plm().AddComponent(sim::Component::Kind::Reference, "Part");
  for (int size : {3, 4, 5, 20}) {
    SCOPED_TRACE("size " + std::to_string(size));
    const ULONG before = component.Count();
    {
      QUVListValQUVBaseUnknown_var handles;
      for (int i = 0; i < size; ++i) handles.Append(QUVBaseUnknown_var(&component));
      // Reserved room past them moves what is in place; none is lost or kept twice.
      handles.Reserve(size + 8);
      EXPECT_EQ(component.Count(), before + static_cast<ULONG>(size));
      EXPECT_EQ(component.Count(), before + static_cast<ULONG>(size));
      QUVListValQUVBaseUnknown_var copy(handles);
      EXPECT_EQ(component.Count(), before + 2 * static_cast<ULONG>(size));
      copy.RemoveAll();
      EXPECT_EQ(component.Count(), before + static_cast<ULONG>(size));
      copy = handles;
      EXPECT_EQ(component.Count(), before + 2 * static_cast<ULONG>(size));
    }
    EXPECT_EQ(component.Count(), before);
  }
}

}  // namespace
}  // namespace plmtest
