// CKsarSectionFem: the bridge from one analysed side of a design section to its analysis model:
// which soil, wall, support and stage records go into the side's CTDM_Manager, in which order,
// with which values and units. Building the model and writing it as an input deck are two steps,
// so a page can build a model without replacing the deck whose results it shows.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include <vector>

class CDPoint;
class CDRect;
class CInfluenceLineData;
class CKsarAnaysisConstruction;
class CKsarCalcStd;
class CKsarSoilElasticAnalySis;
class CSkedra;
class CStepData_DAVOR;
class CTDM_Manager;

class CKsarSectionFem
{
public:
  CKsarSectionFem() = default;
  CKsarSectionFem(const CKsarSectionFem&) = default;
  CKsarSectionFem& operator=(const CKsarSectionFem&) = default;
  virtual ~CKsarSectionFem() = default;

  // Builds the analysis model of the driver's section side in memory: mode 0 the excavation-stage
  // model, 1 the construction-stage model (the excavation stages, the permanent structure, the
  // construction supports and one stage per construction step). The side's CTDM_Manager of that
  // mode is emptied and refilled; no file is written.
  // FALSE when the side, its input, its model or its wall is missing, or when a record could not
  // be made (a support without its level, member or catalogue record, or without spacing or
  // length, a value that is not finite); GetMessages() says why. A support left out would move
  // every later support of its kind off the ordinal the force getters read, so none is left out.
  // Messages about reset stages or omitted slabs and walls come with TRUE.
  BOOL BuildInputModel(int nMode);
  // BuildInputModel(nMode), then the model's deck written to strPath. TRUE only when a deck was
  // written; with FALSE no deck was written for this model (a deck file already at strPath is
  // left as it was when the build failed).
  BOOL MakeInputData(const CString& strPath, int nMode);
  // MakeInputData(strPath, 1): the construction-stage model and its deck.
  BOOL MakeInputData_Construct(const CString& strPath);
  // Messages of the last build, in Korean, in the order they arose.
  const CStringArray& GetMessages() const { return m_arrMessage; }
  // EXCAV soil kind of a layer name: the first word found decides ("점성토" 0, "사질토" 1,
  // "풍화토" 2, "매립토" 3, "자갈" 4, "풍화암" 5, "연암" 6, "경암" 7, "충적토" 8, "잔적토" 9,
  // "운적토" 10); 1 when none is found.
  static LONG GetNumberSoilExcav(const CString& strSoilName);

  // The influence-line figures of a deck span (drawn 5000 units long, the beam on y = 0) into a
  // child of pDom, merged back: the span with its dead load and the axles placed for the largest
  // moment with every second point of the moment envelope and the moment position's dimension
  // (DrawMaxMoment), or for the governing shear with the shear band (DrawMaxShear). dSpan is the
  // span in m; nothing is drawn for a null canvas or data or a span that is not positive.
  void DrawMaxMoment(CSkedra* pDom, double dSpan, const CInfluenceLineData* pData) const;
  void DrawMaxShear(CSkedra* pDom, double dSpan, const CInfluenceLineData* pData) const;
  // ---- result diagrams (Figure/) -------------------------------------------------------------
  // The sheet of analysis step nStep of the driver's section side on site nSite: the earth-pressure,
  // displacement, shear and moment diagrams side by side, the depth ruler and the four verdict
  // boxes. bEnlarge draws every depth and value three times larger with fixed text heights (the
  // report); bConstruct reads the construction-stage results. Nothing without a result manager.
  void DrawResultTotal(CSkedra* pDom, LONG nSite, LONG nStep, BOOL bEnlarge, BOOL bConstruct);
  // One diagram: the section figure, the ground, the curve of result column nColumn and its
  // largest value. A step beyond the results draws the figure and the ground only.
  void DrawResultDiagram(CSkedra* pDom, LONG nStep, LONG nColumn, BOOL bEnlarge, BOOL bConstruct);
  // The marks of a failing support: "N.G" and a toothed border round the rectangle.
  void DrawNG(CSkedra* pDom, const CDRect& rect) const;
  void DrawEmbossingRect(CSkedra* pDom, const CDRect& rect, DWORD nStyle, int nCountHor, int nCountVer) const;
  void DrawEmbossingRect(CSkedra* pDom, double x1, double x2, double y1, double y2, DWORD nStyle,
                         int nCountHor, int nCountVer) const;
  // One edge (10001 left, 10003 right, 10005 top, 10009 bottom) of style 10000 straight, 10001 half
  // circles or 10003 teeth, in nCount waves.
  void DrawEmbossingLine(CSkedra* pDom, const CDPoint& p1, const CDPoint& p2, DWORD nEdge, DWORD nStyle,
                         int nCount) const;
  // The figure's verdicts of a support: struts and rakers by their ordinal among the model's
  // supports of their kind (the check of their catalogue type), the others by member key; TRUE
  // when no check holds the member.
  BOOL IsStrutOk(LONG nOrdinal) const;
  BOOL IsRakerOk(LONG nOrdinal) const;
  BOOL IsAnchorOk(const CString& strKey) const;
  BOOL IsRockBoltOk(const CString& strKey) const;
  BOOL IsTieOk(const CString& strKey) const;
  // Drawing scales: 2.5 over the largest absolute value of the column at the step (0 for a column
  // of zeros: the curve lies on the axis), 11 over the model depth; 1 without results.
  double GetRateDrawingX(LONG nStep, LONG nColumn, BOOL bConstruct) const;
  double GetRateDrawingY(BOOL bConstruct) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // the owning driver; not owned

private:
  struct CSide;

  BOOL Prepare(CSide& side, int nMode);
  BOOL BuildConstructModel(CSide& side);
  BOOL WriteDeck(CTDM_Manager& model, const CString& strPath);
  void AddMessage(const CString& strText);
  BOOL CheckFinite(const CTDM_Manager& model);

  // Excavation-stage model (DAVOR).
  void MakeSoilLayer(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel);
  void MakeProfile(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel);
  void MakeVWall(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel);
  void MakeStrut(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel);
  void MakeAnchor(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel);
  void MakeStepData(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel, int nMode);
  void MakeFirstStageLoads(const CSide& side, const CKsarSoilElasticAnalySis& input, CStepData_DAVOR& stage);
  void MakeFirstStageWater(const CSide& side, const CKsarSoilElasticAnalySis& input,
                           const CTDM_Manager& model, CStepData_DAVOR& stage, double dFirstDepth);

  // EXCAV model: the loads, supports and stages as the DAVOR model of the same side has them (built
  // on a DAVOR twin of the model and carried over), in tonf and m unconverted.
  void MakeVWall_Excav(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel);
  void MakeLoadData_Excav(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel);
  void MakeAnchorStrut_Excav(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel);
  void MakeWale_Excav(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel);
  void MakeWall_Excav(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel);
  void MakeConstructionData(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel);

  // Construction-stage additions.
  // Record numbers (1-based) the model gave the slabs or walls of the construction data, by their
  // index there; 0 for one that was not added.
  using CRecordNumbers = std::vector<LONG>;
  CRecordNumbers MakeSlabWall(const CSide& side, CKsarAnaysisConstruction& data, CTDM_Manager* pModel,
                              int bSlabs);
  void MakeStrut_Construct(const CSide& side, CKsarAnaysisConstruction& data, CTDM_Manager* pModel);
  void MakeAnchor_Construct(const CSide& side, CKsarAnaysisConstruction& data, CTDM_Manager* pModel);
  void MakeStepData_Construct(const CSide& side, CKsarAnaysisConstruction& data, CTDM_Manager* pModel,
                              const CRecordNumbers& slabs, const CRecordNumbers& walls);

  // Parts of a result diagram.
  void DrawSectionGroundInfo(CSkedra* pDom, BOOL bEnlarge, LONG nStep, BOOL bConstruct);
  void DrawSectionFem(CSkedra* pDom, LONG nStep, LONG nColumn, BOOL bEnlarge, BOOL bConstruct);
  // The side's result manager of the mode, or null.
  CTDM_Manager* GetFigureResult(BOOL bConstruct) const;

  CStringArray m_arrMessage;
  BOOL m_bRefused = FALSE; // a record of the last build could not be made
  // The EXCAV stages found with the supports: excavation depth below the wall top per stage (m), and
  // the wall friction of the first stage (degrees).
  std::vector<double> m_arrExcavStageDepth;
  double m_dExcavWallFriction = 0.0;
};
