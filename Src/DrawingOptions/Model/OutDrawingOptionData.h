// COutDrawingOptionData: the drawing-output options of one site (which sheets are drawn, their
// scales, table sizes, the external DXF files of the standard sheets and the plan switches per
// support level). The drawing sheets read the fields directly, so names, types and order are fixed.
#pragma once

#include "Model/OwnedPointerArray.h"

#include "Arrays.h"
#include "Object.h"
#include "Types.h"
#include "Values/Vector.h"

#include <cstddef>

class CArchive;
class CKsarObj;

class COutDrawingOptionData : public CObject
{
public:
  // Empty arrays, no site, then the five group defaults (general, detail, section, steel,
  // standard) and the values no group resets.
  COutDrawingOptionData();
  // Deep copy (the owned arrays are copied; the site link is shared).
  COutDrawingOptionData(const COutDrawingOptionData& src) = default;
  COutDrawingOptionData& operator=(const COutDrawingOptionData& src) = default;
  ~COutDrawingOptionData() override;

  // The record's stream (OutDrawingOptionStream.cpp). Loading reads versions 0 to 5 and throws
  // CArchiveException for a newer one; fields a stored version lacks keep their values.
  void Serialize(CArchive& ar) override;
  // The fewest bytes a stored record of any version takes (version 0 with empty arrays), which
  // bounds a stored record count by the bytes left.
  static std::size_t GetMinStoredBytes();

  // The group defaults, also run by the "기본값" button of each group's page.
  void DefaultDrawingOptionGeneral(); // keeps m_bOptionProfile
  void DefaultDrawingOptionDetail();
  void DefaultDrawingOptionDanmyeon();
  void DefaultDrawingOptionSteel();
  // Also rebuilds m_arrPlanLevel: one 1.0 per support level of the linked site, none without one.
  void DefaultDrawingOptionPyojun();

  // clang-format off
  CKsarObj* m_pTempObj = nullptr;   // the site of this record; not owned, set by the option root
  LONG   m_nSpare = 0;
  double m_dSpare = 0.0;
  // general sheets
  DWORD  m_dwGeneral = 0;
  LONG   m_bGeneralSpare = 0;
  double m_dScaleGenPlan = 0.0;
  double m_dScaleJuPlan = 0.0;
  double m_dScaleTelPlan = 0.0;
  double m_dScaleGeneral = 0.0;
  double m_dScaleProfile = 0.0;
  double m_dScaleGrouting = 0.0;
  double m_dScaleKeyPlan = 0.0;
  double m_dScalePileTable = 0.0;
  double m_dScaleGenTable = 0.0;
  double m_dScaleMidPilePlan = 0.0;
  LONG   m_nPileTableCols = 0;
  LONG   m_nMidPileTableCols = 0;
  LONG   m_nAnchorTableRows = 0;
  double m_dScaleTogong = 0.0;      // a whole number
  LONG   m_nTogongPerPage = 0;      // earthwork sections per sheet
  LONG   m_nTogongCount = 0;        // earthwork soil names of the site
  LONG   m_bTogongKeyPlan = 0;
  LONG   m_bDrawGround = 0;
  LONG   m_bOptionLayer = 0;
  LONG   m_bDrawProPile = 0;
  LONG   m_bDrawUBolt = 0;
  LONG   m_bJongSGr = 0;
  double m_dScaleConOrder = 0.0;
  LONG   m_bRotatePlan = 0;
  LONG   m_nRotateWall = 0;         // wall combo index; -1 for a wall text that is not listed
  LONG   m_nRotateBase = 0;         // 0 start, 1 end
  LONG   m_bOptionProfile = 0;
  LONG   m_bDrawKeyStand = 0;
  LONG   m_bGroutingHatch = 0;
  // detail sheets
  DWORD  m_dwDetail = 0;
  LONG   m_bDrawByMember = 0;
  double m_dScaleStrut = 0.0;
  double m_dScaleHwata = 0.0;
  double m_dScaleBracket = 0.0;
  double m_dScaleMidPile = 0.0;
  double m_dScaleRaker = 0.0;
  double m_dScaleTie = 0.0;
  double m_dScaleAnchor = 0.0;
  double m_dScaleRockBolt = 0.0;
  double m_dScaleSoilNail = 0.0;
  double m_dScaleDetailSpare1 = 0.0;
  double m_dScaleSoilWall = 0.0;
  double m_dScaleWeldJoint = 0.0;
  double m_dScaleBoltJoint = 0.0;
  double m_dScaleBogeoli = 0.0;
  double m_dScaleDetailSpare2 = 0.0;
  double m_dScaleDetail = 0.0;
  double m_dScaleDetailTable = 0.0;
  double m_dScaleJuBracing = 0.0;
  double m_dScaleBearingBeam = 0.0;
  double m_dScaleDetailSpare3 = 0.0;
  double m_dScaleUBolt = 0.0;
  double m_dScaleLining = 0.0;
  double m_dScaleCIP = 0.0;
  // section sheets
  DWORD  m_dwSection = 0;
  double m_dScaleSection = 0.0;
  double m_dScaleSectionDraw = 0.0;
  double m_dScaleSectionDetail = 0.0;
  double m_dScaleSectionDetail2 = 0.0;
  double m_dScaleSectionKeyPlan = 0.0;
  double m_dScaleSectionTable = 0.0;
  LONG   m_bAnchorSimple = 0;
  LONG   m_bDrawKey = 0;
  // steel material sheets
  DWORD  m_dwSteel = 0;
  LONG   m_nIndicatorRows = 0;
  LONG   m_nBujeRows = 0;
  LONG   m_nJewonRows = 0;
  LONG   m_nLengthRows = 0;
  double m_dScaleSteel = 0.0;
  double m_dSteelTableHeight = 0.0;
  LONG   m_bAddStrutBolt = 0;
  // standard sheets
  DWORD  m_dwStandard = 0;
  double m_dScaleStandard = 0.0;
  double m_dScaleStdPlan = 0.0;
  double m_dScaleStdSection = 0.0;
  double m_dBraceCutLength = 0.0;   // mm
  CStringArray                  m_arrDxfPath;   // external DXF files of the standard sheets
  COwnedPointerArray<CVector>   m_arrDxfPos;    // per file: x, y offset; z the target sheet index
  COwnedPointerArray<double>    m_arrPlanLevel; // per support level: 1.0 drawn, 0.0 left out
  // clang-format on
};
