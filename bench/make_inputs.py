#!/usr/bin/env python3
"""Writes the structure files and scripts of the simulator's size figures.

    bench/make_inputs.py DIR

DIR/wide-N.json     a root with N children, each a reference of its own
                    (N = 10,000 and 100,000), with DIR/expand-root.txt
DIR/same-K.json     a root with K instances of one reference (K = 1,000,
                    2,000, 4,000)
DIR/roots-40000.json  40,000 roots, each in a tree of its own
DIR/attrs-200000.txt  `set Root attr<i> 1` for 200,000 distinct names, on
                    wide-10000.json
"""
import json
import os
import sys


def write(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def structure(references, roots):
    # One reference a line, so that an error's line number means something.
    lines = ['{"references": [']
    lines.append(",\n".join(json.dumps(r, separators=(",", ":")) for r in references))
    lines.append('],\n"roots": ' + json.dumps(roots) + "}\n")
    return "\n".join(lines)


def wide(n):
    children = [{"id": "C%d.1" % i, "of": "C%d" % i} for i in range(n)]
    refs = [{"id": "Root", "instances": children}] + [{"id": "C%d" % i} for i in range(n)]
    return structure(refs, [{"reference": "Root", "tree": "Main"}])


def same(k):
    children = [{"id": "Bolt.%d" % i, "of": "Bolt"} for i in range(1, k + 1)]
    refs = [{"id": "Root", "instances": children}, {"id": "Bolt"}]
    return structure(refs, [{"reference": "Root", "tree": "Main"}])


def roots(n):
    refs = [{"id": "R%d" % i} for i in range(n)]
    return structure(refs, [{"reference": "R%d" % i, "tree": "T%d" % i} for i in range(n)])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for n in (10000, 100000):
        write(os.path.join(out, "wide-%d.json" % n), wide(n))
    for k in (1000, 2000, 4000):
        write(os.path.join(out, "same-%d.json" % k), same(k))
    write(os.path.join(out, "roots-40000.json"), roots(40000))
    write(os.path.join(out, "expand-root.txt"), "expand Root\nquit\n")
    write(os.path.join(out, "quit.txt"), "quit\n")
    write(os.path.join(out, "attrs-200000.txt"),
          "".join("set Root attr%d 1\n" % i for i in range(200000)))


if __name__ == "__main__":
    main()
