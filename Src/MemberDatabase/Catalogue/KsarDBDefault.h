// CKsarDBDefault: the member catalogue of a project. This part holds the section database it
// opens, the scratch section records its lookups fill, the lookups themselves and the lists that
// the member records reach through it.
#pragma once

#include "Catalogue/OwnedObArray.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBMixSoilWallDB.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatPlate.h"
#include "Sections/DBMatSheetPile.h"
#include "Sections/DBMatWire.h"

#include "DBControl.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CKsarDBDataStd;

class CKsarDBDefault : public CObject
{
public:
  // Opens the section database "TempDBData.qndb" found among the program files (the user's copy
  // first, then the resource folder); a missing file is not reported and every lookup then finds
  // nothing.
  CKsarDBDefault();
  ~CKsarDBDefault() override;
  CKsarDBDefault(const CKsarDBDefault&) = delete;
  CKsarDBDefault& operator=(const CKsarDBDefault&) = delete;

  // ---- section lookups --------------------------------------------------------------------------
  // Each fills the catalogue's scratch record of its kind from the section database and returns it
  // (owned by the catalogue, valid for its life; its contents until the next lookup of that kind).
  // Callers copy it at once. Every value a lookup owns is cleared first, so a name or a column
  // that is missing gives 0 or an empty text, never the previous lookup's value; a missing name
  // shows as a zero dimension (m_dB 0, m_dDia 0).

  // Rolled sections by kind code: 0 "HSteel" (then "HSteelPile" when the name is not there), 1
  // "EqualAngles", 2 "UnequalAngles", 3 "Channels", 4 "ISteel", 5 "HSteelPile". The record gets
  // the type code 0, 2, 3, 4, 1, 6 (6 also for kind 0 served by the pile table); any other kind
  // finds nothing and leaves the type. The name is always the asked one. An angle gets t2 = t1.
  CDBMatBeam* SetCalcData(LONG nKind, const CString& strName);
  // Steel pipes of "SteelPile", or of "HighSteelPile" when nHigh is non-zero. The second moment
  // and modulus about the second axis equal those about the first.
  CDBMatOBeam* SetCalcDataOBeam(const CString& strName, LONG nHigh);
  // PC wire or strand of "PSSteelwire" by its nominal name; kind 0 for the kind text "강선".
  CDBMatWire* SetCalcDataWire(const CString& strName);
  // Sheet piles: a name with "U-" is a U pile, else the first of "U_T2", "U_T3", "U_T4" it holds
  // picks the all-box, alternate-box or alternate-double-box table. An empty name is first read by
  // nID from the table of nKind (0 U, 1 all box, 2 alternate box, 3 alternate double box).
  CDBMatSheetPile* SetCalcDataSheetPile(const CString& strName, LONG nKind, LONG nID);
  // Bolts of "Bolt" by name; the diameter is the number after the first "M" of the name.
  CDBMatBolt* SetCalcDataBolt(const CString& strName);
  // Tie-cable forms of "TieRod": the row's values, its two bearing plates taken from the PlateTie
  // list by name (index -1 and an empty plate when no plate has that name) and its two wales looked
  // up as kind 0 and kind 3 (which overwrites the rolled-section scratch record).
  CKsarDBTieRod* SetCalcDataTie(const CString& strName, LONG nUnused);

  // ---- lists the member records reach --------------------------------------------------------
  // Clamping getters (GetStrut, GetMidPileStiffner): nullptr for a negative index or an empty
  // list, the first record for an index at or past the end. Strict getters (GetPlateTie):
  // nullptr outside the list. Records stay owned by the catalogue.
  LONG GetStrutSize() const { return static_cast<LONG>(m_arrStrut.GetSize()); }
  CKsarDBStrut* GetStrut(LONG nIndex) const { return Clamped(m_arrStrut, nIndex); }
  LONG GetMidPileStiffnerSize() const { return static_cast<LONG>(m_arrMidPileStiffner.GetSize()); }
  CKsarDBStiffener* GetMidPileStiffner(LONG nIndex) const { return Clamped(m_arrMidPileStiffner, nIndex); }
  LONG GetPlateTieSize() const { return static_cast<LONG>(m_arrPlateTie.GetSize()); }
  CDBMatPlate* GetPlateTie(LONG nIndex) const { return m_arrPlateTie.GetAtOrNull(nIndex); }
  LONG GetSoilWallSize() const { return static_cast<LONG>(m_arrSoilWall.GetSize()); }
  LONG GetSoilWallMixSize() const { return static_cast<LONG>(m_arrSoilWallMix.GetSize()); }
  // One index over the retaining-wall types and then the mixed types: an index below the SoilWall
  // count gives that type; beyond it the mixed type at (index - count) gives its component nPart
  // (its first component when nPart is outside its list). nullptr for a negative index, a mixed
  // index past its list and a mixed type without components.
  CKsarDBRetainingWall* GetRetainingWall(LONG nIndex, LONG nPart) const;
  // The first retaining-wall type (not mixed) of that exact name, or nullptr.
  CKsarDBRetainingWall* GetRetainingWall(const CString& strName) const;

  CKsarDBDataStd* m_pOwner = nullptr; // the member-database root, not owned
  CDBControl m_DBControl;             // the section database

  // Scratch records of the lookups (and of the wall-type dialog's concrete data).
  std::unique_ptr<CDBMatBeam> m_pCalcBeam = std::make_unique<CDBMatBeam>();
  std::unique_ptr<CKsarDBTieRod> m_pCalcTieRod = std::make_unique<CKsarDBTieRod>();
  std::unique_ptr<CDBMatBolt> m_pCalcBolt = std::make_unique<CDBMatBolt>();
  std::unique_ptr<CDBMatSheetPile> m_pCalcSheetPile = std::make_unique<CDBMatSheetPile>();
  std::unique_ptr<CKsarDBEarthWall> m_pCalcEarthWall = std::make_unique<CKsarDBEarthWall>();
  std::unique_ptr<CKsarDBCIP> m_pCalcCIP = std::make_unique<CKsarDBCIP>();
  std::unique_ptr<CDBMatWire> m_pCalcWire = std::make_unique<CDBMatWire>();
  std::unique_ptr<CDBMatOBeam> m_pCalcOBeam = std::make_unique<CDBMatOBeam>();

  COwnedObArray<CKsarDBStrut> m_arrStrut;                 // strut types
  COwnedObArray<CKsarDBStiffener> m_arrMidPileStiffner;   // deck middle-pile stiffener types
  COwnedObArray<CDBMatPlate> m_arrPlateTie;               // tie-cable bearing plates
  COwnedObArray<CKsarDBRetainingWall> m_arrSoilWall;      // retaining-wall types
  COwnedObArray<CKsarDBMixSoilWallDB> m_arrSoilWallMix;   // mixed retaining-wall types

private:
  template <class T>
  static T* Clamped(const COwnedObArray<T>& list, LONG nIndex)
  {
    if (nIndex < 0 || list.GetSize() == 0)
      return nullptr;
    return list.GetAt(nIndex < list.GetSize() ? nIndex : 0);
  }

  // One text of the row whose key column equals the key.
  CString Read(const char* table, const char* keyField, const CString& key, const char* field);
};
