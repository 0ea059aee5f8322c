// CKsarSoilCell: one rectangular cell of a single soil in an earthwork cross-section: its corner
// points in the plane of the cut (distance, elevation; mm), the soil name and its index.
#pragma once

#include "Object.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Values/DRect.h"

class CArchive;

class CKsarSoilCell : public CObject
{
public:
  CKsarSoilCell() = default;
  CKsarSoilCell(const CKsarSoilCell&) = default;
  CKsarSoilCell& operator=(const CKsarSoilCell&) = default;
  ~CKsarSoilCell() override = default;

  // A version word 0 (read and ignored), the points, the soil name, the soil-name index.
  // Loading reads into a fresh cell and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // The points become (left, top), (right, top), (right, bottom), (left, bottom) of r.
  void ConvertRect(const CDRect& r);
  // The bounding rectangle of all points (top the larger elevation); zeros for a cell without points.
  CDRect ImportCDRect() const;
  // Appends a point; returns the new count.
  INT_PTR InsertPoint(const CDPoint& pt);
  INT_PTR InsertPoint(double dX, double dY) { return InsertPoint(CDPoint(dX, dY)); }
  void SetSoilName(const CString& strName) { m_strSoilName = StorableText(strName); }
  CString GetSoilName() const { return m_strSoilName; }
  void SetSoilName(const LONG& nIdx) { m_nSoilNameIdx = nIdx; }
  LONG GetSoilNameIdx() const { return m_nSoilNameIdx; }
  // Area of the cell polygon in m² (closed shoelace sum, absolute, × 1e-6); the argument is not used.
  double GetArea(int nUnused) const;
  const CDPointArray& GetPoints() const { return m_dArrPoint; }

  // ---- geometry against a cut line (mm; KsarSoilCellGeometry.cpp) -------------------------------
  // Area of the part of the cell above the cut line: 0 when the line does not span the cell's width
  // or lies at or above it, the whole cell when it lies at or below it; m² with bSquareMetre, else mm².
  double GetArea(const CDPointArray& line, int bSquareMetre) const;
  // Length of the cut line inside the cell (boundary included); 0 when it does not span the width.
  double GetLineLength(const CDPointArray& line) const;
  // 1 when p lies inside the cell or on its edges: four edges are met by exactly one of the
  // horizontal and the vertical line through p.
  int PtInCell(const CDPoint& p) const;
  // The value rounded to n decimals (EarthworkRound).
  static double MyRound(double dValue, LONG nDecimals);
  // Position codes of a line against the cell.
  static constexpr int kLineBelowCell = 10004;
  static constexpr int kLineThroughCell = 10002;
  static constexpr int kLineAboveCell = 10001;

private:
  CDPointArray m_dArrPoint; // corners (mm)

  // kLineBelowCell when the cell's bottom is not below the line's top, kLineThroughCell when the
  // cell's top is above the line's bottom, otherwise kLineAboveCell.
  int LineInCell(const CDPointArray& line) const;
  // The line cut at the verticals through the cell's left and right edge (rect rounded to 3
  // decimals), appended to out; 0 when it does not cross both.
  int GetCutLowerSoil_Width(const CDPointArray& line, CDPointArray& out) const;
  // Crossings of the cut with the cell's edges and its points inside the cell, ordered by x.
  void ImportCellLine(const CDPointArray& cut, CDPointArray& out) const;
  // Bounding rectangle of a line (top the largest y); zeros for an empty line.
  static CDRect OutputRect(const CDPointArray& line);
  CString m_strSoilName;
  LONG m_nSoilNameIdx = 0;
};
