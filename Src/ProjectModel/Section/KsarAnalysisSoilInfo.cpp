// The side record of a cut line: copy and stream.
#include "Section/KsarAnalysisSoilInfo.h"

#include "Member/ArchiveIo.h"
#include "Member/StoredItems.h"

namespace
{
// Copies and streams the record of one side of a cut. Copying and streaming cover different sets
// of fields: operator= lists its own, while Serialize goes through ForEachStoredItem. A new field
// therefore has to be considered in both places.
constexpr LONG kAnalysisSoilInfoVersion = 2;
} // namespace

// Fields that the assignment leaves out start at their defaults here, whereas a plain assignment
// keeps the target's values.
CKsarAnalysisSoilInfo::CKsarAnalysisSoilInfo(const CKsarAnalysisSoilInfo& src) : CObject()
{
  *this = src;
}

CKsarAnalysisSoilInfo& CKsarAnalysisSoilInfo::operator=(const CKsarAnalysisSoilInfo& src)
{
  if (&src == this)
    return *this;
  m_strGUID = src.m_strGUID;
  m_nTemp = src.m_nTemp;
  m_nSpare1 = src.m_nSpare1;
  m_strSidePileKey = src.m_strSidePileKey;
  m_bAnalysis = src.m_bAnalysis;
  m_nIdxRetainingWall = src.m_nIdxRetainingWall;
  m_dDistOnWall = src.m_dDistOnWall;
  m_vPos = src.m_vPos;
  m_ptSideDir = src.m_ptSideDir;
  m_arrPoint = src.m_arrPoint;
  m_ptWallTop = src.m_ptWallTop;
  m_ptWallBottom = src.m_ptWallBottom;
  m_dGroundLevel = src.m_dGroundLevel;
  m_nSpare2 = src.m_nSpare2;
  m_ptDirExcave = src.m_ptDirExcave;
  return *this;
}

// Version ledger:
// 0  the crossing, the wall's top and bottom, the spare fields and lists
// 1  m_ptDirExcave
// 2  m_dCtcSidePile
template <class Visit, class... Info>
void CKsarAnalysisSoilInfo::ForEachStoredItem(LONG nVersion, Visit&& visit, Info&... r)
{
  const auto fields = StoredFields(visit, r...);
  const auto point = StoredPoint(visit, r...);
  using C = CKsarAnalysisSoilInfo;
  fields(&C::m_bAnalysis, &C::m_dDistOnWall, &C::m_nSpare1, &C::m_nIdxRetainingWall, &C::m_strGUID);
  point(&C::m_vPos);
  // The point item covers x and y only, so the elevation follows as an item of its own.
  visit(r.m_vPos.z...);
  point(&C::m_ptSideDir);
  fields(&C::m_strSidePileKey);
  point(&C::m_ptWallTop);
  point(&C::m_ptWallBottom);
  fields(&C::m_dGroundLevel);
  point(&C::m_ptSpare);
  fields(&C::m_nSpare2, &C::m_arrPoint, &C::m_arrText1, &C::m_arrText2);
  // Older streams end before these items. A version-1 stream holds the direction but not the
  // spacing, so later additions belong behind them under a higher version.
  if (nVersion > 0)
    point(&C::m_ptDirExcave);
  if (nVersion > 1)
    fields(&C::m_dCtcSidePile);
}

void CKsarAnalysisSoilInfo::Serialize(CArchive& ar)
{
  CKsarAnalysisSoilInfo loaded;
  // m_nTemp is not stored: a load keeps it.
  SerializeVersionedItems(ar, *this, loaded, kAnalysisSoilInfoVersion, "CKsarAnalysisSoilInfo",
                          [](LONG v, auto&& visit, auto&... objects) { ForEachStoredItem(v, visit, objects...); });
}
