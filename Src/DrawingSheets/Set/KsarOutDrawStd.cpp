// The drawing set manager: categories, the page build and its numbering, the drawing context and
// the page-list dump.
#include "Set/KsarOutDrawStd.h"

#include "BirdsEye/KsarPageCubicEffect.h"
#include "Cover/KsarPageContents.h"
#include "Details/PageDetail.h"
#include "General/KsarPageGeneral.h"
#include "KsarMessages.h"
#include "Material/KsarPageBM.h"
#include "MessageBus.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Pages/KsarPageInfo.h"
#include "Records/KsarExtraction.h"
#include "Root/KsarDataStd.h"
#include "Sections/KsarPageDanmyun.h"
#include "Set/CategoryTitles.h"
#include "Site/KsarObj.h"
#include "Standard/KsarPagePyojun.h"

#include <algorithm>

namespace
{
// The use-blocks switch of the option root's common flags: set means no symbol blocks.
constexpr DWORD kCommonNoBlocks = 0x4;
} // namespace

CKsarOutDrawStd::CKsarOutDrawStd() = default;

CKsarOutDrawStd::~CKsarOutDrawStd()
{
  m_PageMng.ResetAll();
}

CKsarObj* CKsarOutDrawStd::GetSite(LONG nTemp) const
{
  return m_pDataStd && nTemp >= 0 ? m_pDataStd->GetTempObj(nTemp) : nullptr;
}

void CKsarOutDrawStd::SetAddOnePage()
{
  if (!m_pDataStd)
    return;
  if (m_PageMng.GetPagePartSize() > 0)
    m_PageMng.ResetAll();
  if (m_pOptionStd && m_pOptionStd->m_nOutStd != 0)
  {
    m_PageMng.AddOnePage(new CKsarPagePyojun, kCategoryPyojun, this);
    return;
  }
  const BOOL bDetailPerStructure = !m_pOptionStd || m_pOptionStd->m_bDetailPerStructure;
  m_PageMng.AddOnePage(new CKsarPageCubicEffect, kCategoryCubicEffect, this);
  m_PageMng.AddOnePage(new CKsarPageContents, kCategoryContents, this);
  m_PageMng.AddOnePage(new CKsarPageGeneral, kCategoryGeneral, this);
  m_PageMng.AddOnePage(new CKsarPageDanmyun, kCategoryDanmyun, this);
  if (bDetailPerStructure)
  {
    m_PageMng.AddOnePage(new CKsarPageDetail, kCategoryDetail, this);
    m_PageMng.AddOnePage(new CKsarPageBM, kCategoryBM, this);
  }
  else
  {
    m_PageMng.AddOnePage(new CKsarPageBM, kCategoryBM, this);
    m_PageMng.AddOnePage(new CKsarPageDetail, kCategoryDetail, this);
  }
  // AddOnePage sorts by the user's part order as each part arrives; the index of a category is its
  // position after that sort.
  m_PageMng.ApplyPartOrder();
}

BOOL CKsarOutDrawStd::RefuseWhileBusy() const
{
  if (!IsModelBusy())
    return FALSE;
  SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, CString(kTextModelBusy));
  return TRUE;
}

void CKsarOutDrawStd::MakePageInfo()
{
  if (RefuseWhileBusy())
    return;
  m_bBuilding = TRUE;
  SetAddOnePage();
  m_arrPageInfo.clear();
  const LONG nCategories = GetCountCategory();
  const BOOL bHasSite = m_pDataStd && m_pDataStd->GetTempObjSize() > 0;
  for (LONG i = 0; i < nCategories; ++i)
  {
    const CString strTitle = GetTitleCategory(i);
    if (!bHasSite)
      MakeCategoryBlank(i);
    else if (strTitle == kCategoryCubicEffect)
      MakeCategoryCubicEffect(i);
    else if (strTitle == kCategoryContents)
      MakeCategoryContents(0, i);
    else if (strTitle == kCategoryGeneral)
      MakeCategoryGeneral(0, i);
    else if (strTitle == kCategoryDanmyun)
      MakeCategoryDanmyun(0, i);
    else if (strTitle == kCategoryDetail)
    {
      // The project-wide detail pages stand where the detail part stands.
      MakeCategoryDetail(0, i);
      MakeCategoryDetailTotal(i);
    }
    else if (strTitle == kCategoryBM)
      MakeCategoryBM(0, i);
    else if (strTitle == kCategoryPyojun)
      MakeCategoryPyojun(i);
  }
  CleanUpWrongExtraction();
  AssignNumbers();
  m_bBuilding = FALSE;
}

void CKsarOutDrawStd::AssignNumbers()
{
  // Sequence numbers: site by site, inside a site category by category, then the project-wide pages.
  LONG nSites = 0;
  for (const auto& pInfo : m_arrPageInfo)
    nSites = std::max(nSites, pInfo->m_nTemp + 1);
  LONG nSeq = 0;
  auto numberSite = [&](LONG nTemp)
  {
    for (LONG c = 0; c < GetCountCategory(); ++c)
      for (const auto& pInfo : m_arrPageInfo)
        if (pInfo->m_nTemp == nTemp && pInfo->m_nCategory == c)
          pInfo->m_nSeq = ++nSeq;
  };
  for (LONG s = 0; s < nSites; ++s)
    numberSite(s);
  numberSite(-1);

  for (LONG i = 0; i < GetCountCategory(); ++i)
  {
    CDrawPage* pPart = m_PageMng.GetPage(i);
    pPart->SetSttPage(GetCategorySttPage(i));
    pPart->CountPages();
  }
  RebuildPageKeys();
}

CString CKsarOutDrawStd::GetTitleCategory(int nCategory) const
{
  const CDrawPage* pPart = nCategory >= 0 ? m_PageMng.GetPage(nCategory) : nullptr;
  return pPart ? pPart->GetPartTitle() : CString();
}

LONG CKsarOutDrawStd::GetIndexCategory(const CString& strTitle) const
{
  for (LONG i = 0; i < GetCountCategory(); ++i)
    if (m_PageMng.GetPage(i)->GetPartTitle() == strTitle)
      return i;
  return -1;
}

LONG CKsarOutDrawStd::GetTempSize(int nTemp) const
{
  std::vector<int> counts(static_cast<std::size_t>(std::max<LONG>(GetCountCategory(), 1)), 0);
  const LONG nWritten = GetCategorySubNumerIdx(nTemp, counts.data(), static_cast<LONG>(counts.size()));
  LONG nTotal = 0;
  for (LONG i = 0; i < nWritten; ++i)
    nTotal += counts[static_cast<std::size_t>(i)];
  return nTotal;
}

std::unique_ptr<CPelmoOptionStd> CKsarOutDrawStd::MakeDrawingContext() const
{
  auto pContext = m_pPelmoOptionDoc ? std::make_unique<CPelmoOptionStd>(*m_pPelmoOptionDoc)
                                    : std::make_unique<CPelmoOptionStd>();
  const BOOL bNoBlocks = m_pOptionStd && (m_pOptionStd->m_dwCommon & kCommonNoBlocks) != 0;
  pContext->SetUseMivarBlock(!bNoBlocks);
  return pContext;
}

void CKsarOutDrawStd::RefreshDrawingContext()
{
  m_pContext = MakeDrawingContext();
  m_pPelmoOptionStd = m_pContext.get();
}

CKsarOutDrawStd::CMeasuringContext::CMeasuringContext(CKsarOutDrawStd& set)
    : m_set(set), m_mute(set.GetPageMng()), m_pOwn(set.MakeDrawingContext()), m_pSaved(set.m_pPelmoOptionStd)
{
  set.m_pPelmoOptionStd = m_pOwn.get();
}

CKsarOutDrawStd::CMeasuringContext::~CMeasuringContext()
{
  m_set.m_pPelmoOptionStd = m_pSaved;
}

CString CKsarOutDrawStd::DumpPageList()
{
  CString strOut;
  for (const auto& pInfo : m_arrPageInfo)
  {
    CString strDetails;
    for (LONG i = 0; i < pInfo->GetDetailCount(); ++i)
      strDetails.AppendFormat("%s%d", i == 0 ? "" : ",", static_cast<int>(pInfo->GetDetailPos(i)));
    CString strLine;
    strLine.Format("%d|%d|%d|%d|%d|%d|%d|%s|%d|%s|%d|%s|%s\n", static_cast<int>(pInfo->m_nPage),
                   static_cast<int>(pInfo->m_nSeq), static_cast<int>(pInfo->m_nTemp),
                   static_cast<int>(pInfo->m_nCategory), static_cast<int>(pInfo->m_nSubPage),
                   static_cast<int>(pInfo->m_nKind), static_cast<int>(pInfo->m_nIndex),
                   pInfo->m_strKey.GetString(), static_cast<int>(pInfo->m_bOption),
                   pInfo->m_strTitle.GetString(), static_cast<int>(pInfo->m_nUser), strDetails.GetString(),
                   GetPageKey(pInfo->m_nPage).GetString());
    strOut += strLine;
  }
  return strOut;
}
