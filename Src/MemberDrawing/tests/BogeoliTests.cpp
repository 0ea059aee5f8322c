// The wale support bracket: the bent bar with its label and diagonal chain, the frame of angles, the
// mirrored side, a vertical top member, and a catalogue that drawing never changes.
#include "Members/KsarDrawDBData.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

// Collects the non-empty texts, nested parts included, in drawing order. They are copies, so they
// do not depend on the canvas staying alive.
std::vector<CSkText> TextsOf(const CSkedraBase& dom)
{
  std::vector<CSkText> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkText* t = e.As<CSkText>(); t && !t->strText.IsEmpty())
      out.push_back(*t);
  return out;
}

// Reflects in the vertical line at x: about 100, a point at 400 lands at -200. The y values and
// the a-to-b direction of each segment are kept.
std::vector<Segment> MirroredAbout(std::vector<Segment> segments, double x)
{
  for (Segment& s : segments)
  {
    s.a.x = 2 * x - s.a.x;
    s.b.x = 2 * x - s.b.x;
  }
  return segments;
}

} // namespace

class Bogeoli : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CKsarDBDefault& catalogue = *m_project.Catalogue().m_pDBDefault;
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without record
    // 0.
    ASSERT_GE(catalogue.GetBogeoliSize(), 1);
    CKsarDBBogeoli& bar = *catalogue.GetBogeoli(0);
    bar.m_nMaterial = 0;
    bar.m_dWidth = 300;
    bar.m_dHeight = 500;
    bar.m_dDiagPos = 100;
    bar.m_dRebarDia = 13;
    // Adding at the current size appends the record, so its index is the new size minus one: with
    // one record before, m_nAngles becomes 1. Record 0 stays the bent bar.
    CKsarDBBogeoli& angles = *catalogue.AddTempBogeoli(catalogue.GetBogeoliSize());
    angles.m_nMaterial = 1;
    angles.m_dWidth = 400;
    angles.m_dHeight = 600;
    angles.m_dDiagPos = 150;
    ASSERT_GT(angles.m_pBeam->m_dB, 0.0);
    m_nAngles = catalogue.GetBogeoliSize() - 1;
  }

  // Draws one bracket on a fresh canvas, so results of several calls can be compared side by side.
  // The default point puts P at x = 100, which the tests use as the mirror axis and as the start
  // of the top member.
  CSkedra Draw(LONG nIndex, LONG nSide, double dTheta, int bDim, int bLabel, int bAngleLabel,
               CDPoint p = CDPoint(100, 0))
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    m_std.m_pDrawDBData->DrawBogeoli(&dom, nIndex, p, nSide, dTheta, bDim, 1.0, bLabel, bAngleLabel);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  const CKsarDBBogeoli& Record(LONG n) { return *m_project.Catalogue().m_pDBDefault->GetBogeoli(n); }

  // Declared before m_std, which is given the address of this project's root; the project is
  // therefore built first and destroyed last.
  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
  LONG m_nAngles = 0;
};

TEST_F(Bogeoli, BarLabelAndChainShowTheRecordsBarLength)
{
  const CSkedra dom = Draw(0, 0, 0.0, 1, 1, 0);
  const double length = Record(0).GetBarLength(0);
  const SBogeoliBarDiagonal d = Record(0).GetBarDiagonal(CDPoint(100, 0), 0.0, 1.0);
  const double ld = (d.X - d.RInner).GetLength();
  // The bar length is the height of 500 plus the diagonal's inner face, divided by 1000. A face of
  // 320 would give 0.82 and the label "D13 L=0.820".
  EXPECT_NEAR(length, (500 + ld) / 1000, 1e-12);

  CString label;
  label.Format("D13 L=%.3f", length);
  const CSkedraEntity* leader = FindLeader(dom, label);
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(leader->As<CSkLeader>()->strLower, "BRACKET");
  const CSkChain* chain = nullptr;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkChain* c = e.As<CSkChain>())
      chain = c;
  ASSERT_NE(chain, nullptr);
  ASSERT_EQ(chain->steps.size(), 1u);
  // The step's length may carry a sign, so only its size is compared with the diagonal.
  EXPECT_NEAR(std::fabs(chain->steps[0].dLength), ld, 1e-9);

  // The top leg from P along the top, the diagonal's inner face ending at the stub's far face.
  bool topLeg = false, diagonal = false;
  for (const Segment& s : SegmentsOf(AllParts(dom)))
  {
    // The leg is shorter than the width: 0.964 * 300 = 289.2, so it ends at x = 389.2.
    topLeg = topLeg || (Near(s.a, CDPoint(100, 0), 1e-9) && Near(s.b, CDPoint(100 + 0.964 * 300, 0), 1e-9));
    diagonal = diagonal || (Near(s.a, d.X, 1e-9) && Near(s.b, d.RInner, 1e-9));
  }
  EXPECT_TRUE(topLeg);
  EXPECT_TRUE(diagonal);
  // The stub's far face lies one bar diameter from P: 100 + 13.
  EXPECT_NEAR(d.X.x, 113.0, 1e-9);
}

TEST_F(Bogeoli, WithoutFlagsTheBarHasNoText)
{
  // The angle label flag is set on purpose: on the bent bar it adds no text by itself.
  const CSkedra dom = Draw(0, 0, 0.0, 0, 0, 1);
  EXPECT_TRUE(TextsOf(dom).empty());
  // Both stubs (three lines each), the top leg, the diagonal and the two faces at the lower bend.
  EXPECT_EQ(SegmentsOf(AllParts(dom)).size(), 10u);
}

TEST_F(Bogeoli, SideOneIsTheMirrorOfSideZeroWithReadableTexts)
{
  struct Case
  {
    const char* name;
    bool angles;
  };
  for (const Case c : {Case{"bent bar", false}, Case{"angles", true}})
  {
    SCOPED_TRACE(c.name);
    const LONG n = c.angles ? m_nAngles : 0;
    const CSkedra side0 = Draw(n, 0, 0.0, 1, 1, 1);
    const CSkedra side1 = Draw(n, 1, 0.0, 1, 1, 1);
    const std::vector<Segment> lines0 = SegmentsOf(AllParts(side0));
    ASSERT_FALSE(lines0.empty());
    // P lies on the mirror axis at x = 100, so reflecting side 0 must give side 1 line for line.
    EXPECT_TRUE(SameSegments(MirroredAbout(lines0, 100.0), SegmentsOf(AllParts(side1)), 1e-6));
    const std::vector<CSkText> texts0 = TextsOf(side0);
    const std::vector<CSkText> texts1 = TextsOf(side1);
    // Texts are paired by index below, so both sides must write the same number in the same order.
    ASSERT_EQ(texts0.size(), texts1.size());
    ASSERT_FALSE(texts1.empty());
    for (std::size_t i = 0; i < texts0.size(); ++i)
    {
      EXPECT_EQ(texts1[i].strText, texts0[i].strText);
      // The mirrored text runs along the mirrored line, turned to read left to right.
      EXPECT_NEAR(std::remainder(texts1[i].dAngle + texts0[i].dAngle, 360.0), 0.0, 1e-9);
      EXPECT_GE(std::cos(texts1[i].dAngle * std::acos(-1.0) / 180.0), 0.0);
    }
  }
}

TEST_F(Bogeoli, AngleTopMemberIsTheWidthAtZeroAndLeftOutWhenVertical)
{
  const CSkedra level = Draw(m_nAngles, 0, 0.0, 0, 1, 0);
  const double w = Record(m_nAngles).m_dWidth;
  bool top = false;
  for (const Segment& s : SegmentsOf(AllParts(level)))
    top = top || (Near(s.a, CDPoint(100, 0), 1e-9) && Near(s.b, CDPoint(100 + w, 0), 1e-9));
  EXPECT_TRUE(top);

  // θ = 90°: the post alone (four lines and its hidden line); the bar still draws every piece.
  const CSkedra vertical = Draw(m_nAngles, 0, 90.0, 0, 1, 0);
  EXPECT_EQ(SegmentsOf(AllParts(vertical)).size(), 5u);
  const CSkedra bar = Draw(0, 0, 90.0, 1, 1, 0);
  EXPECT_GE(SegmentsOf(AllParts(bar)).size(), 8u);
}

TEST_F(Bogeoli, DrawingLeavesTheCatalogueAsItWas)
{
  // The callback covers both materials, both sides and a sloped top; the canvases are discarded
  // because only the project's data matters here.
  ExpectDrawingLeavesDataUnchanged(m_project,
                                   [&]
                                   {
                                     Draw(0, 0, 0.0, 1, 1, 1);
                                     Draw(0, 1, 15.0, 1, 0, 0);
                                     Draw(m_nAngles, 0, 0.0, 1, 1, 1);
                                   });
}

TEST_F(Bogeoli, AnIndexOutsideTheCatalogueDrawsNothing)
{
  EXPECT_EQ(Draw(-1, 0, 0.0, 1, 1, 1).GetObjCount(), 0);
  // m_nAngles is the last valid index, so this is the first one past the end.
  EXPECT_EQ(Draw(m_nAngles + 1, 0, 0.0, 1, 1, 1).GetObjCount(), 0);
}
