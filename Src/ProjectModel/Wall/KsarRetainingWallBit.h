// CKsarRetainingWallBit: one segment (tier) of a retaining wall: its upper and lower point rows,
// protrusion and under depth, start and end additions, excavation-side boundary, CIP/SCW column
// positions and catalogue index; the wall owns its segments.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CKsarDBRetainingWall;
class CKsarRetainingWall;

class CKsarRetainingWallBit : public CKsarSmartData
{
public:
  CKsarRetainingWallBit() = default;
  ~CKsarRetainingWallBit() override = default;
  // Base assignment (twin link, own key kept), then every stored field: catalogue index, both rows,
  // wall key, add distances, protrusion, under depth, column positions and excavation-side boundary.
  CKsarRetainingWallBit& operator=(const CKsarRetainingWallBit& src);

  // 3  column positions
  // 2  add distances at start and end
  // 1  protrusion, under depth
  // 0  wall key, catalogue index, upper row, lower row, excavation-side boundary
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(LONG nIndex) { m_d.m_nIdxDB = nIndex; }
  // Height above the upper row and depth below the lower row, m.
  double GetProtrusion() const { return m_d.m_dProtrusion; }
  void SetProtrusion(double d) { m_d.m_dProtrusion = d; }
  double GetUnderDepth() const { return m_d.m_dUnderDepth; }
  void SetUnderDepth(double d) { m_d.m_dUnderDepth = d; }
  // Extension (positive) or cut-back (negative) beyond the first / last points of the rows, m.
  double GetAddDistStt() const { return m_d.m_dAddDistStt; }
  void SetAddDistStt(double d) { m_d.m_dAddDistStt = d; }
  double GetAddDistEnd() const { return m_d.m_dAddDistEnd; }
  void SetAddDistEnd(double d) { m_d.m_dAddDistEnd = d; }
  CString GetKeyDataRWall() const { return m_d.m_strKeyRWall; }
  void SetKeyDataRWall(const CString& strKey) { m_d.m_strKeyRWall = StorableText(strKey); }
  // The stored rows and boundary are replaced by copies of the given points; the getters fill or
  // return copies.
  void SetBoundaryUpper(const CVectorArray& arr) { m_d.m_arrUpper = arr; }
  void SetBoundaryLower(const CVectorArray& arr) { m_d.m_arrLower = arr; }
  void SetBoundaryExcvWall(const CVectorArray& arr) { m_d.m_arrBoundaryExcv = arr; }
  void GetVecArrUpper(CVectorArray& out) const { out = m_d.m_arrUpper; }
  void GetVecArrLower(CVectorArray& out) const { out = m_d.m_arrLower; }
  CVectorArray GetBoundaryExcvWall() const { return m_d.m_arrBoundaryExcv; }
  // The stored column positions (m from the wall start), as they are; the defaults are computed
  // with the wall geometry.
  const CDoubleArray& GetCipScwDist() const { return m_d.m_arrCipScwDist; }
  void SetCipScwDist(const CDoubleArray& arr) { m_d.m_arrCipScwDist = arr; }

  // The catalogue record at the segment's index, or null without site, root, catalogue or record.
  CKsarDBRetainingWall* GetDBDataBit() const;
  // The site's wall under the segment's wall key, or null.
  CKsarRetainingWall* GetRetainingWall() const;

  // The upper row with every z raised by the protrusion; the lower row with every z lowered by the
  // under depth.
  void GetVecArrUpperApplyDepth(CVectorArray& out) const;
  void GetVecArrLowerApplyDepth(CVectorArray& out) const;
  // The upper row followed by the reversed lower row (plain, or with the depths applied).
  void GetBoundary(CVectorArray& out) const;
  void GetBoundaryApplyDepth(CVectorArray& out) const;
  // The greatest z of the array (bHighest), else the smallest; 0 for an empty array.
  static double GetElevation(const CVectorArray& arr, int bHighest);
  // GetElevation of the depth-applied outline.
  double GetMaxMinElev(int bHighest) const;

  // ---- geometry (the segment's wall must be reachable through the site for the sections) ----------
  // The rows without depths, with the start and then the end add distance applied.
  void GetVecArrUpperApplyAddDist(CVectorArray& out) const;
  void GetVecArrLowerApplyAddDist(CVectorArray& out) const;
  // Upper row then reversed lower row: add distances applied; depths then add distances applied.
  void GetBoundaryApplyAddDist(CVectorArray& out) const;
  void GetBoundaryApplyAll(CVectorArray& out) const;
  // The first (bFirst) or last point of the depth-applied upper (bUpper) or lower row; zero when
  // the row is empty.
  CVector GetPosition(int bUpper, int bFirst) const;
  // First to last point of the depth-applied upper row, in plan or in space, m, half up at 3
  // decimals; 0 for fewer than two points. The second adds both add distances.
  double GetLength(int bPlan) const;
  double GetLengthApplyAddDist(int bPlan) const;
  // |z| between the depth-applied upper and lower row at the first (bStart) or last points.
  double GetHeight(int bStart) const;
  // Highest and lowest crossing of the vertical plane at plan distance dDist (m) from the wall's
  // upper start point along its start direction with the outline (plain, depths and add distances,
  // add distances only). FALSE, outputs unchanged, without the wall or without a crossing.
  BOOL GetDistVector(double dDist, CVector& vTop, CVector& vBottom) const;
  BOOL GetDistVectorApplyDepth(double dDist, CVector& vTop, CVector& vBottom) const;
  BOOL GetDistVectorApplyAddDist(double dDist, CVector& vTop, CVector& vBottom) const;
  // Crossings of segment A–B with the plain closed outline, edges whose z range covers that of A–B;
  // TRUE for two or more (a single crossing stays in out).
  BOOL GetCrossPointsBySeg(CVectorArray& out, const CVector& A, const CVector& B) const;
  // Column positions (m from the wall start), the defaults first when none are stored.
  void GetCipScwDistArray(CDoubleArray& out);
  // Recomputes the column positions from the catalogue's column spacing, starting at the wall's
  // first unrotated side pile and running both ways within the add distances; empty without wall,
  // record, pile or with a spacing that is not positive.
  void SetDefaultCipScwDistArray();

  // Extends (positive dDist, m) or cuts back (negative) the row at its start (end), along the plan
  // direction between the given first and last points; 0 leaves it. A cut-back that meets no piece
  // of the row leaves the row unchanged.
  static void GetVecArrApplyAddDistStt(CVectorArray& row, const CVector& vFirst, const CVector& vLast,
                                       double dDist);
  static void GetVecArrApplyAddDistEnd(CVectorArray& row, const CVector& vFirst, const CVector& vLast,
                                       double dDist);
  // Index of the first piece (i, i + 1) of the row met by the infinite line P–Q (tolerance 1e-10),
  // the meeting point in vMatch; -1 when none or for fewer than two points.
  static LONG GetCrossedIndex(CVector& vMatch, const CVectorArray& row, const CVector& P, const CVector& Q);

private:
  void ApplyAddDist(CVectorArray& row) const;
  BOOL GetDistCrossPtArray(const CVectorArray& outline, double dDist, CVector& vTop, CVector& vBottom) const;

  struct CData
  {
    LONG m_nIdxDB = -1;
    double m_dProtrusion = 0.0; // m, above the wall's upper line
    double m_dUnderDepth = 0.0; // m, below the wall's lower line
    double m_dAddDistStt = 0.0; // m
    double m_dAddDistEnd = 0.0; // m
    CDoubleArray m_arrCipScwDist;
    CVectorArray m_arrBoundaryExcv;
    CVectorArray m_arrUpper;
    CVectorArray m_arrLower;
    CString m_strKeyRWall;
  };
  CData m_d;
};
