// The presentation pieces of a site: hidden-line steps of covered lines, the entity-tree groups, the
// drawing notes and the soil areas of an earthwork section per soil class.
#include "TakeOff/CoverdLine.h"

#include "Fixture/TinyProject.h"

#include "Earthwork/KsarSoilCell.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Root/RootRecords.h"
#include "Site/KsarObj.h"

#include "Arrays/VectorArray.h"
#include "Dump/SkedraDump.h"
#include "Skedra/SkedraBase.h"
#include "VxLtEntityItem.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

using ksar::test::CTinyProject;
using ksar::test::ExpectPoint;

namespace
{

// A horizontal square from (x0, y0) to (x1, y1) at height z.
CVectorArray Square(double x0, double y0, double x1, double y1, double z)
{
  // The corners run counter-clockwise seen from above when x0 < x1 and y0 < y1. The first corner
  // is not repeated at the end; the closing edge from the last to the first is implied.
  CVectorArray poly;
  poly.Add(CVector(x0, y0, z));
  poly.Add(CVector(x1, y0, z));
  poly.Add(CVector(x1, y1, z));
  poly.Add(CVector(x0, y1, z));
  return poly;
}

// A line of no length still has one visible step (attribute 1), so its end point can be read. A
// default-constructed line has no steps and answers the origin.
TEST(CoverdLine, ZeroLengthLineHasOneStepAtItsStart)
{
  const CCoverdLine line(CVector(1, 2, 3), CVector(1, 2, 3));
  ASSERT_EQ(line.GetStepCount(), 1);
  EXPECT_EQ(line.GetStepAttr(0), 1);
  ExpectPoint(line.GetEndPoint(), 1, 2, 3);
  const CCoverdLine empty;
  EXPECT_EQ(empty.GetStepCount(), 0);
  ExpectPoint(empty.GetEndPoint(), 0, 0, 0);
}

// Covering splits a line into consecutive steps, each with an attribute, 0 for hidden and 1 for
// visible, and an end point. A step starts where the one before it ended.
TEST(CoverdLine, StepsUnderOnePolygon)
{
  struct Case
  {
    const char* name;
    CVector vStt, vEnd;
    CVectorArray polygon;
    std::vector<int> attrs;      // attribute of each step in order
    std::vector<double> ends;    // x of each step's end
  };
  // In the third case the square ends at x = 2, so the line is hidden from 1 to 2 and visible from
  // 2 to 3. In the fourth, height falls from 10 to 0 over x = 1 to 3 and meets the plane z = 5 at
  // x = 2, behind which the line is hidden.
  const Case cases[] = {
    {"fully covered line is one hidden step", CVector(1, 2, 0), CVector(3, 2, 0), Square(0, 0, 4, 4, 5), {0}, {3}},
    {"line above the polygon stays visible", CVector(1, 2, 10), CVector(3, 2, 10), Square(0, 0, 4, 4, 5), {1}, {3}},
    {"line leaving the polygon is hidden up to its edge", CVector(1, 2, 0), CVector(3, 2, 0), Square(0, 0, 2, 4, 5),
     {0, 1}, {2, 3}},
    {"line piercing the plane is hidden from the piercing point", CVector(1, 2, 10), CVector(3, 2, 0),
     Square(0, 0, 4, 4, 5), {1, 0}, {2, 3}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCoverdLine line(c.vStt, c.vEnd);
    // The cases are const and CoverPolygon takes a pointer to a non-const array, so it gets a
    // copy.
    CVectorArray polygon = c.polygon;
    line.CoverPolygon(&polygon);
    ASSERT_EQ(line.GetStepCount(), static_cast<int>(c.attrs.size()));
    for (int i = 0; i < line.GetStepCount(); ++i)
    {
      EXPECT_EQ(line.GetStepAttr(i), c.attrs[static_cast<size_t>(i)]) << "step " << i;
      EXPECT_NEAR(line.GetPoint(i).x, c.ends[static_cast<size_t>(i)], 1e-4) << "step " << i;
    }
    // A line counts as covered when its single step is hidden; one visible step, as in the other
    // three cases, is enough to make it FALSE.
    EXPECT_EQ(line.IsCoverd() != FALSE, c.attrs == std::vector<int>{0});
  }
}

TEST(CoverdLine, DrawsOnlyVisibleStepsInPlan)
{
  CCoverdLine line(CVector(1, 2, 0), CVector(3, 2, 0));
  CVectorArray polygon = Square(0, 0, 2, 4, 5);
  line.CoverPolygon(&polygon);
  CSkedraBase drawn;
  line.DrawSkedra(&drawn);
  CSkedraBase expected;
  // The visible rest runs from x = 2 to x = 3 at y = 2; the height is dropped in plan.
  expected.LineTo(2, 2, 3, 2, -1);
  EXPECT_EQ(DumpSkedra(drawn), DumpSkedra(expected));
  // A second polygon over the rest hides the line completely; nothing is drawn.
  CVectorArray rest = Square(2, 0, 4, 4, 5);
  // Covering adds up on the same line: the first square hid x up to 2, this one hides the rest
  // from 2 to 3.
  line.CoverPolygon(&rest);
  CSkedraBase none;
  line.DrawSkedra(&none);
  EXPECT_EQ(DumpSkedra(none), DumpSkedra(CSkedraBase()));
}

TEST(SiteLtTree, GroupItemsAreCreatedOnce)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CVxLtEntityItem* pRoot = project.Entities().GetRootItem();
  site.CreateLtObj(pRoot);
  for (int i = 0; i < CKsarObj::kLtItems; ++i)
    ASSERT_NE(site.GetLtItemAt(i), nullptr) << i;
  EXPECT_EQ(site.GetLtItemAt(0)->GetLtName(), site.GetName());
  EXPECT_EQ(site.GetLtItemAt(9)->GetLtName(), "GroupTree");
  EXPECT_EQ(site.GetLtItemAt(18)->GetLtName(), "토공진동구간");
  EXPECT_EQ(site.GetLtItemAt(18)->GetParentItem(), site.GetLtItemAt(9));
  EXPECT_EQ(site.GetLtItemAt(8)->GetParentItem(), site.GetLtItemAt(0));
  const INT_PTR nGroups = site.GetLtItemAt(9)->GetChildCount();
  EXPECT_EQ(nGroups, 9);
  // The groups were already made by CreateLtObj, so this call has to recognise them. The child
  // count taken before it is the baseline.
  site.CreateLtObjGroupTree();
  EXPECT_EQ(site.GetLtItemAt(9)->GetChildCount(), nGroups) << "a second run adds no second set";
  EXPECT_EQ(site.GetLtItemAt(0)->GetChildCount(), 9);

  // Found again by their keys; the two youngest items are made when the manager lacks them.
  CString keys[CKsarObj::kLtItems];
  // The keys are copied out first because the next loop overwrites the site's own key fields.
  // Blank keys from index 17 on put the site in the state of one whose last items were never made.
  for (int i = 0; i < CKsarObj::kLtItems; ++i)
    keys[i] = site.GetLtItemAt(i)->GetKey();
  for (int i = 0; i < CKsarObj::kLtItems; ++i)
    site.m_strLtKey[i] = i >= 17 ? CString() : keys[i];
  // Turns the keys back into item pointers. Items 0 to 16 must be found with unchanged keys, and
  // item 17 must be made anew under the group item 9.
  site.InitPointer(&project.Entities());
  for (int i = 0; i < 17; ++i)
    EXPECT_EQ(site.GetLtItemAt(i)->GetKey(), keys[i]) << i;
  ASSERT_NE(site.GetLtItemAt(17), nullptr);
  EXPECT_EQ(site.GetLtItemAt(17)->GetParentItem(), site.GetLtItemAt(9));
}

TEST(SiteDrawingNote, ExactlyTwoNotesWithTheirLinesVerbatim)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  // Three notes are put in beforehand, so a size of 2 afterwards shows that SetDrawingNote
  // replaces the contents; appending would give 5.
  for (int i = 0; i < 3; ++i)
    site.m_arrDrawingNote.Add(new CKsarNote);
  site.SetDrawingNote();
  ASSERT_EQ(site.m_arrDrawingNote.GetSize(), 2);
  const auto* pNote1 = static_cast<const CKsarNote*>(site.m_arrDrawingNote[0]);
  const auto* pNote2 = static_cast<const CKsarNote*>(site.m_arrDrawingNote[1]);
  EXPECT_EQ(pNote1->m_strTitle, "NOTE1");
  EXPECT_EQ(pNote1->m_nKind, 0);
  ASSERT_EQ(pNote1->m_sArrLine.GetSize(), 25);
  EXPECT_EQ(pNote1->m_sArrLine[1], "   지장물의 유무를 확인 하여야 한다.");
  EXPECT_EQ(pNote1->m_sArrLine[4], "3. 가시설 계획은 지반조사 결과를 분석하여 적용 하였으나 굴착결과 도면과 ");
  EXPECT_EQ(pNote2->m_strTitle, "NOTE2");
  ASSERT_EQ(pNote2->m_sArrLine.GetSize(), 22);
  EXPECT_EQ(pNote2->m_sArrLine[11], "  고려해 결정.");
  EXPECT_EQ(pNote2->m_sArrLine[21], "   하여야 함.");
}

// Areas are summed per soil class for cells between the two given levels, with one result for each
// class name of the site, in the order of the names.
TEST(SiteSoilCells, AreasPerSoilClassBetweenTwoLevels)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarTogongDanmyun* pSection = site.AddTogongDanmyun();
  const CString strKey = pSection->GetKeyDataEarthWork();
  ASSERT_EQ(site.GetTogongDanmyun(strKey), pSection);
  // Cells in mm as the section keeps them: a 4-point soil cell, a 5-point rock cell, one above.
  struct CCell
  {
    int nSide;
    const char* soil;
    std::vector<CDPoint> pts;
  };
  // Between 0 and -3000 lie the first cell, 2000 x 1000 mm, and the rock cell, 2000 x 2000 mm,
  // whose extra point sits on its straight top edge. The third cell is above the range, and the
  // soil name of the fourth is not among the default classes, so neither adds anything.
  const std::vector<CCell> cells = {
    {0, "토사", {{0, 0}, {2000, 0}, {2000, -1000}, {0, -1000}}},
    {1, "풍화암", {{0, -1000}, {1000, -1000}, {2000, -1000}, {2000, -3000}, {0, -3000}}},
    {0, "토사", {{0, 5000}, {1000, 5000}, {1000, 4000}, {0, 4000}}},
    {1, "미분류", {{0, -1000}, {1000, -1000}, {1000, -2000}, {0, -2000}}},
  };
  for (const CCell& c : cells)
  {
    CKsarSoilCell* pCell = pSection->AddSoilCell(c.nSide);
    for (const CDPoint& p : c.pts)
      pCell->InsertPoint(p);
    pCell->SetSoilName(CString(c.soil));
  }
  CDoubleArray areas;
  site.GetSoilCellData(strKey, 0.0, -3000.0, areas);
  EXPECT_EQ(areas.GetSize(), 0) << "no soil classes yet";
  CStringArray none;
  site.SetDataDefaultSoilName();
  // The defaults have to be set before this call, since an empty list leaves the present names as
  // they are.
  site.SetTogongSoilName(none);
  ASSERT_EQ(site.m_arrTogongSoilName.GetSize(), 4) << "an empty list keeps the names";
  site.GetSoilCellData(strKey, 0.0, -3000.0, areas);
  ASSERT_EQ(areas.GetSize(), 4);
  // Each cell adds its area (m² x 1000000, so mm² of these mm outlines) to its class.
  const double dSoil = pSection->GetSoilCell(0, 0)->GetArea(0) * 1000000.0;
  const double dRock = pSection->GetSoilCell(1, 0)->GetArea(0) * 1000000.0;
  EXPECT_NEAR(areas[0], dSoil, 1e-6);
  EXPECT_NEAR(areas[1], dRock, 1e-6) << "a five-point cell is placed by its true extent";
  EXPECT_EQ(areas[2], 0.0);
  EXPECT_EQ(areas[3], 0.0);
  // The array still holds four values from the call before, so a size of 0 shows that an unknown
  // key empties it.
  site.GetSoilCellData("no such key", 0.0, -3000.0, areas);
  EXPECT_EQ(areas.GetSize(), 0);
}

} // namespace
