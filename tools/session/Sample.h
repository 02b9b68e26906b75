// The built-in sample: the text of examples/cargo-bike.json, built into the
// programs so that it runs from anywhere.
#ifndef PLMCOPY_SESSION_SAMPLE_H
#define PLMCOPY_SESSION_SAMPLE_H

namespace plmsim {

const char* SampleText();
// How errors and the banner name it.
const char* SampleName();

}  // namespace plmsim

#endif
