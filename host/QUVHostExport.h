// Export macro of the host framework's libraries.
#ifndef QUVHostExport_h
#define QUVHostExport_h

#if defined(_WIN32)
#if defined(QUVHost_EXPORTS)
#define ExportedByQUVHost __declspec(dllexport)
#else
#define ExportedByQUVHost __declspec(dllimport)
#endif
#else
#define ExportedByQUVHost __attribute__((visibility("default")))
#endif

#endif
