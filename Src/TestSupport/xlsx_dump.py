#!/usr/bin/env python3
"""Dumps an .xlsx workbook for the tests as JSON lines, one flat record of texts per line.

Kinds: sheet, cell, merge, width, height, break, page, formula (the cached result from the sheet
XML), picture (anchor and size from the drawing parts), media (count of PNG parts), zip
(the result of testzip). Exit 77 when openpyxl is missing, 2 when the file cannot be read.
"""
import json
import posixpath
import re
import sys
import zipfile

try:
    import openpyxl
except ImportError:
    print("openpyxl is not installed", file=sys.stderr)
    sys.exit(77)

EMU_PER_PIXEL = 9525


def emit(kind, **fields):
    record = {"kind": kind}
    record.update({k: "" if v is None else str(v) for k, v in fields.items()})
    print(json.dumps(record, ensure_ascii=False, sort_keys=True))


def number(v):
    if v is None:
        return ""
    return repr(float(v))


def colour(c):
    if c is None or c.type != "rgb" or not isinstance(c.rgb, str):
        return ""
    return c.rgb[-6:]


def side(s):
    return s.style if s is not None and s.style else ""


def dump_cells(ws):
    for row in ws.iter_rows():
        for cell in row:
            if cell.value is None and not cell.has_style:
                continue
            f = cell.font
            a = cell.alignment
            b = cell.border
            v = cell.value
            emit("cell", sheet=ws.title, ref=cell.coordinate, type=cell.data_type,
                 value=number(v) if isinstance(v, (int, float)) and not isinstance(v, bool) else v,
                 format=cell.number_format, font=f.name, size=number(f.sz), bold=int(bool(f.b)),
                 italic=int(bool(f.i)), colour=colour(f.color), halign=a.horizontal or "",
                 valign=a.vertical or "", left=side(b.left), top=side(b.top), bottom=side(b.bottom),
                 right=side(b.right))


def dump_sheet(index, ws):
    emit("sheet", index=index, name=ws.title)
    dump_cells(ws)
    for m in sorted(str(r) for r in ws.merged_cells.ranges):
        emit("merge", sheet=ws.title, range=m)
    for key, dim in sorted(ws.column_dimensions.items()):
        if dim.width is not None and dim.customWidth:
            # The pixels the spreadsheet shows for the stored width (maximum digit width 7).
            pixels = int((256 * dim.width + int(128 / 7)) // 1 / 256 * 7)
            emit("width", sheet=ws.title, column=key, width=number(dim.width), pixels=pixels)
    for key, dim in sorted(ws.row_dimensions.items()):
        if dim.ht is not None:
            emit("height", sheet=ws.title, row=key, height=number(dim.ht))
    emit("default", sheet=ws.title, height=number(ws.sheet_format.defaultRowHeight),
         custom=int(bool(ws.sheet_format.customHeight)))
    for brk in ws.row_breaks.brk:
        emit("break", sheet=ws.title, row=brk.id)
    m = ws.page_margins
    ps = ws.page_setup
    fit = ws.sheet_properties.pageSetUpPr is not None and ws.sheet_properties.pageSetUpPr.fitToPage
    area = ws.print_area
    if isinstance(area, (list, tuple)):
        area = ",".join(area)
    # An omitted fit count is 1 in the file format.
    emit("page", sheet=ws.title, left=number(m.left), right=number(m.right), top=number(m.top),
         bottom=number(m.bottom), paper=ps.paperSize, orientation=ps.orientation,
         fitwidth=(1 if ps.fitToWidth is None else ps.fitToWidth) if fit else "",
         fitheight=(1 if ps.fitToHeight is None else ps.fitToHeight) if fit else "",
         area=area or "")


def rels_of(z, part):
    folder, name = posixpath.split(part)
    rels = posixpath.join(folder, "_rels", name + ".rels")
    if rels not in z.namelist():
        return {}
    text = z.read(rels).decode("utf-8")
    out = {}
    for rid, target in re.findall(r'<Relationship[^>]*Id="([^"]+)"[^>]*Target="([^"]+)"', text):
        out[rid] = posixpath.normpath(posixpath.join(folder, target))
    for target, rid in re.findall(r'<Relationship[^>]*Target="([^"]+)"[^>]*Id="([^"]+)"', text):
        out.setdefault(rid, posixpath.normpath(posixpath.join(folder, target)))
    return out


def dump_parts(z):
    book = z.read("xl/workbook.xml").decode("utf-8")
    book_rels = rels_of(z, "xl/workbook.xml")
    for name, rid in re.findall(r'<sheet [^>]*name="([^"]*)"[^>]*r:id="([^"]+)"', book):
        name = (name.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"')
                .replace("&apos;", "'").replace("&amp;", "&"))
        part = book_rels.get(rid)
        if part is None:
            continue
        xml = z.read(part).decode("utf-8")
        for ref, body in re.findall(r'<c r="([A-Z]+[0-9]+)"[^>]*?(?<!/)>(.*?)</c>', xml):
            f = re.search(r"<f>(.*?)</f>", body)
            if f is None:
                continue
            v = re.search(r"<v>(.*?)</v>", body)
            emit("formula", sheet=name, ref=ref, formula=f.group(1), cached=v.group(1) if v else "")
        rels = rels_of(z, part)
        for rid2 in re.findall(r'<drawing r:id="([^"]+)"', xml):
            drawing = z.read(rels[rid2]).decode("utf-8")
            for anchor in re.findall(r"<xdr:(?:two|one)CellAnchor.*?</xdr:(?:two|one)CellAnchor>", drawing, re.S):
                col = re.search(r"<xdr:from><xdr:col>(\d+)</xdr:col>", anchor)
                row = re.search(r"<xdr:from>.*?<xdr:row>(\d+)</xdr:row>", anchor, re.S)
                ext = re.search(r'<a:ext cx="(\d+)" cy="(\d+)"', anchor)
                emit("picture", sheet=name, col=col.group(1) if col else "", row=row.group(1) if row else "",
                     width=int(ext.group(1)) // EMU_PER_PIXEL if ext else "",
                     height=int(ext.group(2)) // EMU_PER_PIXEL if ext else "")
    emit("media", png=sum(1 for n in z.namelist() if n.startswith("xl/media/") and n.endswith(".png")))


def main():
    if len(sys.argv) != 2:
        print("usage: xlsx_dump.py WORKBOOK.xlsx", file=sys.stderr)
        return 2
    path = sys.argv[1]
    try:
        with zipfile.ZipFile(path) as z:
            emit("zip", bad=z.testzip() or "")
            dump_parts(z)
        wb = openpyxl.load_workbook(path)
    except Exception as e:  # a damaged file is reported, not a crash of the test
        print("cannot read %s: %s" % (path, e), file=sys.stderr)
        return 2
    for index, ws in enumerate(wb.worksheets):
        dump_sheet(index, ws)
    emit("active", index=wb.index(wb.active))
    return 0


if __name__ == "__main__":
    sys.exit(main())
