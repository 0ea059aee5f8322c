// CKsarDBDefault: the member catalogue of a project: every list of member types with its built-in
// entries (CKsarDBLists ... CKsarDBTypeStore), the catalogue's stream in the project file, adding
// entries with their defaults, the upkeep each load runs, and the take-off geometry of corner
// braces and rakers.
#pragma once

#include "Catalogue/CatalogueList.h"
#include "TypePages/KsarDBTypeStore.h"

#include "Values/DPoint.h"

#include "String.h"
#include "Types.h"

class CArchive;

class CKsarDBDefault : public CKsarDBTypeStore
{
public:
  // An empty catalogue with its section database open (see CKsarDBSectionLookups). The document
  // then gives it its root and fills it with SetDBDefault.
  CKsarDBDefault();
  ~CKsarDBDefault() override;
  CKsarDBDefault(const CKsarDBDefault&) = delete;
  // Copies everything the other catalogue stores (through its stream, as a load would); the
  // sample list, the selection indexes, the scratch records and the section database stay this
  // catalogue's.
  CKsarDBDefault& operator=(const CKsarDBDefault& src);

  // Version 8 (ledger in CatalogueStream.cpp). Loading reads into a separate catalogue and takes
  // it over only when the whole stream was read: a damaged stream (CArchiveException) or one of a
  // newer version leaves this catalogue as it was. Lists an older stream lacks keep what they
  // held; the sample list, the selection indexes and the scratch records are not stored. After a
  // load the stored angles of the bearing beams and main girders are refreshed from the database,
  // the piece brackets' combo positions recomputed and every record given its owner.
  void Serialize(CArchive& ar) override;

  // Fills every empty list with its built-in entries (not the middle-pile and side-pile bracing,
  // spare strut and sample lists), makes the PS wale record when there is none and rebuilds the
  // combo lists. A catalogue whose lists all hold entries only has its combo lists rebuilt.
  void SetDBDefault();

  // ---- adding an entry with its defaults -----------------------------------------------------------
  // An index from 1 on inserts a new record there (an index past the end appends it) and gives it
  // the defaults of that position; an index of 0 or less rebuilds the whole list with its
  // built-in entries instead. The result is the entry at the index afterwards (entry 0 after a
  // rebuild), owned by the list; the combo lists and selection indexes are not touched.
  CKsarDBStrut* AddTempStrut(LONG nIndex, LONG nUnused);
  CKsarDBStiffener* AddTempLMidPileStiffner(LONG nIndex);
  CKsarDBStiffener* AddTempStrutStiffHor(LONG nIndex);
  CKsarDBStiffener* AddTempStrutStiffVer(LONG nIndex);
  CKsarDBMidPile* AddTempTMidPile(LONG nIndex);
  CKsarDBMidPile* AddTempLMidPile(LONG nIndex);
  CKsarDBBracing* AddTempStrutBracing(LONG nIndex);
  CKsarDBBracing* AddTempMidPileBracing(LONG nIndex);
  CKsarDBBracing* AddTempSidePileBracing(LONG nIndex);
  CKsarDBRaker* AddTempRaker(LONG nIndex);
  CKsarDBRakerPile* AddTempRakerPile(LONG nIndex);
  CKsarDBTieRod* AddTempTieRod(LONG nIndex);
  CKsarDBRockBolt* AddTempRockBolt(LONG nIndex);
  CKsarDBSoilNail* AddTempSoilNail(LONG nIndex);
  CKsarDBBokgong* AddTempBokgong(LONG nIndex);
  CKsarDBAnchor* AddTempAnchor(LONG nIndex);
  CKsarDBMainGirder* AddTempJuhyeung(LONG nIndex);
  CKsarDBBracing* AddTempBokBracing(LONG nIndex);
  CKsarDBBearingBeam* AddTempBearing(LONG nIndex);
  CKsarDBPieceBracket* AddTempPieceBracket(LONG nIndex);
  CKsarDBRetainingWall* AddTempSoilWall(LONG nIndex);
  CKsarDBMixSoilWallDB* AddTempSoilWallMix(LONG nIndex);
  CKsarDBWeldingJoint* AddTempWelding(LONG nIndex);
  CKsarDBBoltingJoint* AddTempBolting(LONG nIndex);
  CKsarDBBogeoli* AddTempBogeoli(LONG nIndex);
  CKsarDBUBolt* AddTempUBolt(LONG nIndex);
  // Corner braces: an index from 0 on inserts (past the end: appends) a corner brace with its
  // defaults; a negative index makes the list two long, without defaults, and gives entry 0.
  CKsarDBHwata* AddTempHwata(LONG nIndex);
  // Appends a grouting type with the S.G.R defaults, named "Grouting%d" of its position; the
  // argument (the page passes the count before the append) is not needed.
  CKsarDBGrouting* AddTempGrouting(LONG nIndex);

  // ---- the catalogue's own references between its lists ---------------------------------------------
  // How many stored indexes of this catalogue's records name entry nIndex of the list: the corner-
  // brace index of the strut types and of their knee brackets (Hwata); the stiffener-plate indexes
  // of the strut types, their knee brackets, their own corner braces and of the corner-brace types
  // (Plate); the mixed walls' plan-wall index and the single types their components name (SoilWall;
  // a name is counted but never renumbered). 0 for the other lists.
  LONG CountTypeRefs(ECatalogueList list, LONG nIndex) const;
  // Every such index at or above nFrom moves by nDelta.
  void ShiftTypeRefs(ECatalogueList list, LONG nFrom, LONG nDelta);
  // The largest such index (-1 when none) and how many lie outside the list.
  LONG MaxTypeRefUsed(ECatalogueList list) const;
  LONG CountTypeRefsOutOfRange(ECatalogueList list, LONG nListSize) const;
  // The catalogue's references by name follow a rename: for SoilWall the mixed walls' components
  // and, of every grouting type, its per-wall data and its current wall type. Nothing for the
  // other lists.
  void RenameTypeRefs(ECatalogueList list, const CString& strOld, const CString& strNew);
  // After entry strName was removed: for SoilWall every grouting type drops its per-wall data of
  // that name, and one whose current wall type it was takes the first wall type.
  void DropTypeRefs(ECatalogueList list, const CString& strName);

  // ---- upkeep of every load ------------------------------------------------------------------------
  // Each bearing beam's (main girder's) angle re-read under its own name from the angle table
  // that holds it; "L-90x90x10x10" when the name is empty or in neither table. Nothing without an
  // open database, so a file opened without it keeps its stored values.
  void SetBearingBeamAngle();
  void SetJuhyeungBeamAngle();
  // Each piece bracket's combo position: that of its section's name in combo list 27, 0 for
  // "기둥강재와 동일적용" or a name the list lacks.
  void SetPieceBracketBeam();
  // Wires of the anchor type's strand by its row id: 1-4 one, 5-14 seven, 15-17 nineteen; 0 for
  // another id or no anchor type at the index.
  LONG GetAnchorWireSu(LONG nAnchor) const;

  // ---- take-off geometry ---------------------------------------------------------------------------
  // The plates of corner brace nHwata (-1: the strut type's own) on strut type nStrut as size
  // texts and sizes (m) in the corner brace's working lists: five for a single strut, six for a
  // double one. Nothing for a missing strut or corner brace, or one without plates or section.
  void GetHwataBMData(LONG nStrut, LONG nHwata);
  // The four plates of raker type nIndex in its working lists (nPile 0; another nPile changes
  // nothing).
  void GetRakerBMData(LONG nIndex, LONG nPile);
  // Where the strut axis through p along d meets the wale a-b. When only the wale's extension is
  // met, the end nearer to p is replaced by its mirror image through p; p itself for a parallel
  // axis.
  CDPoint GetXyOrgAtStrut(CDPoint& a, CDPoint& b, CDPoint p, CDPoint d);
  // The plan position of a raker's support pile (drawing units by dScale); (0, 0) when the raker
  // or raker-pile type is missing. nHKey: row id of the wale's H section (negative: 26).
  CDPoint GetRakerPilePos(LONG nRaker, LONG nRakerPile, CDPoint p, LONG nHKey, double dDist, int bSide,
                          double dScale);

private:
  struct StreamOnly
  {
  };
  // A catalogue that only receives a stream: no database is opened.
  explicit CKsarDBDefault(StreamOnly);

  template <class T, class Build, class Set>
  T* AddWithDefaults(COwnedObArray<T>& list, LONG nIndex, Build build, Set set);
  // The stored angle refreshed by its name as SetBearingBeamAngle describes.
  void RefreshStoredAngle(CDBMatBeam& angle);
};
