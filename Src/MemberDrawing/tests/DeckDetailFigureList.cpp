// The deck and middle-pile details of the review image, the golden dumps and the DXF sheet.
#include "DeckDetailFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/DBMatBolt.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Site/SkedraDetailType.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// Holds the one project behind the figures of this list. The constructor fills the site and
// section first, then the catalogue, then the U-bolt details, and keeps the deck key and detail
// indexes that the figures later pass to the drawing calls.
struct CDeckDetailProject
{
  CTinyProject project{2};
  CDrawingSection section;
  // Declared after project because it is built from that project's root. Members are constructed
  // in order of declaration and destroyed in reverse, so the root exists before std and outlives
  // it; moving this line above project would break both.
  CKsarDBDrawStd std{nullptr, &project.Root(), kDeckDetailSite, 1, 0, 1};
  CString strDeck;
  // Positions in the site's list of details, not indexes into the catalogue's U-bolts.
  LONG nLargeUBolt = 0, nSmallUBolt = 0;

  CDeckDetailProject()
  {
    AddDrawingSite(project, kDeckDetailSite);
    section = AddDrawingSection(project, kDeckDetailSite);
    // The section must exist before its members are added, and its danmyun must hold a regular
    // linning at index 0 by the next lines, since the deck key is read from there and then used to
    // find the deck on the site.
    AddDrawingSectionMembers(project, kDeckDetailSite, section);
    const CKsarDanmyun& danmyun = *section.pSection->GetDanmyun();
    strDeck = danmyun.GetRegularLinning(0)->m_strLinningKey;
    // The bearing beams laid along a wall carry the wall flag.
    CKsarLinning& deck = *project.Site(kDeckDetailSite)->GetLining(strDeck);
    for (CKsarBearingBeam* pBeam : ksar::site::MapMembers<CKsarBearingBeam>(deck.GetMapBearing()))
      pBeam->SetWallBeam(pBeam->GetKeyRetWall().IsEmpty() ? FALSE : TRUE);
    SetUpCatalogue(*project.Catalogue().m_pDBDefault);
    // The U-bolt details of the large and the small stiffener, strut type 2.
    CKsarObj& site = *project.Site(kDeckDetailSite);
    // The position is recorded before the detail is added, while the list's size is still the
    // index the new entry will get. If the site already has n details, the large one becomes n and
    // the small one n + 1.
    for (const int bSmall : {0, 1})
    {
      (bSmall ? nSmallUBolt : nLargeUBolt) = static_cast<LONG>(site.GetDetailSize());
      CSkedraDetailType& detail = *site.AddDetail(static_cast<LONG>(site.GetDetailSize()));
      detail.m_nType = kUBoltDetailKind;
      detail.m_nIndex = 0;
      detail.m_nValue1 = bSmall;
      detail.m_nValue8 = 2;
      detail.m_nValue14 = 0;
    }
  }

  // Makes sure that the records the figures need exist, then overwrites them with fixed sections
  // and sizes, so the drawings do not depend on what those fields held before. It calls std, which
  // therefore has to be constructed already.
  void SetUpCatalogue(CKsarDBDefault& db)
  {
    // Kind 0 goes with the H names and kind 1 with the L names. The result is assigned through the
    // record's pointer, so the record keeps its own section object and only the contents change.
    const auto Section = [&](LONG nKind, const char* name) { return std.DetailSectionByName(nKind, name); };
    // Records are appended only while the list is too short, so existing ones stay in place. Each
    // loop ends only because every call adds a record at the current end. The same pattern serves
    // the other lists below.
    while (db.GetBokgongSize() < 1)
      db.AddTempBokgong(db.GetBokgongSize());
    while (db.GetJuhyeungSize() < 1)
      db.AddTempJuhyeung(db.GetJuhyeungSize());
    while (db.GetBokBracingSize() < 1)
      db.AddTempBokBracing(db.GetBokBracingSize());
    while (db.GetBearingSize() < 1)
      db.AddTempBearing(db.GetBearingSize());
    // Two are needed here, as the loop further down fills both index 0 and index 1.
    while (db.GetPieceBracketSize() < 2)
      db.AddTempPieceBracket(db.GetPieceBracketSize());
    while (db.GetLMidPileSize() < 1)
      db.AddTempLMidPile(db.GetLMidPileSize());
    while (db.GetTMidPileSize() < 1)
      db.AddTempTMidPile(db.GetTMidPileSize());
    CKsarDBBokgong& plate = *db.GetBokgong(0);
    plate.m_dDim[0] = 750.0;
    plate.m_dDim[1] = 1990.0;
    plate.m_dDim[2] = 200.0;
    CKsarDBMainGirder& girder = *db.GetJuhyeung(0);
    *girder.m_pBeam = Section(0, "H-588x300x12x20");
    *girder.m_pAngle = Section(1, "L-75x75x9x9");
    CKsarDBBracing& bracing = *db.GetBokBracing(0);
    *bracing.m_pSection5 = Section(1, "L-75x75x9x9");
    *bracing.m_pSection6 = Section(1, "L-75x75x12x12");
    CKsarDBBearingBeam& bearing = *db.GetBearing(0);
    *bearing.m_pBeam = Section(0, "H-400x400x13x21");
    *bearing.m_pAngle = Section(1, "L-75x75x9x9");
    // The brackets differ in two fields only: index 0 has the piece flag set and three bolt rows,
    // index 1 has the flag cleared and a single row. Beam, length, end plate and bolt are the
    // same, so a difference between their drawings comes from those two fields.
    for (LONG i = 0; i < 2; ++i)
    {
      CKsarDBPieceBracket& bracket = *db.GetPieceBracket(i);
      *bracket.m_pBeam = Section(0, "H-300x300x10x15");
      bracket.m_bPieceFlag = i == 0 ? 1 : 0;
      bracket.m_dLength = 500.0;
      bracket.m_dEndPlateT = 14.0;
      bracket.m_dBoltSpace = 100.0;
      bracket.m_nBoltRows = i == 0 ? 3 : 1;
      bracket.m_pBolt->m_dDia = 22.0;
      bracket.m_pBolt->m_strName = "F8T M22";
    }
    *db.GetLMidPile(0)->m_pBeam = Section(0, "H-300x300x10x15");
    *db.GetTMidPile(0)->m_pBeam = Section(0, "H-350x350x12x19");
    while (db.GetUBoltSize() < 1)
      db.AddTempUBolt(db.GetUBoltSize());
    while (db.GetMidPileStiffnerSize() < 1)
      db.AddTempLMidPileStiffner(db.GetMidPileStiffnerSize());
    CKsarDBUBolt& ubolt = *db.GetUBolt(0);
    ubolt.m_pBolt->m_dDia = 20.0;
    *ubolt.m_pAngle = Section(1, "L-75x75x9x9");
    ubolt.m_nUBoltType = 0;
    // Big and small horizontals get the same section, so the large and small U-bolt figures do not
    // differ through these two sizes.
    CKsarDBStiffener& stiffener = *db.GetMidPileStiffner(0);
    *stiffener.m_pHorBig = Section(0, "H-200x200x8x12");
    *stiffener.m_pHorSmall = Section(0, "H-200x200x8x12");
    // Points the selections at index 0, the records filled above, so that code going by the
    // selected index meets these values and not another entry of the catalogue.
    db.m_nSelBokgong = db.m_nSelJuhyeung = db.m_nSelBokBracing = db.m_nSelBearing = db.m_nSelPieceBracket = 0;
    db.m_nSelSoilWall = 0;
  }
};

// Built on the first call and kept until the program ends, so the references handed out below stay
// valid. All figures share this one project; a change made while drawing one would carry over into
// those drawn later.
CDeckDetailProject& Project()
{
  static CDeckDetailProject project;
  return project;
}

// bDeck switches two arguments together: the deck's key goes with a last argument of 0, an empty
// key with 1. Keep them in step when adding a figure.
void Bracing(Std& s, CSkedra& d, LONG nVariant, double dScale, bool bDeck)
{
  s.m_pDrawDBData->DrawSangseJuhyungBracing(&d, kDeckDetailSite, bDeck ? DeckDetailDeckKey() : CString(), 0,
                                            nVariant, dScale, bDeck ? 0 : 1);
}

// Front and side receive identical arguments, so two figures with the same variant and source show
// the same beam in two views. The key and the last argument are switched together as in Bracing.
void Bearing(Std& s, CSkedra& d, bool bFront, LONG nVariant, bool bDeck)
{
  const CString key = bDeck ? DeckDetailDeckKey() : CString();
  if (bFront)
    s.m_pDrawDBData->DrawSangseBearingBeamFront(&d, kDeckDetailSite, key, 0, nVariant, 1.0, bDeck ? 0 : 1);
  else
    s.m_pDrawDBData->DrawSangseBearingBeamSide(&d, kDeckDetailSite, key, 0, nVariant, 1.0, bDeck ? 0 : 1);
}

// The sheet's U-bolt views: scale 3, the caller's scales kept.
void UBolt(Std& s, CSkedra& d, LONG nView, bool bSmall)
{
  // The flag is translated into the detail's position in the site's list. That position belongs to
  // the shared project, so s has to be the drawing object attached to it, the one
  // DeckDetailDrawStd returns.
  s.m_pDrawDBData->DrawSangseUBolt(&d, kDeckDetailSite, nView, DeckDetailUBolt(bSmall), 3.0, 1);
}

} // namespace

CKsarDBDrawStd& DeckDetailDrawStd()
{
  return Project().std;
}

// The same project that DeckDetailDrawStd draws from, so a caller can compare its data before and
// after a figure.
CTinyProject& DeckDetailProject()
{
  return Project().project;
}

CString DeckDetailDeckKey()
{
  return Project().strDeck;
}

LONG DeckDetailUBolt(bool bSmall)
{
  return bSmall ? Project().nSmallUBolt : Project().nLargeUBolt;
}

// The lambdas capture nothing and the list itself does not touch the project, so reading the names
// does not build it; that happens at the first accessor call. The deck and U-bolt entries look up
// their key or index only when they run. The name endings tell apart calls to the same method by
// view, variant or source, so a new entry needs an ending of its own.
const std::vector<CEntryFigure>& DeckDetailFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawSangsePieceBracket-page-front",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangsePieceBracket(&d, 0, 0, 0, 1.0, 0); }},
      {"DrawSangsePieceBracket-page-side",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangsePieceBracket(&d, 0, 0, 1, 1.0, 0); }},
      {"DrawSangsePieceBracket-sheet-front",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangsePieceBracket(&d, 26, 1, 0, 1.0, 1); }},
      {"DrawSangseBracketConnect-single",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseBracketConnect(&d, 2, 0, 1.0); }},
      {"DrawSangseBracketConnect-double",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseBracketConnect(&d, 3, 0, 1.0); }},
      {"DrawSangseMidPileWater-view-0",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseMidPileWater(&d, 0, 0, 1.0, 0, 2); }},
      {"DrawSangseMidPileWater-view-1",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseMidPileWater(&d, 0, 1, 1.0, 0, 2); }},
      {"DrawSangseMidPileWater-view-2",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseMidPileWater(&d, 0, 2, 1.0, 0, 2); }},
      {"DrawSangseMidPileWater-view-3",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseMidPileWater(&d, 0, 3, 1.0, 0, 2); }},
      {"DrawSangseMidPileWater-support-plan",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseMidPileWater(&d, 0, 2, 1.0, 1, 1); }},
      {"DrawSangseJuhyungBracing-catalogue", [](Std& s, CSkedra& d) { Bracing(s, d, 0, 1.0, false); }},
      {"DrawSangseJuhyungBracing-catalogue-variant",
       [](Std& s, CSkedra& d) { Bracing(s, d, 1, 1.0, false); }},
      {"DrawSangseJuhyungBracing-deck", [](Std& s, CSkedra& d) { Bracing(s, d, 0, 2.0, true); }},
      {"DrawSangseBearingBeamSide-catalogue-outer",
       [](Std& s, CSkedra& d) { Bearing(s, d, false, 0, false); }},
      {"DrawSangseBearingBeamSide-catalogue-inner",
       [](Std& s, CSkedra& d) { Bearing(s, d, false, 1, false); }},
      {"DrawSangseBearingBeamSide-deck-outer", [](Std& s, CSkedra& d) { Bearing(s, d, false, 0, true); }},
      {"DrawSangseBearingBeamSide-deck-inner", [](Std& s, CSkedra& d) { Bearing(s, d, false, 1, true); }},
      {"DrawSangseBearingBeamFront-catalogue-outer",
       [](Std& s, CSkedra& d) { Bearing(s, d, true, 0, false); }},
      {"DrawSangseBearingBeamFront-catalogue-inner",
       [](Std& s, CSkedra& d) { Bearing(s, d, true, 1, false); }},
      {"DrawSangseBearingBeamFront-deck-outer", [](Std& s, CSkedra& d) { Bearing(s, d, true, 0, true); }},
      {"DrawSangseBearingBeamFront-deck-inner", [](Std& s, CSkedra& d) { Bearing(s, d, true, 1, true); }},
      {"DrawSangseJuhyeungAngle-catalogue",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseJuhyeungAngle(&d, 0, CString(), 0, 0, 1.0, 1); }},
      {"DrawSangseJuhyeungAngle-deck", [](Std& s, CSkedra& d)
       { s.m_pDrawDBData->DrawSangseJuhyeungAngle(&d, kDeckDetailSite, DeckDetailDeckKey(), 0, 0, 1.5, 0); }},
      {"DrawSangseUBolt-plan", [](Std& s, CSkedra& d) { UBolt(s, d, 0, false); }},
      {"DrawSangseUBolt-side", [](Std& s, CSkedra& d) { UBolt(s, d, 1, false); }},
      {"DrawSangseUBolt-section", [](Std& s, CSkedra& d) { UBolt(s, d, 2, false); }},
      {"DrawSangseUBolt-small-side", [](Std& s, CSkedra& d) { UBolt(s, d, 1, true); }},
      {"DrawSangseUBolt-small-section", [](Std& s, CSkedra& d) { UBolt(s, d, 2, true); }},
      {"DrawDanmyeonBokgongBearingBracket-catalogue", [](Std& s, CSkedra& d)
       { s.m_pDrawGen->DrawDanmyeonBokgongBearingBracket(&d, 0, "0", -1, CDPoint(0, 0), 0, 1, -1, 1); }},
  };
  return figures;
}

} // namespace ksar::test
