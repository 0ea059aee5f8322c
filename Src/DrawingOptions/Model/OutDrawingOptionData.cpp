// COutDrawingOptionData: construction and the five group defaults.
#include "Model/OutDrawingOptionData.h"

#include "Site/KsarObj.h"

namespace
{
constexpr DWORD kAllBits = 0xFFFFFFFF;
}

COutDrawingOptionData::COutDrawingOptionData()
{
  DefaultDrawingOptionGeneral();
  DefaultDrawingOptionDetail();
  DefaultDrawingOptionDanmyeon();
  DefaultDrawingOptionSteel();
  DefaultDrawingOptionPyojun();
  m_bDrawByMember = 1;
  m_bAddStrutBolt = 0;
  m_nTogongPerPage = 4;
  m_nTogongCount = 5;
  m_nSpare = 0;
  m_dSpare = 0.0;
  m_bOptionProfile = 0;
}

COutDrawingOptionData::~COutDrawingOptionData() = default;

void COutDrawingOptionData::DefaultDrawingOptionGeneral()
{
  m_dwGeneral = kAllBits;
  m_bGeneralSpare = 1;
  m_dScaleGenPlan = 100;
  m_dScaleJuPlan = 100;
  m_dScaleTelPlan = 100;
  m_dScaleGeneral = 100;
  m_dScaleProfile = 100;
  m_dScaleGrouting = 100;
  m_dScaleKeyPlan = 250;
  m_dScalePileTable = 100;
  m_dScaleGenTable = 200;
  m_dScaleMidPilePlan = 250;
  m_dScaleConOrder = 100;
  m_nPileTableCols = 60;
  m_nMidPileTableCols = 60;
  m_nAnchorTableRows = 40;
  m_dScaleTogong = 100;
  m_nTogongPerPage = 4;
  m_nTogongCount = 5;
  m_bTogongKeyPlan = 1;
  m_bDrawGround = 1;
  m_bOptionLayer = 0;
  m_bDrawProPile = 0;
  m_bDrawUBolt = 1;
  m_bJongSGr = 0;
  m_bRotatePlan = 0;
  m_nRotateWall = 0;
  m_nRotateBase = 0;
  m_bDrawKeyStand = 1;
  m_bGroutingHatch = 1;
}

void COutDrawingOptionData::DefaultDrawingOptionDetail()
{
  m_dwDetail = kAllBits;
  for (double* scale :
       {&m_dScaleStrut,        &m_dScaleHwata,        &m_dScaleBracket,     &m_dScaleMidPile,
        &m_dScaleRaker,        &m_dScaleTie,          &m_dScaleAnchor,      &m_dScaleDetailSpare1,
        &m_dScaleSoilWall,     &m_dScaleWeldJoint,    &m_dScaleBoltJoint,   &m_dScaleBogeoli,
        &m_dScaleDetailSpare2, &m_dScaleDetail,       &m_dScaleDetailTable, &m_dScaleJuBracing,
        &m_dScaleBearingBeam,  &m_dScaleDetailSpare3, &m_dScaleUBolt,       &m_dScaleLining,
        &m_dScaleCIP})
    *scale = 20;
  m_dScaleRockBolt = 10;
  m_dScaleSoilNail = 10;
}

void COutDrawingOptionData::DefaultDrawingOptionDanmyeon()
{
  m_dwSection = kAllBits;
  m_dScaleSection = 50;
  m_dScaleSectionDraw = 50;
  m_dScaleSectionDetail = 20;
  m_dScaleSectionDetail2 = 20;
  m_dScaleSectionKeyPlan = 250;
  m_dScaleSectionTable = 100;
  m_bAnchorSimple = 0;
  m_bDrawKey = 1;
}

void COutDrawingOptionData::DefaultDrawingOptionSteel()
{
  m_dwSteel = kAllBits;
  m_nIndicatorRows = 30;
  m_nBujeRows = 30;
  m_nJewonRows = 30;
  m_nLengthRows = 30;
  m_dScaleSteel = 50;
  m_dSteelTableHeight = 500;
}

void COutDrawingOptionData::DefaultDrawingOptionPyojun()
{
  m_dwStandard = kAllBits;
  m_dScaleStandard = 100;
  m_dScaleStdPlan = 100;
  m_dScaleStdSection = 100;
  m_dBraceCutLength = 3000;
  m_arrPlanLevel.RemoveAll();
  const LONG nLevels = m_pTempObj ? m_pTempObj->GetSizeDataSppStep() : 0;
  for (LONG i = 0; i < nLevels; ++i)
    m_arrPlanLevel.Add(1.0);
}
