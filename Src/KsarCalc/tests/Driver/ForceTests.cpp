// Support forces read by the driver from a result manager whose every support column holds a
// distinct force, so a support read at a shifted position shows at once.
#include "Driver/KsarCalcStd.h"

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

#include <functional>
#include <vector>

using namespace ksar::test;

namespace
{

constexpr LONG kStrut = 0, kTieCable = 1, kAnchor = 2, kRaker = 3, kSoilNail = 4, kRockBolt = 5;

// Stage rows of support column c (from 2) hold (100c + offset + r), negated in odd rows, so the
// largest absolute force of a column is its last row's. The anchor table takes another offset than
// the strut table, so no anchor force equals a strut force.
constexpr double kStrutOffset = 0, kAnchorOffset = 50;

double ColumnForce(int column, double offset)
{
  return 100.0 * column + offset + 2;
}

void FillForces(CDMatrix& table, int supports, double offset)
{
  table.SetSize(3, supports + 2, 0.0);
  for (int r = 0; r < 3; ++r)
  {
    table(r, 0) = r + 1;
    for (int c = 2; c < supports + 2; ++c)
      table(r, c) = (r % 2 ? -1.0 : 1.0) * (100.0 * c + offset + r);
  }
}

// The analysis model of the section in the order the bridge writes it: one strut row per
// strut-list support of the digging data (the deck strut first when the section carries one), one
// anchor row per anchor-list support.
struct CModelLayout
{
  std::vector<LONG> strutStands; // stand index per strut row, -1 the deck
  std::vector<LONG> anchorStands;
};

CModelLayout FillModel(CCalcSection& fx, CTDM_Manager& model)
{
  CModelLayout layout;
  CDPointArray digging;
  CStringArray keys;
  fx.Danmyun().GetDiggingDataAtRtWall(fx.Side().GetGUID(), digging, fx.Input().m_dEmbedLength, keys);
  model.RemoveAllData();
  if (FindDeckStrutGirder(fx.Danmyun(), digging))
  {
    model.AddStrut(0.5, 0.01, 10, 1, 0, 0, 0, 0, 0, 0, 1);
    layout.strutStands.push_back(-1);
  }
  for (INT_PTR i = 0; i < digging.GetSize(); ++i)
  {
    const LONG nStand = static_cast<LONG>(digging[i].x);
    const CKsarDanmyunStand* pStand = fx.Danmyun().GetDanmyunStand(nStand);
    if (!pStand)
      continue;
    const double depth = digging[i].y * 0.001;
    switch (pStand->GetType())
    {
    case kStrut:
    case kRaker:
      model.AddStrut(depth, 0.01, 10, 1, 0, 0, 0, 0, pStand->GetType() == kRaker ? 1 : 0, 0, 0);
      layout.strutStands.push_back(nStand);
      break;
    case kAnchor:
    case kRockBolt:
    case kTieCable:
    case kSoilNail:
    {
      // The model's anchor kinds: 0 earth anchor, 1 rock bolt, 2 tie cable, 3 soil nail.
      const LONG type = pStand->GetType();
      const LONG kind = type == kAnchor ? 0 : type == kRockBolt ? 1 : type == kTieCable ? 2 : 3;
      model.AddAnchor(depth, 0.001, 30, 10, 1, 0, 0, 0, kind, "");
      layout.anchorStands.push_back(nStand);
      break;
    }
    default:
      break;
    }
  }
  FillForces(model.m_matStrutForce, static_cast<int>(layout.strutStands.size()), kStrutOffset);
  FillForces(model.m_matAnchorForce, static_cast<int>(layout.anchorStands.size()), kAnchorOffset);
  model.m_bResult = 1;
  return layout;
}

// Column of the model table that holds a stand's force.
int ColumnOf(const std::vector<LONG>& stands, LONG nStand)
{
  for (std::size_t i = 0; i < stands.size(); ++i)
    if (stands[i] == nStand)
      return static_cast<int>(i) + 2;
  return -1;
}

// The example's deck girders sit at the wall top, above every support; lowered 1 m, the deck
// becomes the first digging point of the wall.
void LowerDeck(CCalcSection& fx)
{
  CKsarDanmyunRegularLinning& record = *fx.Example().pDeckRecord;
  for (INT_PTR i = 0; i < record.m_arrMainGirderStt.GetSize(); ++i)
    record.m_arrMainGirderStt[i].z -= 1.0;
}

struct CDriverOn
{
  explicit CDriverOn(CCalcSection& fx) : calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0) {}
  CKsarCalcStd calc;
};

double Force(const CKsarCalcStd& calc, LONG nStand, LONG nType)
{
  switch (nType)
  {
  case kStrut:
    return calc.GetStrutAxialForce(nStand);
  case kTieCable:
    return calc.GetTieCableAxialForce(nStand);
  case kAnchor:
    return calc.GetAnchorAxialForce(nStand);
  case kRaker:
    return calc.GetRakerAxialForce(nStand);
  case kSoilNail:
    return calc.GetSoilNailAxialForce(nStand);
  default:
    return calc.GetRockAxialForce(nStand);
  }
}

// Every support of the section read through the driver equals the column of the model table that
// the model's order gave it: the deck strut shifts the struts, no other kind.
TEST(CalcForces, EachForceIsTheColumnOfItsOwnSupport)
{
  struct Case
  {
    const char* name;
    std::vector<LONG> types; // stand types of the example's four stands
    std::function<void(CCalcSection&)> change;
    bool deckStrut;
  };
  const auto noChange = [](CCalcSection&) {};
  // clang-format off
  const Case cases[] = {
    {"struts below the deck",                  {kStrut, kStrut, kStrut, kStrut}, noChange, true},
    {"deck above the wall top",                {kStrut, kStrut, kStrut, kStrut},
     [](CCalcSection& fx) { fx.Example().pDeckRecord->m_arrMainGirderStt[0].z += 2.0; }, false},
    {"no regular-deck record",                 {kStrut, kStrut, kStrut, kStrut},
     [](CCalcSection& fx) { fx.Danmyun().RemoveRegularLinning(0); }, false},
    {"the record crosses no main girder",      {kStrut, kStrut, kStrut, kStrut},
     [](CCalcSection& fx) { fx.Example().pDeckRecord->m_arrMainGirderKey.RemoveAll(); }, false},
    {"the deck is not in the site",            {kStrut, kStrut, kStrut, kStrut},
     [](CCalcSection& fx) { fx.Example().pDeckRecord->m_strLinningKey = "NO-DECK"; }, false},
    {"the first girder is not in the deck",    {kStrut, kStrut, kStrut, kStrut},
     [](CCalcSection& fx) { fx.Example().pDeckRecord->m_arrMainGirderKey[0] = "NO-GIRDER"; }, false},
    {"first raker at ordinal 0 below struts",  {kStrut, kRaker, kStrut, kRaker}, noChange, true},
    {"anchors counted from 0 beside a deck",   {kAnchor, kStrut, kAnchor, kStrut}, noChange, true},
    {"every anchor kind",                      {kTieCable, kRockBolt, kSoilNail, kAnchor}, noChange, true},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    LowerDeck(fx);
    for (std::size_t i = 0; i < c.types.size(); ++i)
      fx.Danmyun().GetDanmyunStand(static_cast<LONG>(i))->SetType(c.types[i]);
    c.change(fx);
    CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    const CModelLayout layout = FillModel(fx, model);
    ASSERT_EQ(!layout.strutStands.empty() && layout.strutStands[0] == -1, c.deckStrut);
    CDriverOn on(fx);
    for (std::size_t i = 0; i < c.types.size(); ++i)
    {
      const LONG nStand = static_cast<LONG>(i);
      SCOPED_TRACE(nStand);
      const bool bStrutList = c.types[i] == kStrut || c.types[i] == kRaker;
      const int column = ColumnOf(bStrutList ? layout.strutStands : layout.anchorStands, nStand);
      ASSERT_GE(column, 2);
      // Struts and rakers share the strut table; each kind is read by its own ordinal.
      EXPECT_EQ(Force(on.calc, nStand, c.types[i]),
                ColumnForce(column, bStrutList ? kStrutOffset : kAnchorOffset));
      // Asked as another kind, a stand has no force.
      EXPECT_EQ(Force(on.calc, nStand, c.types[i] == kStrut ? kRaker : kStrut), 0.0);
    }
  }
}

TEST(CalcForces, ExcavResultsAreScaledInSIProjectsOnly)
{
  struct Case
  {
    const char* name;
    LONG solver, unit;
    double factor;
  };
  // clang-format off
  const Case cases[] = {
    {"DAVOR, SI project",           0, 1, 1},
    {"DAVOR, gravitational project", 0, 0, 1},
    {"EXCAV, SI project",           1, 1, 10},
    {"EXCAV, gravitational project", 1, 0, 1},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    fx.Danmyun().GetDanmyunStand(3)->SetType(kAnchor);
    CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    const CModelLayout layout = FillModel(fx, model);
    model.m_nSolver = c.solver;
    fx.Root().m_nUnitType = c.unit;
    CDriverOn on(fx);
    EXPECT_EQ(on.calc.GetStrutAxialForce(0),
              c.factor * ColumnForce(ColumnOf(layout.strutStands, 0), kStrutOffset));
    EXPECT_EQ(on.calc.GetAnchorAxialForce(3),
              c.factor * ColumnForce(ColumnOf(layout.anchorStands, 3), kAnchorOffset));
  }
}

TEST(CalcForces, NoForceWithoutSectionOrResults)
{
  CCalcSection fx;
  FillModel(fx, *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE));
  {
    CDriverOn on(fx);
    on.calc.PointAt(on.calc.m_nSite, -1);
    EXPECT_EQ(on.calc.GetAnchorAxialForce(0), 0.0);
    EXPECT_EQ(on.calc.GetStrutAxialForce(0), 0.0);
  }
  {
    CDriverOn on(fx);
    EXPECT_EQ(on.calc.GetStrutAxialForce(17), 0.0) << "a stand the section lacks";
    on.calc.PointAt(3, on.calc.m_nSection);
    EXPECT_EQ(on.calc.GetStrutAxialForce(0), 0.0) << "a site the project lacks";
  }
  CKsarCalcStd empty;
  EXPECT_EQ(empty.GetStrutAxialForce(0), 0.0);
  EXPECT_EQ(empty.GetRockAxialForce(0), 0.0);
}

} // namespace
