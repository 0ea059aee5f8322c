// CKsarDBLists: the member catalogue's forty owning record lists and its PS wale record, with the
// uniform list operations every member type is reached by: count, get by index, resize, remove,
// copy by name and find by name. Base of CKsarDBDefault.
#pragma once

#include "Catalogue/ListRoutines.h"
#include "Catalogue/OwnedObArray.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBPS2Wale.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Pier/ImSiCalcData.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Records/Wall/KsarDBMixSoilWallDB.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBolt.h"
#include "Sections/DBMatPlate.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CKsarDBDataStd;
class CKsarDBDefault;

// An entry's position in its list is its identity: the structural members hold these indexes, and
// removing or inserting an entry renumbers nothing outside the list. Get<Kind> follows the list's
// rule: clamping (nullptr for a negative index or an empty list, entry 0 at or past the end) or
// strict (nullptr outside the list). MakeTemp<Kind>(n) makes the list n long (new default records
// at the end, surplus deleted from the end; a negative n changes nothing). RemoveTemp<Kind> deletes
// one entry (nothing outside the list). CopyTemp<Kind>(name) appends a copy of the first entry of
// that name named "%s_copy"; nothing for an empty list or name, and for a name no entry has either
// entry 0 is copied (rule "first") or nothing (rule "none"). GetIdx<Kind> gives the first entry of
// a name, or -1. CopyTemp<Kind>At(index) copies the entry at the index (nothing outside the list)
// and returns the copy. Returned records stay owned by the list.
class CKsarDBLists : public CObject, protected ksar::catalogue::ListRoutines
{
public:
  CKsarDBLists(const CKsarDBLists&) = delete;
  CKsarDBLists& operator=(const CKsarDBLists&) = delete;
  ~CKsarDBLists() override;

  // clang-format off
  // Strut (clamping, first); RemoveTempStrut ignores its two further arguments.
  LONG GetStrutSize() const { return Size(m_arrStrut); }
  CKsarDBStrut* GetStrut(LONG n) const { return Clamped(m_arrStrut, n); }
  void MakeTempStrut(LONG n) { Resize(m_arrStrut, n); }
  void RemoveTempStrut(LONG n, LONG, LONG) { RemoveEntry(m_arrStrut, n); }
  void CopyTempStrut(const CString& s) { CopyByName(m_arrStrut, s, TRUE); }
  CKsarDBStrut* CopyTempStrutAt(LONG n) { return CopyAt(m_arrStrut, n); }
  // MidPileStiffner (clamping, first; found by GetIdxBogang)
  LONG GetMidPileStiffnerSize() const { return Size(m_arrMidPileStiffner); }
  CKsarDBStiffener* GetMidPileStiffner(LONG n) const { return Clamped(m_arrMidPileStiffner, n); }
  void MakeTempMidPileStiffner(LONG n) { Resize(m_arrMidPileStiffner, n); }
  void RemoveTempMidPileStiffner(LONG n) { RemoveEntry(m_arrMidPileStiffner, n); }
  void CopyTempMidPIleStiffner(const CString& s) { CopyByName(m_arrMidPileStiffner, s, TRUE); }
  CKsarDBStiffener* CopyTempMidPileStiffnerAt(LONG n) { return CopyAt(m_arrMidPileStiffner, n); }
  LONG GetIdxBogang(const CString& s) const { return IndexOfName(m_arrMidPileStiffner, s); }
  // StrutStiffHor, StrutStiffVer (clamping, none)
  LONG GetStrutStiffHorSize() const { return Size(m_arrStrutStiffHor); }
  CKsarDBStiffener* GetStrutStiffHor(LONG n) const { return Clamped(m_arrStrutStiffHor, n); }
  void MakeTempStrutStiffHor(LONG n) { Resize(m_arrStrutStiffHor, n); }
  void RemoveTempStrutStiffHor(LONG n) { RemoveEntry(m_arrStrutStiffHor, n); }
  void CopyTempStrutStiffHor(const CString& s) { CopyByName(m_arrStrutStiffHor, s, FALSE); }
  CKsarDBStiffener* CopyTempStrutStiffHorAt(LONG n) { return CopyAt(m_arrStrutStiffHor, n); }
  LONG GetStrutStiffVerSize() const { return Size(m_arrStrutStiffVer); }
  CKsarDBStiffener* GetStrutStiffVer(LONG n) const { return Clamped(m_arrStrutStiffVer, n); }
  void MakeTempStrutStiffVer(LONG n) { Resize(m_arrStrutStiffVer, n); }
  void RemoveTempStrutStiffVer(LONG n) { RemoveEntry(m_arrStrutStiffVer, n); }
  void CopyTempStrutStiffVer(const CString& s) { CopyByName(m_arrStrutStiffVer, s, FALSE); }
  CKsarDBStiffener* CopyTempStrutStiffVerAt(LONG n) { return CopyAt(m_arrStrutStiffVer, n); }
  // TMidPile, LMidPile (clamping, none)
  LONG GetTMidPileSize() const { return Size(m_arrTMidPile); }
  CKsarDBMidPile* GetTMidPile(LONG n) const { return Clamped(m_arrTMidPile, n); }
  void MakeTempTMidPile(LONG n) { Resize(m_arrTMidPile, n); }
  void RemoveTempTMidPile(LONG n) { RemoveEntry(m_arrTMidPile, n); }
  void CopyTempStrutMidPile(const CString& s) { CopyByName(m_arrTMidPile, s, FALSE); }
  CKsarDBMidPile* CopyTempTMidPileAt(LONG n) { return CopyAt(m_arrTMidPile, n); }
  LONG GetLMidPileSize() const { return Size(m_arrLMidPile); }
  CKsarDBMidPile* GetLMidPile(LONG n) const { return Clamped(m_arrLMidPile, n); }
  void MakeTempLMidPile(LONG n) { Resize(m_arrLMidPile, n); }
  void RemoveTempLMidPile(LONG n) { RemoveEntry(m_arrLMidPile, n); }
  void CopyTempLMidPile(const CString& s) { CopyByName(m_arrLMidPile, s, FALSE); }
  CKsarDBMidPile* CopyTempLMidPileAt(LONG n) { return CopyAt(m_arrLMidPile, n); }
  // StrutBracing (clamping, first; found by GetIdxBracing); MidPileBracing, SidePileBracing
  // (clamping, none); BokBracing (clamping, first)
  LONG GetStrutBracingSize() const { return Size(m_arrStrutBracing); }
  CKsarDBBracing* GetStrutBracing(LONG n) const { return Clamped(m_arrStrutBracing, n); }
  void MakeTempStrutBracing(LONG n) { Resize(m_arrStrutBracing, n); }
  void RemoveTempStrutBracing(LONG n) { RemoveEntry(m_arrStrutBracing, n); }
  void CopyTempStrutBracing(const CString& s) { CopyByName(m_arrStrutBracing, s, TRUE); }
  CKsarDBBracing* CopyTempStrutBracingAt(LONG n) { return CopyAt(m_arrStrutBracing, n); }
  LONG GetIdxBracing(const CString& s) const { return IndexOfName(m_arrStrutBracing, s); }
  LONG GetMidPileBracingSize() const { return Size(m_arrMidPileBracing); }
  CKsarDBBracing* GetMidPileBracing(LONG n) const { return Clamped(m_arrMidPileBracing, n); }
  void MakeTempMidPileBracing(LONG n) { Resize(m_arrMidPileBracing, n); }
  void RemoveTempMidPileBracing(LONG n) { RemoveEntry(m_arrMidPileBracing, n); }
  void CopyTempMidPileBracing(const CString& s) { CopyByName(m_arrMidPileBracing, s, FALSE); }
  LONG GetSidePileBracingSize() const { return Size(m_arrSidePileBracing); }
  CKsarDBBracing* GetSidePileBracing(LONG n) const { return Clamped(m_arrSidePileBracing, n); }
  void MakeTempSidePileBracing(LONG n) { Resize(m_arrSidePileBracing, n); }
  void RemoveTempSidePileBracing(LONG n) { RemoveEntry(m_arrSidePileBracing, n); }
  void CopyTempSidePileBracing(const CString& s) { CopyByName(m_arrSidePileBracing, s, FALSE); }
  LONG GetBokBracingSize() const { return Size(m_arrBokBracing); }
  CKsarDBBracing* GetBokBracing(LONG n) const { return Clamped(m_arrBokBracing, n); }
  void MakeTempBokBracing(LONG n) { Resize(m_arrBokBracing, n); }
  void RemoveTempBokBracing(LONG n) { RemoveEntry(m_arrBokBracing, n); }
  void CopyTempBokBracing(const CString& s) { CopyByName(m_arrBokBracing, s, TRUE); }
  CKsarDBBracing* CopyTempBokBracingAt(LONG n) { return CopyAt(m_arrBokBracing, n); }
  // Hwata (strict, first)
  LONG GetHwataSize() const { return Size(m_arrHwata); }
  CKsarDBHwata* GetHwata(LONG n) const { return Strict(m_arrHwata, n); }
  void MakeTempHwata(LONG n) { Resize(m_arrHwata, n); }
  void RemoveTempHwata(LONG n) { RemoveEntry(m_arrHwata, n); }
  void CopyTempHwata(const CString& s) { CopyByName(m_arrHwata, s, TRUE); }
  CKsarDBHwata* CopyTempHwataAt(LONG n) { return CopyAt(m_arrHwata, n); }
  // Plate and bolt lists (strict)
  LONG GetPlateSize() const { return Size(m_arrPlate); }
  CDBMatPlate* GetPlate(LONG n) const { return Strict(m_arrPlate, n); }
  void MakeTempPlate(LONG n) { Resize(m_arrPlate, n); }
  LONG GetBoltSize() const { return Size(m_arrBolt); }
  CDBMatBolt* GetBolt(LONG n) const { return Strict(m_arrBolt, n); }
  void MakeTempBolt(LONG n) { Resize(m_arrBolt, n); }
  LONG GetPlateTieSize() const { return Size(m_arrPlateTie); }
  CDBMatPlate* GetPlateTie(LONG n) const { return Strict(m_arrPlateTie, n); }
  void MakeTempPlateTie(LONG n) { Resize(m_arrPlateTie, n); }
  LONG GetPlateRockBoltSize() const { return Size(m_arrPlateRockBolt); }
  CDBMatPlate* GetPlateRockBolt(LONG n) const { return Strict(m_arrPlateRockBolt, n); }
  void MakeTempPlateRockBolt(LONG n) { Resize(m_arrPlateRockBolt, n); }
  LONG GetPlateRakerSize() const { return Size(m_arrPlateRaker); }
  CDBMatPlate* GetPlateRaker(LONG n) const { return Strict(m_arrPlateRaker, n); }
  void MakeTempPlateRaker(LONG n) { Resize(m_arrPlateRaker, n); }
  LONG GetPlateSoilNailSize() const { return Size(m_arrPlateSoilNail); }
  CDBMatPlate* GetPlateSoilNail(LONG n) const { return Strict(m_arrPlateSoilNail, n); }
  void MakeTempPlateSoilNail(LONG n) { Resize(m_arrPlateSoilNail, n); }
  // Raker, RakerPile, TieRod (found by the entry name m_sName), RockBolt, SoilNail (clamping, first)
  LONG GetRakerSize() const { return Size(m_arrRaker); }
  CKsarDBRaker* GetRaker(LONG n) const { return Clamped(m_arrRaker, n); }
  void MakeTempRaker(LONG n) { Resize(m_arrRaker, n); }
  void RemoveTempRaker(LONG n) { RemoveEntry(m_arrRaker, n); }
  void CopyTempRaker(const CString& s) { CopyByName(m_arrRaker, s, TRUE); }
  CKsarDBRaker* CopyTempRakerAt(LONG n) { return CopyAt(m_arrRaker, n); }
  LONG GetIdxRaker(const CString& s) const { return IndexOfName(m_arrRaker, s); }
  LONG GetRakerPileSize() const { return Size(m_arrRakerPile); }
  CKsarDBRakerPile* GetRakerPile(LONG n) const { return Clamped(m_arrRakerPile, n); }
  void MakeTempRakerPile(LONG n) { Resize(m_arrRakerPile, n); }
  void RemoveTempRakerPile(LONG n) { RemoveEntry(m_arrRakerPile, n); }
  void CopyTempRakerPile(const CString& s) { CopyByName(m_arrRakerPile, s, TRUE); }
  CKsarDBRakerPile* CopyTempRakerPileAt(LONG n) { return CopyAt(m_arrRakerPile, n); }
  LONG GetIdxRakerPile(const CString& s) const { return IndexOfName(m_arrRakerPile, s); }
  LONG GetTieRodSize() const { return Size(m_arrTieRod); }
  CKsarDBTieRod* GetTieRod(LONG n) const { return Clamped(m_arrTieRod, n); }
  void MakeTempTieRod(LONG n) { Resize(m_arrTieRod, n); }
  void RemoveTempTieRod(LONG n) { RemoveEntry(m_arrTieRod, n); }
  void CopyTempTieRod(const CString& s) { CopyByName(m_arrTieRod, s, TRUE); }
  CKsarDBTieRod* CopyTempTieRodAt(LONG n) { return CopyAt(m_arrTieRod, n); }
  LONG GetIdxTieRod(const CString& s) const { return IndexOfName(m_arrTieRod, s); }
  LONG GetRockBoltSize() const { return Size(m_arrRockBolt); }
  CKsarDBRockBolt* GetRockBolt(LONG n) const { return Clamped(m_arrRockBolt, n); }
  void MakeTempRockBolt(LONG n) { Resize(m_arrRockBolt, n); }
  void RemoveTempRockBolt(LONG n) { RemoveEntry(m_arrRockBolt, n); }
  void CopyTempRockBolt(const CString& s) { CopyByName(m_arrRockBolt, s, TRUE); }
  CKsarDBRockBolt* CopyTempRockBoltAt(LONG n) { return CopyAt(m_arrRockBolt, n); }
  LONG GetIdxRockBolt(const CString& s) const { return IndexOfName(m_arrRockBolt, s); }
  LONG GetSoilNailSize() const { return Size(m_arrSoilNail); }
  CKsarDBSoilNail* GetSoilNail(LONG n) const { return Clamped(m_arrSoilNail, n); }
  void MakeTempSoilNail(LONG n) { Resize(m_arrSoilNail, n); }
  void RemoveTempSoilNail(LONG n) { RemoveEntry(m_arrSoilNail, n); }
  void CopyTempSoilNail(const CString& s) { CopyByName(m_arrSoilNail, s, TRUE); }
  CKsarDBSoilNail* CopyTempSoilNailAt(LONG n) { return CopyAt(m_arrSoilNail, n); }
  LONG GetIdxSoilNail(const CString& s) const { return IndexOfName(m_arrSoilNail, s); }
  // Bokgong, Juhyeung, Bearing (clamping, first); Anchor, PieceBracket (strict, first)
  LONG GetBokgongSize() const { return Size(m_arrBokgong); }
  CKsarDBBokgong* GetBokgong(LONG n) const { return Clamped(m_arrBokgong, n); }
  void MakeTempBokgong(LONG n) { Resize(m_arrBokgong, n); }
  void RemoveTempBokgong(LONG n) { RemoveEntry(m_arrBokgong, n); }
  void CopyTempBokgong(const CString& s) { CopyByName(m_arrBokgong, s, TRUE); }
  CKsarDBBokgong* CopyTempBokgongAt(LONG n) { return CopyAt(m_arrBokgong, n); }
  LONG GetJuhyeungSize() const { return Size(m_arrJuhyeung); }
  CKsarDBMainGirder* GetJuhyeung(LONG n) const { return Clamped(m_arrJuhyeung, n); }
  void MakeTempJuhyeung(LONG n) { Resize(m_arrJuhyeung, n); }
  void RemoveTempJuhyeung(LONG n) { RemoveEntry(m_arrJuhyeung, n); }
  void CopyTempJuhyeung(const CString& s) { CopyByName(m_arrJuhyeung, s, TRUE); }
  CKsarDBMainGirder* CopyTempJuhyeungAt(LONG n) { return CopyAt(m_arrJuhyeung, n); }
  LONG GetBearingSize() const { return Size(m_arrBearing); }
  CKsarDBBearingBeam* GetBearing(LONG n) const { return Clamped(m_arrBearing, n); }
  void MakeTempBearing(LONG n) { Resize(m_arrBearing, n); }
  void RemoveTempBearing(LONG n) { RemoveEntry(m_arrBearing, n); }
  void CopyTempBearing(const CString& s) { CopyByName(m_arrBearing, s, TRUE); }
  CKsarDBBearingBeam* CopyTempBearingAt(LONG n) { return CopyAt(m_arrBearing, n); }
  LONG GetAnchorSize() const { return Size(m_arrAnchor); }
  CKsarDBAnchor* GetAnchor(LONG n) const { return Strict(m_arrAnchor, n); }
  void MakeTempAnchor(LONG n) { Resize(m_arrAnchor, n); }
  void RemoveTempAnchor(LONG n) { RemoveEntry(m_arrAnchor, n); }
  void CopyTempAnchor(const CString& s) { CopyByName(m_arrAnchor, s, TRUE); }
  CKsarDBAnchor* CopyTempAnchorAt(LONG n) { return CopyAt(m_arrAnchor, n); }
  LONG GetIdxAnchor(const CString& s) const { return IndexOfName(m_arrAnchor, s); }
  LONG GetPieceBracketSize() const { return Size(m_arrPieceBracket); }
  CKsarDBPieceBracket* GetPieceBracket(LONG n) const { return Strict(m_arrPieceBracket, n); }
  void MakeTempPieceBracket(LONG n) { Resize(m_arrPieceBracket, n); }
  void RemoveTempPieceBracket(LONG n) { RemoveEntry(m_arrPieceBracket, n); }
  void CopyTempPieceBracket(const CString& s) { CopyByName(m_arrPieceBracket, s, TRUE); }
  CKsarDBPieceBracket* CopyTempPieceBracketAt(LONG n) { return CopyAt(m_arrPieceBracket, n); }
  // SoilWall (read through GetRetainingWall, first); SoilWallMix (clamping, first; its records and
  // their copies are owned by this catalogue)
  LONG GetSoilWallSize() const { return Size(m_arrSoilWall); }
  void MakeTempSoilWall(LONG n) { Resize(m_arrSoilWall, n); }
  void RemoveTempSoilWall(LONG n) { RemoveEntry(m_arrSoilWall, n); }
  void CopyTempSoilWall(const CString& s) { CopyByName(m_arrSoilWall, s, TRUE); }
  LONG GetSoilWallMixSize() const { return Size(m_arrSoilWallMix); }
  CKsarDBMixSoilWallDB* GetSoilWallMix(LONG n) const { return Clamped(m_arrSoilWallMix, n); }
  void MakeTempSoilWallMix(LONG n);
  void RemoveTempSoilWallMix(LONG n) { RemoveEntry(m_arrSoilWallMix, n); }
  void CopyTempSoilWallMix(const CString& s);
  // Welding, Bolting, Bogeoli, UBolt (strict, first)
  LONG GetWeldingSize() const { return Size(m_arrWelding); }
  CKsarDBWeldingJoint* GetWelding(LONG n) const { return Strict(m_arrWelding, n); }
  void MakeTempWelding(LONG n) { Resize(m_arrWelding, n); }
  void RemoveTempWelding(LONG n) { RemoveEntry(m_arrWelding, n); }
  void CopyTempWelding(const CString& s) { CopyByName(m_arrWelding, s, TRUE); }
  CKsarDBWeldingJoint* CopyTempWeldingAt(LONG n) { return CopyAt(m_arrWelding, n); }
  LONG GetWeldingIndex(const CString& s) const { return IndexOfName(m_arrWelding, s); }
  LONG GetBoltingSize() const { return Size(m_arrBolting); }
  CKsarDBBoltingJoint* GetBolting(LONG n) const { return Strict(m_arrBolting, n); }
  void MakeTempBolting(LONG n) { Resize(m_arrBolting, n); }
  void RemoveTempBolting(LONG n) { RemoveEntry(m_arrBolting, n); }
  void CopyTempBolting(const CString& s) { CopyByName(m_arrBolting, s, TRUE); }
  CKsarDBBoltingJoint* CopyTempBoltingAt(LONG n) { return CopyAt(m_arrBolting, n); }
  LONG GetBoltingIndex(const CString& s) const { return IndexOfName(m_arrBolting, s); }
  LONG GetBogeoliSize() const { return Size(m_arrBogeoli); }
  CKsarDBBogeoli* GetBogeoli(LONG n) const { return Strict(m_arrBogeoli, n); }
  void MakeTempBogeoli(LONG n) { Resize(m_arrBogeoli, n); }
  void RemoveTempBogeoli(LONG n) { RemoveEntry(m_arrBogeoli, n); }
  void CopyTempBogeoli(const CString& s) { CopyByName(m_arrBogeoli, s, TRUE); }
  LONG GetBogeoliIndex(const CString& s) const { return IndexOfName(m_arrBogeoli, s); }
  LONG GetUBoltSize() const { return Size(m_arrUBolt); }
  CKsarDBUBolt* GetUBolt(LONG n) const { return Strict(m_arrUBolt, n); }
  void MakeTempUBolt(LONG n) { Resize(m_arrUBolt, n); }
  void RemoveTempUBolt(LONG n) { RemoveEntry(m_arrUBolt, n); }
  void CopyTempUBolt(const CString& s) { CopyByName(m_arrUBolt, s, TRUE); }
  CKsarDBUBolt* CopyTempUBoltAt(LONG n) { return CopyAt(m_arrUBolt, n); }
  LONG GetIdxUBolt(const CString& s) const { return IndexOfName(m_arrUBolt, s); }
  // Grouting (clamping); its copies are owned by this catalogue
  LONG GetGroutingSize() const { return Size(m_arrGrouting); }
  CKsarDBGrouting* GetGrouting(LONG n) const { return Clamped(m_arrGrouting, n); }
  void MakeTempGrouting(LONG n) { Resize(m_arrGrouting, n); }
  void RemoveTempGrouting(LONG n) { RemoveEntry(m_arrGrouting, n); }
  // GroutingSystem and Imsi (strict)
  LONG GetGroutingSystemSize() const { return Size(m_arrGroutingSystem); }
  CDBGroutingSystem* GetGroutingSystem(LONG n) const { return Strict(m_arrGroutingSystem, n); }
  void MakeTempGroutingSystem(LONG n) { Resize(m_arrGroutingSystem, n); }
  LONG GetImsiSize() const { return Size(m_arrImsi); }
  CImSiCalcDataDan01* GetImsi(LONG n) const { return Strict(m_arrImsi, n); }
  void MakeImsiCalc(LONG n) { Resize(m_arrImsi, n); }
  // clang-format on

  // Copies the first grouting type of that name (an empty name only matches an empty one) to the
  // end as "%s_copy"; nothing when no entry has the name.
  void CopyTempGrouting(const CString& strName);
  // The first grouting type of that name, or nullptr.
  CKsarDBGrouting* GetGrouting(const CString& strName) const;

  // One index over the retaining-wall types and then the mixed types: an index below the SoilWall
  // count gives that type; beyond it the mixed type at (index - count) gives its component nPart
  // (its first component when nPart is outside its list). nullptr for a negative index, a mixed
  // index past its list and a mixed type without components.
  CKsarDBRetainingWall* GetRetainingWall(LONG nIndex, LONG nPart) const;
  // The first retaining-wall type (not mixed) of that exact name, or nullptr.
  CKsarDBRetainingWall* GetRetainingWall(const CString& strName) const;

  // 0 when the text holds "Single", else 1 when it holds "Double", else -1 (case-sensitive).
  static LONG GetIdxWale(const CString& strText);
  // The catalogue's PS wale record; nullptr before SetDBDefault made it.
  CKsarDBPS2Wale* GetPS2Wale() const { return m_pPS2Wale.get(); }
  // The Imsi list as ten sample piers "교각1" ... "교각10", each with its default calculation.
  void MakeImsiCalcDefault();

  // Deletes every record of every list and the PS wale record.
  void DeleteMember();
  // Gives every record of the owner-bearing lists its owner (the root or this catalogue).
  void SetDBDefaultPoint();

  CKsarDBDataStd* m_pOwner = nullptr; // the member-database root, not owned

  std::unique_ptr<CKsarDBPS2Wale> m_pPS2Wale; // the PS wale record, made by SetDBDefault

  // The lists in the catalogue's class order.
  COwnedObArray<CKsarDBStrut> m_arrStrutSpare1; // spare strut lists: stored, nothing fills them
  COwnedObArray<CKsarDBStrut> m_arrStrutSpare2;
  COwnedObArray<CKsarDBStrut> m_arrStrut; // strut types
  COwnedObArray<CKsarDBStrut> m_arrStrutSpare3;
  COwnedObArray<CKsarDBStrut> m_arrStrutSpare4;
  COwnedObArray<CKsarDBStiffener> m_arrStrutStiffHor;   // horizontal strut stiffener types
  COwnedObArray<CKsarDBStiffener> m_arrStrutStiffVer;   // vertical strut stiffener types
  COwnedObArray<CKsarDBMidPile> m_arrTMidPile;          // middle piles of the support system
  COwnedObArray<CKsarDBBracing> m_arrStrutBracing;      // strut bracing types
  COwnedObArray<CKsarDBMidPile> m_arrLMidPile;          // deck middle piles
  COwnedObArray<CKsarDBStiffener> m_arrMidPileStiffner; // deck middle-pile stiffener types
  COwnedObArray<CKsarDBBracing> m_arrMidPileBracing;    // middle-pile bracing types
  COwnedObArray<CKsarDBBracing> m_arrSidePileBracing;   // side-pile bracing types
  COwnedObArray<CKsarDBHwata> m_arrHwata;               // corner-brace types
  COwnedObArray<CDBMatPlate> m_arrPlate;                // general plates
  COwnedObArray<CDBMatBolt> m_arrBolt;                  // bolts
  COwnedObArray<CKsarDBRaker> m_arrRaker;               // raker types
  COwnedObArray<CKsarDBRakerPile> m_arrRakerPile;       // raker-pile types
  COwnedObArray<CKsarDBTieRod> m_arrTieRod;             // tie-cable types
  COwnedObArray<CDBMatPlate> m_arrPlateTie;             // tie-cable bearing plates
  COwnedObArray<CDBMatPlate> m_arrPlateRockBolt;        // rock-bolt plates
  COwnedObArray<CDBMatPlate> m_arrPlateRaker;           // raker plates
  COwnedObArray<CDBMatPlate> m_arrPlateSoilNail;        // soil-nail plates
  COwnedObArray<CKsarDBRockBolt> m_arrRockBolt;         // rock-bolt types
  COwnedObArray<CKsarDBSoilNail> m_arrSoilNail;         // soil-nail types
  COwnedObArray<CKsarDBBokgong> m_arrBokgong;           // deck-plate types
  COwnedObArray<CKsarDBAnchor> m_arrAnchor;             // earth-anchor types
  COwnedObArray<CKsarDBMainGirder> m_arrJuhyeung;       // deck main-girder types
  COwnedObArray<CKsarDBBracing> m_arrBokBracing;        // main-girder bracing types
  COwnedObArray<CKsarDBBearingBeam> m_arrBearing;       // bearing-beam types
  COwnedObArray<CKsarDBPieceBracket> m_arrPieceBracket; // piece-bracket types
  COwnedObArray<CKsarDBRetainingWall> m_arrSoilWall;    // retaining-wall types
  COwnedObArray<CKsarDBMixSoilWallDB> m_arrSoilWallMix; // mixed retaining-wall types
  COwnedObArray<CKsarDBWeldingJoint> m_arrWelding;      // welded-joint types
  COwnedObArray<CKsarDBBoltingJoint> m_arrBolting;      // bolted-joint types
  COwnedObArray<CKsarDBBogeoli> m_arrBogeoli;           // beam-hanger types
  COwnedObArray<CKsarDBUBolt> m_arrUBolt;               // U-bolt types
  COwnedObArray<CKsarDBGrouting> m_arrGrouting;         // grouting types
  COwnedObArray<CDBGroutingSystem> m_arrGroutingSystem; // grouting-method comparison rows
  COwnedObArray<CImSiCalcDataDan01> m_arrImsi;          // sample pier calculations; not stored

protected:
  // pCatalogue: the catalogue this is the base of (records of some lists are owned by it).
  explicit CKsarDBLists(CKsarDBDefault* pCatalogue) : m_pCatalogue(pCatalogue) {}

  // A new default record with the owner its class keeps.
  template <class T>
  T* NewRecord() const
  {
    auto record = std::make_unique<T>();
    Adopt(*record, m_pOwner, m_pCatalogue);
    return record.release();
  }
  template <class T>
  void Resize(COwnedObArray<T>& list, LONG n)
  {
    if (n >= 0)
      ResizeObArray<T>(list, n, [this] { return NewRecord<T>(); });
  }
  // Inserts a new record at the index (0 ... count) and returns it, owned by the list.
  template <class T>
  T* InsertNew(COwnedObArray<T>& list, LONG nIndex)
  {
    std::unique_ptr<T> record(NewRecord<T>());
    list.InsertAt(nIndex, record.get());
    return record.release();
  }
  // The copy by name of the family; bFirst selects rule "first" (else "none"). Returns the copy.
  template <class T>
  T* CopyByName(COwnedObArray<T>& list, const CString& strName, BOOL bFirst)
  {
    return ListRoutines::CopyByName(list, strName, bFirst, [this] { return NewRecord<T>(); });
  }
  // The copy by index of the family.
  template <class T>
  T* CopyAt(COwnedObArray<T>& list, LONG nIndex)
  {
    return ListRoutines::CopyAt(list, nIndex, [this] { return NewRecord<T>(); });
  }

  CKsarDBDefault* m_pCatalogue; // the derived catalogue object, for the records it owns
};
