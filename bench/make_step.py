#!/usr/bin/env python3
"""Writes the STEP files of the reader's speed figures and of its oracle test.

    bench/make_step.py DIR [--structure N,...] [--solids K] [--part FILE]

DIR/structure-N.stp  a structure-only file of N instances: N + 1 products,
                     each with its formation and definition, in a tree of
                     fan-out 8 whose every instance is of a product of its
                     own (default N = 10,000, 100,000 and 1,000,000)
DIR/geometry-K.stp   K solids under one assembly: the data section of FILE
                     (default: the main body's front part of the CAx-IF
                     assembly s1, examples/step/s1_pe_214) written K times
                     with its entity numbers moved and its product renamed,
                     each copy a product of its own that one next assembly
                     usage occurrence puts into the top product (default
                     K = 9,000, some 500 MB; 0 for none)
"""
import argparse
import os
import re

HEADER = (
    "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('generated'),'2;1');\n"
    "FILE_NAME('%s','2026-12-23T06:00:00',(''),(''),'','','');\n"
    "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n"
)
CONTEXTS = (
    "#1=APPLICATION_CONTEXT('automotive design');\n"
    "#2=PRODUCT_CONTEXT('',#1,'mechanical');\n"
    "#3=PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design');\n"
)
FOOTER = "ENDSEC;\nEND-ISO-10303-21;\n"
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_PART = os.path.join(HERE, "..", "examples", "step", "s1_pe_214", "main_body_front_prt.stp")


def write_structure(path, instances):
    # Product p is #(10 + 4p), its formation the next, its definition the one
    # after that; usage u is #(10 + 4(N + 1) + u).
    with open(path, "w", encoding="ascii") as out:
        out.write(HEADER % os.path.basename(path) + CONTEXTS)
        lines = []
        for p in range(instances + 1):
            base = 10 + 4 * p
            lines.append("#%d=PRODUCT('P%d','Part P%d','',(#2));\n"
                         "#%d=PRODUCT_DEFINITION_FORMATION('','',#%d);\n"
                         "#%d=PRODUCT_DEFINITION('design','',#%d,#3);\n"
                         % (base, p, p, base + 1, base, base + 2, base + 1))
            if len(lines) >= 10000:
                out.write("".join(lines))
                lines = []
        usages = 10 + 4 * (instances + 1)
        for child in range(1, instances + 1):
            parent = (child - 1) // 8
            lines.append("#%d=NEXT_ASSEMBLY_USAGE_OCCURRENCE('%d','','',#%d,#%d,$);\n"
                         % (usages + child, child, 10 + 4 * parent + 2, 10 + 4 * child + 2))
            if len(lines) >= 10000:
                out.write("".join(lines))
                lines = []
        out.write("".join(lines) + FOOTER)


# A string (kept whole) or an entity number (moved).
TOKEN = re.compile(r"'(?:[^']|'')*'|#(\d+)")


def part_template(path):
    """The part's data section as pieces of text between entity numbers."""
    with open(path, encoding="latin-1") as text:
        whole = text.read()
    data = whole[whole.index("DATA;") + len("DATA;"):whole.rindex("ENDSEC;")]
    data = re.sub(r"(PRODUCT\(\s*'[^']*)'", r"\1%(copy)s'", data, count=1)
    pieces, numbers, at = [], [], 0
    for match in TOKEN.finditer(data):
        if match.group(1) is None:
            continue
        pieces.append(data[at:match.start()])
        numbers.append(int(match.group(1)))
        at = match.end()
    pieces.append(data[at:])
    definition = int(re.search(r"#(\d+)\s*=\s*PRODUCT_DEFINITION\s*\(", data).group(1))
    return pieces, numbers, max(numbers), definition


def write_geometry(path, solids, part):
    pieces, numbers, largest, definition = part_template(part)
    step = largest + 1
    top = 10 + step * solids
    with open(path, "w", encoding="latin-1") as out:
        out.write(HEADER % os.path.basename(path))
        out.write(CONTEXTS)
        out.write("#4=PRODUCT('ASSEMBLY','Assembly of %d solids','',(#2));\n"
                  "#5=PRODUCT_DEFINITION_FORMATION('','',#4);\n"
                  "#6=PRODUCT_DEFINITION('design','',#5,#3);\n"
                  "#7=PRODUCT_DEFINITION_SHAPE('','',#6);\n" % solids)
        for copy in range(solids):
            offset = 10 + step * copy
            text = [pieces[0]]
            for number, piece in zip(numbers, pieces[1:]):
                text.append("#%d" % (number + offset))
                text.append(piece)
            out.write("".join(text).replace("%(copy)s", "_%d" % copy))
        for copy in range(solids):
            out.write("#%d=NEXT_ASSEMBLY_USAGE_OCCURRENCE('%d','solid_%d','',#6,#%d,$);\n"
                      % (top + copy, copy + 1, copy + 1, definition + 10 + step * copy))
        out.write(FOOTER)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("dir")
    parser.add_argument("--structure", default="10000,100000,1000000")
    parser.add_argument("--solids", type=int, default=9000)
    parser.add_argument("--part", default=DEFAULT_PART)
    args = parser.parse_args()
    os.makedirs(args.dir, exist_ok=True)
    for n in (int(s) for s in args.structure.split(",") if s):
        write_structure(os.path.join(args.dir, "structure-%d.stp" % n), n)
    if args.solids > 0:
        write_geometry(os.path.join(args.dir, "geometry-%d.stp" % args.solids), args.solids, args.part)


if __name__ == "__main__":
    main()
