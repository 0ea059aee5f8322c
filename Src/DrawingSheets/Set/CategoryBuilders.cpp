// The category builders: the page records of each category, site by site, from the model and the
// drawing options.
#include "Set/KsarOutDrawStd.h"

#include "Arrays.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Details/PageDetail.h"
#include "Details/ProjectDetails.h"
#include "General/KsarPageGeneral.h"
#include "General/PileTables.h"
#include "Material/KsarPageBM.h"
#include "Member/SmartContainers.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/KsarPageInfo.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Set/CategoryTitles.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"
#include "Site/VxSceneData.h"
#include "Standard/KsarPagePyojun.h"
#include "Standard/StandardPileSheets.h"
#include "Standard/StandardSectionSheets.h"
#include "Support/KsarSppStep.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <vector>

namespace
{
// clang-format off
// Bits of a site's general-sheet flags.
constexpr DWORD kGeneralPlan          = 1u << 0;
constexpr DWORD kGeneralGirderPlan    = 1u << 1;
constexpr DWORD kGeneralInstrument    = 1u << 2;
constexpr DWORD kGeneralProfile       = 1u << 7;
constexpr DWORD kGeneralPileTable     = 1u << 10;
constexpr DWORD kGeneralAnchorTable   = 1u << 11;
constexpr DWORD kGeneralMidPileTable  = 1u << 16;
constexpr DWORD kGeneralPartialPlan   = 1u << 17;
constexpr DWORD kGeneralPartialProfile = 1u << 18;
constexpr DWORD kGeneralConOrder      = 1u << 19;
// Bits of a site's section-sheet flags.
constexpr DWORD kSectionDesign        = 1u << 0;
constexpr DWORD kSectionTogong        = 1u << 13;

// Page kinds of the general and section categories.
constexpr LONG kKindPlan = 0, kKindGirderPlan = 1, kKindInstrument = 2, kKindProfile = 3,
               kKindPileTable = 4, kKindMidPileTable = 5, kKindAnchorTable = 6, kKindTogong = 7,
               kKindDeckPlate = 8, kKindConstruction = 11;
// clang-format on

// The site's support levels by level number ascending; equal numbers keep map order.
std::vector<const CKsarSppStep*> SortedLevels(const CKsarObj& site)
{
  std::vector<const CKsarSppStep*> levels;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(site.m_mapSppStep))
    levels.push_back(&step);
  std::stable_sort(levels.begin(), levels.end(),
                   [](const CKsarSppStep* a, const CKsarSppStep* b) { return a->GetStep() < b->GetStep(); });
  return levels;
}
} // namespace

void CKsarOutDrawStd::MakeCategoryCubicEffect(LONG nCategory)
{
  if (!m_pDataStd)
    return;
  for (LONG i = 0; GetSite(i); ++i)
  {
    CPtrArray scenes;
    CVxSceneData::GetPtrArraySceneData(scenes, m_pDataStd, i);
    LONG nSub = 0;
    for (INT_PTR k = 0; k < scenes.GetSize(); ++k)
    {
      const auto* pScene = static_cast<const CVxSceneData*>(scenes.GetAt(k));
      if (!pScene || !pScene->m_bDrawing)
        continue;
      CKsarPageInfo* pInfo = AddPageInfo(i, nCategory, nSub++, pScene->m_strName, -1);
      pInfo->m_nIndex = static_cast<LONG>(k);
    }
  }
}

void CKsarOutDrawStd::MakeCategoryContents(LONG, LONG nCategory)
{
  if (!m_pDataStd)
    return;
  for (LONG i = 0; GetSite(i); ++i)
  {
    AddPageInfo(i, nCategory, 0, "표 지", -1);
    AddPageInfo(i, nCategory, 1, "도 면 목 록 표", -1);
  }
}

void CKsarOutDrawStd::MakeCategoryGeneral(LONG, LONG nCategory)
{
  if (!m_pDataStd || !m_pOptionStd)
    return;
  for (LONG i = 0;; ++i)
  {
    CKsarObj* pSite = GetSite(i);
    COutDrawingOptionData* pOpt = pSite ? m_pOptionStd->GetDrawingOption(i) : nullptr;
    if (!pOpt)
      break;
    const DWORD dwGeneral = pOpt->m_dwGeneral;
    LONG nSub = 0;
    auto add = [&](const CString& strTitle, LONG nKind, LONG nIndex)
    {
      CKsarPageInfo* pInfo = AddPageInfo(i, nCategory, nSub++, strTitle, -1);
      pInfo->m_nKind = nKind;
      pInfo->m_nIndex = nIndex;
      return pInfo;
    };

    if (dwGeneral & kGeneralPlan)
    {
      if (pOpt->m_bOptionLayer && pSite->GetOptLayerSize() > 0)
      {
        for (LONG k = 0; k < static_cast<LONG>(pSite->GetOptLayerSize()); ++k)
        {
          CString strTitle;
          strTitle.Format("평면도-%d", static_cast<int>(k + 1));
          add(strTitle, kKindPlan, k)->m_bOption = TRUE;
        }
      }
      else
      {
        for (const CKsarSppStep* pStep : SortedLevels(*pSite))
        {
          CString strTitle;
          strTitle.Format("%d단 평면도", static_cast<int>(pStep->GetStep() + 1));
          add(strTitle, kKindPlan, pStep->GetStep())->m_strKey = pStep->GetKey();
        }
        AddExtractionToPlan();
      }
    }
    if ((dwGeneral & kGeneralGirderPlan) && pSite->GetBokgongSize() > 0)
    {
      add("주형 평면도", kKindGirderPlan, -1);
      add("복공판 평면도", kKindDeckPlate, -1);
    }
    if (dwGeneral & kGeneralInstrument)
    {
      for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
      {
        if (pSite->GetInstrumentationCount(step.GetKey(), -1) <= 0)
          continue;
        CString strTitle;
        strTitle.Format("%d단 계측기 평면도", static_cast<int>(step.GetStep() + 1));
        add(strTitle, kKindInstrument, step.GetStep())->m_strKey = step.GetKey();
      }
    }
    // Longitudinal sections and pile drilling tables: one page, or one per profile-group option.
    auto addByProfile = [&](const char* szTitle, LONG nKind)
    {
      const LONG nProfiles = static_cast<LONG>(pSite->m_arrOptProfile.GetSize());
      if (!pOpt->m_bOptionProfile || nProfiles == 0)
      {
        add(szTitle, nKind, -1);
        return;
      }
      for (LONG k = 0; k < nProfiles; ++k)
      {
        const CKsarOptionProfile* pProfile = pSite->GetOptProfile(k);
        CString strTitle;
        strTitle.Format("%s-%s", szTitle, pProfile ? pProfile->m_strName.GetString() : "");
        add(strTitle, nKind, k)->m_bOption = TRUE;
      }
    };
    if (dwGeneral & kGeneralProfile)
    {
      addByProfile("종단면도", kKindProfile);
      AddExtractionToProfile();
    }
    if (dwGeneral & kGeneralPileTable)
      addByProfile("파일 천공표", kKindPileTable);
    // The middle-pile tables that do not fit the plan's sheet continue on sheets of their own; the
    // record's index is the sheet's number.
    if ((dwGeneral & kGeneralMidPileTable) && pSite->GetSizeDataMidPile() > 0)
    {
      const LONG nSheets = CountMidPileSheets(*pSite, *m_pDataStd, pOpt->m_nMidPileTableCols);
      for (LONG m = 0; m < nSheets; ++m)
      {
        CString strTitle = "중간파일 천공표";
        if (m > 0)
          strTitle.AppendFormat(" (%d)", static_cast<int>(m + 1));
        add(strTitle, kKindMidPileTable, m);
      }
    }
    if (dwGeneral & kGeneralAnchorTable)
    {
      for (LONG g = 0; g < pSite->GetSoilGroupSize(); ++g)
      {
        if (!pSite->IsAnchor(g))
          continue;
        CString strTitle;
        strTitle.Format("앵커 천공표-%s", pSite->GetSoilGroupName(g).GetString());
        add(strTitle, kKindAnchorTable, g);
      }
    }
    // One construction-sequence page per analysed side whose model has steps and stands; its index is
    // the side's analysed number, so the sheet draws the model its title names.
    if (dwGeneral & kGeneralConOrder)
    {
      for (LONG n = 0; pSite->GetAnalysisSoilInfoByAna(n); ++n)
      {
        const CKsarAnaysisConstruction* pModel = pSite->GetConstructionByEla(n);
        const CKsarSoilElasticAnalySis* pInput = pSite->GetSoilElasticAnalySis(n);
        if (!pModel || !pInput || pModel->GetStepSize() == 0 || pModel->GetStandSize() == 0)
          continue;
        CString strTitle;
        strTitle.Format("시공순서도-%s", pInput->m_strName.GetString());
        add(strTitle, kKindConstruction, n);
      }
    }
    auto* pGeneral = dynamic_cast<CKsarPageGeneral*>(m_PageMng.GetPage(nCategory));
    if (pGeneral && (dwGeneral & kGeneralPartialPlan))
    {
      pGeneral->AddPartialPlanPages(i, nCategory);
      pGeneral->CountPages();
    }
    if (pGeneral && (dwGeneral & kGeneralPartialProfile))
    {
      pGeneral->AddPartialSectionPages(i, nCategory);
      pGeneral->CountPages();
    }
  }
}

void CKsarOutDrawStd::MakeCategoryDanmyun(LONG, LONG nCategory)
{
  if (!m_pDataStd || !m_pOptionStd)
    return;
  for (LONG i = 0; CKsarObj* pSite = GetSite(i); ++i)
  {
    const COutDrawingOptionData* pOpt = m_pOptionStd->GetDrawingOption(i);
    LONG nSub = 0;
    for (LONG s = 0; s < pSite->GetDesignSecSize(); ++s)
    {
      const CKsarMapSoilAnalysis* pSection = pSite->GetDesingSec(s);
      if (!pSection || !pSection->IsOutSkedra())
        continue;
      CKsarPageInfo* pInfo = AddPageInfo(i, nCategory, nSub++, pSection->m_strSectionName, -1);
      pInfo->m_nIndex = s;
      pInfo->m_strKey = pSection->GetKeyDataEarthWork();
    }
    if (!pOpt || !(pOpt->m_dwSection & kSectionTogong) || pOpt->m_nTogongPerPage <= 0)
      continue;
    // The sheets take the count as they draw it: 1 to 50, else the default 4.
    const LONG nPerPage = GetTableCount(pOpt->m_nTogongPerPage, 1, 4, kMaxTogongPerPage);
    const LONG nSheets = static_cast<LONG>(
        RoundUp(static_cast<double>(pSite->GetTogongSize()) / static_cast<double>(nPerPage), 0));
    for (LONG k = 0; k < nSheets; ++k)
    {
      CString strTitle;
      strTitle.Format("토공 단면도-%d", static_cast<int>(k + 1));
      CKsarPageInfo* pInfo = AddPageInfo(i, nCategory, nSub++, strTitle, -1);
      pInfo->m_nKind = kKindTogong;
      pInfo->m_nIndex = k;
    }
  }
}

LONG CKsarOutDrawStd::GetDanmyeon(LONG nTemp, LONG n) const
{
  CKsarObj* pSite = GetSite(nTemp);
  COutDrawingOptionData* pOpt = pSite && m_pOptionStd ? m_pOptionStd->GetDrawingOption(nTemp) : nullptr;
  if (!pOpt || !(pOpt->m_dwSection & kSectionDesign) || n < 0)
    return -1;
  LONG nMarked = 0;
  for (LONG s = 0; s < pSite->GetDesignSecSize(); ++s)
  {
    const CKsarMapSoilAnalysis* pSection = pSite->GetDesingSec(s);
    if (pSection && pSection->IsOutSkedra() && nMarked++ == n)
      return s;
  }
  return -1;
}

void CKsarOutDrawStd::MakeCategoryDetail(LONG, LONG nCategory)
{
  if (!m_pDataStd || !m_pOptionStd || !m_pOptionStd->m_bDetailPerStructure)
    return;
  auto* pDetail = dynamic_cast<CKsarPageDetail*>(m_PageMng.GetPage(nCategory));
  for (LONG i = 0; CKsarObj* pSite = GetSite(i); ++i)
  {
    pSite->MakeDetail(0);
    if (pDetail)
      pDetail->RegisterSitePages(i, nCategory);
  }
}

void CKsarOutDrawStd::MakeCategoryBM(LONG, LONG nCategory)
{
  if (!m_pDataStd)
    return;
  static const char* const kTitles[] = {"제원목록(기초DB)", "부재별 집계표", "규격별 집계표",
                                        "길이 그룹별 집계표"};
  for (LONG i = 0; CKsarObj* pSite = GetSite(i); ++i)
  {
    // Only the sheets the site's steel flags select; the record's kind tells which sheet it is. The
    // tables that do not fit a kind's sheet continue on sheets of their own, "<title> (2)" and on;
    // the record's index is the sheet's number among those of its kind.
    const COutDrawingOptionData* pOpt = m_pOptionStd ? m_pOptionStd->GetDrawingOption(i) : nullptr;
    const DWORD dwSteel = pOpt ? pOpt->m_dwSteel : 0xFu;
    LONG nSub = 0;
    for (LONG k = 0; k < 4; ++k)
    {
      if (!(dwSteel & (1u << k)))
        continue;
      const LONG nSheets =
          pOpt ? CKsarPageBM::PlanSheets(*pOpt, k, CKsarPageBM::BuildMaterialList(*pSite, k)).nSheets : 1;
      for (LONG m = 0; m < nSheets; ++m)
      {
        CString strTitle = kTitles[k];
        if (m > 0)
          strTitle.AppendFormat(" (%d)", static_cast<int>(m + 1));
        CKsarPageInfo* pInfo = AddPageInfo(i, nCategory, nSub++, strTitle, -1);
        pInfo->m_nKind = k;
        pInfo->m_nIndex = m;
      }
    }
  }
}

void CKsarOutDrawStd::MakeCategoryPyojun(LONG nCategory)
{
  if (!m_pDataStd)
    return;
  auto* pPart = dynamic_cast<CKsarPagePyojun*>(m_PageMng.GetPage(nCategory));
  for (LONG i = 0; CKsarObj* pSite = GetSite(i); ++i)
  {
    AddPageInfo(i, nCategory, 0, "가시설 표준 설계 요령(1)", -1)->m_nKind = 0;
    AddPageInfo(i, nCategory, 1, "가시설 표준 설계 요령(2)", -1)->m_nKind = 1;
    const COutDrawingOptionData* pOpt = m_pOptionStd ? m_pOptionStd->GetDrawingOption(i) : nullptr;
    if (!pOpt)
      continue;
    // The pile drilling tables that do not fit the second sheet and the cross sections that do not
    // fit the first continue on sheets of their own, numbered on, planned as the sheets draw them.
    const double S = CKsarPagePyojun::GetStandardSheetScale(pOpt);
    const LONG nPileSheets = CountPileSheets(RebuildAndPlanPileTables(*pSite, *pOpt, S));
    LONG nSectionSheets = 0;
    if (pPart)
    {
      if (!m_pPelmoOptionStd)
        RefreshDrawingContext();
      pPart->m_nTemp = i;
      CSkedra scratch;
      scratch.SetScaleDim(S);
      nSectionSheets = CountSectionSheets(pPart->PlanStandardSections(scratch, nullptr).plan);
    }
    LONG nSub = 2;
    auto addSheets = [&](LONG nSheets, LONG nKind)
    {
      for (LONG k = 0; k < nSheets; ++k, ++nSub)
      {
        CString strTitle;
        strTitle.Format("가시설 표준 설계 요령(%d)", static_cast<int>(nSub + 1));
        CKsarPageInfo* pInfo = AddPageInfo(i, nCategory, nSub, strTitle, -1);
        pInfo->m_nKind = nKind;
        pInfo->m_nIndex = k;
      }
    };
    addSheets(nPileSheets, 2);
    addSheets(nSectionSheets, 3);
  }
}

void CKsarOutDrawStd::MakeCategoryDetailTotal(LONG nCategory)
{
  if (!m_pDataStd || !m_pOptionStd || m_pOptionStd->m_bDetailPerStructure)
    return;
  m_pDataStd->SetSkedraDetail(m_pOptionStd->m_bAddStrutBolt);
  // Every site's detail records of the ticked kinds, without pages of their own; then the pages of
  // the types merged across sites.
  auto* pDetail = dynamic_cast<CKsarPageDetail*>(m_PageMng.GetPage(nCategory));
  const DWORD dwKinds = ProjectDetailSheetKinds(m_pOptionStd->m_dwDetailTotal);
  for (LONG i = 0; CKsarObj* pSite = GetSite(i); ++i)
  {
    pSite->MakeDetail(0);
    if (pDetail)
      pDetail->RegisterSiteDetails(i, dwKinds, m_pOptionStd->m_bAddStrutBolt);
  }
  const std::vector<CProjectDetailPage> pages =
      WalkProjectDetails(BuildProjectDetailList(*m_pDataStd), *m_pOptionStd);
  for (std::size_t k = 0; k < pages.size(); ++k)
  {
    CKsarPageInfo* pInfo =
        AddPageInfo(-1, nCategory, static_cast<LONG>(k), pages[k].strTitle, pages[k].nPerPage);
    pInfo->m_nKind = pages[k].nKind;
    for (LONG e : pages[k].entries)
      pInfo->AddDetailPos(e);
  }
}

void CKsarOutDrawStd::GetNumberDetail_Total(LONG n, CDoubleArray& list) const
{
  if (!m_pDataStd || !m_pOptionStd || n < 0)
    return;
  const std::vector<CProjectDetailPage> pages =
      WalkProjectDetails(BuildProjectDetailList(*m_pDataStd), *m_pOptionStd);
  if (n >= static_cast<LONG>(pages.size()))
    return;
  for (LONG e : pages[static_cast<std::size_t>(n)].entries)
    list.Add(static_cast<double>(e));
}

void CKsarOutDrawStd::MakeCategoryBlank(LONG nCategory)
{
  // clang-format off
  struct CBlankCategory { const char* szCategory; std::vector<const char*> titles; };
  static const CBlankCategory kBlank[] = {
    {kCategoryCubicEffect, {"조감도1"}},
    {kCategoryContents,    {"표 지", "도 면 목 록 표"}},
    {kCategoryGeneral,     {"평면도", "주형 평면도", "계측기 평면도", "종단면도", "파일 천공표", "앵커 천공표",
                            "중간파일 천공표", "토공 단면"}},
    {kCategoryDanmyun,     {"가시설1-1"}},
    {kCategoryDetail,      {"버팀보_Single띠장", "버팀보_Double띠장", "사보강버팀보", "화타쐐기", "까치발", "중간파일",
                            "레이커", "타이케이블", "앵커_건축", "앵커_토복", "록볼트", "소일네일", "피스브라켓",
                            "흙막이벽_토류판", "흙막이벽_토류벽", "흙막이벽_숏크리트", "흙막이벽_C.I.P",
                            "흙막이벽_S.C.W", "흙막이벽_Slurry_Wall", "흙막이벽_SheetPile", "스티프너", "용접이음",
                            "볼트이음", "보강재", "보걸이", "U_볼트", "주형브레이싱", "주형받침보, 복공피스브라켓"}},
    {kCategoryBM,          {"제원목록(기초DB)", "부재별 집계표", "규격별 집계표", "길이 그룹별 집계표"}},
    {kCategoryPyojun,      {"가시설 표준설계요령1", "가시설 표준설계요령2"}},
  };
  // clang-format on
  const CString strTitle = GetTitleCategory(nCategory);
  for (const CBlankCategory& blank : kBlank)
    if (strTitle == blank.szCategory)
      for (std::size_t k = 0; k < blank.titles.size(); ++k)
        AddPageInfo(0, nCategory, static_cast<LONG>(k), blank.titles[k], -1);
}
