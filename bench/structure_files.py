#!/usr/bin/env python3
"""Time and peak memory of loading large structure files into plmcopy-sim.

    bench/structure_files.py [BUILD_DIR] [RUNS] [--step] [--gib]

Writes, in a temporary folder, a root of 1,000,000 children, each a
reference of its own (1,000,001 references, 1,000,000 instances):

  wide.json        the tightest JSON, which the plain reader takes
  wide-utf8.json   the same with a non-ASCII alias on every reference, which
                   only the full reader takes (the parser's events)
  wide.json.gz     wide.json compressed
  wide.stp         (--step) the same structure as STEP, products and next
                   assembly usage occurrences only
  gib.json         (--gib) a file of some 1 GiB: 1,000,000 references whose
                   aliases hold 1,000 characters each, and gib-utf8.json with
                   one non-ASCII letter in each alias

and for each one runs `plmcopy-sim --structure FILE --export /dev/null`
(the load and the export; the export writes each reference as it goes) and
`plmcopy-sim --structure FILE --script quit` (the load into the host, with
the manager made and subscribed) RUNS times (default 3), printing the median
time and the largest peak resident memory of the runs (from wait4). SIM
names another simulator binary.
"""
import gzip
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

N = 1_000_000


def write_json(path, alias=None):
    with open(path, "w", encoding="utf-8") as out:
        out.write('{"references":[{"id":"R","instances":[')
        out.write(",".join('{"id":"C%d.1","of":"C%d"}' % (i, i) for i in range(N)))
        out.write("]}")
        for i in range(N):
            if alias is None:
                out.write(',{"id":"C%d"}' % i)
            else:
                out.write(',{"id":"C%d","alias":"%s"}' % (i, alias(i)))
        out.write('],"roots":[{"reference":"R"}]}\n')


def write_step(path):
    header = (
        "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
        "FILE_NAME('wide.stp','2026-12-23T06:00:00',(''),(''),'','','');\n"
        "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n"
        "#1=APPLICATION_CONTEXT('automotive design');\n"
        "#2=PRODUCT_CONTEXT('',#1,'mechanical');\n"
        "#3=PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design');\n")

    def product(n, ident):
        return ("#%d=PRODUCT('%s','%s','',(#2));\n#%d=PRODUCT_DEFINITION_FORMATION('','',#%d);\n"
                "#%d=PRODUCT_DEFINITION('design','',#%d,#3);\n" %
                (n, ident, ident, n + 1, n, n + 2, n + 1))

    with open(path, "w", encoding="ascii") as out:
        out.write(header)
        out.write(product(10, "R"))
        for i in range(N):
            n = 100 + 4 * i
            out.write(product(n, "C%d" % i))
            out.write("#%d=NEXT_ASSEMBLY_USAGE_OCCURRENCE('%d','C%d.1','',#12,#%d,$);\n" %
                      (n + 3, i, i, n + 2))
        out.write("ENDSEC;\nEND-ISO-10303-21;\n")


def run(sim, arguments):
    start = time.perf_counter()
    proc = subprocess.Popen([sim, "--trace", os.devnull] + arguments, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit("plmcopy-sim failed: %s\n%s" % (" ".join(arguments), proc.stderr.read().decode()))
    return elapsed, usage.ru_maxrss


def main():
    flags = [a for a in sys.argv[1:] if a.startswith("--")]
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    build = args[0] if args else "build/release"
    runs = int(args[1]) if len(args) > 1 else 3
    sim = os.environ.get("SIM") or os.path.join(build, "bin", "plmcopy-sim")
    folder = tempfile.mkdtemp()
    try:
        quit_script = os.path.join(folder, "quit")
        with open(quit_script, "w") as out:
            out.write("quit\n")
        files = []
        write_json(os.path.join(folder, "wide.json"))
        files.append("wide.json")
        write_json(os.path.join(folder, "wide-utf8.json"), lambda i: "Geh\u00e4use %d" % i)
        files.append("wide-utf8.json")
        with open(os.path.join(folder, "wide.json"), "rb") as text, \
                gzip.open(os.path.join(folder, "wide.json.gz"), "wb") as packed:
            shutil.copyfileobj(text, packed)
        files.append("wide.json.gz")
        if "--step" in flags:
            write_step(os.path.join(folder, "wide.stp"))
            files.append("wide.stp")
        if "--gib" in flags:
            write_json(os.path.join(folder, "gib.json"), lambda i: "x" * 1000)
            files.append("gib.json")
            write_json(os.path.join(folder, "gib-utf8.json"), lambda i: "\u00e4" + "x" * 999)
            files.append("gib-utf8.json")
        print("%-15s %9s  %-28s %-28s" % ("file", "MB", "load and export", "load into the host"))
        for name in files:
            path = os.path.join(folder, name)
            cells = []
            for arguments in (["--structure", path, "--export", os.devnull],
                              ["--structure", path, "--script", quit_script]):
                times, peaks = zip(*(run(sim, arguments) for _ in range(runs)))
                cells.append("%6.2f s, peak %6.0f MB" % (statistics.median(times),
                                                          max(peaks) / 1024.0))
            print("%-15s %9.1f  %-28s %-28s" % (name, os.path.getsize(path) / 1e6, cells[0],
                                                cells[1]))
            sys.stdout.flush()
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
