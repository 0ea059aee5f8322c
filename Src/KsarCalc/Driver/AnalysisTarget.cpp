// The records of one analysis found by its index, with the missing link named.
#include "Driver/AnalysisTarget.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

// Resolves the records of one analysis step by step, each lookup using what the earlier ones
// found, and stops with a message for the user at the first link it cannot do without. The target
// is reset on entry, so a failed call leaves only the links reached so far and nothing from an
// earlier call. Site, section, side and input end the search at once. Wall and model are both
// looked up before either is tested.
BOOL FindAnalysisTarget(CKsarDataStd* pRoot, LONG nSite, LONG g, BOOL bConstruction, CAnalysisTarget& t,
                        CString& strWhy, EModelLookup lookup)
{
  t = CAnalysisTarget{};
  strWhy.Empty();
  t.pSite = pRoot ? pRoot->GetTempObj(nSite) : nullptr;
  if (!t.pSite)
  {
    strWhy.Format("가시설 %d을(를) 찾을 수 없습니다.", static_cast<int>(nSite + 1));
    return FALSE;
  }
  t.pSection = t.pSite->GetAnalysisByElas(g);
  if (!t.pSection)
  {
    // No section at all and no wall selected for calculation need different actions from the user,
    // so the two cases get separate messages.
    strWhy = t.pSite->GetDesignSecSize() == 0
                 ? "해석할 설계단면이 없습니다.\n해석단면 페이지에서 단면을 추가하십시오."
                 : "계산여부가 선택된 흙막이벽이 없어 해석할 단면이 없습니다.\n해석단면 페이지에서 "
                   "흙막이벽의 계산여부를 선택하십시오.";
    return FALSE;
  }
  const CString strSection = t.pSection->m_strSectionName;
  t.pDanmyun = t.pSection->GetDanmyun();
  t.pSide = t.pDanmyun ? t.pSite->GetAnalysisSoilInfoByAna(g) : nullptr;
  if (!t.pSide)
  {
    strWhy.Format("설계단면 %s에 흙막이벽 면이 없습니다.\n해석단면 페이지의 '단면 설정'으로 단면을 다시 "
                  "만드십시오.",
                  strSection.GetString());
    return FALSE;
  }
  // Shown to the user, hence counted from 1.
  const int nSideNumber = static_cast<int>(t.pSite->GetAnalysisSoilInfoIndex(g) + 1);
  t.pInput = t.pSite->GetSoilElasticAnalySis(g);
  if (!t.pInput)
  {
    strWhy.Format("설계단면 %s의 흙막이벽%d에 탄소성해석 입력이 없습니다.\n해석단면 페이지의 '단면 설정'으로 "
                  "단면을 다시 만드십시오.",
                  strSection.GetString(), nSideNumber);
    return FALSE;
  }
  t.pWall = t.pSite->GetRetainingWall(t.pSide->GetGUID());
  if (lookup == EModelLookup::Make)
    t.pModel = t.pSite->GetSoilTDMManager(g, bConstruction);
  else
  {
    // Reads only what the section already holds, so the pointer may stay null and the call still
    // succeeds.
    const LONG nIndex = t.pSite->GetAnalysisSoilInfoIndex(g);
    t.pModel = bConstruction ? t.pSection->GetConTDM(nIndex) : t.pSection->GetTDM(nIndex);
  }
  if (!t.pWall)
  {
    strWhy.Format("설계단면 %s의 흙막이벽%d에 흙막이벽이 지정되어 있지 않습니다.\n해석단면 페이지에서 "
                  "흙막이벽 번호를 선택하십시오.",
                  strSection.GetString(), nSideNumber);
    return FALSE;
  }
  if (!t.pModel && lookup == EModelLookup::Make)
  {
    strWhy.Format("%s의 해석 모델을 만들 수 없습니다.", t.pInput->m_strName.GetString());
    return FALSE;
  }
  return TRUE;
}
