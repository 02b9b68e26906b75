/*
 * Puts random, reversible faults into a simulated host and takes them out again. Inject draws a
 * family by weight, the family's method draws a target, and Apply runs the fault and stores its
 * name with the action that undoes it; Lift undoes one stored fault at random, LiftAll all of
 * them. An empty string means that nothing was applied or lifted. Targets and variants are drawn
 * from the one Entropy, so adding, dropping or reordering a draw changes what a given seed or
 * input replays.
 */
#include "soak/Faults.h"

#include <algorithm>

#include "QUVIAdpPLMIdentificator.h"
#include "QUVIAlias.h"
#include "QUVIImmContainedObject.h"
#include "QUVIImmOccurrenceNavigate.h"
#include "QUVIImmReferenceNavigate.h"
#include "QUVIPLMCacheCustomization.h"
#include "QUVIPLMComponent.h"
#include "QUVIPLMNavVisuUpdate.h"
#include "QUVIPLMOperation.h"
#include "QUVIRLKNavObjAttrWrite.h"
#include "QUVIRLKNavTOS.h"
#include "QUVIRuxParm.h"
#include "sim/Host.h"
#include "sim/core/CastFault.h"
#include "sim/frame/Frame.h"
#include "sim/frame/OtherKinds.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/StructureTree.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace soak {

namespace {

template <class T>
T* Pick(Entropy& entropy, const std::vector<T*>& among) {
  // Returns before drawing, so an empty list uses up no decision; callers have to handle the null.
  if (among.empty()) return nullptr;
  return among[entropy.Below(static_cast<std::uint32_t>(among.size()))];
}

// A row of the table, each row drawn by its weight.
template <class Row, std::size_t N>
const Row& Drawn(Entropy& entropy, const Row (&rows)[N]) {
  std::uint32_t total = 0;
  for (const Row& row : rows) total += row.weight;
  std::uint32_t draw = entropy.Below(total);
  for (const Row& row : rows) {
    // Walks the rows, taking each weight off the draw: with the weights 4, 3, 3, 2, 2, 2 of
    // kFamilies the total is 16, and a draw of 8 becomes 4, then 1, which is below 3 and gives the
    // third row.
    if (draw < row.weight) return row;
    draw -= row.weight;
  }
  return rows[N - 1];
}

// The list must not be empty. It holds pointers to global identifiers, so the one returned stays
// valid after the list is gone.
const IID* PickInterface(Entropy& entropy, std::initializer_list<const IID*> among) {
  return *(among.begin() + entropy.Below(static_cast<std::uint32_t>(among.size())));
}

// Appends the window unless it is listed already, so it can be called whether or not the window
// was taken out.
void Restore(std::vector<sim::Window*>& windows, sim::Window* window) {
  if (std::find(windows.begin(), windows.end(), window) == windows.end()) windows.push_back(window);
}

void TakeOut(std::vector<sim::Window*>& windows, sim::Window* window) {
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

}  // namespace

// Adds a second window, a plain window and a plain view at once, as targets for later faults. The
// one draw made here comes before those of Inject and Lift.
Faults::Faults(sim::Host& host, Entropy& entropy, const std::vector<sim::Occurrence*>& occurrences)
    : _host(host), _entropy(entropy), _occurrences(occurrences) {
  _side = &host.GetFrame().AddWindow("Side");
  _plain = &host.GetFrame().AddPlainWindow("Plain");
  _plainView = &host.Make<sim::PlainView>("Plain");
  // Half the scenarios keep to the faults whose outcome the scenario models,
  // so that what the host shows is checked after each of their steps.
  _allowLoose = entropy.Chance(50);
}

// The name identifies the fault: a second one of the same name is turned down, or lifting one of
// the two would clear the fault while the other was still listed as active. The apply action runs
// within this call, but lift is kept for later, so it must capture copies of locals, not
// references.
std::string Faults::Apply(const std::string& what, const std::function<void()>& apply,
                          std::function<void()> lift, bool loose) {
  if (loose && !_allowLoose) return {};
  for (const Active& active : _active)
    if (active.what == what) return {};
  apply();
  _active.push_back({what, std::move(lift), loose});
  ++_injected;
  return what;
}

bool Faults::Loose() const {
  for (const Active& active : _active)
    if (active.loose) return true;
  return false;
}

void Faults::Count(const char* kind) {
  for (auto& entry : _byKind)
    if (entry.first == kind) {
      ++entry.second;
      return;
    }
  _byKind.emplace_back(kind, 1);
}

struct Faults::Family {
  const char* kind;  // null: counted by the kind of the switch drawn
  std::uint32_t weight;
  std::string (Faults::*draw)();
};

const Faults::Family Faults::kFamilies[] = {
    {"withheld interface", 4, &Faults::Withhold},
    {"null call", 3, &Faults::GiveNull},
    {nullptr, 3, &Faults::Switch},
    {"status and pointer", 2, &Faults::Disagree},
    {"irregular children", 2, &Faults::Children},
    {"wider", 2, &Faults::Wider},
};

std::string Faults::Inject() {
  const Family& family = Drawn(_entropy, kFamilies);
  std::string what = (this->*family.draw)();
  // Switch has no kind here because it has already counted its own row; a draw that applied
  // nothing is neither counted nor tried again.
  if (!what.empty() && family.kind) Count(family.kind);
  return what;
}

std::string Faults::Lift() {
  if (_active.empty()) return {};
  const auto index = _entropy.Below(static_cast<std::uint32_t>(_active.size()));
  // Moved out before the erase, which would destroy the stored action.
  Active active = std::move(_active[index]);
  _active.erase(_active.begin() + index);
  active.lift();
  return "lift " + active.what;
}

void Faults::LiftAll() {
  while (!_active.empty()) {
    // Newest first, so a fault laid over an earlier one is undone before it; no decision is drawn.
    _active.back().lift();
    _active.pop_back();
  }
}

std::string Faults::Withhold() {
  sim::HostObject* object = nullptr;
  const IID* iid = nullptr;
  PickObjectInterface(object, iid);
  if (!object) return {};
  return Apply(
      object->Label() + " without " + sim::InterfaceName(*iid), [=] { object->Withhold(*iid); },
      [=] { object->Withhold(*iid, false); });
}

// A cast whose status and pointer disagree, from a random cast on, or the
// roots call failing after a random number of roots.
std::string Faults::Disagree() {
  if (_entropy.Chance(20)) {
    sim::Plm* plm = &_host.GetPlm();
    // The bound is one more than the number of roots, so with 3 roots the result is 0 to 3, and 3
    // stands for failing after all of them were listed.
    const auto listed =
        static_cast<int>(_entropy.Below(static_cast<std::uint32_t>(plm->CopyRoots().size() + 1)));
    return Apply(
        "roots call failing after " + std::to_string(listed),
        [=] { plm->FailCopyRootsAfter(listed); }, [=] { plm->FailCopyRootsAfter(-1); }, true);
  }
  sim::HostObject* object = nullptr;
  const IID* iid = nullptr;
  PickObjectInterface(object, iid);
  if (!object) return {};
  // The first misleads a caller that looks only at the pointer, the second a caller that looks
  // only at the status.
  const sim::CastFault fault =
      _entropy.Chance(50) ? sim::CastFault::FailWithPointer : sim::CastFault::SucceedWithNull;
  const int after = static_cast<int>(_entropy.Below(3));
  return Apply(
      object->Label() + " cast to " + sim::InterfaceName(*iid) +
          (fault == sim::CastFault::FailWithPointer ? " failing with a pointer"
                                                    : " succeeding with null") +
          " after " + std::to_string(after),
      [=] { object->DisagreeOnCast(*iid, fault, after); },
      [=] { object->DisagreeOnCast(*iid, sim::CastFault::None); }, true);
}

// The folder test's faults, one refused pair, value lists longer than the
// names or misaligned with them.
std::string Faults::Wider() {
  sim::Plm* plm = &_host.GetPlm();
  // Drawn before the switch, also for the refused pair, which does not use it; without components
  // no kind is drawn at all.
  sim::Component* component = Pick(_entropy, plm->Components());
  if (!component) return {};
  sim::Operation* operation = &plm->GetOperation();
  using Test = sim::Component::FolderTest;
  switch (_entropy.Below(5)) {
    case 0: {
      // From 2 up, so code that compares the answer with 1 instead of testing it against 0 sees a
      // difference.
      const auto value = static_cast<unsigned char>(_entropy.Between(2, 255));
      const Test test = _entropy.Chance(50) ? Test::Succeeds : Test::FailsAfterWriting;
      return Apply(
          component->Label() + "'s folder test writing " + std::to_string(value) +
              (test == Test::Succeeds ? "" : " and failing"),
          [=] { component->SetFolderTest(test, value); },
          [=] { component->SetFolderTest(Test::Succeeds); });
    }
    case 1:
      return Apply(
          component->Label() + "'s folder test failing unwritten",
          [=] { component->SetFolderTest(Test::FailsWritingNothing); },
          [=] { component->SetFolderTest(Test::Succeeds); }, true);
    case 2: {
      std::vector<sim::Occurrence*> withInstance;
      // Occurrences without an instance are left out, because the pair's name and the refusal need
      // both components.
      for (sim::Occurrence* occurrence : _occurrences)
        if (occurrence->Instance()) withInstance.push_back(occurrence);
      sim::Occurrence* occurrence = Pick(_entropy, withInstance);
      if (!occurrence) return {};
      sim::Component* reference = &occurrence->Reference();
      sim::Component* instance = occurrence->Instance();
      return Apply(
          operation->Label() + " refusing " + reference->Id() + "/" + instance->Id(),
          [=] { operation->Faults().RefusePair(*reference, instance); },
          [=] { operation->Faults().RefusePair(*reference, instance, false); }, true);
    }
    case 3:
      return Apply(
          operation->Label() + " giving " + component->Id() + " one value more",
          [=] { operation->Faults().LengthenValues(*component); },
          [=] { operation->Faults().LengthenValues(*component, false); }, true);
    default:
      return Apply(
          operation->Label() + " giving " + component->Id() + " misaligned values",
          [=] { operation->Faults().MisalignValues(*component); },
          [=] { operation->Faults().MisalignValues(*component, false); }, true);
  }
}

// Children listed irregularly by one occurrence, or built only when listed.
std::string Faults::Children() {
  // One time in four the fault is set on the navigator as a whole, and no occurrence is needed.
  if (_entropy.Chance(25)) {
    sim::Navigator* navigator = &_host.GetNavigator();
    return Apply(
        "children built when listed", [=] { navigator->SetLazyChildren(true); },
        [=] { navigator->SetLazyChildren(false); }, true);
  }
  sim::Occurrence* occurrence = Pick(_entropy, _occurrences);
  if (!occurrence) return {};
  static const std::pair<unsigned, const char*> kinds[] = {
      {sim::Occurrence::NullChild, "a null child"},
      {sim::Occurrence::ForeignChild, "a child that is no occurrence"},
      {sim::Occurrence::ObjectsReversed, "child objects in reverse order"},
      {sim::Occurrence::OccurrencesShort, "child occurrences one short"}};
  const auto& drawn = kinds[_entropy.Below(4)];
  const unsigned how = drawn.first;
  return Apply(
      occurrence->Label() + " listing " + drawn.second, [=] { occurrence->ListChildren(how); },
      [=] { occurrence->ListChildren(0); }, true);
}

// Leaves object null when the drawn list is empty, so callers test it; iid is set in each case and
// belongs to the kind of object drawn.
void Faults::PickObjectInterface(sim::HostObject*& object, const IID*& iid) {
  sim::Plm& plm = _host.GetPlm();
  switch (_entropy.Below(7)) {
    case 0:
      object = Pick(_entropy, _occurrences);
      iid = PickInterface(_entropy, {&IID_QUVIImmOccurrenceNavigate, &IID_QUVIImmContainedObject,
                                     &IID_QUVIPLMCacheCustomization, &IID_QUVIPLMNavVisuUpdate});
      break;
    case 1:
      object = Pick(_entropy, plm.Components());
      iid = PickInterface(_entropy, {&IID_QUVIPLMComponent, &IID_QUVIAlias});
      break;
    case 2:
      // The identificator is reached through its component, so an empty list must be caught before
      // the call.
      if (sim::Component* component = Pick(_entropy, plm.Components()))
        object = &component->GetIdentificator();
      iid = &IID_QUVIAdpPLMIdentificator;
      break;
    case 3:
      object = Pick(_entropy, _host.GetNavigator().Objects());
      iid = PickInterface(_entropy, {&IID_QUVIImmReferenceNavigate, &IID_QUVIRLKNavObjAttrWrite});
      break;
    case 4:
      object = Pick(_entropy, _host.GetNavigator().Trees());
      iid = &IID_QUVIRLKNavTOS;
      break;
    case 5: {
      // Collects the parameters of every component first, so that each parameter is equally
      // likely: with 1 on one component and 3 on another, the second component is hit three times
      // in four.
      std::vector<sim::KnowledgeParm*> parms;
      for (sim::Component* component : plm.Components())
        for (std::size_t i = 0; i < plm.GetOperation().Attributes(*component).size(); ++i)
          parms.push_back(&plm.GetOperation().Parm(*component, i));
      object = Pick(_entropy, parms);
      iid = &IID_QUVIRuxParm;
      break;
    }
    default:
      object = &plm.GetOperation();
      iid = &IID_QUVIPLMOperation;
      break;
  }
}

std::string Faults::GiveNull() {
  sim::HostObject* object = nullptr;
  sim::NullCall call = sim::NullCall::Count;
  switch (_entropy.Below(6)) {
    case 0:
      object = Pick(_entropy, _occurrences);
      // Relies on the first four values of NullCall being the calls meant for an occurrence; a
      // value inserted among them would change what is drawn.
      call = static_cast<sim::NullCall>(_entropy.Below(4));  // GetReference .. GetContainer
      break;
    case 1:
      object = Pick(_entropy, _host.GetPlm().Components());
      call = sim::NullCall::GetAdpIdentificator;
      break;
    case 2:
      object = Pick(_entropy, _host.GetNavigator().Trees());
      call = sim::NullCall::FindObject;
      break;
    case 3:
      object = _entropy.Chance(50) ? &_host.GetFrame().CopyWindow() : _side;
      call = _entropy.Chance(50) ? sim::NullCall::GetEditor : sim::NullCall::GetView;
      break;
    case 4:
      object = _host.GetPlm().Session();
      call = sim::NullCall::GetCurrentPLMOperation;
      break;
    default: {
      call = static_cast<sim::NullCall>(
          _entropy.Below(static_cast<std::uint32_t>(sim::NullCall::Count)));
      sim::Host* host = &_host;
      return Apply(
          std::string("host-wide null ") + sim::NullCallName(call), [=] { host->GiveNull(call); },
          [=] { host->GiveNull(call, false); });
    }
  }
  if (!object) return {};
  return Apply(
      object->Label() + " null " + sim::NullCallName(call), [=] { object->GiveNull(call); },
      [=] { object->GiveNull(call, false); });
}

// A switch is either plain, named and turned on and off by set, or drawn:
// draw picks what it needs and applies it.
struct Faults::SwitchRow {
  const char* kind;
  std::uint32_t weight;
  const char* name;
  // Called with true to put the fault in and false to take it out, which is why several rows below
  // pass !on where the host asks what is available. The rows' lambdas capture nothing, as a
  // function pointer requires, and get the Faults as an argument.
  void (*set)(Faults& faults, bool on);
  std::string (*draw)(Faults& faults);
};

// clang-format off
const Faults::SwitchRow Faults::kSwitches[] = {
    {"missing piece", 2, "no session",
     [](Faults& f, bool on) { f._host.GetPlm().SetSessionAvailable(!on); }, nullptr},
    {"missing piece", 2, "no current operation",
     [](Faults& f, bool on) {
       // The host and the flag change together, both when the fault goes in and when it is lifted.
       f._host.GetPlm().SetOperationCurrent(!on);
       f._operationCurrent = !on;
     }, nullptr},
    {"missing piece", 2, "no layout",
     [](Faults& f, bool on) { f._host.GetFrame().SetLayoutCurrent(!on); }, nullptr},
    {"missing piece", 2, "no copy window",
     [](Faults& f, bool on) { f._host.GetFrame().SetCopyWindowOpen(!on); }, nullptr},
    {"missing piece", 2, "no event manager",
     [](Faults& f, bool on) { f._host.GetNavigator().SetEventManagerAvailable(!on); }, nullptr},
    {"missing piece", 2, nullptr, nullptr,
     [](Faults& f) { return f.OddCopyRoot(); }},
    {"other kind of window or view", 2, nullptr, nullptr,
     [](Faults& f) { return f.OtherView(); }},
    {"other kind of window or view", 2, "a layout without the copy window",
     [](Faults& f, bool on) {
       sim::Frame& frame = f._host.GetFrame();
       auto& windows = frame.GetLayout().Windows();
       if (on)
         TakeOut(windows, &frame.CopyWindow());
       else
         windows.insert(windows.begin(), &frame.CopyWindow());
     }, nullptr},
    {"other kind of window or view", 2, "a null entry in the window list",
     [](Faults& f, bool on) { f._host.GetFrame().GetLayout().SetNullEntry(on); }, nullptr},
    {"re-entrant or second operation", 2, nullptr, nullptr,
     [](Faults& f) { return f.PublishingInside(); }},
    {"re-entrant or second operation", 2, "a second operation current",
     [](Faults& f, bool on) {
       sim::Plm& plm = f._host.GetPlm();
       plm.MakeCurrent(on ? plm.SecondOperation() : plm.FirstOperation());
     }, nullptr},
    {"missing piece", 1, nullptr, nullptr,
     [](Faults& f) {
       // Each of the four editor rows uses a name that starts with "selected ", by which
       // SelectEditor recognises them.
       return f.SelectEditor("selected editor of the copy window",
                             f._host.GetFrame().CopyWindow().GetEditorObject(), false);
     }},
    {"missing piece", 1, nullptr, nullptr,
     [](Faults& f) {
       return f.SelectEditor("selected editor of another window", f._side->GetEditorObject(),
                             false);
     }},
    {"missing piece", 1, nullptr, nullptr,
     [](Faults& f) {
       return f.SelectEditor("selected editor without a window in the layout",
                             f._side->GetEditorObject(), true);
     }},
    {"other kind of window or view", 1, nullptr, nullptr,
     [](Faults& f) {
       return f.SelectEditor("selected editor of a window that is no 3D window",
                             f._plain->GetEditorObject(), false);
     }},
};
// clang-format on

std::string Faults::Switch() {
  // The weights add up to 26, so a row of weight 2 comes up once in 13 draws on average and one of
  // weight 1 once in 26.
  const SwitchRow& row = Drawn(_entropy, kSwitches);
  std::string what;
  if (row.set) {
    // Copied to a local so that the lambdas hold the function itself; they also hold this, so the
    // Faults must stay at its address while the fault is active.
    void (*set)(Faults&, bool) = row.set;
    what = Apply(
        row.name, [this, set] { set(*this, true); }, [this, set] { set(*this, false); });
  } else {
    what = row.draw(*this);
  }
  if (!what.empty()) Count(row.kind);
  return what;
}

// A copy root that is null or no occurrence, first or last.
std::string Faults::OddCopyRoot() {
  // A pointer to the list and no iterator, since an insertion can invalidate iterators; the
  // position is worked out again by each action.
  std::vector<QUVBaseUnknown*>* roots = &_host.GetPlm().CopyRoots();
  sim::Component* component = Pick(_entropy, _host.GetPlm().Components());
  // Also null when there are no components; the name is built from odd and not from the coin toss,
  // so it still fits.
  QUVBaseUnknown* odd = _entropy.Chance(50) ? nullptr : component;
  const bool first = _entropy.Chance(50);
  return Apply(
      std::string("a copy root ") + (odd ? "of another kind" : "that is null") +
          (first ? " first" : " last"),
      [=] { roots->insert(first ? roots->begin() : roots->end(), odd); },
      [=] { roots->erase(first ? roots->begin() : roots->end() - 1); });
}

std::string Faults::OtherView() {
  // The window's label is part of the name, so the two windows can have this fault at the same
  // time.
  sim::Window* window = _entropy.Chance(50) ? &_host.GetFrame().CopyWindow() : _side;
  sim::PlainView* view = _plainView;
  return Apply(
      window->Label() + " with a view 1 that is no tree view", [=] { window->SetOtherView(view); },
      [=] { window->SetOtherView(nullptr); });
}

std::string Faults::PublishingInside() {
  sim::Operation* operation = &_host.GetPlm().GetOperation();
  // Bit flags from 1 to 3; 0 is left out because it is the value that switches publishing off.
  const unsigned calls = 1 + _entropy.Below(3);  // inside SetAttributeValue, Update or both
  return Apply(
      operation->Label() + " publishing from inside" +
          (calls & sim::Operation::InsideSetAttributeValue ? " SetAttributeValue" : "") +
          (calls & sim::Operation::InsideUpdate ? " Update" : ""),
      [=] { operation->PublishInside(calls); }, [=] { operation->PublishInside(0); });
}

std::string Faults::SelectEditor(const std::string& what, sim::Editor* editor, bool outOfLayout) {
  // Matches names that begin with "selected ". The frame takes one editor through Select, so a
  // second such fault would replace the first, and lifting either would clear both.
  for (const Active& active : _active)
    if (active.what.rfind("selected ", 0) == 0) return {};
  sim::Frame* frame = &_host.GetFrame();
  sim::Window* side = _side;
  return Apply(
      what,
      [=] {
        frame->Select(editor);
        if (outOfLayout) TakeOut(frame->GetLayout().Windows(), side);
      },
      [=] {
        frame->Select(nullptr);
        // Runs for every variant; where the side window was never taken out, Restore finds it and
        // changes nothing.
        Restore(frame->GetLayout().Windows(), side);
      });
}

}  // namespace soak
