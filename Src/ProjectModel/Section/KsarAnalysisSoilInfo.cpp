// The side record of a cut line: copy and stream.
#include "Section/KsarAnalysisSoilInfo.h"

#include "Member/ArchiveIo.h"

#include <utility>

namespace
{
constexpr LONG kAnalysisSoilInfoVersion = 2;
} // namespace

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

void CKsarAnalysisSoilInfo::Serialize(CArchive& ar)
{
  int nVersion = kAnalysisSoilInfoVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kAnalysisSoilInfoVersion, "CKsarAnalysisSoilInfo");
  CKsarAnalysisSoilInfo loaded;
  CKsarAnalysisSoilInfo& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_bAnalysis, t.m_dDistOnWall, t.m_nSpare1, t.m_nIdxRetainingWall, t.m_strGUID);
  IoAll(ar, t.m_vPos.x, t.m_vPos.y, t.m_vPos.z, t.m_ptSideDir.x, t.m_ptSideDir.y, t.m_strSidePileKey);
  IoAll(ar, t.m_ptWallTop.x, t.m_ptWallTop.y, t.m_ptWallBottom.x, t.m_ptWallBottom.y, t.m_dGroundLevel);
  IoAll(ar, t.m_ptSpare.x, t.m_ptSpare.y, t.m_nSpare2);
  t.m_arrPoint.Serialize(ar);
  t.m_arrText1.Serialize(ar);
  t.m_arrText2.Serialize(ar);
  if (nVersion > 0)
    IoAll(ar, t.m_ptDirExcave.x, t.m_ptDirExcave.y);
  if (nVersion > 1)
    Io(ar, t.m_dCtcSidePile);
  if (ar.IsLoading())
    TakeStored(loaded);
}

void CKsarAnalysisSoilInfo::TakeStored(CKsarAnalysisSoilInfo& loaded)
{
  const LONG nTemp = m_nTemp; // in memory only: a load keeps it
  *this = loaded;
  m_nTemp = nTemp;
  m_dCtcSidePile = loaded.m_dCtcSidePile;
  m_ptSpare = loaded.m_ptSpare;
  m_arrText1.Copy(loaded.m_arrText1);
  m_arrText2.Copy(loaded.m_arrText2);
}
