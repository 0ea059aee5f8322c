// The member figures' two-text leader: the shelf follows the wider text and its sign the direction
// code and side.
#include "Members/KsarDrawDBData.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

using ksar::test::FindLeader;

TEST(MemberLeader, ShelfLengthAndSign)
{
  CKsarDBDrawStd std;
  // The probe and the canvas of each case both keep the default text settings, so the widths
  // measured here can be compared with the drawn shelves.
  CSkedra probe;
  const double bracket = probe.GetTextWidth("BRACKET", 0);
  const double wide = probe.GetTextWidth("H-300x300x10x15", 0);
  // A width of 0 would hide the sign, and without a clear difference between the two texts the
  // case with the wider lower text would prove nothing.
  ASSERT_GT(bracket, 0.0);
  ASSERT_GT(wide, bracket);
  struct Case
  {
    const char* name;
    const char* upper;
    const char* lower;
    LONG code;
    int side;
    double shelf;
  };
  // With side 0 the shelf runs forward for codes 0 and 7 and backward for 3, 5 and 6; a side of 1
  // or 2 turns that round. The sign is independent of the length, which is the wider text's.
  const Case cases[] = {
      {"code 0 side 0 forward", "BRACKET", "", 0, 0, bracket},
      {"code 0 side 1 backward", "BRACKET", "", 0, 1, -bracket},
      {"code 3 side 0 backward", "BRACKET", "", 3, 0, -bracket},
      {"code 5 side 0 backward", "BRACKET", "", 5, 0, -bracket},
      {"code 5 side 1 forward", "BRACKET", "", 5, 1, bracket},
      {"code 6 side 0 backward", "BRACKET", "", 6, 0, -bracket},
      {"code 7 side 0 forward", "BRACKET", "", 7, 0, bracket},
      {"code 7 side 2 backward", "BRACKET", "", 7, 2, -bracket},
      {"lower text wider", "BRACKET", "H-300x300x10x15", 0, 0, wide},
      {"equal widths", "BRACKET", "BRACKET", 0, 0, bracket},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    std.m_pDrawDBData->GiSiArrowExtend(&dom, 10, 20, 300, c.upper, c.lower, c.code, c.side);
    ASSERT_EQ(dom.GetObjCount(), 1);
    const CSkLeader* l = dom.GetObj(0).As<CSkLeader>();
    ASSERT_NE(l, nullptr);
    EXPECT_DOUBLE_EQ(l->dShelf, c.shelf);
    EXPECT_EQ(l->dRise, 300.0);
    EXPECT_EQ(l->nCode, c.code);
    EXPECT_EQ(l->strUpper, c.upper);
    EXPECT_EQ(l->strLower, c.lower);
  }
}

TEST(MemberLeader, MeasuresOnTheCallersCanvasAndKeepsItsEnvironment)
{
  CKsarDBDrawStd std;
  CSkedra dom;
  std.m_pPelmoOptionStd->SetEnvType(&dom, 40, 0, -1);
  dom.SetScaleDim(50);
  // Measured after the scale is set, so that it reflects the same canvas state the leader is drawn
  // in.
  const double width = dom.GetTextWidth("BRACKET", 0);
  std.m_pDrawDBData->GiSiArrowExtend(&dom, 0, 0, 100, "BRACKET", "", 0, 0);
  EXPECT_DOUBLE_EQ(dom.GetObj(0).As<CSkLeader>()->dShelf, width);
  EXPECT_EQ(dom.GetObj(0).attr.nEnvCode, 40);
  // A copy of the object shares the back pointer.
  const CKsarDrawDBData copy = *std.m_pDrawDBData;
  // The pointer is copied, not what it points to, so such a copy must not be used after std is
  // gone.
  EXPECT_EQ(copy.m_pDBDrawStd, &std);
}
