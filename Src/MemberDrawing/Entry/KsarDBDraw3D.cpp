// CKsarDBDrawStd: the 3-D support preview: the rebuild under the wait cursor, the horizontal bracing
// beams and the display by layer.
#include "Entry/KsarDBDrawStd.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

#include "Sections/DBMatBeam.h"
#include "VxEttBeam.h"
#include "VxManage.h"
#include "VxRenderWnd.h"
#include "Units/LengthUnits.h"
#include "WaitCursor.h"

void CKsarDBDrawStd::Draw3D(int nFlag)
{
  // A missing render window does not stop the rebuild; it only skips dropping the display lists.
  if (!m_pManage || (m_pRenderWnd && m_pRenderWnd->GetVxManage() == m_pManage))
    return;
  const CWaitCursor wait;
  // The old entities go before any beam is added, otherwise each rebuild would pile its beams on
  // the previous ones.
  m_pManage->RemoveAllData(nFlag);
  if (m_pRenderWnd)
    m_pRenderWnd->RemoveAllDataCallList(-1);
  PostProgress(30, "Draw3DStrut");
  PostProgress(35, "Draw3DTieCable");
  PostProgress(55, "Draw3DHBracing");
  Draw3DHBracing();
  PostProgress(60, "Draw3DVBracing");
  Draw3DBearingBeam();
  Draw3DMidStiffner();
  PostProgress(100, "Draw3DVBracing");
}

void CKsarDBDrawStd::Draw3DHBracing()
{
  CKsarObj* pSite = GetSite();
  if (!m_pManage || !pSite)
    return;
  for (LONG i = 0; i < pSite->GetSizeDataSppStep(); ++i)
  {
    const CKsarSppStep* pLevel = pSite->GetDataSppStep(i);
    if (!pLevel)
      continue;
    const CMapStringToPtr& map = pLevel->m_mapHBracing;
    for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    {
      const auto* pBracing = static_cast<const CKsarStrutBracing*>(p->value);
      // The map holds untyped pointers, so each value is cast back to a bracing; null, unused and
      // section-less ones are passed over without ending the loop.
      if (!pBracing || pBracing->GetUse() == 0 || !pBracing->GetDBMatBeam())
        continue;
      CVector vStt, vEnd;
      // The end points come from the support level by the bracing's key; when it cannot give them,
      // only this bracing is left out.
      if (!pLevel->GetVPosHBracing(pBracing->GetKey(), vStt, vEnd))
        continue;
      CString strName;
      // The level number in the name counts from 1 while AddBeam gets the index from 0: the first
      // level is named "브레이싱/지보단수1/수평브레이싱2" and passed as 0.
      strName.Format("브레이싱/지보단수%d/수평브레이싱%d", static_cast<int>(i + 1), 2);
      m_pManage->AddBeam(-1, i, vStt * kMmPerM, vEnd * kMmPerM, CDPoint(0, 1), -1, strName);
    }
  }
}

void CKsarDBDrawStd::Draw3DShowOnLayer(LONG nLayer)
{
  if (!m_pManage || !m_pRenderWnd)
    return;
  const CMapStringToPtr& items = m_pManage->GetMapItem();
  for (const CMapStringToPtr::CPair* p = items.PGetFirstAssoc(); p; p = items.PGetNextAssoc(p))
  {
    auto* pBeam = dynamic_cast<CVxEttBeam*>(static_cast<CVxLtEntityItem*>(p->value)->GetEntity());
    if (!pBeam)
      continue;
    // Both outcomes are written to each beam, so choosing another layer also hides the beams shown
    // before.
    const BOOL bShow = pBeam->GetLayerNumber() == nLayer;
    m_pRenderWnd->SetValueProprety(pBeam, kVxPropDisplay, &bShow);
  }
}
