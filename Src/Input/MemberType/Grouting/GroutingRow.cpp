// The grouting page's row: reading, checking, storing with the derived values, read-only rules.
#include "MemberType/Grouting/GroutingRow.h"

#include "Framework/InputNumber.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/EntryCheck.h"

namespace
{
// Takes a value already in metres and fixes it at three decimals, so 0.8 becomes "0.800".
CString Metres(double d)
{
  CString s;
  s.Format("%.3f", d);
  return s;
}
} // namespace

// Reads only the entries of the type's current wall. The order of the initialisers must match the
// field order of CGroutingRow, because most of them are strings and a swap would still compile.
CGroutingRow ReadGroutingRow(const CKsarDBGrouting& g)
{
  const CString& w = g.m_strSoilWall;
  return {g.m_strMethod,          w,
          Metres(g.GetSpan(w)),   Metres(g.GetDia(w)),
          g.GetRowType(w),        g.GetOffsetType(w),
          Metres(g.GetOffset(w)), Metres(g.GetOffset1(w)),
          g.GetShapeType(w)};
}

// Checks spacing, diameter and the two offsets in that order and returns the column of the first
// bad cell, with its message. Zero is accepted. On -1 strMessage is left unchanged.
int CheckGroutingNumbers(const CGroutingRow& row, CString& strMessage)
{
  const struct
  {
    int nColumn;
    const CString* pText;
  } cells[] = {{kGcSpan, &row.strSpan},
               {kGcDia, &row.strDia},
               {kGcOffset1, &row.strOffset1},
               {kGcOffset2, &row.strOffset2}};
  for (const auto& cell : cells)
  {
    double d = 0;
    if (!ParseInputNumber(*cell.pText, d))
      strMessage = NotANumberMessage();
    else if (d < 0)
      strMessage = kGroutingNotNegative;
    else
      continue;
    return cell.nColumn;
  }
  return -1;
}

// Parse results are not examined here, so the numbers should have passed CheckGroutingNumbers
// first. Everything is stored under the row's wall, which also becomes the type's current wall.
void StoreGroutingRow(const CKsarDBDefault& db, CKsarDBGrouting& g, const CGroutingRow& row)
{
  const CString& w = row.strWall;
  g.m_strMethod = row.strMethod;
  g.m_strSoilWall = w;
  double dSpan = 0, dDia = 0, dOffset1 = 0, dOffset2 = 0;
  ParseInputNumber(row.strSpan, dSpan);
  ParseInputNumber(row.strDia, dDia);
  ParseInputNumber(row.strOffset1, dOffset1);
  ParseInputNumber(row.strOffset2, dOffset2);
  // The three choices are stored before the GetIdx calls below ask for the same wall, so the
  // derived values follow the new row and not the previous one.
  g.m_mapRowType.SetAt(w, row.strRow);
  g.m_mapOffsetType.SetAt(w, row.strOffsetType);
  g.m_mapShape.SetAt(w, row.strShape);
  const CKsarDBRetainingWall* pWall = db.GetRetainingWall(w);
  // Derived values replace the typed ones only when the wall is in the catalogue; otherwise the
  // typed numbers are stored.
  if (pWall)
  {
    const double D = pWall->m_dThick;
    if (g.GetIdxOffsetType(w) == 1) // tangent arrangement
    {
      dSpan = D;
      // With a wall of 0.5 and a diameter of 0.8 this gives 0.25 + 0.4 = 0.65. The second offset
      // builds on it, so it is computed later: 1.15 for the triangle, 0.9 for Karol.
      dOffset1 = D / 2 + dDia / 2;
    }
    if (g.GetIdxShapeType(w) == 1) // small column
      dDia = 0.1;
    if (g.GetIdxRowType(w) == 2) // triangle
      dOffset2 = dOffset1 + D;
    if (g.GetIdxRowType(w) == 3) // Karol
      dOffset2 = dOffset1 + D / 2;
  }
  g.m_mapSpan.SetAt(w, Metres(dSpan));
  g.m_mapDia.SetAt(w, Metres(dDia));
  g.m_mapOffset.SetAt(w, Metres(dOffset1));
  g.m_mapOffset1.SetAt(w, Metres(dOffset2));
}

// Fills in defaults only for a wall the type has no values for, so entered values survive. Methods
// other than 0 to 4 leave the wall without an entry.
void InitDBGroutingData(CKsarDBGrouting& g, const CString& strWall)
{
  if (g.IsExistRetWallInfo(strWall))
    return;
  switch (g.m_nMethod)
  {
  case 0:
    g.SetDefaultRetWallInfoSGR(strWall);
    break;
  case 1:
    g.SetDefaultRetWallInfoJSP(strWall);
    break;
  case 2:
    g.SetDefaultRetWallInfoSIG(strWall);
    break;
  case 3:
    g.SetDefaultRetWallInfoCCP(strWall);
    break;
  case 4:
    g.SetDefaultRetWallInfoLW(strWall);
    break;
  default:
    break;
  }
}

BOOL IsSmallShape(const CKsarDBGrouting& g)
{
  // The size test comes first because the small shape is entry 1 of the list, which a shorter list
  // does not have.
  return g.m_sArrShape.GetSize() > 1 && g.GetShapeType(g.m_strSoilWall) == g.m_sArrShape[1];
}

BOOL IsGridReadOnlyBoring(const CKsarDBGrouting& g)
{
  const CString& w = g.m_strSoilWall;
  const LONG m = g.m_nMethod, r = g.GetIdxRowType(w), o = g.GetIdxOffsetType(w);
  // With offset type 1 on a CIP or SCW wall, methods 0 and 4 lock the cell for every row type, the
  // others for row types 0 and 1 only. Method 2 with row type 2 stays editable.
  return IsSmallShape(g) || (g.IsCIPorSCW() && o == 1 && (m == 0 || m == 4 || r == 0 || r == 1));
}

BOOL IsGridReadOnlyOffset1(const CKsarDBGrouting& g)
{
  const CString& w = g.m_strSoilWall;
  const LONG m = g.m_nMethod, r = g.GetIdxRowType(w), o = g.GetIdxOffsetType(w);
  // Differs from the boring rule for method 0, which locks row types 0 to 2 here and leaves row
  // type 3 editable.
  const BOOL bRows = m == 0 ? (r >= 0 && r <= 2) : (m == 4 || r == 0 || r == 1);
  return IsSmallShape(g) || (g.IsCIPorSCW() && o == 1 && bRows);
}

BOOL IsGridReadOnlyOffset2(const CKsarDBGrouting& g)
{
  const CString& w = g.m_strSoilWall;
  const LONG m = g.m_nMethod, r = g.GetIdxRowType(w), o = g.GetIdxOffsetType(w);
  const BOOL bRows = m == 0 ? (r == 0 || r == 2) : m == 4 ? (r == 0 || r == 2 || r == 3) : r == 0;
  if (IsSmallShape(g))
    return TRUE;
  // On CIP or SCW walls methods 0 and 4 ignore the offset type, while the others need row type 0
  // with offset type 0 or 1. On other walls only offset type 0 locks: method 4 with row type 3 and
  // offset type 1 is locked on CIP but editable elsewhere.
  if (g.IsCIPorSCW())
    return m == 0 || m == 4 ? bRows : (r == 0 && (o == 0 || o == 1));
  return o == 0 && bRows;
}
