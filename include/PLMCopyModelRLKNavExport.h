// Export macro of the PLMCopyModelRLKNav library.
#ifndef PLMCopyModelRLKNavExport_h
#define PLMCopyModelRLKNavExport_h

#if defined(_WIN32)
#if defined(PLMCopyModelRLKNav_EXPORTS)
// PLMCopyModelRLKNav_EXPORTS must be defined only while building the library itself, so that its
// users get the dllimport form.
#define ExportedByPLMCopyModelRLKNav __declspec(dllexport)
#else
#define ExportedByPLMCopyModelRLKNav __declspec(dllimport)
#endif
#else
#define ExportedByPLMCopyModelRLKNav __attribute__((visibility("default")))
#endif

#endif
