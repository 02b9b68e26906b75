/*
 * Gathers trace text per channel until its line is ended, then hands the finished line to the
 * current host's journal, to the captures of that channel and to an output file. QUVTrace is a
 * thin front: its constructor opens a channel and keeps the handle, which each later call passes
 * back until the destructor closes it. Channels, captures and redirects sit in one registry for
 * the process, with no locking here.
 */
#include "sim/core/TraceRegistry.h"

#include <algorithm>

#include "QUVTrace.h"
#include "sim/core/HostCore.h"

namespace sim {

struct TraceRegistry::Channel {
  TraceChannelInfo info;
  std::string pending;  // text of the unfinished line
};

TraceRegistry& TraceRegistry::Get() {
  // Never destroyed: libraries close their channels from their exit lists,
  // which may run after this file's statics would be gone.
  static TraceRegistry* registry = new TraceRegistry();
  return *registry;
}

// Of several open channels with one name, the one opened first is found. The pointer holds until
// that channel is closed, as each channel is allocated by itself.
const TraceChannelInfo* TraceRegistry::Find(const std::string& name) const {
  for (const Channel* channel : _channels)
    if (channel->info.name == name) return &channel->info;
  return nullptr;
}

// The old entry goes first, so an output has at most one redirect. The file stays the caller's: it
// is never closed here.
void TraceRegistry::Redirect(const std::string& output, std::FILE* file) {
  _redirects.erase(std::remove_if(_redirects.begin(), _redirects.end(),
                                  [&](const auto& r) { return r.first == output; }),
                   _redirects.end());
  if (file) _redirects.emplace_back(output, file);
}

void* TraceRegistry::Open(const char* name, const char* description, int mode, const char* output,
                          int size) {
  auto* channel = new Channel();
  channel->info = {name ? name : "", description ? description : "", mode, output ? output : "",
                   size};
  _channels.push_back(channel);
  return channel;
}

void TraceRegistry::Close(void* handle) {
  auto* channel = static_cast<Channel*>(handle);
  // An unfinished line is still emitted, which needs the channel alive, so this comes before the
  // erase and the delete.
  if (!channel->pending.empty()) EndLine(channel);
  _channels.erase(std::remove(_channels.begin(), _channels.end(), channel), _channels.end());
  delete channel;
}

void TraceRegistry::Put(void* handle, const char* text) {
  if (text) static_cast<Channel*>(handle)->pending += text;
}

void TraceRegistry::EndLine(void* handle) {
  auto* channel = static_cast<Channel*>(handle);
  // Emitted from the pending text itself, which keeps its room for the
  // next line.
  Emit(*channel, channel->pending);
  channel->pending.clear();
}

void TraceRegistry::Emit(Channel& channel, const std::string& line) {
  if (HostCore* core = HostCore::Current()) {
    Journal& journal = core->GetJournal();
    if (journal.On(Journal::Trace)) journal.Note("Trace(" + channel.info.name + "): " + line);
  }
  // One capture without echo is enough to silence the output, though every capture of the channel
  // gets the line. The journal has noted it already, captured or not.
  bool echo = true;
  for (const Capture& capture : _captures) {
    if (capture.channel != channel.info.name) continue;
    capture.lines->push_back(line);
    echo = echo && capture.echo;
  }
  if (!echo) return;
  std::FILE* file = nullptr;
  for (const auto& redirect : _redirects)
    if (redirect.first == channel.info.output) file = redirect.second;
  if (!file && channel.info.output == "STDERR") file = stderr;
  if (!file && channel.info.output == "STDOUT") file = stdout;
  // An output that is neither redirected nor one of the two standard names drops the line.
  if (!file) return;
  // Written as data: the text is never a format.
  std::fwrite(line.data(), 1, line.size(), file);
  std::fputc('\n', file);
}

TraceCapture::TraceCapture(std::string channel, bool echo) {
  TraceRegistry::Get()._captures.push_back({std::move(channel), echo, &_lines});
}

TraceCapture::~TraceCapture() {
  auto& captures = TraceRegistry::Get()._captures;
  // Found by the address of its own lines, so captures of the same channel may end in any order.
  captures.erase(
      std::remove_if(captures.begin(), captures.end(),
                     [this](const TraceRegistry::Capture& c) { return c.lines == &_lines; }),
      captures.end());
}

}  // namespace sim

QUVTrace::QUVTrace(const char* name, const char* description, int mode, const char* output,
                   int size)
    : _channel(sim::TraceRegistry::Get().Open(name, description, mode, output, size)) {}

QUVTrace::~QUVTrace() { sim::TraceRegistry::Get().Close(_channel); }

void QUVTrace::TraPut(const char* text) { sim::TraceRegistry::Get().Put(_channel, text); }

void QUVTrace::TraPutLN(const char* text) {
  sim::TraceRegistry::Get().Put(_channel, text);
  sim::TraceRegistry::Get().EndLine(_channel);
}

// Text and number join without a space: "n=" and 3 end the line as "n=3".
void QUVTrace::TraPutLN(const char* text, int number) {
  sim::TraceRegistry::Get().Put(_channel, text);
  sim::TraceRegistry::Get().Put(_channel, std::to_string(number).c_str());
  sim::TraceRegistry::Get().EndLine(_channel);
}
