// Tests of the section-data family that adds a picked section to a combo list, and of the
// push-prevention angle kinds.
#include "DefaultCatalogue.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ksar::test;

namespace {

// Works for tables that keep the name in Field2. A row ID of 0 means not found; the check is
// EXPECT because ASSERT cannot be used in a function that returns a value, so the test goes on
// with 0 after reporting it.
LONG RowOf(CKsarDBDefault& c, const char* table, const char* name)
{
  const LONG id = c.ReadRowID(table, "Field2", name);
  EXPECT_NE(id, 0) << table << " lacks " << name;
  return id;
}

// Counting instead of searching lets one check catch both a name that was not added and one that
// stands twice.
INT_PTR CountOf(const CStringArray& list, const CString& text)
{
  INT_PTR count = 0;
  for (const CString& entry : list)
    count += entry == text ? 1 : 0;
  return count;
}

} // namespace

// Each row of the table calls one add method twice and watches the list it should reach; the calls
// after the loop must leave everything alone.
TEST(SectionDataEntry, AddsEachPickedNameOnceAndNeverAnEmptyOne)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  const LONG h400 = RowOf(c, "HSteel", "H-400x400x13x21");
  struct Case
  {
    const char* name;
    // Row lookups written inside the lambda run when add is called, so a name the table lacks is
    // reported under the trace of its own row.
    std::function<void()> add;
    // A reference to the catalogue's own list, so the loop sees what add did to it.
    const CStringArray& list;
    const char* text;
  };
  // A row ID has meaning only within its table, so the flags of SetDataAddHBeam must match the
  // table the ID was read from: 0, 0 for HSteel, 1, 0 for HighSteelPile and 1, 1 for Channels. Its
  // second argument picks the list, 0 for struts, 2 for rakers and 7 for anchor wales. The strand
  // is looked up directly because its name stands in Field5, not Field2.
  const Case cases[] = {
      {"H section into the raker list", [&] { c.SetDataAddHBeam(h400, 2, 0, 0); }, c.m_sArrRaker,
       "H-400x400x13x21"},
      {"both flags read the channels",
       [&] { c.SetDataAddHBeam(RowOf(c, "Channels", "ㄷ-300x90x9x13"), 0, 1, 1); }, c.m_sArrStrut,
       "ㄷ-300x90x9x13"},
      {"pipe flag reads the high-strength pipes",
       [&] { c.SetDataAddHBeam(RowOf(c, "HighSteelPile", "O-406.4x9.0"), 7, 1, 0); }, c.m_sArrAnchorWale,
       "O-406.4x9.0"},
      {"strand", [&] { c.SetDataAddWire(c.ReadRowID("PSSteelwire", "Field5", "12.7mm 7연선")); },
       c.m_sArrWire, "12.7mm 7연선"},
      {"unequal angle for the joint shear list",
       [&] { c.SetDataAddBeam(RowOf(c, "UnequalAngles", "L-100x75x7x7"), 1); }, c.m_sArrConnectShear,
       "L-100x75x7x7"},
      {"girder of the I table",
       [&] { c.SetDataAddJuhyeungBeam(RowOf(c, "ISteel", "I-700x300x13x24"), 99, 1); }, c.m_sArrJuhyeung,
       "I-700x300x13x24"},
      {"deck bracing selector 5 is the second list",
       [&] { c.SetDataAddJuhyeungBracing(RowOf(c, "EqualAngles", "L-75x75x9x9"), 5, 0); },
       c.m_sArrBokBracing2, "L-75x75x9x9"},
      {"stiffener list 3 is the middle-pile list", [&] { c.SetDataAddStiff(0, h400, 3); }, c.m_sArrTMidPile,
       "H-400x400x13x21"},
      {"vertical small stiffener",
       [&] { c.SetDataAddStrutStiffVerSmall(3, RowOf(c, "UnequalAngles", "L-100x75x7x7")); },
       c.m_sArrStiffVerSmall, "L-100x75x7x7"},
      {"side-pile bracing", [&] { c.SetDataAddSidePileBracing(2, RowOf(c, "EqualAngles", "L-75x75x9x9")); },
       c.m_sArrSidePileBracing, "L-75x75x9x9"},
      {"U-bolt angle", [&] { c.SetDataAddLBeam_UBolt(2, RowOf(c, "EqualAngles", "L-75x75x9x9")); },
       c.m_sArrUBoltAngle, "L-75x75x9x9"},
      {"bearing-beam angle",
       [&] { c.SetDataAddBearingBeamAnngle(RowOf(c, "UnequalAngles", "L-100x75x7x7"), 1); },
       c.m_sArrBearingAngle, "L-100x75x7x7"},
      {"girder angle", [&] { c.SetDataAddJuhyeungBeamAnngle(RowOf(c, "EqualAngles", "L-75x75x9x9"), 0); },
       c.m_sArrJuhyeungAngle, "L-75x75x9x9"},
      {"double H wale text", [&] { c.SetDataAddBeamTieRod(RowOf(c, "HSteel", "H-300x300x10x15"), 1); },
       c.m_sArrTieRodWaleH, "2H-300x300x10x15"},
      {"an H wale text already offered",
       [&] { c.SetDataAddBeamTieRod(RowOf(c, "HSteel", "H-200x200x8x12"), 1); }, c.m_sArrTieRodWaleH,
       "2H-200x200x8x12"},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    k.add();
    // Taken after the first add, so the check also suits a name that was offered from the start,
    // such as the last row's.
    const INT_PTR size = k.list.GetSize();
    EXPECT_EQ(CountOf(k.list, k.text), 1);
    k.add();
    EXPECT_EQ(k.list.GetSize(), size) << "added twice";
  }
  // New names go to the end of the list; no other row touches the raker list.
  EXPECT_EQ(c.m_sArrRaker[c.m_sArrRaker.GetSize() - 1], "H-400x400x13x21");

  // Rows, kinds and list numbers that name nothing add nothing.
  const Bytes before = StoredCatalogue(c);
  // These two lists are counted on their own, so the check on them does not depend on what the
  // stored bytes contain.
  const INT_PTR anchorWales = c.m_sArrAnchorWale.GetSize();
  const INT_PTR uboltAngles = c.m_sArrUBoltAngle.GetSize();
  // Row 99999 is in no table used here; the calls after it pair a valid row with a list number or
  // kind outside the accepted ones, such as 8 and -1.
  c.SetDataAddHBeam(99999, 2, 0, 0);
  c.SetDataAddHBeam(99999, 7, 0, 0);
  c.SetDataAddHBeam(h400, 8, 0, 0);
  c.SetDataAddHBeam(h400, -1, 0, 0);
  c.SetDataAddStiff(0, h400, 8);
  c.SetDataAddStiff(7, h400, 0);
  c.SetDataAddBeam(h400, 3);
  c.SetDataAddLBeam_UBolt(0, h400);
  c.SetDataAddBeamTieRod(1, 3);
  c.SetDataAddBeamTieRod(99999, 0);
  c.SetDataAddBearingBeamAnngle(99999, 0);
  EXPECT_EQ(StoredCatalogue(c), before);
  EXPECT_EQ(c.m_sArrAnchorWale.GetSize(), anchorWales);
  EXPECT_EQ(c.m_sArrUBoltAngle.GetSize(), uboltAngles);
}

TEST(SectionDataEntry, TieCableFormAddsItsWaleTexts)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  // Both lists are emptied first, so a size of 1 below is exactly what the single call added.
  c.m_sArrTieRod.RemoveAll();
  c.m_sArrTieRodWaleC.RemoveAll();
  // Kind 0 fills two lists in one call: the cable's name goes into one and its wale text into the
  // other.
  c.SetDataAddBeamTieRod(c.ReadRowID("TieRod", "Field2", "F130T"), 0);
  ASSERT_EQ(c.m_sArrTieRod.GetSize(), 1);
  EXPECT_EQ(c.m_sArrTieRod[0], "F130T");
  ASSERT_EQ(c.m_sArrTieRodWaleC.GetSize(), 1);
  // The expected text is taken from the calculated cable data, so the list must offer the same
  // wale text that the calculation uses.
  EXPECT_EQ(c.m_sArrTieRodWaleC[0], c.SetCalcDataTie("F130T", 0)->m_strWaleC);
}

TEST(SectionDataEntry, SidePilesByWallKindAndTheEditedWallsBoxKind)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  const LONG h400 = c.ReadRowID("HSteel", "Field2", "H-400x400x13x21");
  struct Case
  {
    const char* name;
    LONG wallKind;
    // The lists that should receive the name. Kind 2 feeds two of them at once, kinds 5 and 9
    // none.
    bool h, scw, sheet;
  };
  const Case cases[] = {{"wall kind 2", 2, true, true, false},
                        {"wall kind 4", 4, false, true, false},
                        {"wall kind 5", 5, false, false, false},
                        {"wall kind 6", 6, false, false, true},
                        {"wall kind 9", 9, false, false, false}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    // Every row adds the same section, so a name left by an earlier row would be counted again or
    // block the add as a duplicate.
    for (CStringArray* list : {&c.m_sArrSidePileH, &c.m_sArrSidePileScw, &c.m_sArrSidePileSheet})
      list->RemoveAll();
    c.SetDataAddSoilWallSidePile(h400, 0, k.wallKind, 0);
    EXPECT_EQ(c.m_sArrSidePileH.GetSize(), k.h ? 1 : 0);
    EXPECT_EQ(c.m_sArrSidePileScw.GetSize(), k.scw ? 1 : 0);
    EXPECT_EQ(c.m_sArrSidePileSheet.GetSize(), k.sheet ? 1 : 0);
  }
  // A box sheet pile: its name from the box table's title column, its box kind on the wall the
  // page is editing (the selection index), not on the wall at the position of the wall kind.
  c.m_nSelSoilWall = 6;
  // The last argument is the box kind, 1 for the table of all-box piles; the third is still the
  // wall kind, so the title goes to the H list.
  c.SetDataAddSoilWallSidePile(1, 2, 2, 1);
  EXPECT_EQ(c.m_arrSoilWall[6]->m_pSheetPile->m_nBoxType, 1);
  EXPECT_EQ(c.m_arrSoilWall[2]->m_pSheetPile->m_nBoxType, 0);
  const CString title = c.ReadNameOfID("SheetPile_AllBoxType", 1, "Field17");
  // Without this, an empty title could match an empty entry and prove nothing.
  ASSERT_FALSE(title.IsEmpty());
  EXPECT_EQ(c.m_sArrSidePileH[c.m_sArrSidePileH.GetSize() - 1], title);
  // A selection index that names no wall: the name is still offered, nothing else changes.
  c.m_nSelSoilWall = 40;
  c.MakeTempSoilWall(0);
  // Box kind 2 reads the alternate-box table, whose title stands in Field15 instead of Field17.
  c.SetDataAddSoilWallSidePile(2, 2, 6, 2);
  EXPECT_EQ(c.m_sArrSidePileSheet[c.m_sArrSidePileSheet.GetSize() - 1],
            c.ReadNameOfID("SheetPile_AlternateBoxType", 2, "Field15"));
}

TEST(SectionDataEntry, PushPreventionAngleKinds)
{
  DefaultCatalogue d(false);
  CKsarDBDefault& c = d.c;
  EXPECT_EQ(c.GetBeamTypePushAngle(nullptr), -1);
  EXPECT_EQ(c.m_sArrPushAngle.GetSize(), 0);
  CDBMatBeam angle;
  angle.m_strName = "L-100x100x10x10";
  // The lookup itself puts the first entry into an empty list, name and kind together, which is
  // why the size goes from 0 to 1. The null call above returns -1 before that happens.
  EXPECT_EQ(c.GetBeamTypePushAngle(&angle), 1);
  EXPECT_EQ(c.m_sArrPushAngle.GetSize(), 1);
  EXPECT_EQ(c.m_arrPushAngleKind.GetSize(), 1);

  const LONG unequal = c.ReadRowID("UnequalAngles", "Field2", "L-100x75x7x7");
  c.SetDataSavePushAngle(0, 3, unequal); // no strut type at 0 yet
  EXPECT_EQ(c.m_sArrPushAngle.GetSize(), 1);
  c.MakeTempStrut(1);
  // With one strut type made, index 1 is just past the end, so nothing is added.
  c.SetDataSavePushAngle(1, 3, unequal);
  EXPECT_EQ(c.m_sArrPushAngle.GetSize(), 1);
  c.SetDataSavePushAngle(0, 3, unequal);
  c.SetDataSavePushAngle(0, 3, unequal);
  c.SetDataSavePushAngle(0, 1, unequal); // a kind that names no table
  c.SetDataSavePushAngle(0, 2, 99999);   // a row the table lacks
  // One entry from the first lookup and one from the two equal saves; the refused calls add none.
  ASSERT_EQ(c.m_sArrPushAngle.GetSize(), 2);
  EXPECT_EQ(c.m_sArrPushAngle[1], "L-100x75x7x7");
  angle.m_strName = "L-100x75x7x7";
  // The save call takes 3 for unequal angles, but the recorded kind is 2; likewise 2 for equal
  // angles is recorded as 1.
  EXPECT_EQ(c.GetBeamTypePushAngle(&angle), 2);
  angle.m_strName = "L-90x90x10x10";
  EXPECT_EQ(c.GetBeamTypePushAngle(&angle), -1);
  // Kinds read short from a file are padded, so names and kinds stay parallel.
  c.m_arrPushAngleKind.RemoveAll();
  // Two names stand without kinds here. The save fills up two kinds first, so the new one lands at
  // index 2 beside its name; appended directly it would sit at index 0 and describe the wrong
  // angle.
  c.SetDataSavePushAngle(0, 2, c.ReadRowID("EqualAngles", "Field2", "L-75x75x9x9"));
  ASSERT_EQ(c.m_arrPushAngleKind.GetSize(), 3);
  EXPECT_EQ(c.m_arrPushAngleKind[2], 1);
  angle.m_strName = "L-75x75x9x9";
  EXPECT_EQ(c.GetBeamTypePushAngle(&angle), 1);
}
