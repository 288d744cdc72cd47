#!/usr/bin/env python3
"""Prints the unittest cases of the modules named, one `module.Class.method` a line, for CTest to run each alone.

The modules are read, not imported: some of them need the built programs, which do not exist yet when CMake asks."""

import ast
import sys
from pathlib import Path


def test_cases(path):
    tree = ast.parse(path.read_text(), filename=str(path))
    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            for member in node.body:
                if isinstance(member, ast.FunctionDef) and member.name.startswith("test"):
                    yield f"{path.stem}.{node.name}.{member.name}"


def main(paths):
    for path in paths:
        for case in test_cases(Path(path)):
            print(case)


if __name__ == "__main__":
    main(sys.argv[1:])
