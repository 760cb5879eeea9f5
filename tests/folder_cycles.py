#!/usr/bin/env python3
"""Fails when folders of src/ include each other in a cycle (a -> b -> ... -> a), naming one
include of each step. Unit tests (*_test.cpp) stand above every folder and are left out."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/[^"]+"')


def folder_graph(src):
    graph = {}
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        edges = graph.setdefault(folder, {})
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp", ".def")) or name.endswith("_test.cpp"):
                continue
            with open(os.path.join(path, name), encoding="utf-8", errors="replace") as file:
                for line in file:
                    match = INCLUDE.match(line)
                    if match and match.group(1) != folder:
                        edges.setdefault(match.group(1), f"{folder}/{name}: {line.strip()}")
    return graph


def find_cycle(graph):
    state = {}
    stack = []

    def visit(folder):
        state[folder] = "open"
        stack.append(folder)
        for other in graph.get(folder, {}):
            if state.get(other) == "open":
                return stack[stack.index(other):] + [other]
            if other not in state:
                found = visit(other)
                if found:
                    return found
        stack.pop()
        state[folder] = "done"
        return None

    for folder in graph:
        if folder not in state:
            found = visit(folder)
            if found:
                return found
    return None


def main():
    graph = folder_graph(sys.argv[1])
    cycle = find_cycle(graph)
    if not cycle:
        print(f"no cycle among the {len(graph)} folders")
        return 0
    print("folders include each other in a cycle: " + " -> ".join(cycle))
    for a, b in zip(cycle, cycle[1:]):
        print("  " + graph[a][b])
    return 1


if __name__ == "__main__":
    sys.exit(main())
