// CKsarDBDefault's stream: the stored items behind a version word, as one list that storing,
// loading and taking over a loaded catalogue all walk; a load reads into a separate catalogue that
// is taken over only when the whole stream has been read.
#include "Catalogue/KsarDBDefault.h"

#include "Archive.h"

#include <memory>
#include <utility>

namespace {

constexpr LONG kCatalogueVersion = 8;

// Calls visit(&CKsarDBDefault::member) for every item a stream of that version holds, in stream
// order. Version ledger:
// 0  the record lists, combo lists and option values of items 1-35
// 1  TMidPile, LMidPile
// 2  StrutStiffHor, StrutStiffVer; combo lists 47-51
// 3  MidPileBracing; combo list 52
// 4  combo lists 6 and 7 (push-prevention angles and their kinds)
// 5  PieceBracket
// 6  SidePileBracing; combo list 53
// 7  UBolt; combo lists 36 and 46 (anchor wale sections, U-bolt angles)
// 8  the cap-beam flag of the C.I.P walls
template <class Visit>
void ForEachStoredItem(LONG version, Visit&& visit)
{
  using C = CKsarDBDefault;
  // clang-format off
  visit(&C::m_arrStrutSpare1);   visit(&C::m_arrMidPileStiffner); visit(&C::m_arrStrutBracing);
  visit(&C::m_arrHwata);         visit(&C::m_arrPlate);           visit(&C::m_arrBolt);
  visit(&C::m_arrRaker);         visit(&C::m_arrRakerPile);       visit(&C::m_arrTieRod);
  visit(&C::m_arrPlateTie);      visit(&C::m_arrPlateRockBolt);   visit(&C::m_arrPlateRaker);
  visit(&C::m_arrPlateSoilNail); visit(&C::m_arrRockBolt);        visit(&C::m_arrSoilNail);
  visit(&C::m_arrBokgong);       visit(&C::m_arrJuhyeung);        visit(&C::m_arrBearing);
  visit(&C::m_arrSoilWall);      visit(&C::m_arrSoilWallMix);
  // combo lists 1-5, 8-11, 13-22, 25, 27-29, 33-35, 37-45
  visit(&C::m_sArrStrut);           visit(&C::m_sArrSpare1);          visit(&C::m_sArrSpare2);
  visit(&C::m_sArrSpare3);          visit(&C::m_sArrConnectShear);    visit(&C::m_sArrKneeBrace);
  visit(&C::m_sArrMidPileStiffner); visit(&C::m_sArrStiffList1);      visit(&C::m_sArrStrutBracing);
  visit(&C::m_sArrLMidPile);        visit(&C::m_sArrStiffList4);      visit(&C::m_sArrRaker);
  visit(&C::m_sArrRakerPile);       visit(&C::m_sArrTieRod);          visit(&C::m_sArrPlate);
  visit(&C::m_sArrTieRodWaleH);     visit(&C::m_sArrTieRodWaleC);     visit(&C::m_sArrJuhyeung);
  visit(&C::m_sArrBokBracing);      visit(&C::m_sArrBearing);         visit(&C::m_sArrPieceBracket);
  visit(&C::m_sArrPieceBracketBolt); visit(&C::m_sArrSidePileH);      visit(&C::m_sArrScwCore);
  visit(&C::m_sArrGroundKind);      visit(&C::m_sArrWire);            visit(&C::m_sArrWeldingSidePile);
  visit(&C::m_sArrWeldingWale);     visit(&C::m_sArrWeldingMidPile);  visit(&C::m_sArrBoltingStrut);
  visit(&C::m_sArrBoltingRaker);    visit(&C::m_sArrBogeoliAnchor);   visit(&C::m_sArrBogeoliStrut);
  visit(&C::m_sArrBogeoliRaker);    visit(&C::m_sArrBogeoliAngle);
  visit(&C::m_arrWelding);       visit(&C::m_arrBolting);         visit(&C::m_arrBogeoli);
  visit(&C::m_arrAnchor);        visit(&C::m_arrGrouting);        visit(&C::m_arrGroutingSystem);
  // combo lists 12, 30, 32, 31, 26, 24
  visit(&C::m_sArrStiffList5);   visit(&C::m_sArrSidePileScw);    visit(&C::m_sArrSidePileSlurry);
  visit(&C::m_sArrSidePileSheet); visit(&C::m_sArrBearingAngle);  visit(&C::m_sArrJuhyeungAngle);
  visit(&C::m_arrStrutSpare2);   visit(&C::m_arrStrutSpare3);     visit(&C::m_arrStrutSpare4);
  visit(&C::m_nOption1);         visit(&C::m_nOption2);           visit(&C::m_nOption3);
  visit(&C::m_nOption4);
  visit(&C::m_arrBokBracing);    visit(&C::m_sArrBokBracing2);    visit(&C::m_arrStrut);
  visit(&C::m_pPS2Wale);
  if (version > 0)
  {
    visit(&C::m_arrTMidPile);    visit(&C::m_arrLMidPile);
  }
  if (version > 1)
  {
    visit(&C::m_arrStrutStiffHor); visit(&C::m_arrStrutStiffVer);
    visit(&C::m_sArrTMidPile);     visit(&C::m_sArrStiffHorBig);  visit(&C::m_sArrStiffHorSmall);
    visit(&C::m_sArrStiffVerBig);  visit(&C::m_sArrStiffVerSmall);
  }
  if (version > 2)
  {
    visit(&C::m_arrMidPileBracing); visit(&C::m_sArrMidPileBracing);
  }
  if (version > 3)
  {
    visit(&C::m_sArrPushAngle);    visit(&C::m_arrPushAngleKind);
  }
  if (version > 4)
    visit(&C::m_arrPieceBracket);
  if (version > 5)
  {
    visit(&C::m_arrSidePileBracing); visit(&C::m_sArrSidePileBracing);
  }
  if (version > 6)
  {
    visit(&C::m_arrUBolt);         visit(&C::m_sArrAnchorWale);     visit(&C::m_sArrUBoltAngle);
  }
  if (version > 7)
    visit(&C::m_bCapBeam);
  // clang-format on
}

// One stored item of either direction. A list is its 32-bit count and its records; a string list
// is MFC's count and texts; combo list 7 a 32-bit count and numbers.
template <class T>
void StreamItem(CArchive& ar, COwnedObArray<T>& list)
{
  SerializeObArray<T>(ar, list);
}

void StreamItem(CArchive& ar, CStringArray& list)
{
  list.Serialize(ar);
}

void StreamItem(CArchive& ar, CLongArray& list)
{
  list.Serialize(ar);
}

void StreamItem(CArchive& ar, LONG& value)
{
  if (ar.IsStoring())
    ar << value;
  else
    ar >> value;
}

void StreamItem(CArchive& ar, std::unique_ptr<CKsarDBPS2Wale>& wale)
{
  // A catalogue without its PS wale record stores one with the record's values; a load makes it.
  if (!wale && ar.IsStoring())
  {
    CKsarDBPS2Wale().Serialize(ar);
    return;
  }
  if (!wale)
    wale = std::make_unique<CKsarDBPS2Wale>();
  wale->Serialize(ar);
}

} // namespace

void CKsarDBDefault::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kCatalogueVersion;
    ForEachStoredItem(kCatalogueVersion, [&](auto item) { StreamItem(ar, this->*item); });
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kCatalogueVersion, "CKsarDBDefault");
  CKsarDBDefault loaded{StreamOnly{}};
  ForEachStoredItem(version, [&](auto item) { StreamItem(ar, loaded.*item); });
  // Only the items this version holds change hands; the others keep what they held.
  ForEachStoredItem(version,
                    [&](auto item)
                    {
                      using std::swap;
                      swap(this->*item, loaded.*item);
                    });
  SetDBDefaultPoint();
  SetBearingBeamAngle();
  SetJuhyeungBeamAngle();
  SetPieceBracketBeam();
}
