#!/usr/bin/env python3
"""Builds a libFuzzer program from the normal build's own knowledge, so its source list never rots.

Usage: fuzz-build.py BUILD_DIR OUT_DIR TARGET [JOBS]

TARGET is a fuzz replay program of the normal build (cmake/FuzzReplay.cmake). Its fuzz source is
compiled with clang++ and the compile flags the build gave it; then, as a static linker would, the
sources of the build's libraries that define a symbol still missing are added, each compiled with
clang++, the fuzzer's instrumentation and the flags of the object that holds it (of a unity batch,
the files that spell the symbol's name first, the rest only when those do not define it), until
nothing the libraries define is missing. The program links with the external libraries of TARGET's
own link line.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import threading

INSTRUMENT = ["-fsanitize=fuzzer-no-link,address,undefined", "-fno-sanitize-recover=undefined",
              "-fno-omit-frame-pointer"]
LINK = ["-fsanitize=fuzzer,address,undefined"]
STRONG = set("TDBRGS")
PCH_LOCK = threading.Lock()


def run(args, **kw):
    done = subprocess.run(args, capture_output=True, text=True, **kw)
    if done.returncode != 0:
        sys.stderr.write(" ".join(shlex.quote(a) for a in args) + "\n" + done.stdout + done.stderr)
        raise SystemExit(1)
    return done.stdout


def load_commands(build):
    """object path (absolute) -> (source, argument list, working folder)"""
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    objects = {}
    for e in entries:
        args = shlex.split(e["command"])
        obj = args[args.index("-o") + 1]
        objects[os.path.normpath(os.path.join(e["directory"], obj))] = (e["file"], args, e["directory"])
    return objects


def clang_args(args, out_obj, pch_dir):
    """The build's compile command for clang++: same flags, the fuzzer's instrumentation, another
    output. A precompiled header of g++ is no use to clang: its header text is included instead."""
    result = ["clang++"]
    i = 1
    while i < len(args):
        a = args[i]
        if a == "-o":
            result += ["-o", out_obj]
            i += 2
            continue
        if a == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
            header = args[i + 1]
            copy = os.path.join(pch_dir, hashlib.sha1(header.encode()).hexdigest()[:12] + ".hxx")
            with PCH_LOCK:
                if not os.path.exists(copy):
                    with open(header) as src, open(copy, "w") as dst:
                        dst.write(src.read())
            result += ["-include", copy]
            i += 2
            continue
        if a in ("-Winvalid-pch",) or a.startswith("-fsanitize"):
            i += 1
            continue
        result.append(a)
        i += 1
    return result + INSTRUMENT


def symbols(path):
    """(defined, undefined) symbol sets of an object file"""
    defined, undefined = set(), set()
    for line in run(["nm", "-P", path]).splitlines():
        parts = line.split()
        if len(parts) < 2:
            continue
        name, kind = parts[0], parts[1]
        if kind == "U":
            undefined.add(name)
        elif kind not in "Nn":
            defined.add(name)
    return defined, undefined


def library_index(build, objects):
    """symbol -> object path of the build's static libraries, strong definitions first"""
    by_member = {}
    for obj in objects:
        by_member.setdefault(os.path.basename(obj), []).append(obj)
    strong, weak = {}, {}
    for folder, _, files in os.walk(build):
        for lib in files:
            if not (lib.startswith("lib") and lib.endswith(".a")):
                continue
            target_dir = "/" + lib[3:-2] + ".dir/"
            for line in run(["nm", "-A", "-P", "--defined-only", os.path.join(folder, lib)]).splitlines():
                # LIB[MEMBER]: NAME KIND ...
                m = re.match(r"^.*\[(.*)\]: (\S+) (\S)", line)
                if not m:
                    continue
                member, name, kind = m.groups()
                for obj in by_member.get(member, []):
                    if target_dir in obj:
                        (strong if kind in STRONG else weak).setdefault(name, obj)
    weak.update(strong)
    return weak


def sources_of(source):
    """The files a compiled source stands for: a unity batch's included files, else itself."""
    if "/unity/" not in source:
        return [source]
    folder = os.path.dirname(source)
    with open(source) as f:
        return [os.path.normpath(os.path.join(folder, n)) for n in re.findall(r'#include "([^"]+)"', f.read())]


def key_name(demangled):
    """The identifier a definition of this symbol must spell: the function's or the class's name."""
    name = re.sub(r"^(vtable|typeinfo name|typeinfo|VTT|guard variable|non-virtual thunk to|"
                  r"virtual thunk to|construction vtable) for ", "", demangled)
    name = re.sub(r"^(non-virtual|virtual) thunk to ", "", name)
    depth, cut = 0, len(name)
    for i, c in enumerate(name):  # drop the parameters and template arguments
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c == "(" and depth == 0:
            cut = i
            break
    name = re.sub(r"<[^<>]*>", "", name[:cut])
    while "<" in name:
        name = re.sub(r"<[^<>]*>", "", name)
    last = name.split("::")[-1].strip().lstrip("~")
    return last if re.fullmatch(r"[A-Za-z_]\w*", last) else None


def link_libraries(build, target):
    """The external libraries of TARGET's link line in build.ninja (the project's own are rebuilt)."""
    with open(os.path.join(build, "build.ninja")) as f:
        text = f.read()
    m = re.search(r"^build \S*\b" + re.escape(target) + r": CXX_EXECUTABLE_LINKER__" + re.escape(target)
                  + r"_\S+ .*?\n((?:  .*\n)+)", text, re.M)
    if not m:
        raise SystemExit(f"{target}: no link step in {build}/build.ninja")
    libs = re.search(r"^  LINK_LIBRARIES = (.*)$", m.group(1), re.M)
    args = shlex.split(libs.group(1)) if libs else []
    # The project's libraries are named relative to the build folder, the system's by absolute path.
    return [a for a in args if a.startswith(("-", "/"))]


def main():
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    build, out, target = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    jobs = int(sys.argv[4]) if len(sys.argv) > 4 else os.cpu_count()
    objects = load_commands(build)
    own = [o for o in objects if f"/{target}.dir/" in o and not o.endswith("FuzzReplayMain.cpp.o")]
    if not own:
        raise SystemExit(f"{target}: not a program of {build}")
    obj_dir = os.path.join(out, "obj")
    pch_dir = os.path.join(out, "pch")
    os.makedirs(obj_dir, exist_ok=True)
    os.makedirs(pch_dir, exist_ok=True)
    index = library_index(build, objects)

    # One unit per source file, compiled with the flags of the object that holds it.
    units = {}  # source -> (clang object, defined, undefined), or the compiler's complaint
    holder = {}  # source -> build object

    def compile_unit(source):
        _, args, folder = objects[holder[source]]
        args = [source if a == objects[holder[source]][0] else a for a in args]
        # A source compiled with the same flags for another program of the same script is reused
        # (tools/fuzz-lib.sh empties the folder when a script starts: headers may have changed).
        key = hashlib.sha1("\0".join([source, *args]).encode()).hexdigest()[:16]
        clang_obj = os.path.join(obj_dir, key + ".o")
        if os.path.exists(clang_obj):
            return source, (clang_obj, *symbols(clang_obj))
        done = subprocess.run(clang_args(args, clang_obj, pch_dir), cwd=folder, capture_output=True, text=True)
        if done.returncode != 0:
            return source, done.stdout + done.stderr
        return source, (clang_obj, *symbols(clang_obj))

    def compile_all(sources, pool):
        for source, result in pool.map(compile_unit, sorted(sources)):
            units[source] = result

    def text(source):
        with open(source, errors="replace") as f:
            return f.read()

    linked = set()
    for obj in own:
        holder[objects[obj][0]] = obj
        linked.add(objects[obj][0])
    tried = {}  # missing symbol -> 1 once its likely files were compiled, 2 once all of its object's
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        compile_all(linked, pool)
        for source in linked:
            if isinstance(units[source], str):
                sys.stderr.write(units[source])
                raise SystemExit(1)
        while True:
            defined = set().union(*(units[s][1] for s in linked))
            missing = set().union(*(units[s][2] for s in linked)) - defined
            providers = {s for s, u in units.items() if s not in linked and not isinstance(u, str) and u[1] & missing}
            if providers:
                linked |= providers
                continue
            wanted = [m for m in missing if m in index and tried.get(m, 0) < 2]
            names = dict(zip(wanted, run(["c++filt"], input="\n".join(wanted)).splitlines())) if wanted else {}
            todo = set()
            for m in wanted:
                files = sources_of(objects[index[m]][0])
                for f in files:
                    holder.setdefault(f, index[m])
                fresh = [f for f in files if f not in units]
                key = key_name(names.get(m, m))
                likely = [f for f in fresh if key and re.search(r"\b" + re.escape(key) + r"\b", text(f))]
                tried[m] = tried.get(m, 0) + 1
                todo |= set(likely if tried[m] == 1 and likely else fresh)
            if not todo:
                break
            compile_all(todo, pool)
    print(f"{target}: {len(linked)} sources compiled with clang++ and linked ({len(units)} compiled)")
    program = os.path.join(out, target)
    done = subprocess.run(["clang++", *LINK, *(units[s][0] for s in sorted(linked)),
                           *link_libraries(build, target), "-o", program], capture_output=True, text=True)
    if done.returncode != 0:
        for source, result in sorted(units.items()):
            if isinstance(result, str):
                sys.stderr.write(f"== {source} did not compile with clang++:\n{result[-3000:]}")
        sys.stderr.write(done.stderr[-6000:])
        raise SystemExit(1)


if __name__ == "__main__":
    main()
