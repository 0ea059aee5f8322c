// The wale of the developed elevation at exact positions on the first wall: its end sections, its
// members and the cut-out rectangles it leaves.
#include "ElevationSite.h"

#include "Elevation/DevelopedWalls.h"

#include "SmartEntity.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;
using namespace KsarDraw;

TEST(ElevationWales, SectionsMembersAndCutOutsAtExactPositions)
{
  struct Case
  {
    const char* name;
    double dStart; // m along the wall from its start (negative: before it)
    double dShort; // m short of the wall's end
    int nCount;
    double dGap;
    double dLeft; // expected extent of the figure along the wall (mm from its start; right from its end)
    double dRight;
    std::vector<double> centres; // cut-out band centres relative to the level (mm)
  };
  const Case cases[] = {
      {"0.5 m from both ends", 0.5, 0.5, 1, 0.0, 350.0 - 150.0, 350.0 - 150.0, {0.0}},
      {"double 600 apart", 0.5, 0.5, 2, 600.0, 200.0, 200.0, {450.0, -450.0}},
      {"at the start: no start section", 0.0, 0.5, 1, 0.0, 0.0, 200.0, {0.0}},
      {"1 m before the start", -1.0, 0.5, 1, 0.0, -1000.0, 200.0, {0.0}},
      {"three members: sections only", 0.5, 0.5, 3, 0.0, 200.0, 200.0, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CElevationSite s;
    CKsarRetainingWall& wall = s.Wall(0);
    const CString key = s.Gen().m_arrKeyRetWall[0];
    s.Gen().m_arrKeyRetWall.RemoveAll();
    s.Gen().m_arrKeyRetWall.Add(key);
    CKsarWale* pWale = nullptr;
    for (CKsarWale* p : s.Wales())
      if (p->GetKeyRWall() == key)
        pWale = p;
    ASSERT_NE(pWale, nullptr);
    const CVector U1 = wall.GetIPUpper(1);
    const CVector U0 = wall.GetIPUpper(0);
    const double L = wall.GetLength(1);
    const CVector u = (U0 - U1) * (1.0 / (U0 - U1).GetLength());
    CVector stt = U1 + u * c.dStart;
    CVector end = U1 + u * (L - c.dShort);
    stt.z = end.z = kDrawingSiteLevel;
    // The wale laid anew between the two points on its wall and level.
    const CString level = pWale->GetKeySppStep();
    CSmartEntity* pEtt = s.project.AddBeam(pWale, stt, end);
    pEtt->SetEttKeyRef(wall.GetKeyEtt(), CString());
    pEtt->SetRfKeySppStep(level);
    pWale->SetBeamCount(c.nCount);
    pWale->SetBeamSpace(c.dGap);

    CSkedra dom = CElevationSite::Canvas();
    s.Gen().DrawSideWale_Exp(&dom, -1);
    const CDRect ext = dom.GetExtRect();
    EXPECT_NEAR(ext.left, c.dLeft, 1e-6);
    EXPECT_NEAR(ext.right, 1000.0 * L - c.dRight, 1e-6);
    const std::vector<CDRect>& rects = s.Gen().m_mapCutOut.at(key);
    ASSERT_EQ(rects.size(), c.centres.size());
    for (std::size_t i = 0; i < rects.size(); ++i)
    {
      // Each member's band over the flange width, from its start foot to its end foot.
      EXPECT_NEAR(rects[i].left, 1000.0 * c.dStart, 1e-6);
      EXPECT_NEAR(rects[i].right, 1000.0 * (L - c.dShort), 1e-6);
      const double zc = 1000.0 * kDrawingSiteLevel + c.centres[i];
      EXPECT_NEAR(rects[i].top, zc + 150.0, 1e-6);
      EXPECT_NEAR(rects[i].bottom, zc - 150.0, 1e-6);
    }
  }
}
