// The record's support-force lists refilled from a model whose every support column holds its own
// force: each kind in the order of the supports down the wall, the deck first among the struts
// when the model carries it, in tonf in both unit systems.
#include "AnalysisRun/SupportForceMaxima.h"

#include "Fixture/CalcSection.h"

#include "Fem/SupportOrdinal.h"
#include "Model/TDM_Manager.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

// Gives each support column of a model forces that encode the column number, runs
// StoreSupportForceMaxima and compares the record's lists with values recomputed from those
// numbers. FillModel walks the digging points, puts struts and rakers in one table and the other
// kinds in a second, and FillTable then writes the forces. Strut and Anchor turn a column number
// back into its expected maximum. The same digging points must go to FillModel and to the call
// under test, since both derive the support order from them.
constexpr LONG kStrut = 0, kTieCable = 1, kAnchor = 2, kRaker = 3, kSoilNail = 4, kRockBolt = 5;
// Column 2 peaks at 202 in the strut table and at 252 in the anchor table, so a value read from
// the wrong table shows up.
constexpr double kAnchorOffset = 50; // anchor-table forces differ from every strut-table force

// Stage rows of column c hold ±(100c + offset + r); the largest absolute value is row 2's.
void FillTable(CDMatrix& table, int nSupports, double dOffset)
{
  // Column 0 takes the stage number, column 1 stays 0 and the supports start at column 2. With no
  // supports the table still has its three rows and two columns.
  table.SetSize(3, nSupports + 2, 0.0);
  for (int r = 0; r < 3; ++r)
  {
    table(r, 0) = r + 1;
    for (int c = 2; c < nSupports + 2; ++c)
      table(r, c) = (r % 2 ? -1.0 : 1.0) * (100.0 * c + dOffset + r);
  }
}

// The model with its support rows in the bridge's order and a distinct force per column.
void FillModel(CCalcSection& fx, const CDPointArray& digging, CTDM_Manager& model)
{
  // Rows left in the model would shift the column of each support added below.
  model.RemoveAllData();
  int nStruts = 0, nAnchors = 0;
  // The deck goes in before the loop and so takes column 2, which moves the first strut of the
  // wall to column 3.
  if (FindDeckStrutGirder(fx.Danmyun(), digging))
  {
    model.AddStrut(0.5, 0.01, 10, 1, 0, 0, 0, 0, 0, 0, 1);
    ++nStruts;
  }
  for (INT_PTR i = 0; i < digging.GetSize(); ++i)
  {
    const CKsarDanmyunStand* pStand = fx.Danmyun().GetDanmyunStand(static_cast<LONG>(digging[i].x));
    // A point without a stand adds no row and therefore uses up no column.
    if (!pStand)
      continue;
    const double depth = digging[i].y * 0.001;
    const LONG type = pStand->GetType();
    if (type == kStrut || type == kRaker)
    {
      model.AddStrut(depth, 0.01, 10, 1, 0, 0, 0, 0, type == kRaker ? 1 : 0, 0, 0);
      ++nStruts;
    }
    else
    {
      // The model numbers the anchor kinds differently from the stands: anchor 2 becomes 0, rock
      // bolt 5 becomes 1, tie cable 1 becomes 2, and whatever is left becomes 3.
      const LONG kind = type == kAnchor ? 0 : type == kRockBolt ? 1 : type == kTieCable ? 2 : 3;
      model.AddAnchor(depth, 0.001, 30, 10, 1, 0, 0, 0, kind, "");
      ++nAnchors;
    }
  }
  // The tables are sized only now because their widths depend on the counts from the loop.
  FillTable(model.m_matStrutForce, nStruts, 0);
  FillTable(model.m_matAnchorForce, nAnchors, kAnchorOffset);
  model.m_bResult = 1;
}

// Row 2 is positive and the largest, so column 3, holding 300, -301 and 302, gives 302.
double Strut(int column)
{
  return 100.0 * column + 2;
}
double Anchor(int column)
{
  return 100.0 * column + kAnchorOffset + 2;
}

std::vector<double> List(const CDoubleArray& values)
{
  std::vector<double> list;
  for (INT_PTR i = 0; i < values.GetSize(); ++i)
    list.push_back(values[i]);
  return list;
}

} // namespace

TEST(SupportForceMaxima, EveryKindInPointOrderWithTheDeckFirst)
{
  using V = std::vector<double>;
  struct Case
  {
    const char* name;
    std::vector<LONG> types; // the example's four stands, top down
    bool bLowerDeck;         // the deck becomes the wall's first digging point
    // Arguments are table columns. In the raker case the deck is 2, then strut 3, raker 4, strut 5
    // and raker 6, so the rakers leave gaps in the strut list.
    V struts, anchors, rakers, rocks, ties, nails;
  };
  // clang-format off
  const Case cases[] = {
    {"deck strut above four struts", {kStrut, kStrut, kStrut, kStrut}, true,
     {Strut(2), Strut(3), Strut(4), Strut(5), Strut(6)}, {}, {}, {}, {}, {}},
    {"deck above the wall top is no strut", {kStrut, kStrut, kStrut, kStrut}, false,
     {Strut(2), Strut(3), Strut(4), Strut(5)}, {}, {}, {}, {}, {}},
    {"rakers share the strut table, counted apart", {kStrut, kRaker, kStrut, kRaker}, true,
     {Strut(2), Strut(3), Strut(5)}, {}, {Strut(4), Strut(6)}, {}, {}, {}},
    {"every anchor kind from 0 in its kind", {kTieCable, kRockBolt, kSoilNail, kAnchor}, true,
     {Strut(2)}, {Anchor(5)}, {}, {Anchor(3)}, {Anchor(2)}, {Anchor(4)}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps changed stand types and stored forces out of the next one.
    CCalcSection fx;
    if (c.bLowerDeck)
    {
      // The deck and the stand types must be changed before the digging points are read and the
      // model is filled, as both depend on them.
      CKsarDanmyunRegularLinning& record = *fx.Example().pDeckRecord;
      for (INT_PTR i = 0; i < record.m_arrMainGirderStt.GetSize(); ++i)
        record.m_arrMainGirderStt[i].z -= 1.0;
    }
    for (std::size_t i = 0; i < c.types.size(); ++i)
      fx.Danmyun().GetDanmyunStand(static_cast<LONG>(i))->SetType(c.types[i]);
    CDPointArray digging;
    CStringArray keys;
    fx.Danmyun().GetDiggingDataAtRtWall(fx.Side().GetGUID(), digging, fx.Input().m_dEmbedLength, keys);
    CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    FillModel(fx, digging, model);

    CKsarSoilElasticAnalySis& record = fx.Input();
    // No table holds 999, and the whole list is compared below, so appending to the old list
    // instead of replacing it would fail.
    record.m_arrSupportValue[0][0].Add(999.0); // a stale force
    record.m_arrSupportValue[0][1].Add(7.0);   // an initial stress
    record.m_arrLossRate[0].Add(3.0);
    // Copied after the additions, so the comparison also covers entries the example already had.
    const V stresses = List(record.m_arrSupportValue[0][1]), losses = List(record.m_arrLossRate[0]);
    StoreSupportForceMaxima(record, model, digging, fx.Danmyun(), 0);
    // The first index follows the record's own order of kinds, not the stand type numbers: rakers
    // are type 3 but list 2.
    EXPECT_EQ(List(record.m_arrSupportValue[0][0]), c.struts);
    EXPECT_EQ(List(record.m_arrSupportValue[1][0]), c.anchors);
    EXPECT_EQ(List(record.m_arrSupportValue[2][0]), c.rakers);
    EXPECT_EQ(List(record.m_arrSupportValue[3][0]), c.rocks);
    EXPECT_EQ(List(record.m_arrSupportValue[4][0]), c.ties);
    EXPECT_EQ(List(record.m_arrSupportValue[5][0]), c.nails);
    EXPECT_EQ(List(record.m_arrSupportValue[0][1]), stresses);
    EXPECT_EQ(List(record.m_arrLossRate[0]), losses);
  }
}

TEST(SupportForceMaxima, ForcesAreStoredInTonf)
{
  struct Case
  {
    const char* name;
    LONG nProgram, nUnit;
    // In the SI deck case a force of 202 is stored as 20.2; the EXCAV case has the same unit flag
    // but is stored unchanged.
    double factor; // stored = read × factor
  };
  const Case cases[] = {
      {"DAVOR, gravitational deck", 0, 0, 1.0},
      {"DAVOR, SI deck in kN", 0, 1, 0.1},
      {"EXCAV listing in tonf, SI project", 1, 1, 1.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    CDPointArray digging;
    CStringArray keys;
    fx.Danmyun().GetDiggingDataAtRtWall(fx.Side().GetGUID(), digging, fx.Input().m_dEmbedLength, keys);
    CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    FillModel(fx, digging, model);
    // Set after FillModel, so that clearing the model there cannot undo it.
    model.m_nUnit = c.nUnit;
    StoreSupportForceMaxima(fx.Input(), model, digging, fx.Danmyun(), c.nProgram);
    const CDoubleArray& struts = fx.Input().m_arrSupportValue[0][0];
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_GT(struts.GetSize(), 0);
    // The two indexes agree only while the example has no raker, which would take a strut row but
    // go to another list.
    for (INT_PTR i = 0; i < struts.GetSize(); ++i)
      EXPECT_DOUBLE_EQ(struts[i], model.GetValueStrutForceMax(static_cast<LONG>(i)) * c.factor);
  }
}
