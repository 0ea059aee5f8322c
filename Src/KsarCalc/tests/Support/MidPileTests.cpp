// The strut middle-pile check: the load model (own weight and the struts carried), the stresses,
// allowables, combined ratio and bearing against their closed forms in both unit systems, the
// judges at equality, a pile that cannot be checked, the driver's step, the chapter and InsertPic.
#include "CalcTolerance.h"
#include "ChapterCells.h"
#include "Support/SavedChapter.h"
#include "Support/SupportSection.h"

#include "Allow/AllowStress.h"
#include "Support/KsarCalcMidPile.h"
#include "Text/CalcJudge.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarTMidPile.h"

#include <gtest/gtest.h>

#include "Numbers.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>

using namespace ksar::test;

namespace
{

// An H-300×300×10×15 pile 20 m long under two strut levels, each strut carried over 4.0 m, with a
// buckling length of 3.0 m and an ultimate bearing of 100 tonf (×10 in SI).
CMidPileInput Pile(const CDBMatBeam& section, bool bSI)
{
  CMidPileInput in;
  in.pSection = &section;
  in.dLength = 20;
  in.nStrutLevels = 2;
  in.dStrutShare = 4.0;
  in.dBucklingLength = 3.0;
  in.dQu = 100 * (bSI ? 10 : 1);
  return in;
}

void SetOptions(CKsarDataStd& root, bool bSI)
{
  root.m_nUnitType = bSI ? 1 : 0;
  root.SetStringUnitType();
  root.m_nDesignStandard = 0;
  root.m_nStressDecreaseMode = 0; // old steel, c = 0.9
}

// Pile weight W L, strut weight 0.5 tonf/m × share × levels, fc = ΣPs / A (A in mm², ×100000 to
// kgf/cm², ×1000 to N/mm²), fca by ℓ/Rx and ℓ/Ry, fba by ℓ/B, fea = c 12,000,000/(ℓ/Rx)² × 1.5,
// U = fc/fcaStrong (no bending), Qa = Qu / 2.
TEST(CalcMidPile, ClosedFormsInBothUnitSystems)
{
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI);
    CSupportSection s;
    SetOptions(s.Root(), bSI);
    CDBMatBeam section;
    SetH300(section);
    CKsarCalcMidPile c;
    c.Calculate(s.Root(), Pile(section, bSI));
    ASSERT_TRUE(c.IsChecked()) << c.m_strReason.GetString();
    const double F = bSI ? 10 : 1, S = bSI ? 0.1 : 1;
    EXPECT_CALC_EQ(c.m_dArea, 11980);
    EXPECT_CALC_EQ(c.m_dZx, 1360e3);
    EXPECT_CALC_EQ(c.m_dRx, 131);
    EXPECT_CALC_EQ(c.m_dRy, 75.1);
    const double wPile = 94.0 * 0.001 * 20, wStrut = 0.5 * 4.0 * 2, P = wPile + wStrut;
    EXPECT_CALC_EQ(c.m_dPileWeight, wPile * F);
    EXPECT_CALC_EQ(c.m_dStrutWeight, wStrut * F);
    EXPECT_EQ(c.m_dChannelWeight + c.m_dOtherLoad, 0.0);
    EXPECT_CALC_EQ(c.m_dSumPs, P * F);
    const double fc = P * 100000 / 11980;
    EXPECT_CALC_EQ(c.m_dFc, fc * S);
    EXPECT_CALC_EQ(c.m_dFcComb, fc * S);
    EXPECT_EQ(c.m_dFb, 0.0);
    EXPECT_CALC_EQ(c.m_dLenStrong, 3000);
    EXPECT_CALC_EQ(c.m_dLenWeak, 3000);
    const double lrx = 3000 / 131.0, lry = 3000 / 75.1, lb = 3000 / 300.0;
    const double fcaS = 0.9 * (2100 - 13 * (lrx - 20)), fcaW = 0.9 * (2100 - 13 * (lry - 20));
    const double fba = 0.9 * (2100 - 36 * (lb - 4.5)), fea = 0.9 * 12000000 / (lrx * lrx) * 1.5;
    EXPECT_CALC_EQ(c.m_dFcaStrong, fcaS * S);
    EXPECT_CALC_EQ(c.m_dFcaWeak, fcaW * S);
    EXPECT_CALC_EQ(c.m_dFba, fba * S);
    EXPECT_CALC_EQ(c.m_dFea, fea * S);
    EXPECT_CALC_EQ(c.GetCombined(), fc / fcaS);
    EXPECT_CALC_EQ(c.m_dQa, 50 * F);
    EXPECT_TRUE(c.IsMidPileOk());
  }
}

// The verdicts: a non-strict stress rule with "!", the combined ratio and the bearing failing only
// above their limits, no bearing capacity failing, and a pile without its section not checked.
TEST(CalcMidPile, VerdictsAndPilesNotChecked)
{
  EXPECT_TRUE(CKsarCalcMidPile::StressJudge().IsPass(100, 100));
  EXPECT_EQ(CKsarCalcMidPile::StressJudge().GetVerdict(TRUE), "∴O.K!");
  EXPECT_TRUE(CKsarCalcMidPile::LimitJudge().IsPass(1.0, 1.0));
  EXPECT_FALSE(CKsarCalcMidPile::LimitJudge().IsPass(1.0 + 1e-9, 1.0));

  CSupportSection s;
  SetOptions(s.Root(), false);
  CDBMatBeam section;
  SetH300(section);
  struct Case
  {
    const char* name;
    double dQu;
    double dBuckling;
    bool bSection;
    BOOL bBearing, bCombined, bChecked;
  };
  // clang-format off
  const Case cases[] = {
    {"bearing exactly the load",   2 * (94.0 * 0.001 * 20 + 4.0), 3.0,  true,  TRUE,  TRUE,  TRUE},
    {"no bearing capacity",        0,                            3.0,  true,  FALSE, TRUE,  TRUE},
    {"flange ratio past its range", 100,                          12.0, true,  TRUE,  FALSE, TRUE},
    {"no section",                 100,                          3.0,  false, FALSE, FALSE, FALSE},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CMidPileInput in = Pile(section, false);
    in.dQu = k.dQu;
    in.dBucklingLength = k.dBuckling;
    if (!k.bSection)
      in.pSection = nullptr;
    CKsarCalcMidPile c;
    c.Calculate(s.Root(), in);
    EXPECT_EQ(c.IsChecked(), k.bChecked);
    EXPECT_EQ(c.IsBearingOk(), k.bBearing);
    EXPECT_EQ(c.IsCombinedOk(), k.bCombined);
    if (!k.bChecked)
    {
      EXPECT_FALSE(c.m_strReason.IsEmpty());
      EXPECT_EQ(c.m_dSumPs, 0.0);
      EXPECT_FALSE(c.IsBendingOk() || c.IsCompressionOk());
    }
  }
}

// The driver makes one check per middle-pile stand of the section whose pile exists, reads the
// pile's type, the example's strut levels and the spans beside it; a second section's run leaves
// none of them. The stand is made as the analysis-section page makes it: it stands in the pit and
// names no wall, so the analysed wall's digging data never lists it.
TEST(CalcMidPile, DriverStep)
{
  CSupportSection s;
  CKsarDanmyun& danmyun = s.Fx().Danmyun();
  CKsarDBDefault& db = *s.Fx().Project().Catalogue().m_pDBDefault;
  if (db.GetTMidPileSize() == 0)
    db.MakeTempTMidPile(1);
  SetH300(*db.GetTMidPile(0)->m_pBeam);
  const CKsarDanmyunStand& first = *danmyun.GetDanmyunStand(0);
  CKsarDanmyunStand& stand = *danmyun.AddDanmyunStand(static_cast<LONG>(danmyun.GetDanmyunStandSize()));
  stand.SetType(7);
  stand.SetStepKey(first.GetStepKey());
  stand.SetKey("MP-1");
  // A far wall 20 m across, and the pile halfway between the walls.
  danmyun.AddAnalysisSoilInfo(-1)->m_ptWallTop = CDPoint(20000, 10000);
  const double x0 = danmyun.GetAnalysisSoilInfo(0)->m_ptWallTop.x;
  const double x1 = danmyun.GetAnalysisSoilInfo(static_cast<LONG>(danmyun.GetAnalysisSoilInfoSize() - 1))->m_ptWallTop.x;
  ASSERT_EQ(x1 - x0, 20000.0);
  stand.SetVPosStt(CVector(danmyun.m_vOrigin.x + (x0 + x1) * 0.5 * 0.001, danmyun.m_vOrigin.y, -1.0));
  CKsarTMidPile& pile = *s.Fx().Site().AddDataMidPile("MP-1");
  pile.SetIdxDB(0);
  const double z = s.Fx().Side().m_dGroundLevel * 0.001;
  pile.SetPositionStt(CVector(0, 0, z));
  pile.SetPositionEnd(CVector(0, 0, z - 18));
  s.SetForces({10, 20, 30, 40});
  s.Calc().CalculateAll(0);
  ASSERT_EQ(s.Calc().m_arrCalcMidPile.GetSize(), 1);
  const auto& c = *static_cast<const CKsarCalcMidPile*>(s.Calc().m_arrCalcMidPile[0]);
  EXPECT_EQ(c.m_strMemberKey, "MP-1");
  EXPECT_EQ(c.m_nOrdinal, 0);
  EXPECT_EQ(c.m_bResult, 1);
  ASSERT_TRUE(c.IsChecked()) << c.m_strReason.GetString();
  EXPECT_CALC_EQ(c.m_dPileLength, 18.0);
  EXPECT_CALC_EQ(c.m_dArea, 11980);
  EXPECT_GT(c.m_dLenStrong, 0);
  // Half of each span beside the pile: half the distance between the walls, per strut level.
  EXPECT_CALC_EQ(c.m_dStrutWeight, s.Root().GetValueUnitTon(0.5) * (x1 - x0) * 0.5 * 0.001 * 4);

  // Qu = qd·N·Ap + skin friction, the terms the chapter prints; the friction acts below the
  // excavation bottom only, over at most the pile's length there (18 m − H).
  EXPECT_CALC_EQ(c.m_dQu, c.m_dQdPerN * c.m_dTipN * c.m_dTipArea + c.m_dSkinFriction);
  EXPECT_CALC_EQ(c.m_dTipArea, 0.3 * 0.3);
  const CKsarSoilElasticAnalySis& input = *s.Fx().Site().GetSoilElasticAnalySis(s.Fx().SideIndex());
  double dMaxFriction = 0;
  for (INT_PTR k = 0; k < input.m_arrFriction.GetSize(); ++k)
    dMaxFriction = std::max(dMaxFriction, input.m_arrFriction[k]);
  const double dBelow = 18.0 - input.m_dDepthFinal * 0.001;
  EXPECT_LE(c.m_dSkinFriction, s.Root().GetValueUnitTon(dMaxFriction * 1.2 * dBelow) + 1e-9);

  s.Calc().PointAt(s.Calc().m_nSite, 99);
  s.Calc().CalculateAll(0);
  EXPECT_EQ(s.Calc().m_arrCalcMidPile.GetSize(), 0);
}

// Every writer into one sheet in both unit systems: each verdict in its colour and no mark-up; a
// pile past the flange range writes "∞" and N.G for the combined check, a pile not checked its
// reason.
TEST(CalcMidPile, Chapter)
{
  struct Case
  {
    const char* name;
    bool bSI;
    double dBuckling;
    bool bSection;
  };
  const Case cases[] = {
      {"CGS", false, 3.0, true},
      {"SI", true, 3.0, true},
      {"past the flange range", false, 12.0, true},
      {"not checked", false, 3.0, false},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    SetOptions(s.Root(), k.bSI);
    CDBMatBeam section;
    SetH300(section);
    section.m_strName = "H-300x300x10x15";
    CMidPileInput in = Pile(section, k.bSI);
    in.dBucklingLength = k.dBuckling;
    if (!k.bSection)
      in.pSection = nullptr;
    CKsarCalcMidPile c;
    c.Calculate(s.Root(), in);
    CChapterSheet sheet;
    c.WriteCalcJewonMid(sheet.text.get(), 2, 3, 1, 0);
    c.WriteCalcLoadMid(sheet.text.get(), 2, 3, 2, 0);
    c.WriteCalcStressMid(sheet.text.get(), 2, 3, 3, 0);
    c.WriteCalcAllowStressMid(sheet.text.get(), 2, 3, 6, 0);
    c.WriteCalcQuMid(sheet.text.get(), 2, 3, 6, 0);
    sheet.ExpectNoMarkup();
    if (k.bSI)
      ExpectSavedChapter(sheet, "mid-pile-chapter.xlsx", {"∴O.K!", "∴O.K"});
    if (!k.bSection)
    {
      // Each writer says the check was not made, with the reason.
      EXPECT_EQ(sheet.Find("검토 불가 : " + c.m_strReason).size(), 2u);
      continue;
    }
    EXPECT_TRUE(sheet.HasNumber(c.m_dSumPs, 1e-3));
    EXPECT_TRUE(sheet.HasNumber(c.m_dFc, 1e-3));
    EXPECT_TRUE(sheet.HasNumber(c.m_dQa, 1e-3));
    EXPECT_EQ(sheet.Find(k.bSI ? "1000" : "100000").size(), 1u);
    EXPECT_EQ(sheet.Find("∞").size(), c.IsCombinedOk() ? 0u : 1u);
    for (const char* v : {"∴O.K!", "∴N.G!", "∴O.K", "∴N.G"})
      for (const auto& pos : sheet.Find(v))
        EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(CString(v).Find("O.K") >= 0 ? 5 : 3)) << v;
    // Bending, both compressions, the combined ratio and the bearing.
    EXPECT_EQ(sheet.Find("∴O.K!").size() + sheet.Find("∴N.G!").size(), 3u);
    EXPECT_EQ(sheet.Find("∴O.K").size() + sheet.Find("∴N.G").size(), 2u);
  }
}

// The design data's figure: the catalogue H section of the pile's row, drawn only for a checked pile.
TEST(CalcMidPile, SectionFigureIsTheCatalogueSectionOfThePile)
{
  CSupportSection s;
  SetOptions(s.Root(), false);
  CKsarDBDefault& catalogue = *s.Root().m_pDBDataStd->m_pDBDefault;
  ASSERT_TRUE(catalogue.m_DBControl.IsOpenDB());
  CDBMatBeam section;
  SetH300(section);
  section.m_strName = "H-300x300x10x15";
  const CString row = catalogue.ReadDB("HSteel", "Field2", section.m_strName, "Field1");
  ASSERT_FALSE(row.IsEmpty());
  section.m_nID = _ttoi(row.GetString());
  CKsarCalcMidPile c;
  CSkedra before;
  c.DrawSectionFigure(before);
  EXPECT_EQ(before.GetObjCount(), 0) << "nothing before a run";

  c.Calculate(s.Root(), Pile(section, false));
  ASSERT_TRUE(c.IsChecked());
  CSkedra canvas;
  canvas.SetScaleDim(10);
  c.DrawSectionFigure(canvas);
  EXPECT_GT(canvas.GetObjCount(), 0);
  EXPECT_EQ(canvas.GetDroppedCount(), 0);
  // The outline (environment 4) is the section at full size: 300 wide and 300 deep.
  double dMaxX = 0, dMaxY = 0;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkLine* l = e.As<CSkLine>(); l && e.attr.nEnvCode == 4)
      for (const CDPoint& p : {l->p1, l->p2})
      {
        dMaxX = std::max(dMaxX, std::fabs(p.x));
        dMaxY = std::max(dMaxY, std::fabs(p.y));
      }
  EXPECT_NEAR(dMaxX, 150.0, 1e-6);
  EXPECT_NEAR(dMaxY, 150.0, 1e-6);
}

// A picture of the base template is copied; a missing one is reported, not silently skipped.
TEST(CalcMidPile, InsertPicReportsAMissingPicture)
{
  CKsarCalcMidPile c;
  CChapterSheet sheet;
  EXPECT_TRUE(c.InsertPic(&sheet.xl, 2, 3, "Title", "Anchor"));
  EXPECT_TRUE(sheet.xl.GetDiagnostics().empty());
  EXPECT_FALSE(c.InsertPic(&sheet.xl, 2, 3, "Title", "NoSuchPicture"));
  EXPECT_FALSE(sheet.xl.GetDiagnostics().empty());
  EXPECT_FALSE(c.InsertPic(nullptr, 2, 3, "Title", "Anchor"));
}

} // namespace
