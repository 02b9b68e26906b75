/*
 * Builds STEP text by plain concatenation: the entity builders return whole lines, which the
 * caller joins and hands to StepText for wrapping. Nothing is escaped or checked, so the caller
 * must keep entity numbers apart.
 */
#include "StepFiles.h"

namespace tooltest {

namespace {

std::string Label(int number) { return "#" + std::to_string(number); }

}  // namespace

std::string StepText(const std::string& entities) {
  return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
         "FILE_NAME('s.stp','2026-12-23T06:00:00',(''),(''),'','','');\n"
         "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n"
         "#1=APPLICATION_CONTEXT('automotive design');\n"
         "#2=PRODUCT_CONTEXT('',#1,'mechanical');\n"
         "#3=PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design');\n" +
         entities + "ENDSEC;\nEND-ISO-10303-21;\n";
}

std::string StepProduct(int n, const std::string& id, const std::string& name) {
  // The last digit is appended as text: n = 2 gives #20, #21 and #22, so a usage numbered 30 would
  // clash with product 3.
  const std::string p = Label(n);
  return p + "0=PRODUCT('" + id + "','" + (name.empty() ? id : name) + "','',(#2));\n" + p +
         "1=PRODUCT_DEFINITION_FORMATION('','',#" + std::to_string(n) + "0);\n" + p +
         "2=PRODUCT_DEFINITION('design','',#" + std::to_string(n) + "1,#3);\n";
}

std::string StepUsage(int number, int relating, int related, const std::string& name) {
  return Label(number) + "=NEXT_ASSEMBLY_USAGE_OCCURRENCE('" + std::to_string(number) + "','" +
         name + "','',#" + std::to_string(relating) + "2,#" + std::to_string(related) + "2,$);\n";
}

std::string StepDocument(int number, int of, const std::string& fileName) {
  // With number 40 and of 2, #42 ties the file #41 to definition #22.
  return Label(number) + "=DOCUMENT_TYPE('');\n" + Label(number + 1) + "=DOCUMENT_FILE('" +
         fileName + "','','',#" + std::to_string(number) + ",'','');\n" + Label(number + 2) +
         "=APPLIED_DOCUMENT_REFERENCE(#" + std::to_string(number + 1) + ",'',(#" +
         std::to_string(of) + "2));\n";
}

}  // namespace tooltest
