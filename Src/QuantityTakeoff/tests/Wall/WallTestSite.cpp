// The wall builders of the wall tests.
#include "Wall/WallTestSite.h"

#include "Fixture/PointRows.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"

#include "VxEttLines.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace ksar::test
{

CKsarDBRetainingWall* AddWallType(CQuantityTestSite& s, LONG nKind, double dThick, double dSpace,
                                  LONG& nIndex)
{
  CKsarDBDefault& catalogue = *GetDBDefaultOfTemp(&s.f.site);
  // The size is read before the append, so it is the index of the new last record. The caller
  // passes it on to AddSegment.
  nIndex = catalogue.GetSoilWallSize();
  CKsarDBRetainingWall* p = catalogue.AddTempSoilWall(nIndex);
  // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
  // and null goes back to the caller.
  EXPECT_NE(p, nullptr);
  if (!p)
    return nullptr;
  p->m_nWallKind = nKind;
  p->m_dThick = dThick;
  p->m_dSpace = dSpace;
  return p;
}

CKsarRetainingWall* AddWall(CQuantityTestSite& s, std::initializer_list<CVector> upper,
                            std::initializer_list<CVector> lower)
{
  CKsarRetainingWall* pWall = s.f.AddWall();
  // Points between the ends are dropped, and both lists must hold at least one point.
  pWall->SetArrBasicPosUpper(Points({*upper.begin(), *(upper.end() - 1)}));
  pWall->SetArrBasicPosLower(Points({*lower.begin(), *(lower.end() - 1)}));
  return pWall;
}

CKsarRetainingWallBit* AddSegment(CKsarRetainingWall& wall, LONG nIndex, const std::vector<CVector>& upper,
                                  const std::vector<CVector>& lower)
{
  CKsarRetainingWallBit* pBit = wall.AddBit();
  CVectorArray u;
  CVectorArray l;
  for (const CVector& v : upper)
    u.Add(v);
  for (const CVector& v : lower)
    l.Add(v);
  pBit->SetBoundaryUpper(u);
  pBit->SetBoundaryLower(l);
  CVectorArray outline = u;
  // The lower row is added backwards so that the outline runs round the segment without crossing
  // itself, and the first point closes it. Rows of two points give u0, u1, l1, l0, u0. The upper
  // row must not be empty.
  for (INT_PTR i = l.GetSize() - 1; i >= 0; --i)
    outline.Add(l[i]);
  outline.Add(u[0]);
  pBit->SetBoundaryExcvWall(outline);
  pBit->SetIdxDB(nIndex);
  return pBit;
}

void AddZone(CQuantityTestSite& s, const char* name, double x0, double x1)
{
  auto p = std::make_unique<CVxEttWire>();
  CVectorArray pts;
  for (const CVector& v : {CVector(x0, -2, 50), CVector(x1, -2, 50), CVector(x1, 4, 50), CVector(x0, 4, 50),
                           CVector(x0, -2, 50)})
    pts.Add(v);
  p->SetVectorArray(pts);
  // The unique_ptr keeps the wire until the item has accepted it. On a null result the check
  // returns and the wire is deleted; after success the release below leaves it to the tree.
  ASSERT_NE(s.f.site.GetLtItemAt(17)->TakeLtEtt(p.get(), name), nullptr);
  p.release();
}

} // namespace ksar::test
