#!/usr/bin/env python3
"""The program's libraries and what each links, drawn from the build itself.

usage: layers.py SOURCE-DIR [--check DOC]

Configures SOURCE-DIR in a temporary build tree (configure only, no build),
reads each of the project's static libraries and its sources from CMake's
file API and its direct links from CMake's graphviz output, and the quoted
#includes of its sources. Prints one line a library, from the top layer
down: "name (folder/): linked, libraries, in order".

It fails where the layers are not what they should be:
- a library links another that none of its sources includes, or includes a
  header of a library it does not reach through its links;
- the links make a cycle.
With --check it also fails where DOC's drawing (the lines between
"<!-- layers -->" and "<!-- /layers -->") is not the one printed.
"""
import argparse
import glob
import json
import os
import re
import subprocess
import sys
import tempfile


def configure(source, build):
    query = os.path.join(build, ".cmake", "api", "v1", "query")
    os.makedirs(query)
    open(os.path.join(query, "codemodel-v2"), "w").close()
    dot = os.path.join(build, "links.dot")
    subprocess.run(["cmake", "-S", source, "-B", build, "-G", "Ninja", "-DBUILD_TESTING=OFF",
                    f"--graphviz={dot}"], check=True, stdout=subprocess.DEVNULL)
    return dot


def libraries(source, build):
    """{name: [source paths relative to SOURCE]} of the project's static libraries."""
    reply = os.path.join(build, ".cmake", "api", "v1", "reply")
    index = json.load(open(sorted(glob.glob(os.path.join(reply, "index-*.json")))[-1]))
    model = next(o for o in index["objects"] if o["kind"] == "codemodel")
    model = json.load(open(os.path.join(reply, model["jsonFile"])))
    found = {}
    for target in model["configurations"][0]["targets"]:
        data = json.load(open(os.path.join(reply, target["jsonFile"])))
        if data["type"] != "STATIC_LIBRARY":
            continue
        paths = [s["path"] for s in data["sources"]]
        found[data["name"]] = [p for p in paths if not os.path.isabs(p)
                               and os.path.exists(os.path.join(source, p))]
    return found


def links(dot, names):
    """{name: [directly linked project libraries]}, from CMake's graphviz file."""
    text = open(dot).read()
    label = dict(re.findall(r'"(node\d+)" \[ label = "([^"]+)"', text))
    found = {name: [] for name in names}
    for a, b in re.findall(r'"(node\d+)" -> "(node\d+)"', text):
        if label.get(a) in found and label.get(b) in names and label[b] not in found[label[a]]:
            found[label[a]].append(label[b])
    return found


def includes(source, files):
    """The quoted #include names of the files."""
    named = set()
    for path in files:
        with open(os.path.join(source, path), encoding="utf-8") as f:
            named.update(re.findall(r'^\s*#\s*include\s+"([^"]+)"', f.read(), re.M))
    return named


def reach(graph, start):
    seen, todo = set(), list(graph[start])
    while todo:
        name = todo.pop()
        if name not in seen:
            seen.add(name)
            todo.extend(graph[name])
    return seen


def order(graph):
    """The libraries from the top layer down; None where the links make a cycle."""
    result, remaining = [], set(graph)
    while remaining:
        # A library none of the remaining ones links comes next from the top.
        top = sorted(n for n in remaining
                     if not any(n in graph[m] for m in remaining if m != n))
        if not top:
            return None
        result.extend(top)
        remaining -= set(top)
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("--check", metavar="DOC")
    args = parser.parse_args()
    source = os.path.abspath(args.source)
    with tempfile.TemporaryDirectory() as build:
        dot = configure(source, build)
        files = libraries(source, build)
        graph = links(dot, set(files))
    owner = {os.path.basename(p): name for name, paths in files.items()
             for p in paths if p.endswith(".h")}
    faults = []
    for name in sorted(files):
        used = {owner[h] for h in includes(source, files[name])
                if h in owner and owner[h] != name}
        for lib in sorted(set(graph[name]) - used):
            faults.append(f"{name} links {lib}, whose headers none of its sources includes")
        for lib in sorted(used - reach(graph, name)):
            faults.append(f"{name} includes a header of {lib} without linking it")
    layers = order(graph)
    if layers is None:
        faults.append("the libraries' links make a cycle")
        layers = sorted(graph)
    folder = {name: os.path.dirname(paths[0]) + "/" for name, paths in files.items() if paths}
    drawing = [f"{name} ({folder.get(name, '?')}): "
               + (", ".join(sorted(graph[name], key=layers.index)) or "-")
               for name in layers]
    print("\n".join(drawing))
    if args.check:
        text = open(args.check, encoding="utf-8").read()
        block = re.search(r"<!-- layers -->\n```\n(.*?)```\n<!-- /layers -->", text, re.S)
        if not block or block.group(1).splitlines() != drawing:
            faults.append(f"{args.check}'s drawing of the layers is not the build's (above)")
    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
