// The drawing entry object: its three forms, the drawing objects it owns and its own option snapshot.
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/DrawKsarDBGeneral.h"
#include "Members/KsarDrawDBData.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSingleStand.h"
#include "Plan/KsarDrawSoilWall.h"
#include "Sections/KsarDrawGen.h"
#include "Shapes/KsarDrawMaterial.h"

#include "CanvasQuery.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using ksar::test::CTinyProject;

namespace
{

void ExpectOwnsSeven(const CKsarDBDrawStd& std)
{
  // The pointers are asserted before the back-links below read through them. A failed ASSERT
  // leaves this helper only, so the calling test goes on with its own checks.
  ASSERT_NE(std.m_pDrawDBGeneral, nullptr);
  ASSERT_NE(std.m_pDrawGen, nullptr);
  ASSERT_NE(std.m_pDrawDBData, nullptr);
  ASSERT_NE(std.m_pDrawSoilWall, nullptr);
  ASSERT_NE(std.m_pDrawSingleStand, nullptr);
  ASSERT_NE(std.m_pDrawDoubleStand, nullptr);
  ASSERT_NE(std.m_pDrawMaterial, nullptr);
  // Each drawing object must point back to the entry object that holds it. A link to another entry
  // object would make it work with that one's options and data.
  EXPECT_EQ(std.m_pDrawDBGeneral->m_pDBDrawStd, &std);
  EXPECT_EQ(std.m_pDrawGen->m_pDBDrawStd, &std);
  EXPECT_EQ(std.m_pDrawDBData->m_pDBDrawStd, &std);
  EXPECT_EQ(std.m_pDrawSoilWall->m_pDBDrawStd, &std);
  EXPECT_EQ(std.m_pDrawSingleStand->m_pDBDrawStd, &std);
  EXPECT_EQ(std.m_pDrawDoubleStand->m_pDBDrawStd, &std);
  EXPECT_EQ(std.m_pDrawMaterial->m_pDBDrawStd, &std);
  // The options in use are the object's own member, even when the caller passed an option object
  // to the constructor.
  EXPECT_EQ(std.m_pPelmoOptionStd, &std.m_option);
  EXPECT_EQ(std.m_pManage, nullptr);
  EXPECT_EQ(std.m_pRenderWnd, nullptr);
  EXPECT_EQ(std.m_pFigureLog, nullptr);
}

} // namespace

TEST(DrawEntry, EachFormInitialisesEveryMember)
{
  CTinyProject project;
  CPelmoOptionStd option;
  struct Case
  {
    const char* name;
    // A factory rather than a finished object, so that the construction itself runs inside the
    // loop, under the trace of its case.
    std::function<std::unique_ptr<CKsarDBDrawStd>()> make;
    CKsarDataStd* pData;
    CKsarDBDataStd* pDBData;
    LONG nObj;
    int first, simple, bolt;
  };
  // The second form gets its catalogue from the data root. In the third the catalogue is an
  // argument, and a null one stays null although the root has one. That row also inverts the three
  // flags, so flags that were ignored and left at their defaults would be noticed.
  const Case cases[] = {
      {"default form", [] { return std::make_unique<CKsarDBDrawStd>(); }, nullptr, nullptr, 0, 1, 0, 1},
      {"catalogue from the data root",
       [&] { return std::make_unique<CKsarDBDrawStd>(&option, &project.Root(), 1, 1, 0, 1); },
       &project.Root(), &project.Catalogue(), 1, 1, 0, 1},
      {"catalogue given",
       [&] { return std::make_unique<CKsarDBDrawStd>(&option, &project.Root(), nullptr, -1, 0, 1, 0); },
       &project.Root(), nullptr, -1, 0, 1, 0},
      {"no data root", [&] { return std::make_unique<CKsarDBDrawStd>(&option, nullptr, 3, 1, 0, 1); },
       nullptr, nullptr, 3, 1, 0, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const auto std = c.make();
    ExpectOwnsSeven(*std);
    EXPECT_EQ(std->m_pDataStd, c.pData);
    EXPECT_EQ(std->m_pDBDataStd, c.pDBData);
    EXPECT_EQ(std->m_nObj, c.nObj);
    EXPECT_EQ(std->m_bFirstFlag, c.first);
    EXPECT_EQ(std->m_bSimpleSupport, c.simple);
    EXPECT_EQ(std->m_bBoltDetail, c.bolt);
    // DoWork has to return 0 for each form, including the two that have no data root.
    EXPECT_EQ(std->DoWork(), 0u);
  }
}

TEST(DrawEntry, SetStdAgainReplacesTheObjectsAndLinksTheNewOnes)
{
  CKsarDBDrawStd std;
  // The constructor has already created the drawing objects, so this is the second creation. The
  // links are checked again because the new objects have to be connected as the first ones were.
  std.SetStd();
  ExpectOwnsSeven(std);
  std.DeleteMember();
  // The destructor still runs on std after this, so the pointer must be null and not the address
  // of a deleted object.
  EXPECT_EQ(std.m_pDrawMaterial, nullptr);
}

TEST(DrawEntry, ASiteIndexThatNamesNoSiteReachesNoSite)
{
  CTinyProject project;
  CKsarObj* pSite = project.Site(0);
  // The two reference points lie on a vertical line, from (0, 0) to (0, 10), so site 0 has a
  // direction to turn the plan by. If a bad index fell back to that site, the end of the line
  // below could move away from x = 100.
  pSite->m_arrIPUpper.Add(CVector(0, 0, 0));
  pSite->m_arrIPUpper.Add(CVector(0, 10, 0));
  pSite->m_nPlaneRotateRef1 = 0;
  pSite->m_nPlaneRotateRef2 = 1;
  for (LONG nObj : {-1, 2, 99})
  {
    SCOPED_TRACE(nObj);
    CKsarDBDrawStd std(nullptr, &project.Root(), nObj, 1, 0, 1);
    EXPECT_EQ(std.GetSite(), nullptr);
    CSkedra dom;
    dom.LineTo(0, 0, 100, 0);
    std.RotatePlane(&dom);
    EXPECT_EQ(dom.GetObj(0).As<CSkLine>()->p2.x, 100.0);
  }
  // Index 0 would name a site, but without a data root there is neither a site nor a catalogue to
  // return.
  CKsarDBDrawStd rootless(nullptr, nullptr, 0, 1, 0, 1);
  EXPECT_EQ(rootless.GetSite(), nullptr);
  EXPECT_EQ(rootless.GetDBDefault(), nullptr);
}

TEST(DrawEntry, EachEntryObjectDrawsWithItsOwnOptionsWhicheverIsBuiltLast)
{
  CPelmoOptionStd first;
  CPelmoOptionStd second;
  // The definition is copied, changed in its layer alone and set back whole, so the other settings
  // of environment 58 stay as they were.
  CPelmoEnvDef def = *second.GetEnv(58);
  def.strLayer = "KS-SECOND-OPTIONS";
  ASSERT_TRUE(second.SetEnv(58, def));
  const CString firstLayer = first.GetEnv(58)->strLayer;
  CDBMatBeam beam;
  beam.m_dB = 200;
  beam.m_dT1 = 9;

  auto layerOf = [&](CKsarDBDrawStd& std)
  {
    CSkedra dom;
    std.m_pDrawMaterial->DrawBeam_Plane(&dom, &beam, CDPoint(0, 0), CDPoint(1000, 0), 0);
    // The layer of the first object tells which options the drawing used, since the two option
    // sets differ in the layer of environment 58.
    return dom.GetObj(0).GetLayerName();
  };
  // Both orders are needed. With options shared between the entry objects, the one built last
  // would decide the layer for both, and one of the two checks below would fail.
  for (bool firstBuiltLast : {false, true})
  {
    SCOPED_TRACE(firstBuiltLast ? "first built last" : "second built last");
    std::unique_ptr<CKsarDBDrawStd> a, b;
    if (firstBuiltLast)
    {
      b = std::make_unique<CKsarDBDrawStd>(&second, nullptr, 0, 1, 0, 1);
      a = std::make_unique<CKsarDBDrawStd>(&first, nullptr, 0, 1, 0, 1);
    }
    else
    {
      a = std::make_unique<CKsarDBDrawStd>(&first, nullptr, 0, 1, 0, 1);
      b = std::make_unique<CKsarDBDrawStd>(&second, nullptr, 0, 1, 0, 1);
    }
    EXPECT_EQ(layerOf(*a), firstLayer);
    EXPECT_EQ(layerOf(*b), "KS-SECOND-OPTIONS");
  }
}

TEST(DrawEntry, TheSnapshotIsNotTheCallersOptionObject)
{
  CPelmoOptionStd caller;
  // The entry object has to exist before the caller's options change; built afterwards, it would
  // rightly carry the new layer.
  CKsarDBDrawStd std(&caller, nullptr, 0, 1, 0, 1);
  CPelmoEnvDef def = *caller.GetEnv(58);
  def.strLayer = "KS-CHANGED-LATER";
  ASSERT_TRUE(caller.SetEnv(58, def));
  EXPECT_NE(std.m_pPelmoOptionStd->GetEnv(58)->strLayer, "KS-CHANGED-LATER");
  // A nested entry object made from its creator's options shares them.
  CKsarDBDrawStd nested(std.m_pPelmoOptionStd, nullptr, 0, 1, 0, 1);
  EXPECT_EQ(nested.m_pPelmoOptionStd->GetEnvTable(), std.m_pPelmoOptionStd->GetEnvTable());
}
