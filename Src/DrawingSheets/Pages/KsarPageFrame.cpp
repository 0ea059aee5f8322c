// The common page frame.
#include "Pages/KsarPageFrame.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Pages/KsarPageBase.h"
#include "Pages/KsarPageInfo.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

// Draws one page of a part through a fixed sequence: checks that may refuse, environment and scale
// on the page canvas, border on a child canvas, then the part's body on the page itself. The
// border reaches the page only by merging the child, which lets the missing-site policy drop it
// beforehand. MeasuringSheet gives a blank sheet the same environment and scale settings, so a
// figure measured there starts out as it would on a page.
CSkedra MeasuringSheet(CKsarOutDrawStd& set, double S)
{
  CSkedra sheet;
  set.m_pPelmoOptionStd->SetEnvType(&sheet, kEnvSheetFrame, 0, -1);
  sheet.SetScaleDim(S);
  return sheet;
}

BOOL DrawPageThroughFrame(CKsarPageBase& part)
{
  CKsarOutDrawStd* pSet = part.GetSet();
  if (!pSet)
    return FALSE;
  if (pSet->RefuseWhileBusy())
    return FALSE;
  const LONG n = pSet->m_nCurPage;
  CSkedra* pPage = pSet->GetSkedra(n);
  CKsarPageInfo* pInfo = part.GetDrawRecord();
  if (!pPage || !pInfo)
    return FALSE;
  const EMissingSitePolicy policy = part.GetMissingSitePolicy();
  // Tested before the part's site and number are set, so a refused page leaves both as they were.
  if (policy == EMissingSitePolicy::NothingAtAll && !part.HasFirstItem(*pInfo))
    return FALSE;

  // A page looks sections up by the hundred: one read transaction serves them all.
  CKsarDBDefault* pCatalogue = pSet->m_pDBDataStd ? pSet->m_pDBDataStd->m_pDBDefault.get() : nullptr;
  // As a local it lasts until the function returns, so it also covers the lookups made by
  // GetSheetScale and DrawBody.
  const CDBReadSession readSession(pCatalogue ? &pCatalogue->m_DBControl : nullptr);
  part.m_nTemp = pInfo->m_nTemp;
  part.SetNumber(n);
  const CKsarObj* pSite = pSet->m_pDataStd ? pSet->m_pDataStd->GetTempObj(pInfo->m_nTemp) : nullptr;
  if (pSet->m_pOptionStd && pInfo->m_nTemp >= 0)
    pSet->m_pOptionStd->GetDrawingOption(pInfo->m_nTemp);

  pSet->RefreshDrawingContext();
  // Asked for only after the context is refreshed, because a part may have to draw its figure to
  // find the scale.
  const double dScale = part.GetSheetScale(*pInfo);
  pSet->m_pPelmoOptionStd->SetEnvType(pPage, kEnvSheetFrame, 0, -1);
  pPage->SetScaleDim(dScale);
  CSkedra child(pPage);

  CDrawPageMng& mng = pSet->GetPageMng();
  mng.SetProgressData(kTextProgressStart, 0);
  const CString strTitle = part.GetFrameTitle(*pInfo);
  const CKsarOutDrawingOptionStd* pOpt = pSet->m_pOptionStd;
  const CString strBorder = pOpt ? pOpt->m_strZorazFile : CString();
  const CString strPrefix = pOpt ? pOpt->m_strDrawNumPrefix : CString();
  const CString strXRef = pOpt && part.IsDxfOut() ? pOpt->m_strXRefFile : CString();
  CDrawZoraz& zoraz = pSet->GetZoraz();
  zoraz.Add(&child, n, dScale, strBorder, strPrefix, strTitle, 0, strXRef, TRUE);
  zoraz.AddTitle(&child, CString(), strTitle, part.IsTitleAttribute());
  // Without a site, MergeNothing leaves before the child reaches the page, DiscardBorder goes on
  // to the body with an empty child, and the other two policies keep the border but get no project
  // texts.
  if (pSite)
  {
    // The project texts must hold at least five entries; entry 1 is not passed on.
    const CString* pProject = pSet->m_pDataStd->m_strProject;
    zoraz.SetMivarExtendedData(pProject[0], pSite->GetName(), pProject[4], pProject[2], pProject[3],
                               CString());
  }
  else if (policy == EMissingSitePolicy::MergeNothing)
    return FALSE;
  else if (policy == EMissingSitePolicy::DiscardBorder)
    child = CSkedra(pPage);

  *pPage << child;
  part.DrawBody(*pPage, *pInfo);
  mng.SetProgressData(kTextProgressDone, 100);
  *pPage << child;
  return TRUE;
}
