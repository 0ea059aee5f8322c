// The key plans of the longitudinal-section and section sheets: the walls (and supports) of a level
// with the section-cut marks or the earthwork cut lines, framed, under the heading "KEY PLAN".
#include "General/PlanComposer.h"

#include "General/KeyPlanBases.h"

#include "Model/OutDrawingOptionData.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSingleStand.h"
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
  if (!m_pOpt)
    return CDRect();
  const CStringArray levels = FirstLevelKeys();
  CKeyPlanContent content;
  content.bStands = m_pOpt->m_bDrawKeyStand;
  return DrawKeyPlanOf(pDom, levels.GetSize() > 0 ? levels[0] : CString(), content);
}

void CKsarPlanComposer::DrawKeyPlanBase(CSkedra& dom, const CString& strKey, const CKeyPlanContent& content)
{
  CKsarDrawDoubleStand& stand = *m_std.m_pDrawDoubleStand;
  CKsarDrawSoilWall& wall = *m_std.m_pDrawSoilWall;
  const BOOL bStands = content.bStands;
  const CStringArray walls = WallKeys();
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    wall.DrawSoilWall_Plane(&dom, walls[w], strKey, content.nWallFigure, CKsarDrawSoilWall::kCutNone);
    wall.DrawSoilWale_Plane(&dom, walls[w], strKey, 1, 0);
    if (!bStands)
      continue;
    if (content.bSingleStands)
      m_std.m_pDrawSingleStand->DrawSingleStand_Plane(&dom, walls[w], strKey, 0);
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
}

CDRect CKsarPlanComposer::DrawKeyPlanOf(CSkedra* pDom, const CString& strKey, const CKeyPlanContent& content)
{
  if (!m_pSite || !m_pOpt || !pDom)
    return CDRect();
  m_std.m_bSimpleSupport = 1;
  const BOOL bStands = content.bStands;
  // The walls and supports are the same on every key plan of the level with this content: drawn once
  // for the set, copied into the others.
  const CKeyPlanBases::Key key(m_nTemp, std::string(strKey.GetString()), content.nWallFigure, bStands,
                               content.bSingleStands, m_pOpt->m_bDrawUBolt);
  CSkedra dom = m_set.GetKeyPlanBases().Get(m_set, key, *pDom,
                                            [&](CSkedra& base) { DrawKeyPlanBase(base, strKey, content); });
  if (content.nFirstTogong < 0 || content.nEndTogong < 0)
    m_std.m_pDrawGen->DrawMakingPlanDanmyeon(&dom, content.nDesignSec);
  else
    m_std.m_pDrawGen->DrawSliceLineToTogong(&dom, m_nTemp, content.nFirstTogong, content.nEndTogong);

  dom.SetCalcExtRect();
  const CDRect e = dom.GetExtRect(); // left, lower, right, upper
  const double u = dom.GetScaleDim();
  const double left = e.left - kFrameMargin;
  const double upper = e.bottom + kFrameMargin;
  // The frame and its label box take the sheet canvas's environment, as the detail frames do, not the
  // one the support drawings leave on the plan's canvas.
  CSkedra frame(pDom);
  frame.Rectangle(left, e.top - kFrameMargin, e.right + kFrameMargin, upper);
  frame.Rectangle(left, upper, left + 90.0 * u, upper + 30.0 * u);
  dom << frame;
  SetEnv(dom, kEnvHeading);
  dom.SetTextHeight(dom.GetTextHeight(1) / u * 3.0);
  dom.SetTextAlignHorz(1);
  dom.TextOut(left + 45.0 * u, upper + 15.0 * u, "KEY PLAN");
  m_set.ChangeSeperateLayer(&dom);
  return MergeAtOrigin(dom, *pDom);
}
