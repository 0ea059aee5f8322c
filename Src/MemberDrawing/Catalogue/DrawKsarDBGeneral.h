// CDrawKsarDBGeneral: the dimensioned catalogue figure of one steel section of the section database:
// H, I, angle, channel, sheet pile or steel pipe, sized from one row and labelled with its symbols
// and numbers. Each figure is drawn on a child of the caller's canvas about the origin (outline in
// environment 4, dimensions in 40) and merged into it. Row −1, or a table argument that names no
// table, reads nothing: the figure collapses onto the origin with empty number texts. The CString
// and the long after the row number are not read (callers pass "" and −1).
#pragma once

#include "String.h"
#include "Types.h"

class CKsarDBDrawStd;
class CSkedra;

class CDrawKsarDBGeneral
{
public:
  CDrawKsarDBGeneral() = default;
  CDrawKsarDBGeneral(const CDrawKsarDBGeneral&) = default;
  CDrawKsarDBGeneral& operator=(const CDrawKsarDBGeneral&) = default;
  virtual ~CDrawKsarDBGeneral() = default;

  // Table 0 "HSteel", 1 "HSteelPile". Scale flag 0: dimension scale 0.016 × the outline's diagonal;
  // 1: a tenth of the canvas's dimension scale.
  void DrawDataBaseHSteel(CSkedra* pDom, LONG nTable, LONG nRow, CString strUnused, LONG nUnused,
                          int bScaleFlag);
  // "ISteel", inner flange faces sloped 8°.
  void DrawDataBaseISteel(CSkedra* pDom, LONG nRow, CString strUnused, LONG nUnused);
  // Table 0 "EqualAngles", 1 "UnequalAngles"; the first size is the vertical leg.
  void DrawDataBaseLSteel(CSkedra* pDom, LONG nTable, LONG nRow, CString strUnused, LONG nUnused);
  // "Channels", inner flange faces sloped 5°, the back on x = 0.
  void DrawDataBaseCSteel(CSkedra* pDom, LONG nRow, CString strUnused, LONG nUnused);
  // The same four figures of given dimensions (mm) in place of a row: H (bScaleFlag as above), I, angle
  // (vertical leg dA) and channel.
  void DrawHSteel(CSkedra* pDom, double H, double B, double t1, double t2, double r, int bScaleFlag);
  void DrawISteel(CSkedra* pDom, double H, double B, double t1, double t2, double r1, double r2);
  void DrawLSteel(CSkedra* pDom, double dA, double B, double t, double r1, double r2);
  void DrawCSteel(CSkedra* pDom, double H, double B, double t1, double t2, double r1, double r2);
  // "SheetPile": the template profile scaled by the row's width and height; the thickness only
  // labels. The row −1 is looked up like any other.
  void DrawSheetPile(CSkedra* pDom, LONG nRow, CString strUnused, LONG nUnused);
  // Table 0 "SteelPile", any other "HighSteelPile": the pipe wall with the diameter × dFactor (the
  // wall stays as thick), centre lines and the diameter and thickness leaders.
  void DrawDataBaseOSteel(CSkedra* pDom, LONG nRow, double dFactor, LONG nTable);

  int m_nReserved = 0;                    // read by nothing
  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned
};
