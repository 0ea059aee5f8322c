// The detail page class: the scale and detail lookups, the slots of a page and the dispatch of its
// sheet.
#include "Details/PageDetail.h"

#include "Details/ProjectDetails.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/KsarPageInfo.h"
#include "Root/KsarDataStd.h"
#include "Set/CategoryTitles.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"
#include "Catalogue/KsarDBDefault.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Skedra/Skedra.h"

namespace
{
// The default of a detail scale that is 0 or no usable scale (old files).
double DefaultDetailScale(LONG nKind)
{
  // Every other kind, including -1 for the base scale, falls back to 20.
  return nKind == kDetailRockBolt || nKind == kDetailSoilNail ? 10.0 : 20.0;
}

// The record's field of the sheet kind (-1 the base scale); null for another kind.
const double* DetailScaleField(const COutDrawingOptionData& opt, LONG nKind)
{
  // clang-format off
  const double* const fields[] = {
    &opt.m_dScaleDetail, &opt.m_dScaleStrut, &opt.m_dScaleHwata, &opt.m_dScaleMidPile, &opt.m_dScaleRaker,
    &opt.m_dScaleTie, &opt.m_dScaleAnchor, &opt.m_dScaleRockBolt, &opt.m_dScaleSoilNail, &opt.m_dScaleSoilWall,
    &opt.m_dScaleWeldJoint, &opt.m_dScaleBoltJoint, &opt.m_dScaleBogeoli, &opt.m_dScaleJuBracing,
    &opt.m_dScaleBearingBeam, &opt.m_dScaleUBolt, &opt.m_dScaleLining, &opt.m_dScaleCIP,
  };
  // clang-format on
  const LONG i = nKind + 1;
  // The fields follow the order of the kDetail constants, one place later because the base scale
  // comes first: -1 reads entry 0 and kDetailCIP (16) reads entry 17, the last. kDetailUserDetail
  // (17) falls outside and gives null, so a new kind needs its field in the matching place.
  return i >= 0 && i < static_cast<LONG>(std::size(fields)) ? fields[i] : nullptr;
}

// The scale of the kind for a site (nTemp >= 0) or the whole project (nTemp < 0); current for a kind
// without a scale, 0 without an option root, 20 without the site's record.
double DetailScaleOf(CKsarOutDrawingOptionStd* pRoot, LONG nTemp, LONG nKind, double current)
{
  if (!pRoot)
    return 0.0;
  if (nTemp < 0)
  {
    const LONG nSlot = ProjectDetailScaleSlot(nKind);
    // A kind without a project-wide scale keeps the current one; the upper bound guards the array
    // read below.
    if (nSlot < 0 || nSlot >= CKsarOutDrawingOptionStd::kScaleTotalCount)
      return current;
    return GetDrawingScale(pRoot->m_dScaleTotal[nSlot], DefaultDetailScale(nKind));
  }
  const COutDrawingOptionData* pOpt = pRoot->GetDrawingOption(nTemp);
  if (!pOpt)
    return 20.0;
  const double* pField = DetailScaleField(*pOpt, nKind);
  return pField ? GetDrawingScale(*pField, DefaultDetailScale(nKind)) : current;
}
} // namespace

CKsarPageInfo* CKsarPageDetail::GetDrawRecord() const
{
  const CKsarOutDrawStd* pSet = GetSet();
  return pSet ? pSet->GetCurPageInfo() : nullptr;
}

// With a negative m_nTemp there is no site, so on a project-wide page GetDetail finds nothing
// until a slot's own site has been made current.
CKsarObj* CKsarPageDetail::GetSiteObj() const
{
  const CKsarOutDrawStd* pSet = GetSet();
  return pSet && pSet->m_pDataStd && m_nTemp >= 0 ? pSet->m_pDataStd->GetTempObj(m_nTemp) : nullptr;
}

CKsarDBDefault* CKsarPageDetail::GetCatalogue() const
{
  const CKsarOutDrawStd* pSet = GetSet();
  return pSet && pSet->m_pDBDataStd ? pSet->m_pDBDataStd->m_pDBDefault.get() : nullptr;
}

double CKsarPageDetail::GetScaleByKind(LONG nKind)
{
  const CKsarOutDrawStd* pSet = GetSet();
  const double scale =
      DetailScaleOf(pSet ? pSet->m_pOptionStd : nullptr, m_bProjectPage ? -1 : m_nTemp, nKind, m_dScale);
  // Only a positive scale is remembered. It then serves as the fallback for a later kind without a
  // scale field, while the caller still receives a 0 when there is no option root.
  if (scale > 0.0)
    m_dScale = scale;
  return scale;
}

// Reads the site from the record and stores nothing, so it does not depend on which page was drawn
// last. The outer call turns the 0 of a missing option root into 20.
double CKsarPageDetail::GetSheetScale(const CKsarPageInfo& info) const
{
  const CKsarOutDrawStd* pSet = GetSet();
  return GetDrawingScale(DetailScaleOf(pSet ? pSet->m_pOptionStd : nullptr, info.m_nTemp, -1, 20.0), 20.0);
}

CSkedraDetailType* CKsarPageDetail::GetDetail(LONG nPos) const
{
  const CKsarObj* pSite = GetSiteObj();
  CSkedraDetailType* pDetail = pSite ? pSite->GetDetail(nPos) : nullptr;
  return pDetail && pDetail->m_nCount > 0 ? pDetail : nullptr;
}

LONG CKsarPageDetail::GetCountTempDetailPage() const
{
  const CKsarOutDrawStd* pSet = GetSet();
  LONG n = 0;
  // Page numbers run from 1 up to and including the total.
  for (LONG k = 1; pSet && k <= pSet->GetCountTotalPage(); ++k)
  {
    const CKsarPageInfo* pInfo = pSet->GetPageInfo(k);
    if (pInfo && pInfo->m_nTemp == m_nTemp && pSet->GetTitleCategory(pInfo->m_nCategory) == kCategoryDetail)
      ++n;
  }
  return n;
}

// The slot is the detail's index modulo the slots per page, where a count of 0 or less is taken as
// 1. With two slots, details 0 and 1 go to slots 0 and 1.
std::vector<CDetailSlot> CKsarPageDetail::GetSlots(const CKsarPageInfo& info) const
{
  std::vector<CDetailSlot> slots;
  const CKsarOutDrawStd* pSet = GetSet();
  const LONG nSlots = info.m_nUser > 0 ? info.m_nUser : 1;
  if (info.m_nTemp >= 0)
  {
    for (LONG i = 0; i < info.GetDetailCount(); ++i)
      slots.push_back({info.m_nTemp, info.GetDetailPos(i), i % nSlots});
    return slots;
  }
  if (!pSet || !pSet->m_pDataStd)
    return slots;
  // Project-wide records store indexes into this merged list, which is rebuilt on each call. They
  // stay valid only while the list comes out in the same order.
  const std::vector<CProjectDetailEntry> list = BuildProjectDetailList(*pSet->m_pDataStd);
  for (LONG i = 0; i < info.GetDetailCount(); ++i)
  {
    const LONG e = info.GetDetailPos(i);
    // An index outside the list is dropped, but i still counts it, so the next detail keeps its
    // own place on the sheet instead of sliding into the gap.
    if (e >= 0 && e < static_cast<LONG>(list.size()))
      slots.push_back(
          {list[static_cast<std::size_t>(e)].nTemp, list[static_cast<std::size_t>(e)].nPos, i % nSlots});
  }
  return slots;
}

BOOL CKsarPageDetail::HasFirstItem(const CKsarPageInfo& info) const
{
  const CKsarOutDrawStd* pSet = GetSet();
  const CKsarDataStd* pData = pSet ? pSet->m_pDataStd : nullptr;
  for (const CDetailSlot& slot : GetSlots(info))
  {
    // Looks in the site of each slot and not through GetDetail, which would search the current
    // site.
    const CKsarObj* pSite = pData ? pData->GetTempObj(slot.nTemp) : nullptr;
    const CSkedraDetailType* pDetail = pSite ? pSite->GetDetail(slot.nPos) : nullptr;
    if (pDetail && pDetail->m_nCount > 0)
      return TRUE;
  }
  return FALSE;
}

LONG CKsarPageDetail::BlockKey(LONG nBase, LONG nSlot) const
{
  // With two slots, base 900 gives 9000 and 9001 and its title base 901 gives 9010 and 9011.
  // Appending one digit keeps neighbouring bases apart for slots 0 to 9. m_nSlots must already
  // hold the page's value, which DrawBody sets.
  return m_nSlots > 1 ? nBase * 10 + nSlot : nBase + nSlot;
}

void CKsarPageDetail::DrawBody(CSkedra& page, const CKsarPageInfo& info)
{
  CKsarOutDrawStd* pSet = GetSet();
  // This flag and m_nSlots are set first because GetScaleByKind and BlockKey read them while the
  // sheet is drawn.
  m_bProjectPage = info.m_nTemp < 0;
  m_nSlots = info.m_nUser > 0 ? info.m_nUser : 1;
  // The kind of the first existing detail.
  LONG nKind = -1;
  for (const CDetailSlot& slot : GetSlots(info))
  {
    // The slot's site must be current before GetDetail, which searches only that site.
    m_nTemp = slot.nTemp;
    if (const CSkedraDetailType* pDetail = GetDetail(slot.nPos))
    {
      // One detail decides the sheet for the whole page, so the details of a page are expected to
      // be of one kind. If none exists, nKind stays -1 and no sheet is drawn.
      nKind = pDetail->m_nType;
      break;
    }
  }
  const double s = GetScaleByKind(-1);
  page.SetScaleDim(s);
  // The cast drops the fraction: a scale of 12.5 becomes 12 for the tables.
  pSet->m_nTableScale = static_cast<LONG>(s);
  page.SetCalcExtRect();
  // Read before the sheet is drawn, so that the extent does not take in its figures.
  m_rcSheet = page.GetExtRect();
  DrawSheetOfKind(nKind, &page);
  // The loop above moved the current site to that of a slot; this puts back the record's own, -1
  // for a project-wide page.
  m_nTemp = info.m_nTemp;
}

// Kinds without a case, such as the -1 of a page without details, draw nothing. A new kind needs a
// case here as well as its constant.
void CKsarPageDetail::DrawSheetOfKind(LONG nKind, CSkedra* pDom)
{
  switch (nKind)
  {
  case kDetailStrut:
    DrawSheetStrut(pDom);
    break;
  case kDetailHwata:
    DrawSheetHwata(pDom);
    break;
  case kDetailMidPile:
    DrawSheetMidPile(pDom);
    break;
  case kDetailRaker:
    DrawSheetRaker(pDom);
    break;
  case kDetailTieCable:
    DrawSheetTieCable(pDom);
    break;
  case kDetailAnchor:
    DrawSheetAnchor(pDom);
    break;
  case kDetailRockBolt:
    DrawSheetRockBolt(pDom);
    break;
  case kDetailSoilNail:
    DrawSheetSoilNail(pDom);
    break;
  case kDetailSoilWall:
    DrawSheetSoilWall(pDom);
    break;
  case kDetailWeldJoint:
    DrawSheetWeldJoint(pDom);
    break;
  case kDetailBoltJoint:
    DrawSheetBoltJoint(pDom);
    break;
  case kDetailBogeoli:
    DrawSheetBogeoli(pDom);
    break;
  case kDetailJuBracing:
    DrawSheetJuBracing(pDom);
    break;
  case kDetailBearingBeam:
    DrawSheetBearingBeam(pDom);
    break;
  case kDetailUBolt:
    DrawSheetUBolt(pDom);
    break;
  case kDetailLining:
    DrawSheetLining(pDom);
    break;
  case kDetailCIP:
    DrawSheetCIP(pDom);
    break;
  case kDetailUserDetail:
    DrawSheetUserDetail(pDom);
    break;
  default:
    break;
  }
}
