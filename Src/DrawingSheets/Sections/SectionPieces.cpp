// The pieces of the section sheets: the cross-section figure, a framed detail section and the key
// plan with the section cut marks or the earthwork cut lines.
#include "Sections/KsarPageDanmyun.h"

#include "Entry/KsarDBDrawStd.h"
#include "General/PlanComposer.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "PelmoOptionStd.h"
#include "Sections/KsarDrawGen.h"
#include "Sections/SectionScales.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include <cmath>

#include <algorithm>

namespace
{
// clang-format off
constexpr LONG   kEnvLabel        = 3;
constexpr double kDetailHalfWidth = 1250.0; // the detail frame, drawing units
constexpr double kDetailHalfHeight = 1500.0;
// clang-format on

} // namespace

CDRect CKsarPageDanmyun::DrawSectionFigure(CDRect& rc, CSkedra* pDom, LONG nSec, double s)
{
  CKsarOutDrawStd& set = *GetSet();
  const CKsarObj* pSite = GetSite();
  if (!pDom || !pSite)
    return rc = CDRect();
  const double S = pDom->GetScaleDim();
  CKsarDBDrawStd entry(set.m_pPelmoOptionStd, set.m_pDataStd, set.m_pDBDataStd, -1, 1, 0, 1);
  entry.m_nObj = m_nTemp;
  entry.m_bFirstFlag = 0;
  CKsarDrawGen& gen = *entry.m_pDrawGen;
  CSkedra A(pDom);
  A.SetScaleDim(s);
  CSkedra B(pDom);
  B.SetScaleDim(s);
  gen.DrawCrossSection(&A, m_nTemp, nSec);
  gen.DimCrossSection(&A, m_nTemp, nSec);
  const double r = S / s;
  A.SetCalcExtRect();
  const CDRect R = A.GetExtRect();
  gen.DrawCrossSection_Boring(&B, m_nTemp, nSec, R.left, R.right);
  if (pSite->m_bCheckRock)
    gen.DrawCrossSection_Rock(&B, m_nTemp, nSec, R.left - 500.0 / (r * r), R.right + 1000.0 / (r * r));
  A << B;
  A.RedrawByScale(r, 1);
  // Moved by its extent after the redraw, so that any ratio leaves its lower-left corner at the origin.
  return rc = MergeAtOrigin(A, *pDom);
}

CDRect CKsarPageDanmyun::DrawSectionDetail(CDRect& rc, CSkedra* pDom, LONG nSec, LONG nStand, LONG nLetter)
{
  CKsarOutDrawStd& set = *GetSet();
  if (!pDom || !GetSite())
    return rc = CDRect();
  const double S = pDom->GetScaleDim();
  const double s = GetScaleByKind(kSectionScaleDetail);
  CKsarDBDrawStd entry(set.m_pPelmoOptionStd, set.m_pDataStd, set.m_pDBDataStd, -1, 1, 0, 1);
  entry.m_nObj = m_nTemp;
  CSkedra dom(pDom);
  dom.SetScaleDim(s);
  entry.m_pDrawGen->DrawDetailDanmyeon(&dom, nSec, nStand);

  dom.SetCalcExtRect();
  const CDRect R = dom.GetExtRect(); // left, lower, right, upper
  const double u = dom.GetScaleDim();
  const double xc = R.left + std::abs(R.right - R.left) / 2.0;
  const double yc = R.bottom - std::abs(R.bottom - R.top) / 2.0;
  const double left = xc - kDetailHalfWidth;
  const double upper = yc + kDetailHalfHeight;
  dom.Rectangle(left, upper, xc + kDetailHalfWidth, yc - kDetailHalfHeight);
  dom.Rectangle(left, upper + 10.0 * u, left + 25.0 * u, upper);
  set.m_pPelmoOptionStd->SetEnvType(&dom, kEnvLabel, 0, -1);
  dom.SetTextAlignHorz(0);
  CString label;
  label.Format("DETAIL %c", static_cast<char>('A' + nLetter));
  dom.TextOut(left + 1.5 * u, upper + 3.0 * u, label);
  set.ChangeSeperateLayer(&dom);
  dom.RedrawByScale(S / s, 1);
  return rc = MergeAtOrigin(dom, *pDom);
}

CDRect CKsarPageDanmyun::DrawSectionKeyPlan(CDRect& rc, CSkedra* pDom, LONG nSec, const CString& strLevel,
                                            LONG nFirst, LONG nLast)
{
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !GetSite() || !pOpt)
    return rc = CDRect();
  CKsarPlanComposer composer(*GetSet(), m_nTemp, pOpt);
  CKsarPlanComposer::CKeyPlanContent content;
  content.nWallFigure = 0;
  content.bStands = pOpt->m_bDrawKey;
  content.bSingleStands = TRUE;
  content.nDesignSec = nSec;
  content.nFirstTogong = nFirst;
  content.nEndTogong = nLast;
  return rc = composer.DrawKeyPlanOf(pDom, strLevel, content);
}
