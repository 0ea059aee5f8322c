// The 3-D selection of an analysis's design section.
#include "AnalysisRun/AnalysisSectionSelection.h"

#include "KsarInputStd.h"

#include "Command/CmdManage.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "VxEntityObj.h"
#include "VxRenderWnd.h"

void CAnalysisSectionSelection::Deselect(CKsarInputStd* pStd)
{
  // With no manager or an empty key there is nothing to look up, and an entity the manager no
  // longer finds is passed over; the key is forgotten in each case.
  CCmdManage* pManage = pStd ? pStd->GetManage() : nullptr;
  if (CVxEntityObj* pEtt = pManage && !m_strKey.IsEmpty() ? pManage->GetEtt(m_strKey) : nullptr)
    pEtt->SetSelection(FALSE);
  m_strKey.Empty();
}

void CAnalysisSectionSelection::Select(CKsarInputStd* pStd, const CKsarObj* pSite, LONG g)
{
  // Comes before the lookups, so the old highlight goes even when g is negative or has no section
  // or entity; the return below then skips the redraw.
  Deselect(pStd);
  const CKsarMapSoilAnalysis* pSection = pSite && g >= 0 ? pSite->GetAnalysisByElas(g) : nullptr;
  CCmdManage* pManage = pStd ? pStd->GetManage() : nullptr;
  CVxEntityObj* pEtt = pSection && pManage ? pManage->GetEtt(pSection->GetGUID()) : nullptr;
  if (!pEtt)
    return;
  pEtt->SetSelection(TRUE);
  m_strKey = pSection->GetGUID();
  if (CVxRenderWnd* pRender = pStd->GetRenderWnd())
    pRender->InvalidateWnd();
}
