// The deck pieces of the deck-page tests.
#include "DeckFixture.h"

#include "InputTestProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Deck/KsarLinning.h"
#include "Fixture/SupportLayoutFixture.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

namespace ksar::test
{

// Builds the site pieces that deck tests need: tree items, a wall, a deck outline beside it and
// named catalogue records. The deck's tree item hangs under the site item stored one line earlier,
// so those two steps cannot be swapped.
void AddSiteTree(CInputTestProject& project, CKsarObj& site)
{
  site.SetLtItem(project.Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem(site.GetName())));
  site.SetLtItemLinning(site.GetLtItem()->TakeLtEtt(new CVxLtEntityItem("복공")));
}

CKsarRetainingWall* AddBearingWall(CKsarObj& site)
{
  // Upper and lower points pair by index and span a vertical face, 10 m long and 10 m high, in the
  // plane y = 0.
  site.m_arrIPUpper.Add(CVector(0, 0, 10));
  site.m_arrIPUpper.Add(CVector(10, 0, 10));
  site.m_arrIPLower.Add(CVector(0, 0, 0));
  site.m_arrIPLower.Add(CVector(10, 0, 0));
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  pWall->SetWallName("W 1");
  CDoubleArray ip;
  ip.Add(0.0);
  ip.Add(1.0);
  pWall->SetArrIP(ip);
  pWall->SetArrBasicPosByTempData();
  pWall->SetExcavateDir(FALSE);
  CSupportLayoutFixture::AddBodySegment(*pWall, 0, 4, 10, 0);
  CSupportLayoutFixture::AddBodySegment(*pWall, 4, 10, 10, 0);
  if (CKsarDBRetainingWall* pDB = pWall->GetDBDataLast())
  {
    // The wall record's beam is 400 high and the side pile's is 300, so a result taken from one
    // cannot pass for the other.
    pDB->m_nSectionKind = 0;
    pDB->m_pBeam->m_dH = 400.0;
  }
  pWall->AddSidePile()->GetMatBeam().m_dH = 300.0;
  return pWall;
}

CKsarLinning* AddDeckAlongWall(CKsarObj& site)
{
  CKsarLinning* pDeck = site.AddBokgong();
  CVectorArray polygon;
  // The outline passes each wall end by 1 m (x from -1 to 11), and its near edge lies 0.1 m off
  // the wall line on the excavation side.
  for (const CVector& p :
       {CVector(-1, 0.1, 10), CVector(11, 0.1, 10), CVector(11, 5, 10), CVector(-1, 5, 10)})
    polygon.Add(p);
  pDeck->SetOutlineFromPolygon(polygon);
  pDeck->MakeLinningObj();
  return pDeck;
}

void NameDeckCatalogue(CInputTestProject& project)
{
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  // Deck plates are made only when fewer than two exist; bearing beams and brackets are requested
  // every time.
  if (db.GetBokgongSize() < 2)
    db.MakeTempBokgong(2);
  db.MakeTempBearing(2);
  db.MakeTempPieceBracket(2);
  const char* bearings[] = {"받침보-A", "받침보-B"};
  const char* brackets[] = {"브라켓-A", "브라켓-B"};
  for (LONG i = 0; i < 2; ++i)
  {
    db.GetBearing(i)->m_strName = bearings[i];
    CDBMatBeam& b = *db.GetBearing(i)->m_pBeam;
    b.m_dH = 300.0;
    b.m_dB = 300.0;
    b.m_dT1 = 10.0;
    b.m_dT2 = 15.0;
    db.GetPieceBracket(i)->m_strName = brackets[i];
  }
}

} // namespace ksar::test
