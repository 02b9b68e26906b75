// Class names of the host's concrete classes, which answer IsAKindOf for
// themselves and for every class they derive from.
#include <cstring>

#include "QUV3DNFrmWindow.h"
#include "QUVEventSubscriber.h"
#include "QUVFrmEditor.h"
#include "QUVFrmLayout.h"
#include "QUVFrmWindow.h"
#include "QUVImmNavRemoveBranchNotif.h"
#include "QUVImmNavTreeNotification.h"
#include "QUVNotification.h"
#include "QUVPLMDeskSession.h"
#include "QUVPLMOperationModifEvent.h"
#include "QUVTreeView.h"
#include "QUVViewBase.h"

namespace {
// A caller that asks with the class's own ClassName() passes the very
// text that it gives: the address answers before the characters do.
bool SameName(const char* asked, const char* name) {
  // Equal text at another address still matches through strcmp, which is case-sensitive. A null
  // asked is kept away from strcmp and gives false.
  return asked == name || (asked && std::strcmp(asked, name) == 0);
}
}  // namespace

const char* QUVNotification::ClassName() { return "QUVNotification"; }
const char* QUVNotification::IsA() { return ClassName(); }
// The pattern of every class here: its own name first, then the question goes to the direct base,
// and so on up to QUVBaseUnknown. The first match ends the search with 1; a null name matches at
// no level and gives 0.
int QUVNotification::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVBaseUnknown::IsAKindOf(className);
}

const char* QUVEventSubscriber::ClassName() { return "QUVEventSubscriber"; }
const char* QUVEventSubscriber::IsA() { return ClassName(); }
// The base is QUVBaseUnknown, so a subscriber answers 0 to "QUVNotification".
int QUVEventSubscriber::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVBaseUnknown::IsAKindOf(className);
}

const char* QUVPLMDeskSession::ClassName() { return "QUVPLMDeskSession"; }
const char* QUVPLMDeskSession::IsA() { return ClassName(); }
int QUVPLMDeskSession::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVBaseUnknown::IsAKindOf(className);
}

const char* QUVPLMOperationModifEvent::ClassName() { return "QUVPLMOperationModifEvent"; }
const char* QUVPLMOperationModifEvent::IsA() { return ClassName(); }
// Asked for "QUVNotification", the first comparison fails and the base's succeeds, giving 1. Asked
// for "QUVFrmWindow", it fails at this class, at QUVNotification and at QUVBaseUnknown, giving 0.
int QUVPLMOperationModifEvent::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVNotification::IsAKindOf(className);
}

const char* QUVImmNavTreeNotification::ClassName() { return "QUVImmNavTreeNotification"; }
const char* QUVImmNavTreeNotification::IsA() { return ClassName(); }
// The call must name the direct base: going straight to QUVBaseUnknown would skip the comparison
// with "QUVNotification", and this class would no longer answer to it.
int QUVImmNavTreeNotification::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVNotification::IsAKindOf(className);
}

const char* QUVImmNavRemoveBranchNotif::ClassName() { return "QUVImmNavRemoveBranchNotif"; }
const char* QUVImmNavRemoveBranchNotif::IsA() { return ClassName(); }
// Shares its base with the tree notification, yet neither answers to the other's name, so a
// handler given a plain QUVNotification can tell the two apart.
int QUVImmNavRemoveBranchNotif::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVNotification::IsAKindOf(className);
}

const char* QUVFrmEditor::ClassName() { return "QUVFrmEditor"; }
const char* QUVFrmEditor::IsA() { return ClassName(); }
// Editor, layout and window each stand directly on QUVBaseUnknown and do not answer for one
// another.
int QUVFrmEditor::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVBaseUnknown::IsAKindOf(className);
}

const char* QUVFrmLayout::ClassName() { return "QUVFrmLayout"; }
const char* QUVFrmLayout::IsA() { return ClassName(); }
int QUVFrmLayout::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVBaseUnknown::IsAKindOf(className);
}

const char* QUVFrmWindow::ClassName() { return "QUVFrmWindow"; }
const char* QUVFrmWindow::IsA() { return ClassName(); }
int QUVFrmWindow::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVBaseUnknown::IsAKindOf(className);
}

const char* QUV3DNFrmWindow::ClassName() { return "QUV3DNFrmWindow"; }
const char* QUV3DNFrmWindow::IsA() { return ClassName(); }
// The relation runs one way: this window answers to "QUVFrmWindow", while a plain QUVFrmWindow
// answers 0 to "QUV3DNFrmWindow".
int QUV3DNFrmWindow::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVFrmWindow::IsAKindOf(className);
}

const char* QUVViewBase::ClassName() { return "QUVViewBase"; }
const char* QUVViewBase::IsA() { return ClassName(); }
int QUVViewBase::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVBaseUnknown::IsAKindOf(className);
}

const char* QUVTreeView::ClassName() { return "QUVTreeView"; }
const char* QUVTreeView::IsA() { return ClassName(); }
// Asked for "QUVBaseUnknown", this takes three steps: QUVTreeView and QUVViewBase fail, then the
// root matches. A class put between two of these must be added to the chain of calls, or its name
// goes unanswered.
int QUVTreeView::IsAKindOf(const char* className) {
  return SameName(className, ClassName()) || QUVViewBase::IsAKindOf(className);
}
