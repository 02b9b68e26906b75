#!/usr/bin/env python3
"""Times the phases of plmcopy-sim runs on the inputs of make_inputs.py.

    bench/sim_times.py [BUILD_DIR] [RUNS]

For each input it runs plmcopy-sim RUNS times (default 5) with the script
`help`, the command, `help`, `quit`, and takes the time at which the first
help text arrives (start-up and loading done), the time at which the
second one arrives (the command done; the simulator flushes after each
command), and the time at which the process has ended (teardown and the
final reference audit). It prints the median of each phase and the peak
resident memory of the runs (from wait4). SIM=path times another build of
the simulator on the same inputs (a copy of an earlier build's binary, for
a before and after).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def run(sim, structure, command):
    script = "help\n%s\nhelp\nquit\n" % command
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(script)
        path = f.name
    try:
        start = time.perf_counter()
        proc = subprocess.Popen([sim, "--structure", structure, "--script", path, "--trace",
                                 os.devnull], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        loaded = done = None
        for line in proc.stdout:
            now = time.perf_counter()
            if line.startswith(b"A PATH is"):  # the help's last line
                if loaded is None:
                    loaded = now
                else:
                    done = now
        _, status, usage = os.wait4(proc.pid, 0)
        end = time.perf_counter()
        if status != 0:
            sys.exit("plmcopy-sim failed on %s (%s)" % (structure, command))
        return loaded - start, done - loaded, end - done, usage.ru_maxrss
    finally:
        os.unlink(path)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    sim = os.environ.get("SIM") or os.path.join(build, "bin", "plmcopy-sim")
    inputs = tempfile.mkdtemp()
    subprocess.run([sys.executable, os.path.join(HERE, "make_inputs.py"), inputs], check=True)
    cases = [
        ("wide-10000.json", "", "load 10,000 references, no command"),
        ("wide-10000.json", "expand Root", "expand a root of 10,000 children"),
        ("wide-100000.json", "", "load 100,000 references, no command"),
        ("wide-100000.json", "expand Root", "expand a root of 100,000 children"),
        ("same-1000.json", "expand Root", "expand 1,000 instances of one part"),
        ("same-2000.json", "expand Root", "expand 2,000 instances of one part"),
        ("same-4000.json", "expand Root", "expand 4,000 instances of one part"),
        ("roots-40000.json", "", "load 40,000 roots in trees of their own"),
    ]
    print("%-42s %9s %9s %9s %9s" % ("median of %d runs" % runs, "load", "command", "exit",
                                     "peak RSS"))
    for structure, command, what in cases:
        results = [run(sim, os.path.join(inputs, structure), command) for _ in range(runs)]
        load, cmd, end = (statistics.median(r[i] for r in results) for i in range(3))
        peak = max(r[3] for r in results)
        print("%-42s %7.0f ms %7.0f ms %7.0f ms %6.0f MB" % (what, load * 1e3, cmd * 1e3,
                                                           end * 1e3, peak / 1024))
    attrs = os.path.join(inputs, "attrs-200000.txt")
    start = time.perf_counter()
    subprocess.run([sim, "--structure", os.path.join(inputs, "wide-10000.json"), "--script",
                    attrs, "--trace", os.devnull], stdout=subprocess.DEVNULL, check=True)
    print("%-42s %9s %7.0f ms (whole run)" % ("set 200,000 distinct names on the root", "",
                                               (time.perf_counter() - start) * 1e3))


if __name__ == "__main__":
    main()
