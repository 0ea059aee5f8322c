// CKsarDBComboLists: the state the member-type pages keep in the catalogue: the 53 combo lists
// that offer section names in their grids, the pages' selection indexes and four option values;
// with the operations that build the combo lists and add a picked section to them. Base of
// CKsarDBDefault.
#pragma once

#include "Catalogue/KsarDBSectionLookups.h"

#include "Arrays/NumberArrays.h"

#include "Arrays.h"
#include "String.h"
#include "Types.h"

class CKsarDBComboLists : public CKsarDBSectionLookups
{
public:
  ~CKsarDBComboLists() override;

  // Builds every combo list from the catalogue's lists and the built-in names; combo list 4 is
  // left as it is. Ends with SetInputComboJoint and SetInputComboBracket.
  void SetInputComboStrut();
  // Rebuilds combo lists 37-41 (joint members) from the SoilWall, Strut, LMidPile and Raker lists.
  void SetInputComboJoint();
  // Rebuilds combo lists 42-44 (beam-hanger members) from the Anchor, Strut and Raker lists.
  void SetInputComboBracket();

  // The section-data family: each reads the name of one row (by its id "Field1") of the table
  // its arguments choose and appends it to one combo list unless the list holds it already. A
  // row the table lacks, a kind or list number that names nothing, and a closed database add
  // nothing: an empty name is never added.
  // nList 0-7: combo list 1, 8, 15, 16, 25, 27, 33, 36; the table "Channels" with bChannel,
  // else "HighSteelPile" with bPipe, else "HSteel".
  void SetDataAddHBeam(LONG nID, LONG nList, int bPipe, int bChannel);
  // A strand of "PSSteelwire" by its nominal name column, into combo list 35.
  void SetDataAddWire(LONG nID);
  // nKind 0 equal angle, 1 unequal angle, 2 channel, into combo list 5.
  void SetDataAddBeam(LONG nID, LONG nKind);
  // nKind 0 H, 1 I, 2 channel, into combo list 21; the second argument is not read.
  void SetDataAddJuhyeungBeam(LONG nID, LONG nUnused, LONG nKind);
  // nKind 0 equal, 1 unequal angle, into combo list 22 (nList 0) or 23 (any other nList).
  void SetDataAddJuhyeungBracing(LONG nID, LONG nList, LONG nKind);
  // A side pile of nSectionKind 0 H, 1 steel pipe or 2 sheet pile (table by nBoxKind 0-3) for a
  // wall of nWallKind: 0-3 into combo lists 29 and 30, 4 into 30, 6 into 31, others nowhere. A
  // sheet pile's box kind is written into the retaining-wall type the page is editing (the
  // SoilWall selection index); nothing is written when that index names no type.
  void SetDataAddSoilWallSidePile(LONG nID, LONG nSectionKind, LONG nWallKind, LONG nBoxKind);
  // nKind 0: a tie-cable form of "TieRod" with its two wale texts (combo lists 17, 19, 20); 1 an H
  // section and 2 a channel as a double wale text "2%s" (combo list 19, 20).
  void SetDataAddBeamTieRod(LONG nID, LONG nKind);
  // The stiffener and bracing members of the H-steel picker: nSectionKind 0 "HSteel", 1
  // "HSteelPile", 2 "EqualAngles", 3 "UnequalAngles", 4 "Channels" (the row id comes second).
  void SetDataAddStrutStiffHorBig(LONG nSectionKind, LONG nID);   // combo list 48
  void SetDataAddStrutStiffHorSmall(LONG nSectionKind, LONG nID); // 49
  void SetDataAddStrutStiffVerBig(LONG nSectionKind, LONG nID);   // 50
  void SetDataAddStrutStiffVerSmall(LONG nSectionKind, LONG nID); // 51
  void SetDataAddStrutStiffMidPile(LONG nSectionKind, LONG nID);  // 47
  void SetDataAddLMidPileBracing(LONG nSectionKind, LONG nID);    // 52
  void SetDataAddSidePileBracing(LONG nSectionKind, LONG nID);    // 53
  void SetDataAddLMidPile(LONG nSectionKind, LONG nID);           // 13
  // nList 0-7: combo list 9, 10, 11, 47, 14, 12, 50, 51.
  void SetDataAddStiff(LONG nSectionKind, LONG nID, LONG nList);
  // nSectionKind 2 equal, 3 unequal angle, into combo list 46.
  void SetDataAddLBeam_UBolt(LONG nSectionKind, LONG nID);
  // nKind 0 equal, 1 unequal angle, into combo list 26 (bearing beams) or 24 (main girders).
  void SetDataAddBearingBeamAnngle(LONG nID, LONG nKind);
  void SetDataAddJuhyeungBeamAnngle(LONG nID, LONG nKind);

  // Push-prevention angles (combo lists 6 and 7, kept parallel): for a Strut entry at the index,
  // nKind 2 (an equal angle, kind code 1) or 3 (an unequal angle, kind code 2) appends the row's
  // name with its kind code unless list 6 holds the name; any other kind adds nothing.
  void SetDataSavePushAngle(LONG nStrut, LONG nKind, LONG nID);
  // The lookup kind code recorded for the section's name (1 equal, 2 unequal angle); -1 for a
  // null section or a name without a code. Empty lists first receive "L-100x100x10x10" with 1.
  LONG GetBeamTypePushAngle(const CDBMatBeam* pSection);

  // Appends the name unless it is empty or the list holds it already.
  static void AddComboName(CStringArray& list, const CString& strName);

  // clang-format off
  // Combo lists 1-53 in the catalogue's order (list 7 holds numbers).
  CStringArray m_sArrStrut;            // 1  strut sections
  CStringArray m_sArrSpare1;           // 2  (emptied, never filled)
  CStringArray m_sArrSpare2;           // 3  (emptied, never filled)
  CStringArray m_sArrSpare3;           // 4  (never touched)
  CStringArray m_sArrConnectShear;     // 5  joint shear reinforcement sections
  CStringArray m_sArrPushAngle;        // 6  push-prevention angles
  CLongArray   m_arrPushAngleKind;     // 7  lookup kind code of each name of list 6
  CStringArray m_sArrKneeBrace;        // 8  knee-bracket sections
  CStringArray m_sArrMidPileStiffner;  // 9  deck middle-pile stiffener sections
  CStringArray m_sArrStiffList1;       // 10
  CStringArray m_sArrStrutBracing;     // 11 strut bracing sections
  CStringArray m_sArrStiffList5;       // 12
  CStringArray m_sArrLMidPile;         // 13 deck middle-pile sections
  CStringArray m_sArrStiffList4;       // 14
  CStringArray m_sArrRaker;            // 15 raker sections
  CStringArray m_sArrRakerPile;        // 16 raker-pile sections
  CStringArray m_sArrTieRod;           // 17 tie-cable forms
  CStringArray m_sArrPlate;            // 18 plate names
  CStringArray m_sArrTieRodWaleH;      // 19 double H-section wale texts
  CStringArray m_sArrTieRodWaleC;      // 20 double channel wale texts
  CStringArray m_sArrJuhyeung;         // 21 main-girder sections
  CStringArray m_sArrBokBracing;       // 22 deck bracing angles
  CStringArray m_sArrBokBracing2;      // 23 second deck bracing angles
  CStringArray m_sArrJuhyeungAngle;    // 24 main-girder angles
  CStringArray m_sArrBearing;          // 25 bearing-beam sections
  CStringArray m_sArrBearingAngle;     // 26 bearing-beam angles
  CStringArray m_sArrPieceBracket;     // 27 piece-bracket sections, first "기둥강재와 동일적용"
  CStringArray m_sArrPieceBracketBolt; // 28 piece-bracket bolts
  CStringArray m_sArrSidePileH;        // 29 side piles of wall kinds 0-3
  CStringArray m_sArrSidePileScw;      // 30 side piles of wall kind 4
  CStringArray m_sArrSidePileSheet;    // 31 sheet piles
  CStringArray m_sArrSidePileSlurry;   // 32 slurry wall
  CStringArray m_sArrScwCore;          // 33 stress members of wall kind 4
  CStringArray m_sArrGroundKind;       // 34 ground kinds
  CStringArray m_sArrWire;             // 35 PS strands
  CStringArray m_sArrAnchorWale;       // 36 anchor wale sections
  CStringArray m_sArrWeldingSidePile;  // 37 welded joints on side piles
  CStringArray m_sArrWeldingWale;      // 38 welded joints on wales
  CStringArray m_sArrWeldingMidPile;   // 39 welded joints on middle piles
  CStringArray m_sArrBoltingStrut;     // 40 bolted joints on struts
  CStringArray m_sArrBoltingRaker;     // 41 bolted joints on rakers
  CStringArray m_sArrBogeoliAnchor;    // 42 beam hangers under anchor wales
  CStringArray m_sArrBogeoliStrut;     // 43 beam hangers of struts
  CStringArray m_sArrBogeoliRaker;     // 44 beam hangers of rakers
  CStringArray m_sArrBogeoliAngle;     // 45 beam-hanger angles
  CStringArray m_sArrUBoltAngle;       // 46 U-bolt angles
  CStringArray m_sArrTMidPile;         // 47 middle-pile sections of the support system
  CStringArray m_sArrStiffHorBig;      // 48 large horizontal stiffeners
  CStringArray m_sArrStiffHorSmall;    // 49 small horizontal stiffeners
  CStringArray m_sArrStiffVerBig;      // 50 large vertical stiffeners
  CStringArray m_sArrStiffVerSmall;    // 51 small vertical stiffeners
  CStringArray m_sArrMidPileBracing;   // 52 middle-pile bracing sections
  CStringArray m_sArrSidePileBracing;  // 53 side-pile bracing sections

  // The entry each member-type page shows; written and read by the pages, not stored.
  LONG m_nSelStrut = 0, m_nSelMidPileStiffner = 0, m_nSelStrutStiffHor = 0, m_nSelStrutStiffVer = 0;
  LONG m_nSelTMidPile = 0, m_nSelStrutBracing = 0, m_nSelHwata = 0, m_nSelAnchor = 0, m_nSelRaker = 0;
  LONG m_nSelRakerPile = 0, m_nSelTieRod = 0, m_nSelRockBolt = 0, m_nSelSoilNail = 0, m_nSelBokgong = 0;
  LONG m_nSelJuhyeung = 0, m_nSelBearing = 0, m_nSelPieceBracket = 0, m_nSelSoilWall = 0;
  LONG m_nSelSoilWallMix = 0, m_nSelWelding = 0, m_nSelBolting = 0, m_nSelBogeoli = 0, m_nSelGrouting = 0;
  LONG m_nSelUBolt = 0, m_nSelBokBracing = 0, m_nSelLMidPile = 0, m_nSelMidPileStiffner2 = 0;
  LONG m_nSelMidPileBracing = 0, m_nSelSidePileBracing = 0;

  // Option values 1-4, stored; the strut page shows 2 and 3 beside the push-prevention angles.
  LONG m_nOption1 = 1, m_nOption2 = 1, m_nOption3 = 1, m_nOption4 = 0;
  // Cap beam on every C.I.P wall (0/1), stored; the take-off makes the cap-beam quantities when set.
  LONG m_bCapBeam = 0;
  // clang-format on

protected:
  CKsarDBComboLists(CKsarDBDefault* pCatalogue, BOOL bOpen);

  // Adds the name of row nID of the table (its name column) to the list.
  void AddNameOfRow(const char* table, LONG nID, const char* nameField, CStringArray& list);
};
