// The design-section sync's driver: the section's corners, then its steps in order.
#include "AnalysisSection/SectionSync.h"

#include "Commands/OutputSectionPiece.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "VxHostProgressBar.h"

#include "AnalysisSection/SectionSyncQueries.h"

#include <functional>

// Refills one design section from the site by loading the piece's corners and running a fixed
// table of steps over them. The steps pass their results along through the scratch lists and the
// cross-section. The faces met are put in order, the ordered faces become side records and wall
// points, the wall points carry the bottom line, and the support steps walk the side records. The
// order of the table is therefore a dependency chain. The object keeps only pointers and those
// lists between calls.
CSectionSync::CSectionSync(CKsarDataStd* pRoot, CKsarObj* pSite, double dMaxRange)
    : m_pRoot(pRoot), m_pSite(pSite), m_dMaxRange(dMaxRange)
{
}

BOOL CSectionSync::IsReady(const CSmartPieceOutputSec* pPiece) const
{
  return pPiece && m_pRoot && m_pSite && m_pSite->GetLtItem() ? TRUE : FALSE;
}

CKsarDanmyun* CSectionSync::BeginSyncStep(const CSmartPieceOutputSec* pPiece,
                                          CKsarMapSoilAnalysis* pSection) const
{
  // The null test on the section comes first because the cross-section is fetched through it. The
  // site is bound only after every check passes, so a refused step leaves the cross-section
  // untouched.
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!IsReady(pPiece) || !pDanmyun)
    return nullptr;
  pDanmyun->SetTempObj(m_pSite);
  return pDanmyun;
}

void CSectionSync::Run(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection,
                       CVxHostProgressBar* pProgress, SectionSyncScope scope)
{
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!IsReady(pPiece) || !pDanmyun)
    return;
  // The steps append to these lists, so a second Run on the same object would mix in old entries.
  // The ordering step does empty the list of met faces, but it returns early when there are fewer
  // than three corners.
  m_arrSectionCorner.RemoveAll();
  m_arrMetFace.clear();
  m_arrOrderedFace.clear();
  m_arrWallPoint.RemoveAll();
  pSection->SetTempObj(m_pSite);
  pPiece->SetKeyDataEarthWork(pSection->GetKey());

  CVectorArray corners;
  pPiece->GetArrayBoundary(corners);
  // With a reverse flag of 1, corners 0, 1, 2, 3 are stored as 3, 2, 1, 0, which also changes the
  // corner the faces are ordered from. The cross-section below still receives the piece's own
  // order.
  for (INT_PTR i = 0; i < corners.GetSize(); ++i)
    m_arrSectionCorner.Add(ReverseFlag(*pDanmyun) == 1 ? corners[corners.GetSize() - 1 - i] : corners[i]);
  pDanmyun->m_arrVecPoint = corners;

  // clang-format off
  const struct { std::function<void()> run; LONG nPos; const char* pszText; bool bStands = true; } steps[] = {
      {[&] { SyncAnalysisMeetExC(pPiece); },                 10, "굴착면과 만나는 지점 찾기 ..."},
      {[&] { SyncAnalysisArrangeExc(pPiece); },              15, "만나는 굴착면을 토공방향으로 재배열하기 ..."},
      {[&] { SyncAnalysisRetainingWall(pPiece, pSection); }, 20, "굴착면에 해당하는 흙막이벽 설정 ..."},
      {[&] { SyncAnalysisArrayExc(pPiece, pSection); },      25, "바닥굴착부 Array 구하기 ..."},
      {[&] { SyncAnalysisWale(pPiece, pSection); },          30, "띠장 데이터 갱신 ..."},
      {[&] { SyncAnalysisStrut(pPiece, pSection); },         40, "버팀보 데이터 갱신 ..."},
      {[&] { SyncAnalysisTieCable(pPiece, pSection); },      45, "타이케이블 데이터 갱신 ..."},
      {[&] { SyncAnalysisAnchor(pPiece, pSection); },        50, "앵커 데이터 갱신 ..."},
      {[&] { SyncAnalysisRaker(pPiece, pSection); },         55, "레이커 데이터 갱신 ..."},
      {[&] { SyncAnalysisSoilNail(pPiece, pSection); },      60, "SoilNail 데이터 갱신 ..."},
      {[&] { SyncAnalysisRockBolt(pPiece, pSection); },      65, "RockBolt 데이터 갱신 ..."},
      {[&] { SyncAnalysisHorStiff(pPiece, pSection); },      70, "수평보강재 데이터 갱신 ..."},
      {[&] { SyncAnalysisVerStiff(pPiece, pSection); },      75, "수직보강재 데이터 갱신 ..."},
      {[&] { SyncAnalysisBokgong(pPiece, pSection); },       80, "복공 데이터 갱신 ...", false},
      {[&] { SyncAnalysisMidPileStiff(pPiece, pSection); },  85, "중간파일 데이터 갱신 ..."},
      {[&] { SyncAnalysisImpediment(pPiece, pSection); },    90, "지장물 데이터 갱신 ...", false},
      {[&] { SyncAnalysisMiddleZone(pPiece, pSection); },    95, "중간구조물 데이터 갱신 ...", false},
  };
  // clang-format on
  const bool bWhole = scope == SectionSyncScope::Whole;
  for (const auto& step : steps)
  {
    // The narrower scope runs 14 of the 17 steps, so its last reported position is 85.
    if (!bWhole && !step.bStands)
      continue;
    step.run();
    if (pProgress)
      pProgress->SetPos(step.nPos, step.pszText);
  }
  if (!bWhole)
    return;
  // The elastic defaults and the section's link back to the piece belong to the whole sync only.
  pSection->SetDefaultElastic(-1);
  if (pProgress)
    pProgress->SetPos(100, "탄소성해석 데이터 갱신 ...");
  pSection->SetGUID(pPiece->GetKey());
}
