// The unpacked bytes of gzip-compressed data, inflated block by block as
// they are read (zlib); members that follow each other are one text, as
// gzip itself unpacks them.
#ifndef STRUCTURE_GZIPSOURCE_H
#define STRUCTURE_GZIPSOURCE_H

#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include "structure/InputBuffer.h"

namespace structure {

class GzipSource : public ByteSource {
 public:
  // compressed gives the gzip data from its first byte; it outlives this.
  explicit GzipSource(std::streambuf& compressed);
  ~GzipSource() override;
  GzipSource(const GzipSource&) = delete;
  GzipSource& operator=(const GzipSource&) = delete;

  long long Read(char* buffer, std::size_t size, std::string& fault) override;

 private:
  struct Stream;

  std::streambuf& _compressed;
  std::unique_ptr<Stream> _stream;
  std::vector<char> _input;
  bool _inputEnded = false;
  bool _done = false;
};

}  // namespace structure

#endif
