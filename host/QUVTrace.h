// Trace channel of the host.
//
// TraPut writes text to the channel's current line; TraPutLN writes text
// and ends the line. Texts are written as they stand, never interpreted as
// formats.
#ifndef QUVTrace_h
#define QUVTrace_h

#include "QUVHostExport.h"

class ExportedByQUVHost QUVTrace {
 public:
  // output "STDERR" is the process's standard error.
  QUVTrace(const char* name, const char* description, int mode, const char* output, int size);
  ~QUVTrace();
  QUVTrace(const QUVTrace&) = delete;
  QUVTrace& operator=(const QUVTrace&) = delete;

  void TraPut(const char* text);
  void TraPutLN(const char* text);
  // The text, then the number in decimal, then the end of the line.
  void TraPutLN(const char* text, int number);

 private:
  void* _channel;
};

#endif
