// The root's detail types gathered from the sites, detail insertion positions and the angle helpers.
#include "Root/KsarDataStd.h"

#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace {

// Sets just the kind and the number, the two fields by which the gathered details are compared
// below.
void AddSiteDetail(CKsarObj& site, int nKind, int nIndex)
{
  auto* p = new CSkedraDetailType;
  p->m_nType = nKind;
  p->m_nIndex = nIndex;
  site.m_arrDetail.Add(p);
}

TEST(DetailGathering, KindByKindEachNumberOnce)
{
  CTinyProject project(2);
  // The first site lists kind 5 before kind 1, and both sites hold (5, 2). The expected list
  // therefore shows two things at once: kinds come out in ascending order, whatever the order in
  // the sites, and a kind and number pair found twice is taken once.
  AddSiteDetail(*project.Site(0), 5, 2);
  AddSiteDetail(*project.Site(0), 1, 7);
  AddSiteDetail(*project.Site(1), 5, 2);
  AddSiteDetail(*project.Site(1), 5, 3);
  AddSiteDetail(*project.Site(1), 18, 1);
  CKsarDataStd& root = project.Root();
  root.SetSkedraDetail(0);
  ASSERT_EQ(root.GetDetailSize(), 4);
  const int expected[][2] = {{1, 7}, {5, 2}, {5, 3}, {18, 1}};
  for (int i = 0; i < 4; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(root.GetDetail(i)->m_nType, expected[i][0]);
    EXPECT_EQ(root.GetDetail(i)->m_nIndex, expected[i][1]);
  }
  // Kind 5 gave two details and kind 18 one, so a size of 1 shows that this working list is
  // refilled for each kind and does not build up.
  EXPECT_EQ(root.m_arrSkedraDetailTypeUse.GetSize(), 1) << "the last kind's copies stay";
  EXPECT_EQ(root.GetDetail(4), nullptr);
}

TEST(DetailGathering, AddDetailClampsThePosition)
{
  CKsarDataStd root;
  CSkedraDetailType* pFirst = root.AddDetail(0);
  // Positions outside the list append, negative ones too. The list grows as [first], [first, end],
  // [first, end, negative], and the last call at 0 then puts its detail in front of all three.
  CSkedraDetailType* pEnd = root.AddDetail(7);
  CSkedraDetailType* pNegative = root.AddDetail(-3);
  CSkedraDetailType* pFront = root.AddDetail(0);
  ASSERT_EQ(root.GetDetailSize(), 4);
  EXPECT_EQ(root.GetDetail(0), pFront);
  EXPECT_EQ(root.GetDetail(1), pFirst);
  EXPECT_EQ(root.GetDetail(2), pEnd);
  EXPECT_EQ(root.GetDetail(3), pNegative);
}

TEST(RootUtilities, AngleHelpers)
{
  constexpr double kTol = 1e-12;
  // q = (1, 0, 0) at 0 degrees: q x (0, 0, 1) = (0, -1, 0), a plan angle of 270 degrees.
  const CVector r = CKsarDataStd::GetVectorAngle(CVector(0, 0, 1), 0.0);
  EXPECT_NEAR(r.y, -1.0, kTol);
  EXPECT_NEAR(CKsarDataStd::GetDegreeAngle(CVector(0, 0, 1), 0.0), 270.0, kTol);
  // At 90 degrees q = (0, 0, 1): q x (1, 0, 0) = (0, 1, 0), 90 degrees.
  EXPECT_NEAR(CKsarDataStd::GetDegreeAngle(CVector(1, 0, 0), 90.0), 90.0, 1e-9);
  EXPECT_EQ(CKsarDataStd::GetDegreeAngle(CVector(1, 0, 0), 0.0), 0.0) << "parallel vectors give 0";
}

} // namespace
