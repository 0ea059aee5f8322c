// The wall and deck fixture pieces.
#include "Fixture/WallDeckFixture.h"
#include "Fixture/PointRows.h"

#include "Fixture/TinyProject.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Deck/KsarUserDefLinning.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"
#include "Wall/KsarSoilInformatinAtRet.h"

#include "ObjectContainers.h"
#include "Archive.h"
#include "SmartEntity.h"

#include <algorithm>

namespace ksar::test
{

CKsarRetainingWallBit* AddSampleSegment(CKsarRetainingWall& wall, LONG nIdxDB, double zTop, double zBottom)
{
  CKsarRetainingWallBit* pBit = wall.AddBit();
  pBit->SetIdxDB(nIdxDB);
  pBit->SetBoundaryUpper(Points({CVector(0, 0, zTop), CVector(10, 0, zTop)}));
  pBit->SetBoundaryLower(Points({CVector(0, 0, zBottom), CVector(10, 0, zBottom)}));
  pBit->SetBoundaryExcvWall(
      Points({CVector(0, 0.2, zTop), CVector(10, 0.2, zTop), CVector(10, 0.2, zBottom)}));
  pBit->SetProtrusion(0.3);
  pBit->SetUnderDepth(1.2);
  pBit->SetAddDistStt(0.5);
  pBit->SetAddDistEnd(-0.25);
  CDoubleArray columns;
  columns.Add(1.0);
  columns.Add(2.5);
  pBit->SetCipScwDist(columns);
  pBit->SetGroupName("벽체");
  return pBit;
}

CKsarSidePile* AddSampleSidePile(CKsarRetainingWall& wall, double dDist, double dAngle)
{
  CKsarSidePile* pPile = wall.AddSidePile();
  pPile->SetDistance(dDist);
  pPile->SetSpacing(2000.0);
  pPile->SetAngle(dAngle);
  pPile->SetProtrusion(500.0);
  pPile->SetEmbedment(1500.0);
  pPile->SetOffset(200.0);
  pPile->SetKeyDataGeo("GEO-1");
  pPile->SetGroundEL(12.5);
  pPile->GetMatBeam().m_strName = "H-300x300x10x15";
  pPile->GetMatBeam().m_dH = 300.0;
  return pPile;
}

CKsarRetainingWall* AddSampleWall(CKsarObj& site)
{
  if (site.m_arrIPUpper.GetSize() == 0)
  {
    site.m_arrIPUpper = Points({CVector(0, 0, 10), CVector(10, 0, 10)});
    site.m_arrIPLower = Points({CVector(0, 0, 0), CVector(10, 0, 0)});
  }
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  CDoubleArray ip;
  ip.Add(0.0);
  ip.Add(1.0);
  pWall->SetArrIP(ip);
  pWall->SetIdxDBLast(1);
  pWall->SetExcavateDir(0);
  pWall->SetHeightDan(0, 4.0);
  pWall->SetHeightDan(1, 6.0);
  pWall->SetWallGroupName("흙막이벽 그룹-2");
  pWall->SetTopExtension(250.0);
  pWall->SetBottomExtension(1750.0);
  pWall->SetSidePileSpace(1800.0);
  pWall->SetSidePileDistStt(100.0);
  pWall->SetSidePileDistEnd(150.0);
  pWall->SetSidePileSection("H-300x300x10x15");
  pWall->SetArrBasicPosByTempData();
  pWall->GetArrMiddleIP().Add(CVector(5.0, 10.0, 0.0));
  pWall->GetArrGroundPoint().Add(CVector(0.0, 9.5, 0.0));
  pWall->GetArrExcavePoint().Add(CVector(5.0, 0.0, 2.0));
  AddSampleSegment(*pWall, 0, 10.0, 4.0);
  AddSampleSegment(*pWall, 1, 4.0, 0.0);
  AddSampleSidePile(*pWall, 0.0, 90.0);
  AddSampleSidePile(*pWall, 2000.0, 270.0);
  CKsarSoilInformatinAtRet* pSoil = pWall->AddSoilInformatinAtRet();
  pSoil->m_nKind = 2;
  pSoil->m_strKey = "WATER-1";
  pSoil->m_strKey2 = "CELL-1";
  pSoil->m_arrOutline = Points({CVector(0, 0, 6), CVector(10, 0, 6), CVector(10, 0, 0)});
  return pWall;
}

CKsarLinning* AddSampleDeck(CKsarObj& site)
{
  CKsarLinning* pDeck = site.AddBokgong();
  pDeck->SetBearingOffsetFrTop(300.0);
  pDeck->SetBearingElev(9500.0);
  pDeck->SetMGirderProtrusionStt(400.0);
  pDeck->SetMGirderProtrusionEnd(450.0);
  pDeck->SetGirderBracingIntervalFrStt(1000.0);
  pDeck->SetIdxBokgong(1);
  pDeck->SetIdxMainGirder(1);
  pDeck->SetIdxGirderBracing(0);
  pDeck->SetTopAboveGround(0.2);
  pDeck->SetLoadVehicle(43.2);
  pDeck->SetLoadAdd(2.0);
  pDeck->SetWeightTotal(45.2);
  pDeck->SetVehicleClass(0);
  pDeck->SetDeflectionCriterion(1);
  for (const CDPoint& pt : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 4), CDPoint(0, 4), CDPoint(0, 0)})
  {
    pDeck->GetOutline().Add(pt);
    pDeck->GetOutline3D().Add(CVector(pt.x, pt.y, 10.0));
  }

  CKsarLinningBoard* pBoard = pDeck->AddLinningBoard();
  pBoard->SetGroupName("복공판 그룹-1");
  pBoard->SetDirThick(CVector(0, 0, 1));
  pBoard->SetRefSecond(CDPoint(0, 2));
  pBoard->GetCorners() =
      Points({CVector(0, 0, 10), CVector(0, 2, 10), CVector(0.75, 2, 10), CVector(0.75, 0, 10)});

  CKsarBearingBeam* pBeam = pDeck->AddBearingBeam();
  pBeam->SetWallBeam(TRUE);
  pBeam->SetOnWall(TRUE);
  pBeam->SetLine1(CVector(0, 0.5, 9.5), CVector(10, 0.5, 9.5));
  pBeam->SetRef(CVector(0, 0.5, 9.5), CVector(10, 0.5, 9.5));
  pBeam->SetDirExcave(CDPoint(0, 1));
  pBeam->SetIndex(1);
  pBeam->SetPartFlag(0);
  pBeam->GetOwnBeam().m_strName = "H-300x300x10x15";

  CKsarMainGirder* pGirder = pDeck->AddMainGirder();
  pGirder->SetPositionStt(CVector(1, 0, 9.8));
  pGirder->SetPositionEnd(CVector(1, 4, 9.8));
  pGirder->SetStiffner(TRUE);
  pGirder->SetStiffnerCount(3);

  CKsarGirderBracing* pBracing = pDeck->AddGirderBracing();
  pBracing->SetPositionStt(CVector(1, 1, 9.9));
  pBracing->SetPositionEnd(CVector(3, 1, 9.6));
  pBracing->SetGroupName("브레이싱 그룹-1");

  CKsarGirderStiffner* pStiff = pDeck->AddGirderStiffner();
  pStiff->SetPositionStt(CVector(1, 1, 9.9));
  pStiff->SetPositionEnd(CVector(1, 1, 9.6));
  pStiff->SetDirT(CVector(0, 1, 0));
  pStiff->SetDirB(CVector(1, 0, 0));
  pStiff->SetIdxDBMainGirder(1);

  CKsarUserDefLinning* pArea = pDeck->AddUserDefLinning();
  pArea->SetIndex(1);
  pArea->SetThick(0.2);
  pArea->GetPolygon() = Points({CVector(0, 0, 10), CVector(2, 0, 10), CVector(2, 2, 10)});

  CKsarLMidPile* pPile = pDeck->AddMidPile();
  pPile->SetPositionStt(CVector(5, 2, 9.5));
  pPile->SetPositionEnd(CVector(5, 2, -3.0));
  pPile->SetIndex(2);
  pPile->SetKeyDataGeo("GEO-2");
  pPile->GetCheck().m_dSpacePile = 3.0;
  pPile->GetCheck().m_dBucklingStrong = 6.5;
  pPile->GetCheck().m_bReport = 0;
  pPile->GetCheck().m_MatBeamCheck.m_strName = "H-300x300x10x15";

  CKsarPeaceBracket_BearingBeam* pBracketBeam = pDeck->AddDataBearing_PeaceBracket();
  pBracketBeam->SetPositionStt(CVector(5, 2, 9.4));
  pBracketBeam->SetIdxDB(1);
  CKsarPeaceBracket_LMidPile* pBracketPile = pDeck->AddDataLMidPile_PeaceBracket();
  pBracketPile->SetPositionEnd(CVector(5, 2, 9.0));

  CBokgongExcavation* pExcavation = pDeck->AddBokgongExcavation();
  pExcavation->m_strName = "굴착1";
  pExcavation->m_arrOutline = Points({CVector(0, 0, 0), CVector(1, 0, 0)});
  return pDeck;
}

void FillWallsAndDecks(CKsarObj& site)
{
  AddSampleWall(site);
  AddSampleDeck(site);
}

void SetStoredVersion(Bytes& bytes, CKsarSmartData& member, int nVersion)
{
  const std::size_t at = StoreBytes([&](CArchive& ar) { member.CKsarSmartData::Serialize(ar); }).size();
  const Bytes image = Int32Bytes(nVersion);
  std::copy(image.begin(), image.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

CRecordingShell::CRecordingShell(CTinyProject& project, bool bTakeMembers)
    : m_project(project), m_bTakeMembers(bTakeMembers),
      m_target(
          [this](const CBusMessage& m) -> LRESULT
          {
            const auto* pPayload =
                m.message == WM_KSAR_DELETE_3D_ENTITIES ? m.Payload<CDeleteEntitiesPayload>() : nullptr;
            if (!pPayload)
              return 0;
            m_requests.push_back(*pPayload);
            for (INT_PTR i = 0; m_bTakeMembers && i < pPayload->m_arrKeyEtt.GetSize(); ++i)
            {
              auto* pEtt = dynamic_cast<CSmartEntity*>(m_project.Entities().GetEtt(pPayload->m_arrKeyEtt[i]));
              auto* pData = pEtt ? dynamic_cast<CKsarSmartData*>(pEtt->GetSyncData()) : nullptr;
              if (!pData || !pData->GetMapParent())
                continue;
              pEtt->SetSyncData(nullptr);
              MapRemove<CKsarSmartData, CKsarSmartData>(*pData->GetMapParent(), pData->GetMapParentKey());
            }
            return 0;
          })
{
  SetMainWindow(m_target);
}

CRecordingShell::~CRecordingShell()
{
  SetMainWindow(nullptr);
}

} // namespace ksar::test
