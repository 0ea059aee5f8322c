// The section's stands compared with those a sync of its rectangle gives now.
#include "AnalysisSection/SectionStandsBehind.h"

#include "AnalysisSection/SectionSync.h"
#include "AnalysisSection/SectionSyncQueries.h"

#include "Commands/OutputSectionPiece.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

#include <cmath>

namespace
{
// Support elevations are in mm from typed elevations in m: a thousandth of a millimetre is noise.
constexpr double kSameLevel = 1e-3;

BOOL SameStand(const CKsarDanmyunStand& a, const CKsarDanmyunStand& b)
{
  return a.GetKey() == b.GetKey() && a.GetStepKey() == b.GetStepKey() && a.GetType() == b.GetType() &&
         a.GetRtWall1() == b.GetRtWall1() && a.GetRtWall2() == b.GetRtWall2();
}

// The supports of a side in the order the analysis digs them, each one's elevation (mm) and key; the
// deck is left out (the stand sync lays none), and the elevation is taken back from the depth below
// the side's own ground level, which a page may have changed.
void SupportsOfSide(CKsarDanmyun& danmyun, const CString& strWall, CDoubleArray& arrLevel,
                    CStringArray& arrKey)
{
  const double dGround = danmyun.GetAnalysisSoilInfo(strWall)->m_dGroundLevel;
  CDPointArray arrStage;
  CStringArray arrStageKey;
  danmyun.GetDiggingDataAtRtWall(strWall, arrStage, 0.0, arrStageKey);
  arrLevel.RemoveAll();
  arrKey.RemoveAll();
  for (INT_PTR i = 0; i < arrStage.GetSize(); ++i)
    if (arrStage[i].x != -1.0)
    {
      arrLevel.Add(dGround - arrStage[i].y);
      arrKey.Add(arrStageKey[i]);
    }
}
} // namespace

BOOL AreSectionStandsBehindSite(CKsarDataStd& root, CKsarObj& site, CKsarMapSoilAnalysis& section)
{
  CKsarDanmyun* pHeld = section.GetDanmyun();
  if (!pHeld || pHeld->m_arrVecPoint.GetSize() <= 3)
    return FALSE;
  const CVectorArray& corners = pHeld->m_arrVecPoint;
  CSmartPieceOutputSec piece;
  piece.SetRectangle(corners[0], corners[1], corners[2], corners[3]);
  piece.SetTempObj(&site);
  CSectionSync sync(&root, &site, section.m_dMaxRange);
  if (!sync.IsReady(&piece))
    return FALSE;
  // A scratch section with the held one's settings, outside the site's map.
  CKsarMapSoilAnalysis now;
  now.m_dMaxRange = section.m_dMaxRange;
  CKsarDanmyun* pNow = now.GetDanmyun();
  ReverseFlag(*pNow) = ReverseFlag(*pHeld);
  DeckDirectionFlag(*pNow) = DeckDirectionFlag(*pHeld);
  sync.Run(&piece, &now, nullptr, SectionSyncScope::Stands);

  if (pHeld->GetDanmyunStandSize() != pNow->GetDanmyunStandSize())
    return TRUE;
  for (INT_PTR i = 0; i < pHeld->GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* pA = pHeld->GetDanmyunStand(static_cast<LONG>(i));
    const CKsarDanmyunStand* pB = pNow->GetDanmyunStand(static_cast<LONG>(i));
    if (!pA || !pB || !SameStand(*pA, *pB))
      return TRUE;
  }
  for (INT_PTR s = 0; s < pHeld->GetAnalysisSoilInfoSize(); ++s)
  {
    const CString strWall = pHeld->GetAnalysisSoilInfo(static_cast<LONG>(s))->GetGUID();
    if (!pNow->GetAnalysisSoilInfo(strWall))
      return TRUE;
    CDoubleArray arrHeld, arrNow;
    CStringArray arrHeldKey, arrNowKey;
    SupportsOfSide(*pHeld, strWall, arrHeld, arrHeldKey);
    SupportsOfSide(*pNow, strWall, arrNow, arrNowKey);
    if (arrHeld.GetSize() != arrNow.GetSize())
      return TRUE;
    for (INT_PTR i = 0; i < arrHeld.GetSize(); ++i)
      if (arrHeldKey[i] != arrNowKey[i] || std::fabs(arrHeld[i] - arrNow[i]) > kSameLevel)
        return TRUE;
  }
  return FALSE;
}
