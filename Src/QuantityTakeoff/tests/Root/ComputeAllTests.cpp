// The project computation: rebuilding the site objects and their flags, the progress of the fixed
// order, repeatable results, re-aggregation from kept records, and the project summary columns.
#include "Root/KsarOutBMStd.h"

#include "Fixture/TinyProject.h"
#include "Site/BMDump.h"
#include "Site/QuantityTestSite.h"

#include "Site/KsarObj.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"

#include "Records/Strut/KsarDBStrut.h"

#include "ProgressService.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// Drives the take-off root through a whole computation and checks what it leaves in the site
// objects, flags, progress calls and summary lists. The order is fixed: link m_pDataStd, call
// MakeTmpOutBMObj to create one object per site, then ComputeAll, whose argument 0 computes afresh
// and 1 aggregates the kept records again. Tests with real members use CQuantityTestSite filled by
// Populate, so their expected quantities follow from the few members placed there.
TEST(BMRoot, MakeTmpOutBMObjReplacesComputationFlagsAndGrowsGeometryFlags)
{
  struct Case
  {
    const char* name;
    int nSites;
  };
  const Case cases[] = {{"no site", 0}, {"three sites", 3}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project(c.nSites);
    CKsarOutBMStd root;
    root.m_pDataStd = &project.Root();
    // Both arrays start with one entry that differs from the value a new site gets. The
    // computation flag 0 has to become 1, whereas the geometry flag 1 has to survive: three sites
    // end with 1, 0, 0, and no site still leaves the single 1.
    root.m_nArrCalcBM.Add(0);
    root.m_nArrCalcGeoBM.Add(1);
    root.MakeTmpOutBMObj();
    EXPECT_EQ(root.GetTempOutBMSize(), c.nSites);
    EXPECT_EQ(root.m_nArrCalcBM.GetSize(), c.nSites);
    for (int i = 0; i < c.nSites; ++i)
    {
      EXPECT_EQ(root.m_nArrCalcBM[i], 1);
      EXPECT_EQ(root.GetTempOutBMObj(i)->GetTempObj(), project.Site(i));
      EXPECT_EQ(root.GetTempOutBMObj(i)->GetOutBMStd(), &root);
      EXPECT_EQ(root.GetTempOutBMObj(i)->GetQnBaseBM(), root.m_pQnBaseBM.get());
      EXPECT_EQ(root.GetIdxTmpOutBMObj(root.GetTempOutBMObj(i)), i);
    }
    // The stored geometry flag stays; new sites get 0.
    EXPECT_EQ(root.m_nArrCalcGeoBM.GetSize(), std::max(1, c.nSites));
    EXPECT_EQ(root.m_nArrCalcGeoBM[0], 1);
    for (int i = 1; i < c.nSites; ++i)
      EXPECT_EQ(root.m_nArrCalcGeoBM[i], 0);
    // Both ends of the index range give null, and looking up null gives -1, so the two lookups
    // stay consistent for a missing object.
    EXPECT_EQ(root.GetTempOutBMObj(-1), nullptr);
    EXPECT_EQ(root.GetTempOutBMObj(c.nSites), nullptr);
    EXPECT_EQ(root.GetIdxTmpOutBMObj(nullptr), -1);
  }
}

TEST(BMRoot, FlagPredicates)
{
  CKsarOutBMStd root;
  root.m_nArrCalcBM.Add(0);
  // A stored 2 is reported as 1: the predicate answers yes or no and does not hand out the stored
  // number.
  root.m_nArrCalcBM.Add(2);
  EXPECT_EQ(root.CheckCalcBM(-1), 0);
  EXPECT_EQ(root.CheckCalcBM(0), 0);
  EXPECT_EQ(root.CheckCalcBM(1), 1);
  // Only two flags are stored. An index past the end counts as switched on, while a negative index
  // is off.
  EXPECT_EQ(root.CheckCalcBM(2), 1);
  EXPECT_EQ(root.CheckCalcGeoBM(-1), 0);
  EXPECT_EQ(root.CheckCalcGeoBM(0), 1);
}

TEST(BMRoot, ProjectWithoutSitesGetsOnlyTheProjectColumn)
{
  CTinyProject project(0);
  CKsarOutBMStd root;
  root.m_pDataStd = &project.Root();
  root.MakeTmpOutBMObj();
  EXPECT_EQ(root.ComputeAll(0), 1);
  // Without sites each list still gets one blank row, whose only quantity column is the project
  // total.
  for (int k = 0; k < CKsarOutBMStd::kLists; ++k)
  {
    ASSERT_EQ(root.m_arrBMSumString[k].GetSize(), 1);
    EXPECT_TRUE(root.m_arrBMSumString[k][0]->IsBlank());
    EXPECT_EQ(root.m_arrBMSumString[k][0]->m_dArrQuantity.GetSize(), 1);
  }
  CKsarOutBMStd unlinked;
  EXPECT_EQ(unlinked.ComputeAll(0), 0);
}

TEST(BMRoot, EmptySiteMakesEighteenStepsAndTheBarReachesItsEnd)
{
  auto recording = std::make_unique<CRecordingProgress>();
  // The pointer is taken before the move, because the recorder belongs to the scoped service
  // afterwards and is read only while that service lives.
  CRecordingProgress* pCalls = recording.get();
  CScopedProgressService scoped(std::move(recording));
  CTinyProject project(1);
  CKsarOutBMStd root;
  root.m_pDataStd = &project.Root();
  root.MakeTmpOutBMObj();
  EXPECT_EQ(root.ComputeAll(0), 1);
  int nSetPos = 0;
  // Starting at -1 lets the first position be 0. Later positions may repeat but not fall.
  int nLast = -1;
  for (const CProgressCall& call : pCalls->Calls())
  {
    if (call.kind != ProgressCallKind::SetPos)
      continue;
    ++nSetPos;
    EXPECT_GE(call.nPos, nLast);
    EXPECT_EQ(call.strText, "수량 산출중.....");
    nLast = call.nPos;
  }
  // 18 steps of the site, one for the site and one at the end.
  EXPECT_EQ(nSetPos, 20);
  EXPECT_EQ(nLast, 100);
  ASSERT_FALSE(pCalls->Calls().empty());
  EXPECT_EQ(pCalls->Calls().back().kind, ProgressCallKind::Hide);
  const CKsarOutBMObj* pObj = root.GetTempOutBMObj(0);
  for (int g = 0; g < CKsarOutBMObj::kGroups; ++g)
    EXPECT_EQ(pObj->GetBMDataList(g)->GetSize(), 0);
  EXPECT_EQ(pObj->GetMergedList(0)->GetSize(), 0);
  // New sites start with geometry flag 0, so a 1 here comes from the computation.
  EXPECT_EQ(root.CheckCalcGeoBM(0), 1);
}

// A site with a strut, a double wale and a stiffener-free level: enough records in several groups.
void Populate(CQuantityTestSite& s)
{
  CKsarStrut* p = s.f.AddStrut(nullptr, nullptr, CVector(0, 0, 8), CVector(0, 25.45, 8));
  p->GetDBStrut()->m_nStrutType = 1;
  CKsarWale* w = s.f.AddWale(nullptr, 0, 12.0, CVector(0, 0, 8), CVector(12, 0, 8));
  // Two beams here and one in the next wale make three runs of 12 m, the 36.0 m expected of the
  // merged record for code 19.
  w->SetBeamCount(2);
  s.f.AddWale(nullptr, 0, 12.0, CVector(0, 3, 8), CVector(12, 3, 8));
}

TEST(BMRoot, ComputingTwiceAndReaggregatingGiveIdenticalLists)
{
  CQuantityTestSite s;
  Populate(s);
  ASSERT_EQ(s.root.ComputeAll(0), 1);
  const std::string first = DumpBMLists(*s.pObj);
  // Makes sure the dump holds a merged record of code 19 in list 0; otherwise the comparisons
  // below could pass on empty dumps.
  EXPECT_NE(first.find("\nM\t0\t19\t"), std::string::npos);
  ExpectSoundRecords(*s.pObj);
  ASSERT_EQ(s.root.ComputeAll(0), 1);
  EXPECT_EQ(DumpBMLists(*s.pObj), first);
  // Aggregating again needs the records of the preceding full computation, and must replace the
  // merged lists instead of adding to them.
  ASSERT_EQ(s.root.ComputeAll(1), 1);
  EXPECT_EQ(DumpBMLists(*s.pObj), first);
  // A site left out keeps nothing.
  s.root.m_nArrCalcBM[0] = 0;
  ASSERT_EQ(s.root.ComputeAll(0), 1);
  EXPECT_EQ(s.pObj->GetBMDataList(0)->GetSize(), 0);
}

TEST(BMRoot, SiteSummaryHasTwoEqualColumnsAndTheProjectOneColumnPerSitePlusTotal)
{
  CQuantityTestSite s;
  Populate(s);
  ASSERT_EQ(s.root.ComputeAll(0), 1);
  const CBMSumStringList& site = *s.pObj->GetSumStringList(0);
  // More than one row is required, so that the loops below compare real quantities and not just a
  // lone blank row.
  ASSERT_GT(site.GetSize(), 1);
  for (INT_PTR i = 0; i < site.GetSize(); ++i)
  {
    ASSERT_EQ(site[i]->m_dArrQuantity.GetSize(), 2);
    EXPECT_EQ(site[i]->m_dArrQuantity[0], site[i]->m_dArrQuantity[1]);
  }
  const CBMSumStringList& project = s.root.m_arrBMSumString[0];
  ASSERT_EQ(project.GetSize(), site.GetSize());
  for (INT_PTR i = 0; i < project.GetSize(); ++i)
  {
    ASSERT_EQ(project[i]->m_dArrQuantity.GetSize(), 2);
    EXPECT_EQ(project[i]->m_dArrQuantity[0], site[i]->m_dArrQuantity[0]);
    // With a single site the project total in column 1 equals that site's own quantity in column
    // 0.
    EXPECT_EQ(project[i]->m_dArrQuantity[1], site[i]->m_dArrQuantity[0]);
  }
  // The merged wale installation adds both layers and the second wale: 3 x 12.0 m.
  bool bFound = false;
  const CBMDataList& merged = *s.pObj->GetMergedList(0);
  for (INT_PTR i = 0; i < merged.GetSize(); ++i)
    if (merged[i]->m_nCode == 19 && merged[i]->m_strUnit == "m")
    {
      bFound = true;
      EXPECT_EQ(merged[i]->GetResult(), 36.0);
      EXPECT_EQ(merged[i]->m_strShowFormula, "12.000 x 3");
    }
  // Without this check the test would pass if no record matched.
  EXPECT_TRUE(bFound);
}

TEST(BMRoot, NotesAreEmptiedByANewComputation)
{
  CQuantityTestSite s;
  // A joint length of 0 with a 25 m wale yields exactly one note, which has to name the site.
  s.f.site.GetPtrTmpOptBMData()->m_dWaleJointLen = 0.0;
  s.f.AddWale(nullptr, 0, 25.0, CVector(0, 0, 8), CVector(25, 0, 8));
  s.Compute();
  ASSERT_EQ(s.pObj->GetNotes().GetSize(), 1);
  EXPECT_NE(CString(s.pObj->GetNotes()[0]).Find(s.f.site.GetName()), -1);
  s.f.site.GetPtrTmpOptBMData()->m_dWaleJointLen = 10.0;
  // The site object is the same as before, so a count of 0 proves that the old note was removed
  // and not merely left unrepeated.
  s.Compute();
  EXPECT_EQ(s.pObj->GetNotes().GetSize(), 0);
}

} // namespace
