// The splice's pictorial view: the section leaders of the three variants, the bolt texts and counts of a
// bolted splice, the scale rule, refusals, purity, and the table routine that draws nothing.
#include "Members/KsarDrawDBData.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Sections/DBMatBolt.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Holds a one-site project and the drawing entry on it. The project comes first because the entry
// stores a pointer to its root.
struct CSplice3DFixture
{
  CTinyProject project{1};
  CKsarDBDrawStd std{nullptr, &project.Root(), 0, 1, 0, 1};
  CKsarDBDefault& Catalogue() { return *std.GetDBDefault(); }
  CKsarDBBoltingJoint& Bolted() { return *Catalogue().GetBolting(0); }

  // Each call draws into a new drawing, so counts and leaders from one call never mix with
  // another's. The dimension scale is set to 7 before the view runs, and bKeep is handed on to the
  // view.
  CSkedra Draw(LONG nType, LONG nIndex, double s = 1.0, int bKeep = 0)
  {
    CSkedra dom;
    dom.SetScaleDim(7.0);
    std.m_pDrawDBData->DrawSangseJoint3D(&dom, nType, nIndex, s, bKeep);
    return dom;
  }
};

// Returns null when no leader carries the text. The result points into the drawing, so the drawing
// has to be kept in a variable while the pointer is used.
const CSkLeader* LeaderOf(const CSkedraBase& dom, const CString& upper)
{
  const CSkedraEntity* e = FindLeader(dom, upper);
  return e ? e->As<CSkLeader>() : nullptr;
}

int CountLeadersStartingWith(const CSkedraBase& dom, const CString& prefix)
{
  int n = 0;
  // Find gives the position of the match, so comparing with 0 accepts the prefix only at the start
  // of the upper text.
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>(); l && l->strUpper.Find(prefix) == 0)
      ++n;
  return n;
}

} // namespace

TEST(Splice3D, SectionLeadersOfTheThreeVariants)
{
  CSplice3DFixture f;
  struct Case
  {
    const char* name;
    LONG nType, nIndex;
    const char* label;
  };
  // Welded 0 a side pile, welded 1 a wale, bolted 0 a strut (still labelled "WALE").
  const Case cases[] = {{"welded pile", 0, 0, "H-PILE"}, {"welded wale", 0, 1, "WALE"}, {"bolted", 1, 0, "WALE"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CSkedra dom = f.Draw(c.nType, c.nIndex);
    const CSkLeader* section = LeaderOf(dom, c.label);
    ASSERT_NE(section, nullptr);
    // The lower text must be the member section stored in the catalogue record that was drawn,
    // welded for type 0 and bolted for type 1. This also tells apart the two variants that share a
    // label.
    EXPECT_EQ(section->strLower, c.nType == 0 ? f.Catalogue().GetWelding(c.nIndex)->m_sMemberSection
                                              : f.Bolted().m_sMemberSection);
    EXPECT_GE(CountLeadersStartingWith(dom, "PL-"), 2);
  }
}

TEST(Splice3D, BoltTextsAndCountsOfABoltedSplice)
{
  CSplice3DFixture f;
  // A reference into the catalogue, so the counts and the bolt name set below are what the next
  // drawing reads.
  CKsarDBBoltingJoint& j = f.Bolted();
  ASSERT_NE(j.m_pBolt, nullptr);
  j.m_pBolt->m_strName = "F8T M22";
  struct Case
  {
    LONG n1, n2;
    const char* count;
  };
  // The total is 4 * (N1 + N2): 1 and 2 give 12, 0 and 2 give 8, 3 and 0 give 12. Only the part of
  // the bolt name after the space appears in the text.
  for (const Case& c : {Case{1, 2, "12- M22"}, Case{0, 2, "8- M22"}, Case{3, 0, "12- M22"}})
  {
    SCOPED_TRACE(c.count);
    j.m_nBoltCount1 = c.n1;
    j.m_nBoltCount2 = c.n2;
    const CSkedra dom = f.Draw(1, 0);
    EXPECT_NE(LeaderOf(dom, "4- M22"), nullptr);
    EXPECT_NE(LeaderOf(dom, c.count), nullptr);
  }
  // N1 = 0 still draws one bolt per group, N2 = 0 none at P2: as many bolts as N1 = 1, N2 = 0.
  const auto bolts = [&](LONG n1, LONG n2)
  {
    j.m_nBoltCount1 = n1;
    j.m_nBoltCount2 = n2;
    return f.Draw(1, 0).GetObjCount();
  };
  // The text and the picture treat N1 = 0 differently: the text counts it as 0, while the picture
  // draws as if it were 1. Entity counts are compared because the text alone would not show this.
  EXPECT_EQ(bolts(0, 0), bolts(1, 0));
  EXPECT_LT(bolts(1, 0), bolts(1, 2));
}

TEST(Splice3D, ScaleTriplesPositionsAndKeepsTexts)
{
  CSplice3DFixture f;
  for (const auto& [nType, nIndex] : {std::pair{0L, 0L}, {0L, 1L}, {1L, 0L}})
  {
    SCOPED_TRACE(testing::Message() << nType << "/" << nIndex);
    const CSkedra one = f.Draw(nType, nIndex, 1.0, 0);
    const CSkedra three = f.Draw(nType, nIndex, 3.0, 0);
    // Must hold before the loop, which pairs the entities of both drawings by index and relies on
    // the same drawing order at both scales.
    ASSERT_EQ(one.GetObjCount(), three.GetObjCount());
    for (int i = 0; i < one.GetObjCount(); ++i)
    {
      const CSkedraEntity& a = one.GetEntities()[i];
      const CSkedraEntity& b = three.GetEntities()[i];
      // Only lines with these two codes are checked for pure scaling; other lines are passed over.
      if (const CSkLine* la = a.As<CSkLine>(); la && (a.attr.nEnvCode == 4 || a.attr.nEnvCode == 57))
      {
        const CSkLine* lb = b.As<CSkLine>();
        ASSERT_NE(lb, nullptr);
        EXPECT_NEAR(lb->p1.x, 3 * la->p1.x, 1e-6);
        EXPECT_NEAR(lb->p2.y, 3 * la->p2.y, 1e-6);
      }
      else if (const CSkLeader* ld = a.As<CSkLeader>())
      {
        const CSkLeader* lb = b.As<CSkLeader>();
        ASSERT_NE(lb, nullptr);
        EXPECT_EQ(ld->strUpper, lb->strUpper);
        // The leader's rise and anchor grow with the scale, while its text has to stay the same.
        EXPECT_NEAR(lb->dRise, 3 * ld->dRise, 1e-6);
        EXPECT_NEAR(lb->p.x, 3 * ld->p.x, 1e-6);
      }
    }
  }
}

TEST(Splice3D, RefusalsPurityAndTheEmptyTable)
{
  CSplice3DFixture f;
  EXPECT_EQ(f.Draw(0, -1).GetObjCount(), 0);
  // The size is one past the last valid index, so this and the -1 above test both ends of the
  // range. The scale of 0 below is refused although its type and index are valid.
  EXPECT_EQ(f.Draw(1, f.Catalogue().GetBoltingSize()).GetObjCount(), 0);
  EXPECT_EQ(f.Draw(0, 0, 0.0).GetObjCount(), 0);
  // Runs the views of both types at scale 3 with bKeep set and checks that the project's data is
  // the same afterwards.
  ExpectDrawingLeavesDataUnchanged(f.project,
                                   [&]
                                   {
                                     for (const LONG t : {0L, 1L})
                                       for (const LONG i : {0L, 1L, 2L})
                                         f.Draw(t, i, 3.0, 1);
                                   });
  CSkedra dom;
  // One line is placed first, so a count of 1 proves that the table routine neither adds entities
  // nor clears the drawing.
  dom.LineTo(0, 0, 1, 1);
  f.std.m_pDrawDBData->DrawSangseJointTable(&dom, 1, 0);
  EXPECT_EQ(dom.GetObjCount(), 1);
}
