// The quantity site: members of every family the take-off builders of the support system read, and
// a deck with its girders, bearing beam, bracing and brackets; middle piles of the site and the deck;
// an H-pile wall with lagging and bored side piles in the tiny ground model;
// earth anchors, rakers with their base block, a rock bolt, a tie cable and a soil nail; a C.I.P
// wall and an S.C.W wall.
#include "Fixture/QuantitySiteFixture.h"

#include "Fixture/GroundFixture.h"
#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Sections/DBMatPlate.h"
#include "SmartEntity.h"

#include <tuple>

namespace ksar::test
{

namespace
{

struct CQuantityBuilder
{
  CTinyProject& project;
  CKsarObj& site;
  CKsarSppStep& step;

  CSmartEntity* Beam(CKsarSmartData* pData, const CVector& a, const CVector& b,
                     const CString& ref1 = CString(), const CString& ref2 = CString())
  {
    CSmartEntity* p = project.AddBeam(pData, a, b);
    p->SetEttKeyRef(ref1, ref2);
    p->SetRfKeySppStep(step.GetKey());
    return p;
  }
};

// A wall type of the kind appended to the catalogue, with its diameter and spacing (m); its index.
LONG AddWallType(CKsarDBDefault& catalogue, LONG nKind, double dDiameter, double dSpacing,
                 CKsarDBRetainingWall*& pType)
{
  const LONG nIndex = catalogue.GetSoilWallSize();
  pType = catalogue.AddTempSoilWall(nIndex);
  pType->m_nWallKind = nKind;
  pType->m_dThick = dDiameter;
  pType->m_dSpace = dSpacing;
  return nIndex;
}

// A wall of the wall type with one segment along y from x = 0 to x1, its top at el. 50; its key in
// strKey.
CKsarRetainingWallBit* AddWallOfOneSegment(CTinyProject& project, CKsarObj& site, const char* strName,
                                           LONG nType, double y, double x1, double zBottom, CString& strKey)
{
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  pWall->SetWallName(strName);
  strKey = project.AddPiece(pWall)->GetKey();
  const CVectorArray top = Points({CVector(0, y, 50), CVector(x1, y, 50)});
  const CVectorArray bottom = Points({CVector(0, y, zBottom), CVector(x1, y, zBottom)});
  pWall->SetArrBasicPosUpper(top);
  pWall->SetArrBasicPosLower(bottom);
  CKsarRetainingWallBit* pBit = pWall->AddBit();
  pBit->SetBoundaryUpper(top);
  pBit->SetBoundaryLower(bottom);
  CVectorArray outline = top;
  for (const CVector& v : {CVector(x1, y, zBottom), CVector(0, y, zBottom), CVector(0, y, 50)})
    outline.Add(v);
  pBit->SetBoundaryExcvWall(outline);
  pBit->SetIdxDB(nType);
  return pBit;
}

} // namespace

void SetF100TieRod(CKsarDBDefault& catalogue)
{
  if (catalogue.GetTieRodSize() == 0)
    catalogue.AddTempTieRod(0);
  CKsarDBTieRod* pRod = catalogue.GetTieRod(0);
  pRod->m_strName = "F100T";
  pRod->m_pPlateH->m_dH = 240;
  pRod->m_pPlateH->m_dB = 240;
  pRod->m_pPlateH->m_dT = 19;
}

void AddQuantitySite(CTinyProject& project, int nSite)
{
  CKsarObj& site = *project.Site(nSite);
  CKsarDBDefault& catalogue = *GetDBDefaultOfTemp(&site);
  CKsarSppStep& step = *site.AddDataSppStep(CString());
  step.SetElevation(8.0);
  step.SetStep(0);
  CQuantityBuilder b{project, site, step};

  // Two walls along x facing each other 20 m apart.
  CKsarRetainingWall* pWall1 = site.AddRetainingWall();
  pWall1->SetWallName("W1");
  CKsarRetainingWall* pWall2 = site.AddRetainingWall();
  pWall2->SetWallName("W2");
  const CString strWall1 = project.AddPiece(pWall1)->GetKey();
  const CString strWall2 = project.AddPiece(pWall2)->GetKey();

  // A single wale of 25 m on wall 1 and a double wale of 12 m on wall 2.
  CKsarWale* pWale1 = step.AddWale();
  const CString strWale1 = b.Beam(pWale1, CVector(0, 0, 8), CVector(25, 0, 8), strWall1)->GetKey();
  CKsarWale* pWale2 = step.AddWale();
  pWale2->SetBeamCount(2);
  const CString strWale2 = b.Beam(pWale2, CVector(0, 20, 8), CVector(12, 20, 8), strWall2)->GetKey();

  // Strut types: 0 single with a screw jack, 1 double with a preload jack, 2 a corner brace.
  while (catalogue.GetStrutSize() < 3)
    catalogue.MakeTempStrut(catalogue.GetStrutSize() + 1);
  // Every H-300 member takes its section from the section database.
  const CDBMatBeam* pH300 = catalogue.SetCalcData(0, "H-300x300x10x15");
  const CDBMatBeam h300 = pH300 ? *pH300 : CDBMatBeam();
  for (LONG i = 0; i < 3; ++i)
    if (CDBMatBeam* pBeam = catalogue.GetStrut(i)->GetBeam(0))
      *pBeam = h300;
  *pWale1->GetDBMatBeam() = h300;
  *pWale2->GetDBMatBeam() = h300;
  CKsarDBStrut* pSingle = catalogue.GetStrut(0);
  pSingle->m_nStrutType = 0;
  pSingle->m_nJackType = 0;
  pSingle->m_nJackCapacityIndex = 1;
  CKsarDBStrut* pDouble = catalogue.GetStrut(1);
  pDouble->m_nStrutType = 1;
  pDouble->m_nJackType = 1;
  pDouble->m_nJackCapacityIndex = 0;
  CKsarDBStrut* pBrace = catalogue.GetStrut(2);
  pBrace->m_bReinForce = 1;
  pBrace->m_bHwata = 1;
  pBrace->m_nJackCapacityIndex = 3;
  if (CKsarDBHwata* pHwata = catalogue.GetHwata(pBrace->m_nHwataIndex))
    pHwata->m_dOmitAngle = 30.0;

  const struct
  {
    LONG nType;
    double x;
    double dLength;
  } struts[] = {{0, 2.0, 20.0}, {1, 6.0, 20.0}, {0, 10.0, 20.0}};
  for (const auto& s : struts)
  {
    CKsarStrut* pStrut = step.AddDataStrut(CString());
    pStrut->SetIdxDB(s.nType);
    pStrut->SetPositionStt(CVector(s.x, 0, 8));
    pStrut->SetPositionEnd(CVector(s.x, s.dLength, 8));
    b.Beam(pStrut, CVector(s.x, 0, 8), CVector(s.x, s.dLength, 8), strWale1, strWale2);
  }
  CKsarStrut* pCorner = step.AddDataStrut(CString());
  pCorner->SetIdxDB(2);
  b.Beam(pCorner, CVector(14, 0, 8), CVector(20, 0, 8), strWale1, strWale1);

  // Earth anchors on wale 1 behind wall 1, their heads at el. 49.5 in the ground model's soil
  // (el. 50 to 48): two in use (free lengths 8 and 10 m, bond lengths 6 m) and one not in use.
  const struct
  {
    double x;
    double dFree; // mm
    int nUse;
  } anchors[] = {{4.0, 8000.0, 1}, {8.0, 10000.0, 1}, {9.0, 8000.0, 0}};
  for (const auto& a : anchors)
  {
    CKsarEarthAnchor* pAnchor = step.AddDataEarthAnchor(CString(), 0);
    const CVector head(a.x, 0, 49.5);
    pAnchor->SetGroundTopEL(50.0);
    pAnchor->SetPositionStt(head);
    pAnchor->SetPositionEnd(head + CVector(0, -5, -2));
    pAnchor->SetLenFree(a.dFree);
    pAnchor->SetLenBond(6000.0);
    pAnchor->SetUse(a.nUse);
    b.Beam(pAnchor, head, head + CVector(0, -5, -2), strWale1);
  }

  // Two rakers of H-300 on wale 2 into the pit at x = 9 and 11 m, each 3 m across and 3 m down.
  if (catalogue.GetRakerSize() == 0)
    catalogue.AddTempRaker(0);
  *catalogue.GetRaker(0)->m_pBeam = h300;
  for (const double x : {9.0, 11.0})
  {
    CKsarRaker* pRaker = step.AddDataRaker(CString(), 0);
    pRaker->SetDistance(x * 1000.0);
    pRaker->SetPositionStt(CVector(x, 20, 8));
    pRaker->SetPositionEnd(CVector(x, 17, 5));
    b.Beam(pRaker, CVector(x, 20, 8), CVector(x, 17, 5), strWale2);
  }
  // The rakers' bolted joint: one every 3.0 m of raker, with its three splice plates and two bolt
  // groups of 4 (the catalogue's first raker joint of H-300, appended when there is none).
  CKsarDBBoltingJoint* pRakerJoint = nullptr;
  for (LONG i = 0; i < catalogue.GetBoltingSize() && !pRakerJoint; ++i)
    if (CKsarDBBoltingJoint* p = catalogue.GetBolting(i);
        p && p->m_nMemberKind == 1 && p->m_sMemberSection == h300.m_strName)
      pRakerJoint = p;
  if (!pRakerJoint)
  {
    pRakerJoint = catalogue.AddTempBolting(catalogue.GetBoltingSize());
    pRakerJoint->m_nMemberKind = 1;
    pRakerJoint->m_sMemberSection = h300.m_strName;
  }
  pRakerJoint->m_dJointLength = 3.0;
  pRakerJoint->m_dFlangeL = 500;
  pRakerJoint->m_dFlangeW = 300;
  pRakerJoint->m_dFlangeT = 12;
  pRakerJoint->m_dEndL = 300;
  pRakerJoint->m_dEndW = 300;
  pRakerJoint->m_dEndT = 20;
  pRakerJoint->m_dStiffL = 200;
  pRakerJoint->m_dStiffW = 100;
  pRakerJoint->m_dStiffT = 10;
  pRakerJoint->m_nBoltCount1 = 4;
  pRakerJoint->m_nBoltCount2 = 4;
  pRakerJoint->m_pBolt->m_strName = "F10T M22";
  // A tie cable F100T of 20 m from wale 1 to wale 2 with its 240 x 240 x 19 plates, and one not in
  // use.
  SetF100TieRod(catalogue);
  for (const int nUse : {1, 0})
  {
    CKsarTieCable* pCable = step.AddDataTieCable(CString());
    pCable->SetIdxDB(0);
    pCable->SetLength(20.0);
    pCable->SetUse(nUse);
    pCable->SetPositionStt(CVector(12, 0, 8));
    pCable->SetPositionEnd(CVector(12, 20, 8));
    b.Beam(pCable, CVector(12, 0, 8), CVector(12, 20, 8), strWale1, strWale2);
  }
  // A rock bolt of the 6 m type and a soil nail of 6 m behind wall 1, each with one not in use; the
  // bolt at el. 49 in the ground model's soil (el. 50 to 48), whose layer its record names.
  if (catalogue.GetRockBoltSize() == 0)
    catalogue.AddTempRockBolt(0);
  catalogue.GetRockBolt(0)->m_dLength = 6.0;
  for (const int nUse : {1, 0})
  {
    CKsarRockBolt* pBolt = step.AddDataRockBolt(CString(), 0);
    pBolt->SetIdxDB(0);
    pBolt->SetUse(nUse);
    pBolt->SetPositionStt(CVector(3, 0, 49));
    pBolt->SetPositionEnd(CVector(3, -6, 49));
    b.Beam(pBolt, CVector(3, 0, 49), CVector(3, -6, 49), strWale1);
    CKsarSoilNail* pNail = step.AddDataSoilNail(CString(), 0);
    pNail->SetUse(nUse);
    b.Beam(pNail, CVector(7, 0, 8), CVector(7, -6, 8), strWale1);
  }

  // Horizontal stiffeners: one H section of 4.2 m, one angle of 3.0 m (types 0 and 1).
  while (catalogue.GetStrutStiffHorSize() < 2)
    catalogue.MakeTempStrutStiffHor(catalogue.GetStrutStiffHorSize() + 1);
  CKsarDBStiffener* pH = catalogue.GetStrutStiffHor(0);
  pH->m_nHorSize = 0;
  *pH->m_pHorSmall = *pSingle->GetBeam(0);
  CKsarDBStiffener* pAngle = catalogue.GetStrutStiffHor(1);
  pAngle->m_nHorSize = 1;
  pAngle->m_strName = "대형";
  if (const CDBMatBeam* pL75 = catalogue.SetCalcData(1, "L-75x75x6x6"))
    *pAngle->m_pHorBig = *pL75;
  CKsarHStiffner* pStiffH = step.AddDataHStiffner(CString(), "G");
  pStiffH->SetIdxDB(0);
  b.Beam(pStiffH, CVector(2, 5, 8), CVector(6.2, 5, 8));
  CKsarHStiffner* pStiffL = step.AddDataHStiffner(CString(), "G");
  pStiffL->SetIdxDB(1);
  b.Beam(pStiffL, CVector(6, 10, 8), CVector(9, 10, 8));

  // A deck in use: 12 lining boards of the default plate, main girders of 25 m (with two pairs of
  // earth-retaining angles) and 10 m, a single bearing beam of 6 m inside with three piece brackets,
  // a girder bracing of 6 m; and a deck not in use with a girder.
  CKsarLinning* pDeck = site.AddBokgong();
  pDeck->SetUse(TRUE);
  while (pDeck->GetLinningBoardSize() < 12)
    pDeck->AddLinningBoard();
  CKsarMainGirder* pLong = pDeck->AddMainGirder();
  pLong->SetStiffner(TRUE);
  pLong->SetStiffnerCount(2);
  project.AddBeam(pLong, CVector(-2, 3, 11), CVector(23, 3, 11));
  project.AddBeam(pDeck->AddMainGirder(), CVector(0, 6, 11), CVector(10, 6, 11));
  CKsarBearingBeam* pBearing = pDeck->AddBearingBeam();
  pBearing->SetDouble(FALSE);
  pBearing->SetLine1(CVector(5, 2, 10.5), CVector(5, 8, 10.5));
  const CString strBearing = project.AddBeam(pBearing, CVector(5, 2, 10.5), CVector(5, 8, 10.5))->GetKey();
  if (CKsarDBPieceBracket* pBracketType = catalogue.GetPieceBracket(0))
    *pBracketType->m_pBeam = *pSingle->GetBeam(0);
  for (int i = 0; i < 3; ++i)
    project.AddBeam(pDeck->AddDataBearing_PeaceBracket(), CVector(5, 3 + i, 10.5), CVector(5, 3 + i, 10))
        ->SetEttKeyRef(strBearing, CString());
  if (CKsarDBMainGirder* pGirderType = catalogue.GetJuhyeung(pDeck->GetIdxMainGirder()))
    pGirderType->m_dStiffSpace = 1500.0;
  project.AddBeam(pDeck->AddGirderBracing(), CVector(4, 3, 11), CVector(4, 9, 11));
  // The tiny ground model (soil from el. 50 to 48, columns at (0, 0), (10, 0), (0, 10)) and middle
  // piles in it from el. 50: support-system piles of 18 m (one joint) and 1.5 m, and a deck pile of
  // 12 m.
  AddGroundModel(project.Root());
  for (const double dLength : {18.0, 1.5})
  {
    CKsarTMidPile* pPile = site.AddDataMidPile(CString());
    pPile->SetGroundTopEL(50.0);
    const double x = dLength > 12.0 ? 2.0 : 3.0;
    project.AddBeam(pPile, CVector(x, 2, 50), CVector(x, 2, 50 - dLength));
  }
  CKsarLMidPile* pDeckPile = pDeck->AddMidPile();
  pDeckPile->SetGroundTopEL(50.0);
  project.AddBeam(pDeckPile, CVector(4, 3, 50), CVector(4, 3, 38));
  // Wall 1 as an H-pile wall with lagging (wall type 0 of the defaults): one segment from el. 50 down to
  // el. 40 over its 25 m, three applied side piles of 3 m from el. 50 at x = 1, 3 and 5 m (bored in
  // the ground model's soil) and one not applied.
  pWall1->SetArrBasicPosUpper(Points({CVector(0, 0, 50), CVector(25, 0, 50)}));
  pWall1->SetArrBasicPosLower(Points({CVector(0, 0, 40), CVector(25, 0, 40)}));
  CKsarRetainingWallBit* pBit = pWall1->AddBit();
  pBit->SetBoundaryUpper(pWall1->GetArrBasicPosUpper());
  pBit->SetBoundaryLower(pWall1->GetArrBasicPosLower());
  pBit->SetIdxDB(0);
  for (int i = 0; i < 4; ++i)
  {
    CKsarSidePile* pPile = pWall1->AddSidePile();
    const double x = 1.0 + 2.0 * i;
    pPile->SetDistance(x * 1000.0);
    pPile->SetUse(i < 3);
    pPile->SetGroundEL(50.0);
    project.AddBeam(pPile, CVector(x, 0, 50), CVector(x, 0, 47));
  }
  // Wall 3, a C.I.P wall of 0.45 m columns with H-300 piles at 1.35 m, 10 m along y = 1 from el. 50
  // down to el. 44.7; wall 4, an S.C.W wall of 0.55 m columns at 0.45 m with H-300 stress beams,
  // 6.3 m along y = 3 from el. 50 down to el. 40 with columns at both ends; both in the ground
  // model.
  CKsarDBRetainingWall* pCIP = nullptr;
  CString strWall3;
  CString strWall4;
  AddWallOfOneSegment(project, site, "W3", AddWallType(catalogue, 3, 0.45, 1.35, pCIP), 1.0, 10.0, 44.7,
                      strWall3);
  *pCIP->m_pBeam = h300;
  CKsarDBRetainingWall* pSCW = nullptr;
  CKsarRetainingWallBit* pSCWBit = AddWallOfOneSegment(
      project, site, "W4", AddWallType(catalogue, 4, 0.55, 0.45, pSCW), 3.0, 6.3, 40.0, strWall4);
  *pSCW->m_pStressBeam = h300;
  CDoubleArray columns;
  columns.Add(0.0);
  columns.Add(6.3);
  pSCWBit->SetCipScwDist(columns);
  // A wale of H-300 along each at el. 48, bearing on their columns.
  for (const auto& [strWall, y, x1] : {std::tuple{strWall3, 1.0, 10.0}, std::tuple{strWall4, 3.0, 6.3}})
  {
    CKsarWale* pWale = step.AddWale();
    *pWale->GetDBMatBeam() = h300;
    b.Beam(pWale, CVector(0, y, 48), CVector(x1, y, 48), strWall);
  }
  CKsarLinning* pUnused = site.AddBokgong();
  pUnused->SetUse(FALSE);
  project.AddBeam(pUnused->AddMainGirder(), CVector(0, 12, 11), CVector(8, 12, 11));
}

} // namespace ksar::test
