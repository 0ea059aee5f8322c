// CConcSymbol: the marks of the concrete and ground drawings: elevation and section-cut marks, the
// boring column with its soil names, break lines, and the bar shapes, size texts and bar marks.
// Sizes are paper mm times the canvas's dimension scale; texts take the canvas's current text style
// times the drawing context's text scale. Nothing is kept between calls, records are only read.
#pragma once

#include "String.h"
#include "SymbolContext.h"
#include "Types.h"
#include "Values/DPoint.h"

class CBoringDataEx;
class CPelmoOptionStd;
class CRebar;
class CSkedraBase;

class CConcSymbol
{
public:
  // The option object is the drawing context (text scale, use-blocks); it is read at each call and
  // not owned. Null: text scale 1, blocks on.
  explicit CConcSymbol(const CPelmoOptionStd* option = nullptr);

  // The soil name of a soil code 0-36; an empty text outside.
  CString GetSoilName(LONG code) const;

  // An elevation mark: a horizontal line with a triangle whose apex stands on the point. Side 1 runs
  // the line to the right of the point, 0 to the left; level flag 1 puts the triangle above the
  // line, 0 below. The upper text stands above the line, the lower text below it.
  void ArrowElevation(CSkedraBase* canvas, const CString& upper, const CString& lower, const CDPoint& point,
                      int side, int levelFlag, const CString& strReserved = CString()) const;
  // A section-cut mark: the cut line runs from the point over the length along the look direction
  // turned clockwise by 90 degrees; at both ends an arrow points along the look direction, labelled
  // with the letter. A zero or non-finite direction draws nothing.
  void ArrowSection(CSkedraBase* canvas, const CString& letter, const CDPoint& point, double length,
                    const CDPoint& direction, int nReserved = 0) const;
  // A boring column at the origin: top at y = 0, one band per layer down to the layer's bottom depth
  // (m x 1000), of the given width (drawing units), hatched by the layer's soil group, with the
  // soil name and "N=%d" beside it and the column name above. The other arguments are kept for the
  // callers and not read. Nothing for a null log.
  void DrawBoringSymbol(CSkedraBase* canvas, const CBoringDataEx* layers, double top, double dReserved1 = 0.0,
                        double dReserved2 = 1.0, int nReserved3 = 1, double dReserved4 = 0.0,
                        int nReserved5 = 1, const CString& name = CString(), double width = 0.0,
                        int nReserved6 = 1, int nReserved7 = 0, double dReserved8 = 0.0, int nReserved9 = 0,
                        int nReserved10 = 0, int nReserved11 = 0) const;
  // A break line across a member from p1 to p2 with two zigzags of half-height size x 5 paper mm.
  void CuttingLine(CSkedraBase* canvas, const CDPoint& p1, const CDPoint& p2, double size = 0.5,
                   int nReserved = 0) const;

  // The bar shape of the record with its lower-left corner at the point, lengths times the factor:
  // 1 straight bar (A), 3 bar with a 90-degree hook of B at each end, 17 closed rectangle A x B,
  // 81 closed circle of perimeter A. Any other shape, a null record or a bad factor draws nothing.
  void RebarDetailBasic(CSkedraBase* canvas, LONG shape, const CDPoint& point, double factor,
                        const CRebar* rebar) const;
  // The size texts of the record, one line each downward from the point: the mark and "D%.0f",
  // "A=", "B=" (when set) and the added length "E=" (when its switch is on), lengths through the
  // drawing number format.
  void DrawJewonBar(CSkedraBase* canvas, const CRebar* rebar, const CDPoint& point) const;
  // A bar mark at the end of a leader: a circle with the mark touching the point and the diameter
  // text beyond it. side 0 places the circle left of the point, 1 right, 2 below, 3 above.
  void RebarMarkLineSide(CSkedraBase* canvas, const CDPoint& point, const CString& mark, const CString& text,
                         int side = 0, int nReserved = 0) const;

  // Radius of the bar-mark circle in paper mm.
  static constexpr double kMarkRadius = 3.0;

private:
  CSymbolContext Context() const { return GetSymbolContext(m_pOption); }
  const CPelmoOptionStd* m_pOption;
};
