#!/usr/bin/python3
"""orca_debug_file.py FILE [ORCA ARGS...]: runs Orca with its debug output
in FILE, written line by line, so that what Orca said can be read while it
runs and is not lost if it has to be killed (Orca writes the file in blocks
and does not always end on SIGTERM)."""
import builtins
import runpy
import sys

target = sys.argv[1]
real_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if file == target and "w" in mode:
        return real_open(file, mode, 1)
    return real_open(file, mode, *args, **kwargs)


builtins.open = line_buffered
sys.argv = ["/usr/bin/orca", "--debug-file", target] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
