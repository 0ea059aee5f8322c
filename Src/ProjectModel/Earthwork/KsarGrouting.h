// CKsarGrouting: a grouting zone along a retaining wall, drawn on the wall's unfolded face between
// an upper and a lower boundary: its catalogue type, the wall type whose grouting data apply, the
// applied depths, the columns added at both ends and the positions of its row-1 columns (m).
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"

#include <list>
#include <vector>

class CArchive;
class CKsarDBGrouting;
class CKsarDBRetainingWall;
class CKsarStratum;

class CKsarGrouting : public CKsarSmartData
{
public:
  // Direction from the wall piece's start, everything else 0 or empty; a new member key.
  CKsarGrouting() = default;
  // Deletes the piece outlines.
  ~CKsarGrouting() override;
  // The member base (twin link) and every stored field; the piece outlines are not copied.
  CKsarGrouting& operator=(const CKsarGrouting& src);
  int IsTempObj() const override { return 1; }
  // This zone assigned from pSrc (when it is a grouting zone).
  void CopyForModify(CKsarSmartData* pSrc) override;
  // A new zone made a copy of pSrc; the caller owns it.
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // After the member base:
  // 3  columns added at both ends
  // 2  direction along the wall
  // 1  applied depths
  // 0  catalogue index, wall type, entered elevations, boundaries, row-1 positions and the retired
  //    values (written empty)
  // The piece outlines are not stored. Loading reads into a fresh record and takes it over only
  // when the whole record was read; fields an older version lacks take their initial values.
  void Serialize(CArchive& ar) override;

  LONG GetIdxDB() const { return m_nIdxDB; }
  void SetIdxDB(LONG n) { m_nIdxDB = n; }
  BOOL IsDirRetWallStt() const { return m_bDirRetWallStt; }
  void SetDirection(BOOL b) { m_bDirRetWallStt = b; }
  LONG GetAddLeft() const { return m_nAddLeft; }
  void SetAddLeft(LONG n) { m_nAddLeft = n; }
  LONG GetAddRight() const { return m_nAddRight; }
  void SetAddRight(LONG n) { m_nAddRight = n; }
  double GetProtrusionWater() const { return m_dProtrusionWater; }
  void SetProtrusionWater(double d) { m_dProtrusionWater = d; }
  double GetUnderDepthStone() const { return m_dUnderDepthStone; }
  void SetUnderDepthStone(double d) { m_dUnderDepthStone = d; }
  CString GetDBNameRWallBit() const { return m_strDBNameRWallBit; }
  void SetDBNameRWallBit(const CString& str) { m_strDBNameRWallBit = StorableText(str); }
  void SetElevUpperStt(double d) { m_dElevUpperStt = d; }
  void SetElevUpperEnd(double d) { m_dElevUpperEnd = d; }
  void SetElevLowerStt(double d) { m_dElevLowerStt = d; }
  void SetElevLowerEnd(double d) { m_dElevLowerEnd = d; }
  double GetElevUpperStt() const { return m_dElevUpperStt; }
  double GetElevUpperEnd() const { return m_dElevUpperEnd; }
  double GetElevLowerStt() const { return m_dElevLowerStt; }
  double GetElevLowerEnd() const { return m_dElevLowerEnd; }
  // The boundaries: stored as copies; returned as copies.
  void SetVecArrayUpper(const CVectorArray& arr) { m_arrUpper = arr; }
  void SetVecArrayLower(const CVectorArray& arr) { m_arrLower = arr; }
  CVectorArray GetVecArrayUpper() const { return m_arrUpper; }
  CVectorArray GetVecArrayLower() const { return m_arrLower; }
  // The closed outline: out emptied, then the upper boundary and the lower boundary reversed.
  void GetBoundary(CVectorArray& out) const;
  // The row-1 column positions along the zone (m): out emptied and filled with copies.
  void GetSpanArrayRow1(CDoubleArray& out) const { out = m_arrSpanRow1; }
  void SetSpanArrayRow1Values(const CDoubleArray& arr) { m_arrSpanRow1 = arr; }
  // Closed outlines of the zone's pieces by stratum (owned, never stored or copied).
  INT_PTR GetPieceByStratumSize() const { return m_arrPieceByStratum.GetSize(); }
  // Piece i (a closed outline, owned by the zone) or null.
  const CVectorArray* GetPieceByStratum(INT_PTR i) const;

  // ---- catalogue and wall -------------------------------------------------------------------------
  // The grouting type of the catalogue (null without site, root or catalogue).
  CKsarDBGrouting* GetDBData() const;
  // The catalogue's wall record named by the wall type, or null.
  CKsarDBRetainingWall* GetDBDataRetW() const;
  // Key of the wall the zone follows: the first member its entity refers to; empty when none.
  CString GetKeyRWall() const { return GetKeyRefFirst(); }

  // ---- boundaries with depths and added columns (all copies, m) -------------------------------------
  // First or last point of a boundary; (0, 0, 0) for an empty boundary.
  CVector GetUpperStt() const;
  CVector GetUpperEnd() const;
  CVector GetLowerStt() const;
  CVector GetLowerEnd() const;
  // The upper boundary raised by the protrusion; the lower lowered by the depth below it.
  CVectorArray GetVecArrUpperApplyDepth() const;
  CVectorArray GetVecArrLowerApplyDepth() const;
  // Closed outline (upper, then lower reversed) of the boundaries with the applied depths.
  void GetBoundaryApplyDepth(CVectorArray& out) const;
  // Lengthens (added columns > 0) or cuts back (< 0) a boundary line at its start by the row-1
  // spacing times the added columns at the start; the same at the end. Nothing for a line of fewer
  // than two points or fewer than two row-1 positions.
  void GetVecArrByAddingFrLeft(CVectorArray& line) const;
  void GetVecArrByAddingFrRight(CVectorArray& line) const;
  // Both boundaries with depths, lengthened at both ends, joined as the closed outline.
  void GetBoundaryApplyAll(CVectorArray& out) const;

  // ---- columns ------------------------------------------------------------------------------------
  // Recomputes the row-1 positions by the catalogue's offset type for the wall type: the tangent
  // rule (1, between the columns of the wall piece strKeyBit) or the regular rule; then the columns
  // removed at both ends (negative added columns) are taken away. Empty without catalogue record.
  void SetSpanArrayRow1(const CString& strKeyBit);
  // Row 2: every row-1 position but the last, plus half a diameter. Empty without catalogue record.
  void GetSpanArrayRow2(CDoubleArray& out) const;
  // Regular rule: columns of radius r = dia / 2 every dSpan from r while they fit in dLength; the
  // column count is floor(dLength / dSpan + 1e-9) so an exact multiple keeps its last column. No
  // positions for a spacing of 0 or less.
  static void GetRegularPositions(double dLength, double dDia, double dSpan, CDoubleArray& out);
  // Tangent rule: midpoints of neighbouring wall columns (ascending from the start, or counted back
  // from the greatest when bFromStt is FALSE), kept while the column fits in dLength.
  static void GetTangentPositions(const CDoubleArray& wallColumns, BOOL bFromStt, double dLength, double dDia,
                                  CDoubleArray& out);
  // Row 2 of the row-1 positions for a column diameter.
  static void GetRow2Positions(const CDoubleArray& row1, double dDia, CDoubleArray& out);

  // ---- measures -----------------------------------------------------------------------------------
  // The longer chord of the two boundaries (start to end), in plan when bPlan is set.
  double GetLength(BOOL bPlan) const;
  // Highest and lowest point of the closed outline on the vertical at dDist along the zone (plan
  // offset from the upper start towards the upper end); FALSE, outputs unchanged, when the vertical
  // meets it in fewer than two distinct points.
  BOOL GetDistVector(double dDist, CVector& vTop, CVector& vBottom) const;
  // Stratum type the zone lies in: that type for one, kMixedStrata for several (kept apart from the
  // soil class 0), -1 for none or without site, root or outline.
  static constexpr LONG kMixedStrata = 10000;
  LONG GetStratumTypeAmongBoundary() const;
  // The value the quantity take-off reads: 0 for mixed strata, otherwise the stratum type.
  static LONG GetStratumTypeForTakeOff(LONG nType) { return nType == kMixedStrata ? 0 : nType; }

  // ---- split by strata (GroutingSplit.cpp) ----------------------------------------------------------
  // Deletes the pieces and cuts the outline with applied depths and added columns along the
  // boundaries of the root's strata, progressively (each stratum and each of its lines splits the
  // parts made so far), storing the pieces. FALSE without site or root, or when nothing was stored.
  BOOL CalcGroutingPosByStratum();
  struct Edge
  {
    CVector stt;
    CVector end;
  };
  // The lines of the clash edges chained and kept where they run inside the polygon (tolerance 1e-4
  // to its boundary). FALSE when there are no edges.
  static BOOL GetPtrArraySplit(std::vector<CVectorArray>& out, const CVectorArray& polygon,
                               const std::vector<Edge>& clashEdges);
  // TRUE when the midpoint of a–b lies in the polygon or within 1e-4 of its boundary.
  static BOOL IsSegmentInsideOfPolygon(const CVectorArray& polygon, const CVector& a, const CVector& b);
  // Adds the edge to the chain at the first edge it connects to (1e-5), reversed where needed;
  // otherwise at the tail.
  static void AddEdgeAtConnected(std::list<Edge>& chain, Edge edge);
  // The polygon (its edges' start points) split progressively by the cut pieces of the line (broken
  // where it touches an edge line within 1e-9). TRUE when more than one outline results.
  static BOOL GetBoundarysBySplit(std::vector<CVectorArray>& out, const CVectorArray& line,
                                  const std::vector<Edge>& polygonEdges);
  // TRUE when every point of the line is a polygon vertex (1e-5), also for an empty line.
  static BOOL IsDuplicateNodes(const CVectorArray& polygon, const CVectorArray& line);
  // TRUE when a point of the line lies in the polygon or within 1e-4 of its boundary.
  static BOOL IsInsideNode(const CVectorArray& polygon, const CVectorArray& line);
  // Splits the polygon by a line whose ends lie on its edges into two outlines.
  static BOOL GetBoundaryTwoBySplit(CVectorArray& out1, CVectorArray& out2, const CVectorArray& polygon,
                                    const CVectorArray& line);
  // Edges of a point list: closed (n edges) or open (n - 1).
  static void ConvertFrVecArrToEdgeArr(std::vector<Edge>& out, const CVectorArray& points, BOOL bClosed);
  // Each part split by each line in turn (the parts of earlier lines are split by later ones).
  // TRUE when anything was split.
  static BOOL SplitByLines(std::vector<CVectorArray>& parts, const std::vector<CVectorArray>& lines);

private:
  BOOL m_bDirRetWallStt = 1;       // 1: column positions counted from the wall piece's start
  LONG m_nIdxDB = 0;               // grouting type in the catalogue
  LONG m_nAddLeft = 0;             // columns added (removed when negative) at the start
  LONG m_nAddRight = 0;            // the same at the end
  double m_dProtrusionWater = 0.0; // reach above the upper boundary (m)
  double m_dUnderDepthStone = 0.0; // reach below the lower boundary (m)
  CString m_strDBNameRWallBit;     // wall type whose grouting data apply
  CDoubleArray m_arrSpanRow1;      // row-1 column positions (m), ascending
  CVectorArray m_arrUpper;         // upper boundary along the wall (m)
  CVectorArray m_arrLower;         // lower boundary, same direction
  double m_dElevUpperStt = 0.0;    // m
  double m_dElevUpperEnd = 0.0;    // m
  double m_dElevLowerStt = 0.0;    // m
  double m_dElevLowerEnd = 0.0;    // m
  CObArray m_arrPieceByStratum;    // CVectorArray* outlines, owned

  // The zone's one list of stored items for a stream of nVersion, in stream order: visit gets the
  // item of each of the zones (storing, loading, taking over a loaded zone and copying walk it).
  template <class Visit, class... Zone>
  static void ForEachStoredItem(LONG nVersion, Visit&& visit, Zone&... zones);
  void DeletePieces();
  // Pieces of the polygon split by the stratum's boundary lines; empty when it does not cut it.
  void GetArrPieceByStratum(std::vector<CVectorArray>& out, const CVectorArray& polygon,
                            const CKsarStratum* pStratum) const;
  // Edges between the crossing points of the stratum's cell shapes with the polygon.
  BOOL GetArrClashPointWithStratum(std::vector<Edge>& out, const CKsarStratum* pStratum,
                                   const CVectorArray& polygon) const;
};
