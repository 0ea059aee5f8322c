// The driver's wale step for the other supported kinds on the example section: the wale lists
// hold one check per strut check, anchor level, raker check and tie-cable level, in that order; the
// anchor's wale takes the jacking force of its level or the analysis force by the project's
// option, the tie cable's the cable force on a wale system of two members.
#include "Support/SupportSection.h"

#include "CalcTolerance.h"

#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcTieCable.h"
#include "Support/KsarCalcWale.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace ksar::test;

namespace
{

const CKsarCalcWale& WaleAt(const CObArray& list, INT_PTR i)
{
  return *static_cast<const CKsarCalcWale*>(list[i]);
}

// Stand 1 of the example an earth anchor at 20° of 8 m free and 6 m bond length, stand 3 a tie
// cable; stands 0 and 2 stay struts of one type.
struct CMixedSection
{
  CMixedSection()
  {
    CKsarDBDefault& db = *s.Fx().Project().Catalogue().m_pDBDefault;
    if (db.GetAnchorSize() < 1)
      db.MakeTempAnchor(1);
    db.GetAnchor(0)->m_dAngle = 20;
    CKsarDanmyun& danmyun = s.Fx().Danmyun();
    CKsarDanmyunStand& anchor = *danmyun.GetDanmyunStand(1);
    anchor.SetType(static_cast<LONG>(EDanmyunStandType::EarthAnchor));
    CKsarEarthAnchor* pAnchor =
        s.Fx().Site().GetDataSppStepKey(anchor.GetStepKey())->AddDataEarthAnchor(anchor.GetKey(), 0);
    pAnchor->SetLenFree(8000);
    pAnchor->SetLenBond(6000);
    CKsarDanmyunStand& tie = *danmyun.GetDanmyunStand(3);
    tie.SetType(static_cast<LONG>(EDanmyunStandType::TieCable));
    s.Fx().Site().GetDataSppStepKey(tie.GetStepKey())->AddDataTieCable(tie.GetKey());
    s.SetForces({10, 20, 30, 40});
  }
  // The wale check of list entry i run again on an H-300×300 wale added on its support's level.
  CKsarCalcWale& OnWale(INT_PTR i)
  {
    auto& c = *static_cast<CKsarCalcWale*>(s.Calc().m_arrCalcWale[i]);
    CKsarWale* pWale = s.Fx().Site().GetDataSppStepKey(c.m_strStepKey)->AddWale();
    SetH300(*pWale->GetDBMatBeam());
    c.m_strWaleKey = pWale->GetKey();
    c.CalculateAll();
    return c;
  }
  CSupportSection s;
};

TEST(CalcWaleDriver, OneWaleCheckPerSupportedMemberInOrder)
{
  CMixedSection m;
  m.s.Calc().CalculateAll(0);
  const CKsarCalcDanmyeon& d = *m.s.Calc().m_pCalcDanmyeon;
  ASSERT_EQ(d.GetStrutCalcSize(), 1);
  ASSERT_EQ(d.m_pCalcAnchor->m_arrStepKey.GetSize(), 1);
  ASSERT_EQ(d.m_pCalcTieCable->m_arrStepKey.GetSize(), 1);
  const LONG kinds[] = {0, 1, 3};
  for (const CObArray* pList : {&m.s.Calc().m_arrCalcWale, &m.s.Calc().m_arrCalcWaleSimple})
  {
    ASSERT_EQ(pList->GetSize(), 3);
    for (INT_PTR i = 0; i < 3; ++i)
    {
      EXPECT_EQ(WaleAt(*pList, i).m_nKind, kinds[i]);
      EXPECT_EQ(WaleAt(*pList, i).m_nIndex, 0);
    }
  }
  EXPECT_EQ(WaleAt(m.s.Calc().m_arrCalcWale, 1).m_strSupportKey, d.m_pCalcAnchor->m_arrAnchorKey[0]);
  EXPECT_EQ(WaleAt(m.s.Calc().m_arrCalcWale, 2).m_strSupportKey, d.m_pCalcTieCable->m_arrCableKey[0]);
  // The example's members name no wale: each check says so.
  for (INT_PTR i = 0; i < 3; ++i)
    EXPECT_FALSE(WaleAt(m.s.Calc().m_arrCalcWale, i).IsChecked());
}

// Anchor-force option 0 takes the level's jacking force, option 1 the analysis force; either is
// turned across the wale by cos 20°.
TEST(CalcWaleDriver, AnchorWaleByTheAnchorForceOption)
{
  for (const LONG nOption : {0L, 1L})
  {
    SCOPED_TRACE(nOption);
    CMixedSection m;
    m.s.Root().m_bAnchorJackingInWale = nOption;
    m.s.Calc().CalculateAll(0);
    const CKsarCalcAnchor& anchor = *m.s.Calc().m_pCalcDanmyeon->m_pCalcAnchor;
    const CKsarCalcWale& c = m.OnWale(1);
    ASSERT_TRUE(anchor.IsChecked(0)) << anchor.m_arrReason[0].GetString();
    ASSERT_TRUE(c.IsChecked()) << c.m_strReason.GetString();
    const double F = nOption == 1 ? std::fabs(m.s.Calc().GetAnchorAxialForce(1)) : anchor.GetAnchorJackForce(0);
    EXPECT_GT(F, 0);
    EXPECT_CALC_EQ(c.m_dAnchorForce, F);
    EXPECT_CALC_EQ(c.m_dRmax, F * std::cos(20 * std::numbers::pi / 180));
    if (nOption == 0)
    {
      EXPECT_GT(c.m_dAnchorForce, std::fabs(m.s.Calc().GetAnchorAxialForce(1)));
    }
  }
}

// The tie cable's force goes across the wale whole, on two members.
TEST(CalcWaleDriver, TieCableWale)
{
  CMixedSection m;
  m.s.Calc().CalculateAll(0);
  const CKsarCalcWale& c = m.OnWale(2);
  ASSERT_TRUE(c.IsChecked()) << c.m_strReason.GetString();
  EXPECT_CALC_EQ(c.m_dRmax, std::fabs(m.s.Calc().GetTieCableAxialForce(3)));
  EXPECT_GT(c.m_dRmax, 0);
  EXPECT_EQ(c.GetSystemMembers(), 2);
}

} // namespace
