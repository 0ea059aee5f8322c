// The 3-D site of the analysis-section tests and bench: walls with their entities and
// excavation-wall faces, the ground surface at 10 m and the designed surface at 2 m over the pit,
// support levels with wales and struts, decks with bearing beams and girders, and the
// output-section pieces the sync reads.
#pragma once

#include "InputTestProject.h"

#include "AnalysisSection/InputFemSection01.h"
#include "AnalysisSection/SectionSyncQueries.h"

#include "Command/CmdManage.h"
#include "Commands/DeckEntities.h"
#include "Commands/ExcavationWallPiece.h"
#include "Commands/OutputSectionPiece.h"
#include "Commands/StiffenerEntities.h"
#include "Commands/StrutEntity.h"
#include "Commands/TendonEntities.h"
#include "Commands/WaleEntity.h"
#include "Commands/WallEntities.h"
#include "Fixture/SiteSupportFixture.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Fixture/WallDeckFixture.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "TakeOff/SiteLtItems.h"
#include "VxEttFace.h"
#include "VxLtEntityItem.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include <memory>
#include <vector>

namespace ksar::test
{

class CSectionSiteBuilder
{
public:
  // The site's tree item and its group items, the model finding its entities in the commands.
  void Prepare()
  {
    m_project.WireModelToCommands();
    Site().SetLtItem(Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
    Site().CreateLtObjGroupTree();
  }
  CInputFemSection01& Page() { return *m_project.Input().GetDialogAs<CInputFemSection01>(12050); }
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }

  // A wall from upper point a to b (bottom at 0 m) with its entity and its vertical face.
  CKsarRetainingWall& AddWall(const CString& strName, const CVector& a, const CVector& b)
  {
    CKsarRetainingWall* pWall = AddSiteWall(Site(), a, b, 0.0);
    pWall->SetWallName(strName);
    auto* pEtt = new CSmartBeamRetWall;
    pEtt->SetTempObj(&Site());
    pEtt->Create(pWall->GetKey());
    pWall->SetKeyEtt(pEtt->GetKey());
    Site().GetLtItem()->TakeLtEtt(pEtt, strName);
    auto* pFace = new CSmartPieceExcavationWall;
    pFace->SetRectangle(CVector(a.x, a.y, a.z), CVector(a.x, a.y, 0), CVector(b.x, b.y, 0),
                        CVector(b.x, b.y, b.z));
    pFace->SetTempObj(&Site());
    pFace->SetKeyEttRWall(pEtt->GetKey());
    Site().GetLtItem()->TakeLtEtt(pFace, "face " + strName);
    return *pWall;
  }
  // The two walls facing each other across the pit between y = 0 and y = 8: A from (20, 0) to
  // (0, 0), B from (0, 8) to (20, 8), tops at 10 m; ground at 10 m and excavation bottom at 2 m.
  void AddTwoWalls()
  {
    m_pWallA = &AddWall("W 1", CVector(20, 0, 10), CVector(0, 0, 10));
    m_pWallB = &AddWall("W 2", CVector(0, 8, 10), CVector(20, 8, 10));
    AddSurface(10.0, kOrbentSurfaceNatural, -10, -10, 30, 20);
    AddSurface(2.0, kOrbentSurfaceExcavation, 0, 0, 20, 8);
  }
  // AddTwoWalls made analysable across a section at x = 10 m: each wall's segment of catalogue
  // record 0 (timber lagging on H-piles) and two side piles 2 m apart, the first where the section
  // meets the wall; two support levels (7.5 m and 4.5 m), each with a wale on both walls and struts
  // 7.6 m long across the pit at x = 7, 10 and 13 m (the section cuts the middle one; its
  // neighbours give its spacing).
  void AddAnalysableWalls()
  {
    AddTwoWalls();
    for (CKsarRetainingWall* pWall : {m_pWallA, m_pWallB})
    {
      pWall->GetBit(pWall->GetBitKeyOfTopElev())->SetIdxDB(0);
      for (double dDist : {10000.0, 12000.0})
        AddSidePile(*pWall, dDist);
    }
    for (double z : {7.5, 4.5})
    {
      const CString level = AddLevel(z);
      const CKsarWale& a = *AddWale(level, *m_pWallA);
      const CKsarWale& b = *AddWale(level, *m_pWallB);
      for (double x : {7.0, 10.0, 13.0})
        AddStrut(level, a, b, CVector(x, 0.2, z), CVector(x, 7.8, z))->SetLength(7.6);
    }
  }
  void AddSurface(double z, int nType, double x0, double y0, double x1, double y1)
  {
    CVectorArray pts;
    for (const CVector& p : {CVector(x0, y0, z), CVector(x1, y0, z), CVector(x1, y1, z), CVector(x0, y1, z)})
      pts.Add(p);
    m_project.Orbent().MakeSurface(pts, {{0, 1, 2}, {0, 2, 3}}, nType);
  }
  CString AddLevel(double dElevation)
  {
    CKsarSppStep* pStep = Site().AddDataSppStep(CString());
    pStep->SetElevation(dElevation);
    return pStep->GetKey();
  }
  // A wale along the whole wall at the level's elevation, 0.2 m off the wall's line, with its entity.
  CKsarWale* AddWale(const CString& strLevel, const CKsarRetainingWall& wall)
  {
    CKsarSppStep& step = *Site().GetDataSppStepKey(strLevel);
    CKsarWale* pWale = step.AddWale();
    // Offsets from the wall's top line: along it, off it, down from its top (10 m).
    const double z = step.GetElevation() - 10.0;
    pWale->SetDistStt(CVector(0.0, 0.2, z));
    pWale->SetDistEnd(CVector(20.0, 0.2, z));
    pWale->SetLength(20.0);
    pWale->SetBeamCount(1);
    auto* pEtt = new CSmartBeamWale;
    pEtt->SetTempObj(&Site());
    pEtt->SetKeyData(pWale->GetKey());
    pEtt->SetKeyEttRetWall(wall.GetKeyEtt());
    pEtt->SetRfKeySppStep(strLevel);
    Site().GetLtItem()->TakeLtEtt(pEtt, "wale");
    pWale->SetKeyEtt(pEtt->GetKey());
    pEtt->Create();
    return pWale;
  }
  // A strut of the level between two wales, from s to e, with its entity.
  CKsarStrut* AddStrut(const CString& strLevel, const CKsarWale& wale1, const CKsarWale& wale2,
                       const CVector& s, const CVector& e)
  {
    CKsarStrut* pStrut = Site().GetDataSppStepKey(strLevel)->AddDataStrut(CString());
    pStrut->SetPositionStt(s);
    pStrut->SetPositionEnd(e);
    auto* pEtt = new CSmartBeamStrut;
    pEtt->SetTempObj(&Site());
    pEtt->SetKeyData(pStrut->GetKey());
    pEtt->SetRfKeySppStep(strLevel);
    pEtt->SetKeyWale1(wale1.GetKeyEtt());
    pEtt->SetKeyWale2(wale2.GetKeyEtt());
    Site().GetLtItem()->TakeLtEtt(pEtt, "strut");
    pStrut->SetKeyEtt(pEtt->GetKey());
    pEtt->Make();
    return pStrut;
  }
  // A tie cable of the level between two wales, from s to e, with its entity.
  CKsarTieCable* AddTieCable(const CString& strLevel, const CKsarWale& wale1, const CKsarWale& wale2,
                             const CVector& s, const CVector& e)
  {
    CKsarTieCable* pTie = Site().GetDataSppStepKey(strLevel)->AddDataTieCable(CString());
    pTie->SetPositionStt(s);
    pTie->SetPositionEnd(e);
    auto* pEtt = new CSmartBeamTieCable;
    pEtt->SetKeyEttWale1(wale1.GetKeyEtt());
    pEtt->SetKeyEttWale2(wale2.GetKeyEtt());
    Attach(*pEtt, *pTie, strLevel);
    return pTie;
  }
  // A raker of the level drilled from the wale, from s to e, with its entity.
  CKsarRaker* AddRaker(const CString& strLevel, const CKsarWale& wale, const CVector& s, const CVector& e)
  {
    CKsarRaker* pRaker = Site().GetDataSppStepKey(strLevel)->AddDataRaker(CString(), 0);
    pRaker->SetPositionStt(s);
    pRaker->SetPositionEnd(e);
    auto* pEtt = new CSmartBeamRaker;
    pEtt->SetKeyEttWale(wale.GetKeyEtt());
    Attach(*pEtt, *pRaker, strLevel);
    return pRaker;
  }
  // An earth anchor of the level on the wale, from s to e, with its entity.
  CKsarEarthAnchor* AddAnchor(const CString& strLevel, const CKsarWale& wale, const CVector& s,
                              const CVector& e)
  {
    CKsarEarthAnchor* pAnchor = Site().GetDataSppStepKey(strLevel)->AddDataEarthAnchor(CString(), 0);
    pAnchor->SetPositionStt(s);
    pAnchor->SetPositionEnd(e);
    // Its tip lies along s-e over its free and bond lengths.
    pAnchor->SetLenFree(3000.0);
    pAnchor->SetLenBond(2000.0);
    auto* pEtt = new CSmartBeamEarthAnchor;
    pEtt->SetKeyEttWale(wale.GetKeyEtt());
    Attach(*pEtt, *pAnchor, strLevel);
    return pAnchor;
  }
  // A side pile of the wall at dDist (mm) along it, with its entity.
  CKsarSidePile* AddSidePile(CKsarRetainingWall& wall, double dDist)
  {
    CKsarSidePile* pPile = AddSampleSidePile(wall, dDist, 90.0);
    auto* pEtt = new CSmartBeamSidePile;
    pEtt->SetTempObj(&Site());
    Site().GetLtItem()->TakeLtEtt(pEtt, "side pile");
    pEtt->Create(pPile->GetKey());
    pPile->SetKeyEtt(pEtt->GetKey());
    return pPile;
  }
  // A middle pile of the site from its top s down to e, with its entity.
  CKsarTMidPile* AddMidPile(const CVector& s, const CVector& e)
  {
    CKsarTMidPile* pPile = Site().AddDataMidPile(CString());
    pPile->SetPositionStt(s);
    pPile->SetPositionEnd(e);
    auto* pEtt = new CSmartBeamTMidPile;
    Site().GetLtItem()->TakeLtEtt(pEtt, "pile");
    pEtt->SetTempObj(&Site());
    pEtt->SetKeyData(pPile->GetKey());
    pPile->SetKeyEtt(pEtt->GetKey());
    pEtt->Make();
    return pPile;
  }
  // The site's deck item, under which the deck entities are filed.
  void AddDeckItem() { Site().SetLtItemLinning(Site().GetLtItem()->TakeLtEtt(new CVxLtEntityItem("복공"))); }
  // A deck over the plan rectangle x0-x1, y0-y1 at elevation z, with its zone entity and one lining
  // board on the line x = (x0 + x1) / 2 near y0 (remembered in m_pBoard).
  CKsarLinning& AddPitDeck(double x0, double y0, double x1, double y1, double z)
  {
    CKsarLinning* pDeck = Site().AddBokgong();
    CVectorArray& outline = pDeck->GetOutline3D();
    for (const CVector& p : {CVector(x0, y0, z), CVector(x1, y0, z), CVector(x1, y1, z), CVector(x0, y1, z)})
      outline.Add(p);
    const double xm = (x0 + x1) / 2.0;
    m_pBoard = pDeck->AddLinningBoard();
    m_pBoard->SetMidFirst(CVector(xm - 1.0, y0 + 0.8, z));
    m_pBoard->SetMidSecond(CVector(xm + 1.0, y0 + 0.8, z));
    auto* pZone = new CSmartPieceRegularLinning;
    pZone->SetTempObj(&Site());
    pZone->SetKeyData(pDeck->GetKey());
    Site().GetLtItemLinning()->TakeLtEtt(pZone, "zone");
    pZone->Make();
    return *pDeck;
  }
  // A bearing beam of the deck along s-e with its entity.
  CKsarBearingBeam& AddBeam(CKsarLinning& deck, const CVector& s, const CVector& e)
  {
    CKsarBearingBeam* pBeam = deck.AddBearingBeam();
    pBeam->SetLine1(s, e);
    auto* pEtt = new CSmartBeamBearing;
    pEtt->SetTempObj(&Site());
    pEtt->SetKeyData(pBeam->GetKey());
    Site().GetLtItemLinning()->TakeLtEtt(pEtt, "beam");
    pEtt->Make();
    return *pBeam;
  }
  // A main girder of the deck from s to e with its entity.
  CSmartBeamMainGirder& AddGirder(CKsarLinning& deck, const CVector& s, const CVector& e)
  {
    CKsarMainGirder* pGirder = deck.AddMainGirder();
    pGirder->SetPositionStt(s);
    pGirder->SetPositionEnd(e);
    auto* pEtt = new CSmartBeamMainGirder;
    pEtt->SetTempObj(&Site());
    pEtt->SetKeyData(pGirder->GetKey());
    Site().GetLtItemLinning()->TakeLtEtt(pEtt, "girder");
    pEtt->Make();
    return *pEtt;
  }
  // Links a member entity to its member under the site's item and builds it.
  void Attach(CSmartMemberEntity& ett, CKsarSmartData& member, const CString& strLevel)
  {
    ett.SetTempObj(&Site());
    ett.SetKeyData(member.GetKey());
    ett.SetRfKeySppStep(strLevel);
    Site().GetLtItem()->TakeLtEtt(&ett, "member");
    member.SetKeyEtt(ett.GetKey());
    ett.Make();
  }
  // A vertical output-section piece across the pit at x from y0 to y1 (z from -20 to 12), under the
  // site's output-section item.
  CSmartPieceOutputSec& AddSectionPiece(double x, double y0, double y1)
  {
    auto* pPiece = new CSmartPieceOutputSec;
    pPiece->SetRectangle(CVector(x, y0, 12), CVector(x, y0, -20), CVector(x, y1, -20), CVector(x, y1, 12));
    pPiece->SetTempObj(&Site());
    Site().GetLtItemAt(kLtItemOutputSection)->TakeLtEtt(pPiece, "section");
    return *pPiece;
  }
  // The sync of a new section through the piece; the section it made.
  CKsarMapSoilAnalysis& SyncNew(CSmartPieceOutputSec& piece)
  {
    Page().SyncAnalysisData(&piece, -1);
    return *Site().GetDesingSec(Site().GetDesignSecSize() - 1);
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  CKsarRetainingWall* m_pWallA = nullptr;
  CKsarRetainingWall* m_pWallB = nullptr;
  CKsarLinningBoard* m_pBoard = nullptr; // the last deck's board
};

} // namespace ksar::test
