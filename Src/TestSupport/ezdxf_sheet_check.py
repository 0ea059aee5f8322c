#!/usr/bin/env python3
"""Checks the DXF sheets of a folder against their reviewed entity counts.

Usage: ezdxf_sheet_check.py <sheet folder> <reference folder>
       ezdxf_sheet_check.py --audit-only <folder>

Every <name>.dxf of the sheet folder must be read by ezdxf and audited without errors. Its model-space
entity count per (layer, DXF type) must equal <reference folder>/<name>.counts (a mismatch writes
<name>.out.counts beside it for review, promoted by scripts/promote-golden), and every layer listed in
<reference folder>/<name>.layers must hold entities. With --audit-only every DXF file under the folder
(sub-folders included) is read and audited, without counts. Exits 77 (skipped) only when ezdxf is missing.
"""
import collections
import pathlib
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed: sheet check skipped")
    sys.exit(77)


def counts_text(doc):
    counts = collections.Counter((e.dxf.layer, e.dxftype()) for e in doc.modelspace())
    return "".join(f"{layer}\t{kind}\t{n}\n" for (layer, kind), n in sorted(counts.items())), counts


def check(path, references):
    name = path.stem
    try:
        doc = ezdxf.readfile(str(path))
    except Exception as error:  # a structural error ezdxf cannot read past
        print(f"{path.name}: cannot be read: {error}")
        return False
    ok = True
    auditor = doc.audit()
    for entry in auditor.errors:
        print(f"{path.name}: audit error {entry.code}: {entry.message}")
        ok = False
    text, counts = counts_text(doc)
    reference = references / f"{name}.counts"
    output = references / f"{name}.out.counts"
    if not reference.exists() or reference.read_text(encoding="utf-8") != text:
        output.write_text(text, encoding="utf-8")
        print(f"{path.name}: entity counts differ from {reference}; written to {output}")
        ok = False
    elif output.exists():
        output.unlink()
    layers = references / f"{name}.layers"
    if layers.exists():
        present = {layer for (layer, _kind) in counts}
        for layer in layers.read_text(encoding="utf-8").split():
            if layer not in present:
                print(f"{path.name}: no entity on the required layer {layer}")
                ok = False
    else:
        print(f"{path.name}: no list of required layers {layers}")
        ok = False
    if ok:
        print(f"{path.name}: audited without errors, {sum(counts.values())} entities as reviewed")
    return ok


def audit_only(folder):
    files = sorted(p for p in folder.rglob("*.dxf") if ".out." not in p.name)
    if not files:
        print(f"no DXF files under {folder}")
        return 1
    ok = True
    for path in files:
        try:
            doc = ezdxf.readfile(str(path))
        except Exception as error:  # a structural error ezdxf cannot read past
            print(f"{path}: cannot be read: {error}")
            ok = False
            continue
        for entry in doc.audit().errors:
            print(f"{path}: audit error {entry.code}: {entry.message}")
            ok = False
    print(f"{len(files)} DXF files audited")
    return 0 if ok else 1


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--audit-only":
        return audit_only(pathlib.Path(sys.argv[2]))
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    folder = pathlib.Path(sys.argv[1])
    references = pathlib.Path(sys.argv[2])
    sheets = sorted(p for p in folder.glob("*.dxf") if ".out." not in p.name)
    if not sheets:
        print(f"no DXF sheets in {folder}")
        return 1
    results = [check(path, references) for path in sheets]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
