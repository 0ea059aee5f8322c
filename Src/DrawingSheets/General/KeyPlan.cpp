// The key plan of the longitudinal-section sheets: the walls (and supports) of the first level with
// the section-cut marks, framed, under the heading "KEY PLAN".
#include "General/PlanComposer.h"

#include "Model/OutDrawingOptionData.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSoilWall.h"
#include "Sections/KsarDrawGen.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"

#include "Skedra/Skedra.h"

namespace
{
// clang-format off
constexpr LONG   kEnvHeading  = 3;
constexpr double kFrameMargin = 1000.0; // drawing units, whatever the scale
// clang-format on
} // namespace

CDRect CKsarPlanComposer::DrawKeyPlan(CSkedra* pDom, const CString&)
{
  if (!m_pSite || !m_pOpt || !pDom)
    return CDRect();
  CKsarDrawDoubleStand& stand = *m_std.m_pDrawDoubleStand;
  CKsarDrawSoilWall& wall = *m_std.m_pDrawSoilWall;
  CSkedra dom(pDom);
  m_std.m_bSimpleSupport = 1;
  const CStringArray levels = FirstLevelKeys();
  const CString strKey = levels.GetSize() > 0 ? levels[0] : CString();
  const BOOL bStands = m_pOpt->m_bDrawKeyStand;
  const CStringArray walls = WallKeys();
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    wall.DrawSoilWall_Plane(&dom, walls[w], strKey, 1, CKsarDrawSoilWall::kCutNone);
    wall.DrawSoilWale_Plane(&dom, walls[w], strKey, 1, 0);
    if (!bStands)
      continue;
    stand.DrawStrut_Plane_SoilWall(&dom, walls[w], strKey, 1, 1);
    stand.DrawStrut_Plane_SoilWall_Low(&dom, walls[w], strKey, 1, 1);
    stand.DrawTieCable_Plane_SoilWall(&dom, walls[w], strKey, 1);
  }
  if (bStands && !strKey.IsEmpty())
  {
    stand.DrawDoubleStand_Plane(&dom, strKey, 1, 0, m_pOpt->m_bDrawUBolt);
    stand.DrawVStiffner_Plane(&dom, strKey, CString(), 1, 0);
    stand.DrawMiddlePile_Plane(&dom, CString(), 1, 1, 1);
  }
  m_std.m_pDrawGen->DrawMakingPlanDanmyeon(&dom, -1);

  dom.SetCalcExtRect();
  const CDRect e = dom.GetExtRect(); // left, lower, right, upper
  const double u = dom.GetScaleDim();
  const double left = e.left - kFrameMargin;
  const double upper = e.bottom + kFrameMargin;
  dom.Rectangle(left, e.top - kFrameMargin, e.right + kFrameMargin, upper);
  dom.Rectangle(left, upper, left + 90.0 * u, upper + 30.0 * u);
  SetEnv(dom, kEnvHeading);
  dom.SetTextHeight(dom.GetTextHeight(1) / u * 3.0);
  dom.SetTextAlignHorz(1);
  dom.TextOut(left + 45.0 * u, upper + 15.0 * u, "KEY PLAN");
  m_set.ChangeSeperateLayer(&dom);
  return MergeAtOrigin(dom, *pDom);
}
