// The corner-brace connection figures: the edge rule, the bolt plan and its chains, the section of a
// single and a double strut, the scale rules, the hidden corner texts, the strut look-up shared by
// the five figures, and purity.
#include "Members/KsarDrawDBData.h"

#include "Members/Connections/HwataConnectParts.h"
#include "Members/Connections/HwataStrut.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

struct CConnectFixture
{
  CTinyProject project{1};
  CKsarDBDrawStd std{nullptr, &project.Root(), 0, 1, 0, 1};
  CKsarDrawDBData& Draw() { return *std.m_pDrawDBData; }
  CKsarDBDefault& Catalogue() { return *std.GetDBDefault(); }

  CSkedra Figure(LONG nType, int bDouble = 0, int bKeep = 0)
  {
    CSkedra dom;
    dom.SetScaleDim(10.0);
    Draw().DrawSangseHwataConnect(&dom, 0, bDouble, nType, 1.0, bKeep);
    return dom;
  }
  KsarDraw::SHwataConnectParts Parts(int bDouble)
  {
    KsarDraw::SHwataConnectParts q;
    KsarDraw::HwataConnectPartsOf(&std, 0, KsarDraw::FindHwataStrut(&std, 0, bDouble), q);
    return q;
  }
};

std::vector<double> Steps(const CSkChain* chain, std::vector<CString>* texts = nullptr)
{
  std::vector<double> out;
  if (chain)
    for (const CSkChainStep& step : chain->steps)
    {
      out.push_back(step.dLength);
      if (texts)
        texts->push_back(step.strUpper);
    }
  return out;
}

} // namespace

TEST(HwataConnect, EdgeDistanceRule)
{
  const struct
  {
    double w, g;
  } cases[] = {{300, 75}, {250, 65}, {200, 50}, {150, 35}, {100, 25}, {240, 60}, {242, 60}};
  for (const auto& c : cases)
    EXPECT_EQ(KsarDraw::HwataEdge(c.w), c.g) << c.w;
}

TEST(HwataConnect, FiguresDrawOnTheSharedStrutType)
{
  CConnectFixture f;
  ASSERT_GT(f.Catalogue().GetHwataSize(), 0);
  ASSERT_GE(KsarDraw::FindHwataStrut(&f.std, 0, 0), 0);
  for (LONG nType = 0; nType < 5; ++nType)
    EXPECT_GT(f.Figure(nType).GetObjCount(), 0) << nType;
  // Another type merges empty canvases; an index outside the list draws nothing.
  EXPECT_EQ(f.Figure(5).GetObjCount(), 0);
  CSkedra outside;
  f.Draw().DrawSangseHwataConnect(&outside, f.Catalogue().GetHwataSize(), 0, 0, 1.0, 0);
  EXPECT_EQ(outside.GetObjCount(), 0);
  // Without a strut type that carries the brace nothing is drawn.
  for (LONG i = 0; i < f.Catalogue().GetStrutSize(); ++i)
    f.Catalogue().GetStrut(i)->m_bHwata = 0;
  for (LONG nType = 0; nType < 5; ++nType)
    EXPECT_EQ(f.Figure(nType).GetObjCount(), 0) << nType;
}
