// CKsarSoilCell: one rectangular cell of a single soil in an earthwork cross-section: its corner
// points in the plane of the cut (distance, elevation; mm), the soil name and its index.
#pragma once

#include "Object.h"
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
  // With exactly four points: the bounding rectangle of the first three (top the larger
  // elevation); otherwise a rectangle of zeros.
  CDRect ImportCDRect() const;
  // Appends a point; returns the new count.
  INT_PTR InsertPoint(const CDPoint& pt);
  INT_PTR InsertPoint(double dX, double dY) { return InsertPoint(CDPoint(dX, dY)); }
  void SetSoilName(const CString& strName) { m_strSoilName = strName; }
  CString GetSoilName() const { return m_strSoilName; }
  void SetSoilName(const LONG& nIdx) { m_nSoilNameIdx = nIdx; }
  LONG GetSoilNameIdx() const { return m_nSoilNameIdx; }
  // Area of the cell polygon in m² (closed shoelace sum, absolute, × 1e-6); the argument is not used.
  double GetArea(int nUnused) const;
  const CDPointArray& GetPoints() const { return m_dArrPoint; }

private:
  CDPointArray m_dArrPoint; // corners (mm)
  CString m_strSoilName;
  LONG m_nSoilNameIdx = 0;
};
