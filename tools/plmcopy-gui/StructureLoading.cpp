#include "StructureLoading.h"

#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>

#include "BusyProgress.h"
#include "StructureSource.h"
#include "structure/LoadProgress.h"

namespace plmgui {

namespace {

// The bar's steps for a file's bytes.
constexpr double kSteps = 1000;
// How long the window's thread waits for the worker between two looks at
// its progress.
constexpr std::chrono::milliseconds kWait{20};

// What the worker has read, for the window's thread; and the window's ask
// to stop, for the worker.
class SharedProgress final : public structure::LoadProgress {
 public:
  bool Advance(const structure::LoadState& state) override {
    {
      const std::lock_guard<std::mutex> lock(_mutex);
      _state = state;
    }
    return !_stop.load();
  }
  structure::LoadState State() {
    const std::lock_guard<std::mutex> lock(_mutex);
    return _state;
  }
  void Stop() { _stop = true; }

 private:
  std::mutex _mutex;
  structure::LoadState _state;
  std::atomic<bool> _stop{false};
};

// The file's name, its middle left out where it is long, so that the
// bar's text keeps to one line.
QString Named(const std::string& path) {
  constexpr int kLongest = 20;
  QString name = QFileInfo(QString::fromStdString(path)).fileName();
  if (name.size() <= kLongest) return name;
  return name.left(kLongest / 2 - 1) + QChar(0x2026) + name.right(kLongest / 2);
}

// "Loading top.stp", for a distributed assembly's further files "Loading
// sub.stp (file 2)"; once the file's last byte is read, the structure is
// built of it: "Building top.stp".
QString What(const structure::LoadState& state, const std::string& path) {
  const bool read = state.size > 0 && state.bytes >= state.size;
  QString what = (read ? QStringLiteral("Building ") : QStringLiteral("Loading ")) +
                 Named(state.path.empty() ? path : state.path);
  if (state.file > 1) what += QStringLiteral(" (file %1)").arg(state.file);
  return what;
}

}  // namespace

LoadOutcome LoadWithProgress(BusyProgress& progress, const std::string& path) {
  LoadOutcome outcome;
  auto result = [&](bool loaded) {
    outcome.result = loaded ? LoadOutcome::Result::Loaded : LoadOutcome::Result::Failed;
    return outcome;
  };
  if (path.empty() || progress.Running())
    return result(plmsim::LoadStructure(path, outcome.structure, outcome.warnings, outcome.error));
  SharedProgress shared;
  std::future<bool> loading = std::async(std::launch::async, [&] {
    return plmsim::LoadStructure(path, outcome.structure, outcome.warnings, outcome.error, nullptr,
                                 &shared);
  });
  bool cancelled = false;
  {
    BusyProgress::Run run(progress, What({}, path), kSteps);
    // The worker is waited for even once cancelled: it stops at its next
    // block, and what it holds is its own until it returns.
    while (loading.wait_for(kWait) != std::future_status::ready) {
      const structure::LoadState state = shared.State();
      run.SetWhat(What(state, path));
      const double done = state.size > 0 ? kSteps * static_cast<double>(state.bytes) /
                                               static_cast<double>(state.size)
                                         : 0;
      if (!run.Advance(done) && !cancelled) {
        cancelled = true;
        shared.Stop();
      }
    }
    if (!cancelled) {
      run.SetWhat(What(shared.State(), path));
      run.Show(kSteps);
    }
  }
  const bool loaded = loading.get();
  if (!cancelled) return result(loaded);
  // A load cancelled after its last block may have ended well all the same:
  // the user asked for the window as it was.
  LoadOutcome stopped;
  stopped.result = LoadOutcome::Result::Cancelled;
  return stopped;
}

}  // namespace plmgui
