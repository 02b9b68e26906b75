// Reading one STEP file with Open CASCADE: its parser builds the model of
// entities, and the product structure is taken from the entities alone, with
// no geometry transferred.
#include "OcctStepContent.h"

#include <Interface_Check.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <STEPControl_Controller.hxx>
#include <Standard_Failure.hxx>
#include <StepAP214.hxx>
#include <StepAP214_AppliedDocumentReference.hxx>
#include <StepAP214_DocumentReferenceItem.hxx>
#include <StepAP214_Protocol.hxx>
#include <StepBasic_DocumentFile.hxx>
#include <StepBasic_Product.hxx>
#include <StepBasic_ProductDefinition.hxx>
#include <StepBasic_ProductDefinitionFormation.hxx>
#include <StepData_StepModel.hxx>
#include <StepFile_Read.hxx>
#include <StepRepr_CharacterizedDefinition.hxx>
#include <StepRepr_NextAssemblyUsageOccurrence.hxx>
#include <StepRepr_ProductDefinitionShape.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <iterator>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define PLMCOPY_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLMCOPY_LEAK_CHECKER 1
#endif
#endif
#ifdef PLMCOPY_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace plmoracle {

using structure::StepDefinition;
using structure::StepFileContent;

namespace {

// Keeps the first failure that Open CASCADE reports while it reads.
class FailureCollector : public Message_Printer {
 public:
  const std::string& First() const { return _first; }

 protected:
  void send(const TCollection_AsciiString& text, const Message_Gravity gravity) const override {
    if (gravity >= Message_Fail && _first.empty()) _first = text.ToCString();
  }

 private:
  mutable std::string _first;
};

// Open CASCADE's default messenger prints to standard output in colour,
// which would mix its lines into the program's own. While a file is read,
// its printers are set aside and one collector takes their place.
class QuietMessenger {
 public:
  QuietMessenger() : _messenger(Message::DefaultMessenger()), _collector(new FailureCollector) {
    _saved = _messenger->Printers();
    _messenger->ChangePrinters().Clear();
    _messenger->AddPrinter(_collector);
  }
  ~QuietMessenger() { _messenger->ChangePrinters() = _saved; }
  QuietMessenger(const QuietMessenger&) = delete;
  QuietMessenger& operator=(const QuietMessenger&) = delete;

  const std::string& FirstFailure() const { return _collector->First(); }

 private:
  Handle(Message_Messenger) _messenger;
  Handle(FailureCollector) _collector;
  Message_SequenceOfPrinters _saved;
};

std::string Text(const Handle(TCollection_HAsciiString) & text) {
  return text.IsNull() ? std::string() : std::string(text->ToCString());
}

// The parser's failure as "LINE: what", or as it stands where it names no
// line: "Undefined Parsing: Line 22: Incorrect syntax: ..." becomes
// "21: Incorrect syntax: ...". The parser counts the file's first line as
// line 2 (a fault at line 1 is reported at line 2, one at line 20 at 21), so
// its number is taken back by one; the tests hold the true lines.
std::string Failure(std::string text) {
  const std::string decorations[] = {"**** ERR StepFile : ", "Undefined Parsing: "};
  for (const std::string& decoration : decorations) {
    const std::size_t at = text.find(decoration);
    if (at != std::string::npos) text.erase(0, at + decoration.size());
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '*')) text.pop_back();
  const std::string line = "Line ";
  if (text.compare(0, line.size(), line) != 0) return text;
  text.erase(0, line.size());
  std::size_t digits = 0;
  while (digits < text.size() && digits < 9 && text[digits] >= '0' && text[digits] <= '9') ++digits;
  if (digits == 0) return text;
  const long number = std::stol(text.substr(0, digits));
  return std::to_string(number > 1 ? number - 1 : number) + text.substr(digits);
}

// The controller registers the readers of the entities and the reader's
// settings once per process, and some of what it allocates then it never
// frees nor keeps a pointer to: that, and nothing else, is left out of the
// leak check.
void RegisterStepReaders() {
#ifdef PLMCOPY_LEAK_CHECKER
  __lsan_disable();
#endif
  STEPControl_Controller::Init();
#ifdef PLMCOPY_LEAK_CHECKER
  __lsan_enable();
#endif
}

class ContentReader {
 public:
  ContentReader(const Handle(StepData_StepModel) & model, StepFileContent& content)
      : _model(model), _content(content) {}

  bool Read(std::string& error) {
    std::vector<std::pair<Handle(StepRepr_NextAssemblyUsageOccurrence), Standard_Integer>> usages;
    const Standard_Integer count = _model->NbEntities();
    for (Standard_Integer number = 1; number <= count; ++number) {
      const Handle(Standard_Transient)& entity = _model->Value(number);
      if (const auto definition = Handle(StepBasic_ProductDefinition)::DownCast(entity)) {
        if (!AddDefinition(definition, number, error)) return false;
      } else if (const auto usage =
                     Handle(StepRepr_NextAssemblyUsageOccurrence)::DownCast(entity)) {
        usages.emplace_back(usage, number);
      }
    }
    // Shapes and documents name definitions that may come later in the file.
    for (Standard_Integer number = 1; number <= count; ++number) {
      const Handle(Standard_Transient)& entity = _model->Value(number);
      if (const auto shape = Handle(StepRepr_ProductDefinitionShape)::DownCast(entity)) {
        if (StepDefinition* described = Find(shape->Definition().ProductDefinition()))
          described->hasShape = true;
      } else if (const auto reference =
                     Handle(StepAP214_AppliedDocumentReference)::DownCast(entity)) {
        AddDocument(reference);
      }
    }
    for (const auto& [usage, number] : usages) {
      const auto relating = _index.find(usage->RelatingProductDefinition().get());
      const auto related = _index.find(usage->RelatedProductDefinition().get());
      if (relating == _index.end() || related == _index.end()) {
        error = Label(number) +
                ": NEXT_ASSEMBLY_USAGE_OCCURRENCE does not relate two PRODUCT_DEFINITIONs";
        return false;
      }
      _content.usages.push_back(
          {Text(usage->Id()), Text(usage->Name()), relating->second, related->second});
    }
    return true;
  }

 private:
  std::string Label(Standard_Integer number) const {
    return Text(_model->StringLabel(_model->Value(number)));
  }

  bool AddDefinition(const Handle(StepBasic_ProductDefinition) & definition,
                     Standard_Integer number, std::string& error) {
    const Handle(StepBasic_ProductDefinitionFormation) formation = definition->Formation();
    const Handle(StepBasic_Product) product =
        formation.IsNull() ? Handle(StepBasic_Product)() : formation->OfProduct();
    if (product.IsNull()) {
      error = Label(number) + ": PRODUCT_DEFINITION without its PRODUCT";
      return false;
    }
    _index.emplace(definition.get(), _content.definitions.size());
    StepDefinition added;
    added.label = Label(number);
    added.productId = Text(product->Id());
    added.productName = Text(product->Name());
    _content.definitions.push_back(std::move(added));
    return true;
  }

  void AddDocument(const Handle(StepAP214_AppliedDocumentReference) & reference) {
    const auto file = Handle(StepBasic_DocumentFile)::DownCast(reference->AssignedDocument());
    if (file.IsNull()) return;
    const std::string name = Text(file->Id());
    for (Standard_Integer item = 1; item <= reference->NbItems(); ++item)
      if (StepDefinition* definition = Find(reference->ItemsValue(item).ProductDefinition()))
        definition->documentFiles.push_back(name);
  }

  StepDefinition* Find(const Handle(StepBasic_ProductDefinition) & definition) {
    const auto found = _index.find(definition.get());
    return found == _index.end() ? nullptr : &_content.definitions[found->second];
  }

  Handle(StepData_StepModel) _model;
  StepFileContent& _content;
  std::unordered_map<const Standard_Transient*, std::size_t> _index;
};

}  // namespace

bool ReadStepContentWithOcct(std::istream& in, const std::string& source, StepFileContent& content,
                             std::string& error) {
  std::istringstream text(std::string(std::istreambuf_iterator<char>(in), {}));
  QuietMessenger quiet;
  try {
    // The parser alone, without the reader's work session: the session
    // would compute the graph of every entity's references, which the
    // product structure does not need.
    RegisterStepReaders();
    const Handle(StepData_StepModel) model = new StepData_StepModel;
    if (StepFile_Read(source.c_str(), &text, model, StepAP214::Protocol()) != 0) {
      error = quiet.FirstFailure().empty() ? std::string("not readable as STEP")
                                           : Failure(quiet.FirstFailure());
      return false;
    }
    // The parser recovers from some faults and notes them in the model's
    // check; a file with any of them is refused all the same.
    const Handle(Interface_Check)& check = model->GlobalCheck();
    if (check->NbFails() > 0) {
      error = Failure(check->CFail(1));
      return false;
    }
    StepFileContent read;
    if (!ContentReader(model, read).Read(error)) return false;
    content = std::move(read);
    return true;
  } catch (const Standard_Failure& failure) {
    // Such as a DATA section without entities, which the parser does not
    // expect.
    error = std::string("not readable as STEP: ") + failure.GetMessageString();
    return false;
  }
}

}  // namespace plmoracle
