// The design-section model sync: the driver that clears or creates the section and runs its steps
// in order under the progress bar.
#include "AnalysisSection/InputFemSection01.h"

#include "KsarInputStd.h"

#include "Commands/OutputSectionPiece.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "VxHostProgressBar.h"

#include "AnalysisSection/SectionSyncQueries.h"

#include <functional>

BOOL CInputFemSection01::IsSyncReady(const CSmartPieceOutputSec* pPiece) const
{
  const CKsarObj* pSite = GetCurrentSite();
  return pPiece && GetDataStd() && pSite && pSite->GetLtItem() ? TRUE : FALSE;
}

CKsarDanmyun* CInputFemSection01::BeginSyncStep(const CSmartPieceOutputSec* pPiece,
                                                CKsarMapSoilAnalysis* pSection) const
{
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!IsSyncReady(pPiece) || !pDanmyun)
    return nullptr;
  pDanmyun->SetTempObj(GetCurrentSite());
  return pDanmyun;
}

void CInputFemSection01::ClearSyncLists()
{
  m_arrSectionCorner.RemoveAll();
  m_arrMetFace.clear();
  m_arrOrderedFace.clear();
  m_arrWallPoint.RemoveAll();
}

void CInputFemSection01::SyncAnalysisData(CSmartPieceOutputSec* pPiece, LONG nIndex)
{
  if (!IsSyncReady(pPiece))
    return;
  CKsarObj* pSite = GetCurrentSite();
  CVxHostProgressBar progress;
  progress.Start("단면도 데이터 갱신");
  progress.SetPos(1, "단면도 데이터 갱신 ...");
  ClearSyncLists();

  const LONG nAnalyses = pSite->GetAnalysisSize();
  CKsarMapSoilAnalysis* pSection = nIndex == -1 ? pSite->AddDesignSec() : pSite->GetDesingSec(nIndex);
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!pDanmyun)
    return;
  pSection->SetTempObj(pSite);
  if (nIndex == -1)
  {
    // The next free number: a name another section of the site has would give two sections the
    // same analysis labels and report files.
    const auto isTaken = [pSite, pSection](const CString& strName)
    {
      for (LONG i = 0; i < pSite->GetDesignSecSize(); ++i)
        if (const CKsarMapSoilAnalysis* pOther = pSite->GetDesingSec(i);
            pOther && pOther != pSection && pOther->m_strSectionName == strName)
          return true;
      return false;
    };
    LONG n = nAnalyses + 1;
    do
      pSection->m_strSectionName.Format("%s-%d", static_cast<const char*>(pSite->m_strTempName),
                                        static_cast<int>(n++));
    while (isTaken(pSection->m_strSectionName));
  }
  else
  {
    while (pSection->GetElasticAnalySisSize() > 0)
      pSection->RemoveElasticAnalySis(static_cast<LONG>(pSection->GetElasticAnalySisSize() - 1));
    pDanmyun->DeleteAllMember();
  }
  pPiece->SetKeyDataEarthWork(pSection->GetKey());

  CVectorArray corners;
  pPiece->GetArrayBoundary(corners);
  for (INT_PTR i = 0; i < corners.GetSize(); ++i)
    m_arrSectionCorner.Add(ReverseFlag(*pDanmyun) == 1 ? corners[corners.GetSize() - 1 - i] : corners[i]);
  pDanmyun->m_arrVecPoint = corners;

  // clang-format off
  const struct { std::function<void()> run; LONG nPos; const char* pszText; } steps[] = {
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
      {[&] { SyncAnalysisBokgong(pPiece, pSection); },       80, "복공 데이터 갱신 ..."},
      {[&] { SyncAnalysisMidPileStiff(pPiece, pSection); },  85, "중간파일 데이터 갱신 ..."},
      {[&] { SyncAnalysisImpediment(pPiece, pSection); },    90, "지장물 데이터 갱신 ..."},
      {[&] { SyncAnalysisMiddleZone(pPiece, pSection); },    95, "중간구조물 데이터 갱신 ..."},
  };
  // clang-format on
  for (const auto& step : steps)
  {
    step.run();
    progress.SetPos(step.nPos, step.pszText);
  }
  pSection->SetDefaultElastic(-1);
  progress.SetPos(100, "탄소성해석 데이터 갱신 ...");
  pSection->SetGUID(pPiece->GetKey());
  ClearSyncLists();
  progress.Stop();
}
