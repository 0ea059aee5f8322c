#!/usr/bin/env python3
"""Audits every DXF file of a folder with ezdxf; exits 77 (skipped) when ezdxf is not installed."""
import pathlib
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed: audit skipped")
    sys.exit(77)

folder = pathlib.Path(sys.argv[1])
files = sorted(folder.glob("*.dxf"))
failed = False
for path in files:
    if ".out." in path.name:
        continue
    try:
        doc = ezdxf.readfile(str(path))
    except Exception as error:  # a structural error ezdxf cannot read past
        print(f"{path.name}: cannot be read: {error}")
        failed = True
        continue
    auditor = doc.audit()
    for entry in auditor.errors:
        print(f"{path.name}: error {entry.code}: {entry.message}")
    if auditor.has_errors:
        failed = True
    else:
        print(f"{path.name}: no errors ({len(auditor.fixes)} notes)")
if not files:
    print("no DXF files to audit")
    sys.exit(1)
sys.exit(1 if failed else 0)
