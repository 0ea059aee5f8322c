// The cross-section figures.
#include "SectionFigures.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"

#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/TypeDanmyeonDetail.h"
#include "Site/KsarObj.h"
#include "SmartEntity.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

struct CSectionProject
{
  CTinyProject project;
  CDrawingSection section;
  CSectionProject()
  {
    AddDrawingSite(project, 1);
    section = AddDrawingSection(project, 1);
    // Two detail marks: a plain one at the first wall's toe and a doubled one at mid-span.
    CKsarDanmyun* pDanmyun = section.pSection->GetDanmyun();
    CTypeDanmyeonDetail* pFirst = pDanmyun->AddTypeDanmyeonDetail(-1);
    pFirst->m_dValue1 = 0.0;
    pFirst->m_dValue2 = 0.0;
    CTypeDanmyeonDetail* pSecond = pDanmyun->AddTypeDanmyeonDetail(-1);
    pSecond->m_dValue1 = 7500.0;
    pSecond->m_dValue2 = 3500.0;
    pSecond->m_nValue1 = 1;
    pSecond->m_nValue3 = 1;
    AddSectionStrut();
    AddSectionSingleStands();
    AddSectionStiffeners();
    AddSectionUtilities();
  }
  // A strut of the default type with jacks straight across the section on the drawing level,
  // bearing on the left wall's wale, with its stand.
  void AddSectionStrut()
  {
    CKsarObj& site = *project.Site(1);
    CKsarSppStep& step = *site.GetDataSppStep(LONG{0});
    CKsarDanmyun& danmyun = *section.pSection->GetDanmyun();
    const CVector a = danmyun.GetAnalysisSoilInfo(0)->m_vPos, b = danmyun.GetAnalysisSoilInfo(1)->m_vPos;
    CKsarStrut* pStrut = step.AddDataStrut(CString());
    pStrut->SetIdxDB(2);
    pStrut->SetPositionStt(CVector(a.x, a.y, step.GetElevation()));
    pStrut->SetPositionEnd(CVector(b.x, b.y, step.GetElevation()));
    CStringList wales;
    step.GetWaleKeyArray(wales, section.pWallLeft->GetKey());
    project.AddBeam(pStrut, pStrut->GetPositionStt(), pStrut->GetPositionEnd())
        ->SetEttKeyRef(step.GetWale(wales.GetHead())->GetKeyEtt(), CString());
    CKsarDanmyunStand* pStand = danmyun.AddDanmyunStand(-1);
    pStand->SetType(0);
    pStand->SetKey(pStrut->GetKey());
    pStand->SetStepKey(step.GetKey());
    pStand->SetRtWall1(section.pWallLeft->GetKey());
    pStand->SetRtWall2(section.pWallRight->GetKey());
  }
  // An earth anchor on the left wall and a raker on the right wall of the drawing level, bearing on
  // the level's wale, with their stands.
  void AddSectionSingleStands()
  {
    CKsarObj& site = *project.Site(1);
    CKsarSppStep& step = *site.GetDataSppStep(LONG{0});
    CKsarDanmyun& danmyun = *section.pSection->GetDanmyun();
    CStringList wales;
    step.GetWaleKeyArray(wales, section.pWallLeft->GetKey());
    const CString waleEtt = step.GetWale(wales.GetHead())->GetKeyEtt();
    CKsarSmartData* pAnchor = step.AddDataEarthAnchor(CString(), 0);
    CKsarSmartData* pRaker = step.AddDataRaker(CString(), 0);
    const struct
    {
      LONG nType;
      CKsarSmartData* pMember;
      CKsarRetainingWall* pWall;
      int nDir;
    } stands[] = {{2, pAnchor, section.pWallLeft, 0}, {3, pRaker, section.pWallRight, 1}};
    for (const auto& s : stands)
    {
      project.AddPiece(s.pMember)->SetEttKeyRef(waleEtt, CString());
      CKsarDanmyunStand* pStand = danmyun.AddDanmyunStand(-1);
      pStand->SetType(s.nType);
      pStand->SetKey(s.pMember->GetKey());
      pStand->SetStepKey(step.GetKey());
      pStand->SetRtWall1(s.pWall->GetKey());
      pStand->SetDir(s.nDir);
      pStand->SetVPosStt(CVector(0.0, 0.0, step.GetElevation()));
      pStand->SetWidth(3000.0);
    }
  }
  // Two horizontal stiffeners at a third and two thirds of the span under the drawing level's strut
  // and a vertical stiffener at each, from the level down 1.5 m, with their stands.
  void AddSectionStiffeners()
  {
    CKsarSppStep& step = *project.Site(1)->GetDataSppStep(LONG{0});
    CKsarDanmyun& danmyun = *section.pSection->GetDanmyun();
    const double J = step.GetElevation() * 1000.0;
    auto stand = [&](LONG nType, const CKsarSmartData& member)
    {
      CKsarDanmyunStand* pStand = danmyun.AddDanmyunStand(-1);
      pStand->SetType(nType);
      pStand->SetKey(member.GetKey());
      pStand->SetStepKey(step.GetKey());
      return pStand;
    };
    for (double x : {5000.0, 10000.0})
    {
      CKsarHStiffner* pH = step.AddDataHStiffner(CString(), CString());
      project.AddBeam(pH, CVector(0, 0, step.GetElevation()), CVector(0, 1, step.GetElevation()));
      stand(6, *pH)->SetPos(CDPoint(x, J));
      CKsarDanmyunStand* pV = stand(8, *step.AddDataVStiffner());
      pV->SetPos(CDPoint(x, J));
      pV->SetPointStt(CDPoint(x, J));
      pV->SetPointEnd(CDPoint(x, J - 1500.0));
    }
  }
  // A duct outline 1 m square under the middle of the pit floor and a two-pipe line beside it.
  void AddSectionUtilities()
  {
    CKsarDanmyun& danmyun = *section.pSection->GetDanmyun();
    const CVector o = danmyun.m_vOrigin;
    const CVector along = (danmyun.GetAnalysisSoilInfo(1)->m_vPos - o).GetUnitVector();
    auto at = [&](double x, double z) { return CVector(o.x, o.y, 0.0) + along * x + CVector(0.0, 0.0, z); };
    CVectorArray duct, pipes;
    for (const auto& [x, z] : {std::pair{7.0, -1.0}, {8.0, -1.0}, {8.0, -2.0}, {7.0, -2.0}, {7.0, -1.0}})
      duct.Add(at(x, z));
    for (const auto& [x, z] : {std::pair{10.0, -1.2}, {11.0, -1.2}, {10.0, -1.6}, {11.0, -1.6}})
      pipes.Add(at(x, z));
    CKsarDanmyunUtility* pDuct = danmyun.AddDamyunUtility(-1);
    pDuct->SetVectorArray(duct);
    pDuct->SetBoudary(1);
    danmyun.AddDamyunUtility(-1)->SetVectorArray(pipes);
  }
};

CSectionProject& SectionProject()
{
  static CSectionProject project;
  return project;
}

// Strut type nStrut of the project's catalogue between wall faces 6 m apart, 2 m down.
void DrawStrut(Std& s, CSkedra& d, LONG nStrut, LONG nJackSide)
{
  s.m_pDrawDBData->DrawStrutFront(&d, {3000, -2000}, {0, 0}, {0, -5000}, {6000, 0}, {6000, -5000}, nStrut, 1,
                                  nJackSide, 0, 1, nullptr, 0.0);
}

// Figures of the whole section at the section scale.
void AtSectionScale(CSkedra& d)
{
  d.SetScaleDim(kSectionScale);
}

} // namespace

CKsarDBDrawStd& SectionDrawStd()
{
  static CKsarDBDrawStd std(nullptr, &SectionProject().project.Root(), 1, 1, 0, 1);
  return std;
}

LONG SectionDesignIndex()
{
  return SectionProject().section.nDesignSec;
}

void DrawWholeSection(CKsarDBDrawStd& std, CSkedra& dom, LONG nDesignSec)
{
  CKsarDrawGen& gen = *std.m_pDrawGen;
  gen.DrawCrossSection_RetainingWall(&dom, std.m_nObj, nDesignSec, 0);
  gen.DrawCrossSection_DoubleStand(&dom, std.m_nObj, nDesignSec);
  gen.DrawCrossSection_LowerSoil(&dom, std.m_nObj, nDesignSec);
  gen.DrawCrossSection_Boring(&dom, std.m_nObj, nDesignSec, kSectionBoringLeft, kSectionBoringRight);
  gen.DrawCrossSection_Rock(&dom, std.m_nObj, nDesignSec, kSectionBoringLeft, kSectionBoringRight);
}

void DrawDimensionedSection(CKsarDBDrawStd& std, CSkedra& dom, LONG nDesignSec)
{
  CKsarDrawGen& gen = *std.m_pDrawGen;
  gen.DrawCrossSection(&dom, std.m_nObj, nDesignSec);
  gen.DimCrossSection(&dom, std.m_nObj, nDesignSec);
  dom.SetCalcExtRect();
  const CDRect extent = dom.GetExtRect();
  const double xLeft = extent.left - kSectionExtentMargin, xRight = extent.right + kSectionExtentMargin;
  gen.DrawCrossSection_Boring(&dom, std.m_nObj, nDesignSec, xLeft, xRight);
  gen.DrawCrossSection_Rock(&dom, std.m_nObj, nDesignSec, xLeft, xRight);
}

const std::vector<CEntryFigure>& CrossSectionFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"cross-section-whole",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         DrawDimensionedSection(s, d, SectionDesignIndex());
       }},
  };
  return figures;
}

const std::vector<CEntryFigure>& SectionFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawSoilDanmyun_Matrial-lagging",
       [](Std& s, CSkedra& d) {
         s.m_pDrawGen->DrawSoilDanmyun_Matrial(&d, 0, 100, {0, 0}, {0, -1000}, 0);
       }},
      {"DrawSoilDanmyun_Matrial-SCW",
       [](Std& s, CSkedra& d) {
         s.m_pDrawGen->DrawSoilDanmyun_Matrial(&d, 4, 550, {1000, 0}, {1000, -2000}, 0);
       }},
      {"DrawDanDrain-leader",
       [](Std& s, CSkedra& d) {
         s.m_pDrawGen->DrawDanDrain(&d, {0, 0}, TRUE);
       }},
      {"DrawDanmyunDetailMark",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawDanmyunDetailMark(&d, SectionDesignIndex());
       }},
      {"DrawCrossSection_RetainingWall",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_RetainingWall(&d, 1, SectionDesignIndex(), 0);
       }},
      {"DrawCrossSection_Grouting",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_Grouting(&d, 1, SectionDesignIndex(), 0);
       }},
      {"DrawCrossSection_LowerSoil",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_LowerSoil(&d, 1, SectionDesignIndex());
       }},
      {"DrawCrossSection_DoubleStand",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_RetainingWall(&d, 1, SectionDesignIndex(), 0);
         CSkedra stands(&d);
         s.m_pDrawGen->DrawCrossSection_DoubleStand(&stands, 1, SectionDesignIndex());
         d = stands;
       }},
      {"DrawCrossSection_Boring",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_Boring(&d, 1, SectionDesignIndex(), kSectionBoringLeft,
                                               kSectionBoringRight);
       }},
      {"DrawCrossSection_Rock",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         s.m_pDrawGen->DrawCrossSection_Rock(&d, 1, SectionDesignIndex(), kSectionBoringLeft,
                                             kSectionBoringRight);
       }},
      {"DrawStrutFront-jack-left", [](Std& s, CSkedra& d) { DrawStrut(s, d, 2, 0); }},
      {"DrawStrutFront-double-type-jack-right", [](Std& s, CSkedra& d) { DrawStrut(s, d, 3, 1); }},
      {"DrawConerStrutFront-jack",
       [](Std& s, CSkedra& d) {
         s.m_pDrawDBData->DrawConerStrutFront(&d, {0, -2000}, {0, 0}, {0, -5000}, 4000, 2, 0, 0, 0, 1,
                                              nullptr);
       }},
      {"DrawConerStrutFront-plate-towards-left",
       [](Std& s, CSkedra& d) {
         s.m_pDrawDBData->DrawConerStrutFront(&d, {0, -2000}, {0, 0}, {0, -5000}, -4000, 2, 0, 1, 0, 0,
                                              nullptr);
       }},
      {"CrossSection-walls-and-ground",
       [](Std& s, CSkedra& d)
       {
         AtSectionScale(d);
         DrawWholeSection(s, d, SectionDesignIndex());
       }},
  };
  return figures;
}

} // namespace ksar::test
