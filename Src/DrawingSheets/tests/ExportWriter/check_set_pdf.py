#!/usr/bin/env python3
"""Checks the exported drawing sets: each <dir>/<variant>/set.pdf has as many pages as pages.txt has
lines (pdfinfo), and the title of every drawn page appears in the PDF's text (pdftotext). The cover
sheet's border carries no title ("표 지"), so its title is not looked for. The detail set's PDF must
also hold the figure and table titles of its sheets; the default project's set pages of every
category of its drawing mode and the material sheets' "Sub-Total", the standard one its standard
sheets.

Usage: check_set_pdf.py <dir>. Exits 77 (skipped) when poppler-utils are missing.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile


# Texts every sheet kind of the detail set writes (its figure titles, table titles and side names).
DETAIL_TEXTS = [
    "흙막이벽-", "흙막이벽 단면상세 -", "용접이음 재료표", "볼트이음 재료표", "보걸이-(", "보걸이 재료표",
    "복공 단부 주형 브레이싱", "복공 중앙부 주형 브레이싱", "복공 단부 주형 브레이싱 재료표",
    "복공 외측 주형 받침보 측면도", "복공 외측 주형 받침보 정면도", "외측 피스-브라켓 (A-1 TYPE)",
    "주형보 토류용 L형강 설치", "U-볼트 (",
]
EXPECTED_TEXTS = {"details": DETAIL_TEXTS, "defaults": ["Sub-Total"]}
# The categories a variant's whole set holds pages of: the default project every category of the
# default drawing mode, the standard mode its standard sheets.
EXPECTED_CATEGORIES = {
    "defaults": ["조감도", "표지목차", "일반도", "단면도", "상세도", "재료표"],
    "standard": ["표준도"],
}

# The code border's frame on its 841 x 594 mm sheet: the binding margin on the left, 10 mm elsewhere.
SHEET_MM = (841.0, 594.0)
FRAME_MM = (25.0, 10.0, 831.0, 584.0)  # left, bottom, right, top


def frame_box(width, height):
    """The frame in page units (origin at the upper left, y down) of a page width x height."""
    sx, sy = width / SHEET_MM[0], height / SHEET_MM[1]
    left, bottom, right, top = FRAME_MM
    return left * sx, (SHEET_MM[1] - top) * sy, right * sx, (SHEET_MM[1] - bottom) * sy


def words_outside_frame(pdf):
    """The words of the PDF whose boxes leave their page's frame, as (page, word)."""
    html = subprocess.run(["pdftotext", "-bbox", str(pdf), "-"], capture_output=True, text=True,
                          check=True).stdout
    outside = []
    page, box = 0, None
    for m in re.finditer(r'<page width="([\d.]+)" height="([\d.]+)">|'
                         r'<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)<', html):
        if m.group(1):
            page += 1
            box = frame_box(float(m.group(1)), float(m.group(2)))
            continue
        x0, y0, x1, y1 = (float(m.group(i)) for i in range(3, 7))
        tol = 0.5
        if x0 < box[0] - tol or y0 < box[1] - tol or x1 > box[2] + tol or y1 > box[3] + tol:
            outside.append((page, m.group(7)))
    return outside


def ink_outside_frame(pdf, folder):
    """The pages of the PDF rendered at 50 dpi in grey with inked pixels between the paper's edge and
    the frame (the trim line at the edge, the frame's own line and two pixels beside each aside), as
    (page, count)."""
    subprocess.run(["pdftoppm", "-gray", "-r", "50", str(pdf), str(folder / "page")], check=True)
    dark = bytes(1 if value < 128 else 0 for value in range(256))
    found = []
    for n, image in enumerate(sorted(folder.glob("page*.pgm")), start=1):
        data = image.read_bytes()
        header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+\d+\s", data)
        width, height = int(header.group(1)), int(header.group(2))
        pixels = data[header.end():]
        left, top, right, bottom = (int(round(v)) for v in frame_box(width, height))
        margin = 2
        x0, x1 = max(0, left - margin), min(width, right + margin + 1)
        y0, y1 = max(0, top - margin), min(height, bottom + margin + 1)
        # The border's trim line runs along the paper's edge: the outermost pixels are left out.
        edge = 3
        count = 0
        for y in range(edge, height - edge):
            row = pixels[y * width + edge:(y + 1) * width - edge].translate(dark)
            if y < y0 or y >= y1:
                count += row.count(1)
            else:
                count += row[:x0 - edge].count(1) + row[x1 - edge:].count(1)
        if count:
            found.append((n, count))
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not shutil.which("pdfinfo") or not shutil.which("pdftotext") or not shutil.which("pdftoppm"):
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
        categories = {line.split("|")[2] for line in lines}
        for category in EXPECTED_CATEGORIES.get(variant.name, []):
            if category not in categories:
                print(f"{variant.name}: no {category} page in the set")
                ok = False
        for expected in EXPECTED_TEXTS.get(variant.name, []):
            if "".join(expected.split()) not in squeezed:
                print(f"{variant.name}: text {expected!r} not found in the PDF text")
                ok = False
        if variant.name.startswith("site-"):
            for page, word in words_outside_frame(variant / "set.pdf"):
                print(f"{variant.name}: page {page}: {word!r} outside the frame")
                ok = False
            with tempfile.TemporaryDirectory() as folder:
                for page, count in ink_outside_frame(variant / "set.pdf", pathlib.Path(folder)):
                    print(f"{variant.name}: page {page}: {count} inked pixels outside the frame")
                    ok = False
        print(f"{variant.name}: {pages} pages checked")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
