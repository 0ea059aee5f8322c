#!/usr/bin/env python3
"""Checks the exported drawing sets: each <dir>/<variant>/set.pdf has as many pages as pages.txt has
lines (pdfinfo), and the title of every drawn page appears in the PDF's text (pdftotext). The cover
sheet's border carries no title ("표 지"), so its title is not looked for. The detail set's PDF must
also hold the figure and table titles of its sheets.

Usage: check_set_pdf.py <dir>. Exits 77 (skipped) when poppler-utils are missing.
"""
import pathlib
import shutil
import subprocess
import sys


# Texts every sheet kind of the detail set writes (its figure titles, table titles and side names).
DETAIL_TEXTS = [
    "흙막이벽-", "흙막이벽 단면상세 -", "용접이음 재료표", "볼트이음 재료표", "보걸이-(", "보걸이 재료표",
    "복공 단부 주형 브레이싱", "복공 중앙부 주형 브레이싱", "복공 단부 주형 브레이싱 재료표",
    "복공 외측 주형 받침보 측면도", "복공 외측 주형 받침보 정면도", "외측 피스-브라켓 (A-1 TYPE)",
    "주형보 토류용 L형강 설치", "U-볼트 (",
]
EXPECTED_TEXTS = {"details": DETAIL_TEXTS}


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not shutil.which("pdfinfo") or not shutil.which("pdftotext"):
        print("poppler-utils are not installed: PDF check skipped")
        return 77
    root = pathlib.Path(sys.argv[1])
    variants = sorted(p.parent for p in root.glob("*/pages.txt"))
    if not variants:
        print(f"no exported sets in {root}")
        return 1
    ok = True
    for variant in variants:
        lines = [l for l in (variant / "pages.txt").read_text(encoding="utf-8").splitlines() if l]
        info = subprocess.run(["pdfinfo", str(variant / "set.pdf")], capture_output=True, text=True, check=True).stdout
        pages = next(int(l.split()[-1]) for l in info.splitlines() if l.startswith("Pages:"))
        if pages != len(lines):
            print(f"{variant.name}: {pages} PDF pages, {len(lines)} exported pages")
            ok = False
        text = subprocess.run(["pdftotext", str(variant / "set.pdf"), "-"], capture_output=True, text=True,
                              check=True).stdout
        squeezed = "".join(text.split())
        for line in lines:
            fields = line.split("|")
            title = "".join(fields[1].split())
            if fields[-1] != "1" or title == "표지":
                continue
            if title and title not in squeezed:
                print(f"{variant.name}: title {line.split('|')[1]!r} not found in the PDF text")
                ok = False
        for expected in EXPECTED_TEXTS.get(variant.name, []):
            if "".join(expected.split()) not in squeezed:
                print(f"{variant.name}: text {expected!r} not found in the PDF text")
                ok = False
        print(f"{variant.name}: {pages} pages checked")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
