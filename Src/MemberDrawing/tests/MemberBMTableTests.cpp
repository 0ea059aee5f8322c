// The member quantity tables: rows, the total row, the cut grid and the result; the cells' empty
// rules and the sums; the feeders' rebuilt lists and their tables; a damaged list.
#include "Members/KsarDrawDBData.h"

#include "Members/Connections/HwataStrut.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Fabrication/VolumnBM.h"
#include "PelmoOptionStd.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace ksar::test;

namespace
{

// The project must be declared before std, which is given the address of its root. Members are
// destroyed in reverse order, so the root also outlives std.
struct CTableFixture
{
  CTinyProject project{1};
  CKsarDBDrawStd std{nullptr, &project.Root(), 0, 1, 0, 1};
  CKsarDrawDBData& Draw() { return *std.m_pDrawDBData; }
  CKsarDBDefault& Catalogue() { return *std.GetDBDefault(); }
};

void Fill(CVolumnBMArray& items, int n)
{
  MakeFreshRows(items, n);
  for (int i = 0; i < n; ++i)
  {
    // The value 0.5 + i differs from row to row, while name, size, count and weight are the same
    // in all rows.
    items.GetAt(i)->SetItem("강판", "300x245x6", 2, 0.5 + i);
    items.GetAt(i)->SetWeights(10.0, 2);
  }
}

// The whole text must match, not a part of it: a canvas showing 6.000 does not count as having the
// text 0.
bool HasText(const CSkedraBase& dom, const CString& text)
{
  return !TextsEqual(dom, text).empty();
}

// The rows below the header, from the table's lower edge (scale d, no shade).
double DataRows(const CSkedra& dom, double d)
{
  // Works back from a table drawn at (0, 0) and growing towards -y, with a header of 18 units and
  // rows of 9. At d = 10, twelve rows end at y = -1260: 1260 / 10 - 18 = 108, and 108 / 9 = 12.
  return (-dom.GetExtRect().top / d - 18.0) / 9.0;
}

} // namespace

TEST(MemberBMTable, RowsTotalAndResult)
{
  CTableFixture f;
  const double d = 10.0;
  struct Case
  {
    const char* name;
    int items, first, rows;
    // The index at which a following table would go on. Twelve items in 10 rows give 10, and the
    // next case starts at 10 and returns 12. A start past the last item comes back unchanged.
    LONG result;
    // Counts the total row too, which needs a free row after the last item: 11 items and the total
    // make 12 of the 13 rows allowed, and the grid ends there.
    int dataRows;
    bool bTotal;
  };
  const Case cases[] = {
      {"11 items in 13 rows, cut to 12", 11, 0, 13, 11, 12, true},
      {"rows run out first: no total", 12, 0, 10, 10, 10, false},
      {"the rest and its total", 12, 10, 10, 12, 3, true},
      {"first past the last item", 3, 5, 5, 5, 1, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVolumnBMArray items;
    Fill(items, c.items);
    CSkedra dom;
    EXPECT_EQ(f.Draw().DrawBMTable(&dom, c.first, c.rows, CDPoint(0, 0), items, 0, "", nullptr, 0, d), c.result);
    EXPECT_NEAR(DataRows(dom, d), c.dataRows, 1e-9);
    EXPECT_EQ(HasText(dom, "총   계"), c.bTotal);
    EXPECT_TRUE(HasText(dom, "(개소당)"));
  }
  CVolumnBMArray items;
  Fill(items, 3);
  // A negative start is refused before anything is drawn, the title included, and the result is 0.
  // The empty list below behaves in the same way.
  for (const LONG first : {-1L, -100L})
  {
    CSkedra dom;
    EXPECT_EQ(f.Draw().DrawBMTable(&dom, first, 5, CDPoint(0, 0), items, 1, "T", nullptr, 0, d), 0);
    EXPECT_EQ(dom.GetObjCount(), 0);
  }
  CVolumnBMArray none;
  CSkedra empty;
  EXPECT_EQ(f.Draw().DrawBMTable(&empty, 0, 5, CDPoint(0, 0), none, 1, "T", nullptr, 0, d), 0);
  EXPECT_EQ(empty.GetObjCount(), 0);
}

TEST(MemberBMTable, CellsAndSums)
{
  CTableFixture f;
  CVolumnBMArray items;
  MakeFreshRows(items, 4);
  items.GetAt(0)->SetItem("절단", "T=10", 0, 0.0);
  items.GetAt(0)->m_strMark = "①";
  items.GetAt(1)->SetItem("용접", "6V", 1, 1.25);
  items.GetAt(1)->m_dWeight = 2.0;
  // With 4.5 in the next row the surcharged sum is 8.000. Recomputing it from the plain weights
  // would give 1.1 × 6 = 6.6, so the two ways can be told apart.
  items.GetAt(1)->m_dWeightAdd = 3.5; // not 1.1 × 2
  items.GetAt(2)->SetItem("강판", "PL", 3, std::numeric_limits<double>::quiet_NaN());
  items.GetAt(2)->m_dWeight = 4.0;
  items.GetAt(2)->m_dWeightAdd = 4.5;
  items.GetAt(2)->m_dUnitWeight = std::numeric_limits<double>::infinity();
  items.GetAt(3)->SetItem("볼트", "M22", 0, 0.0);
  items.GetAt(3)->m_dWeight = std::numeric_limits<double>::quiet_NaN();
  CSkedra dom;
  // Four items in six rows leave room for the total row, whose sums are checked below.
  f.Draw().DrawBMTable(&dom, 0, 6, CDPoint(0, 0), items, 1, "", nullptr, 0, 10.0);
  EXPECT_TRUE(HasText(dom, "①"));
  EXPECT_TRUE(HasText(dom, "1.250"));
  // The count of the row whose other values are not finite: damaged cells must not blank the sound
  // one beside them.
  EXPECT_TRUE(HasText(dom, "3"));
  // Rows with a count of 0 leave the cell empty instead of writing the digit.
  EXPECT_FALSE(HasText(dom, "0"));
  EXPECT_TRUE(HasText(dom, "6.000")); // 2 + 4, the damaged weight left out
  EXPECT_TRUE(HasText(dom, "8.000")); // the items' own surcharged weights
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkText* t = e.As<CSkText>())
    {
      EXPECT_EQ(t->strText.Find("nan"), -1);
      EXPECT_EQ(t->strText.Find("inf"), -1);
    }
  // Zero sums leave the total cells empty; an empty title writes nothing more.
  CVolumnBMArray zero;
  MakeFreshRows(zero, 1);
  zero.GetAt(0)->SetItem("절단", "T=10", 0, 0.0);
  CSkedra untitled, titled;
  f.Draw().DrawBMTable(&untitled, 0, 3, CDPoint(0, 0), zero, 1, "", nullptr, 0, 10.0);
  f.Draw().DrawBMTable(&titled, 0, 3, CDPoint(0, 0), zero, 1, "재료표", nullptr, 0, 10.0);
  EXPECT_FALSE(HasText(untitled, "0.000"));
  // The title adds exactly one object, and the rest of the table does not depend on it.
  EXPECT_EQ(titled.GetObjCount(), untitled.GetObjCount() + 1);
  EXPECT_TRUE(HasText(titled, "재료표"));
}

TEST(MemberBMTable, WidthFactorOfTheTableTextEnvironment)
{
  CTableFixture f;
  // A copy of the environment is edited and then stored back under the same code 55, so the other
  // settings keep their values.
  CPelmoEnvDef env = *f.std.m_pPelmoOptionStd->GetEnv(55);
  env.text.dWidthFactor = 0.7;
  ASSERT_TRUE(f.std.m_pPelmoOptionStd->SetEnv(55, env));
  CVolumnBMArray items;
  Fill(items, 2);
  CSkedra dom;
  f.Draw().DrawBMTable(&dom, 0, 4, CDPoint(0, 0), items, 0, "", nullptr, 0, 10.0);
  const std::vector<CSkText> cells = TextsEqual(dom, "강판");
  ASSERT_FALSE(cells.empty());
  EXPECT_NEAR(cells.front().dWidthFactor, 0.7, 1e-9);
}

TEST(MemberBMTable, FeedersRebuildTheirListsAndDrawThem)
{
  CTableFixture f;
  CKsarDBDefault& cat = f.Catalogue();
  ASSERT_GT(cat.GetHwataSize(), 0);
  const LONG nStrut = KsarDraw::FindHwataStrut(&f.std, 0, 0);
  // The strut index is used to read the catalogue below, so a failed search, which gives -1, must
  // end the test here.
  ASSERT_GE(nStrut, 0);
  // The catalogue's rebuild also notes the strut kind on the corner brace; after it the feeder
  // changes nothing more.
  CKsarDBHwata& brace = *cat.GetHwata(0);
  cat.GetHwataBMData(nStrut, 0);
  brace.SetBMHwata(7850.0, cat.GetStrut(nStrut)->m_nStrutType);
  CSkedra hwata;
  ExpectDrawingLeavesDataUnchanged(f.project, [&] { f.Draw().DrawBMTableHwata_Input(&hwata, 0, 0); });
  // Eleven items and the total fill 12 rows, which is why the direct call below passes 13 rows and
  // still ends with an equal grid.
  EXPECT_EQ(brace.m_arrBM.GetSize(), 11);
  // The feeder's table equals the table of the rebuilt list with 13 rows, cut to 12.
  CSkedra direct;
  f.Draw().DrawBMTable(&direct, 0, 13, CDPoint(0, 0), brace.m_arrBM, 1, "", nullptr, 0, 15.0);
  EXPECT_TRUE(hwata.GetEntities() == direct.GetEntities());
  // The rebuilt list is what the record's own rebuild gives.
  const auto weights = [&]
  {
    std::vector<double> out;
    for (INT_PTR i = 0; i < brace.m_arrBM.GetSize(); ++i)
      out.push_back(brace.m_arrBM.GetAt(i)->m_dWeightAdd);
    return out;
  };
  // Taken before the rebuild overwrites the list. The same input must give the same numbers, so
  // the comparison needs no tolerance.
  const std::vector<double> shown = weights();
  cat.GetHwataBMData(nStrut, 0);
  brace.SetBMHwata(7850.0, cat.GetStrut(nStrut)->m_nStrutType);
  EXPECT_EQ(weights(), shown);

  ASSERT_GT(cat.GetRakerSize(), 0);
  CSkedra raker, rakerPile;
  f.Draw().DrawBMTableRaker_Input(&raker, 0, 0);
  EXPECT_GT(raker.GetObjCount(), 0);
  EXPECT_GT(cat.GetRaker(0)->m_arrBM.GetSize(), 0);
  // The same raker with the last argument 1 instead of 0 must leave the canvas empty.
  f.Draw().DrawBMTableRaker_Input(&rakerPile, 0, 1);
  EXPECT_EQ(rakerPile.GetObjCount(), 0);
  CSkedra mid;
  f.Draw().DrawBMTableMidPile_Input(&mid, 0);
  EXPECT_GT(mid.GetObjCount(), 0);

  // No qualifying strut type draws nothing.
  for (LONG i = 0; i < cat.GetStrutSize(); ++i)
    cat.GetStrut(i)->m_bHwata = 0;
  CSkedra none;
  f.Draw().DrawBMTableHwata_Input(&none, 0, 0);
  EXPECT_EQ(none.GetObjCount(), 0);
  EXPECT_EQ(KsarDraw::FindHwataStrut(&f.std, 0, 0), -1);
  EXPECT_EQ(KsarDraw::FindHwataStrut(&f.std, cat.GetHwataSize(), 0), -1);
}
