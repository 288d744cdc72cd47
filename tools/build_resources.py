#!/usr/bin/env python3
"""Builds the assets folder from the sources in resources/."""

import argparse
import sys
from pathlib import Path

from resource_build.assets import ResourceError
from resource_build.pipeline import build


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, required=True, help="the resources folder")
    parser.add_argument("--assets", type=Path, required=True, help="the folder to build")
    parser.add_argument("--cache", type=Path, required=True, help="where rendered pictures and sounds are kept")
    options = parser.parse_args()
    try:
        build(options.sources.resolve(), options.assets.resolve(), options.cache.resolve())
    except ResourceError as error:
        sys.exit(f"resources: {error}")


if __name__ == "__main__":
    main()
