// CTDM_Manager: the analysis model of one side of one design section for the wall-analysis
// programs DAVOR (solver 0) and EXCAV (solver 1), its input-deck writers, the readers of their
// results and the queries over those results. Nothing of it is stored in the project file.
#pragma once

#include "Arrays.h"
#include "Arrays/NumberArrays.h"
#include "Davor/StepDataDAVOR.h"
#include "Excav/StepDataEXCAV.h"
#include "File.h"
#include "Matrix/DMatrix.h"
#include "Model/AnalysisData.h"
#include "Model/DavorCards.h"
#include "Model/ExcavCards.h"
#include "Model/ModelData.h"
#include "Object.h"
#include "Results/ReadReport.h"
#include "Results/ResultStep.h"
#include "String.h"
#include "Types.h"

class CResultLineReader;

// Lengths are metres, forces in the unit system the caller uses for the deck (tonf and m, or SI
// when m_nUnit is set); results come back in the units of the listing. The record lists own their
// records (created with new; callers may append records they created, the manager deletes them).
class CTDM_Manager : public CObject
{
public:
  CTDM_Manager();
  // As the default constructor with m_nSolver = nSolver and m_dAnchorStrutValue2 = 0.
  explicit CTDM_Manager(LONG nSolver);
  ~CTDM_Manager() override;
  CTDM_Manager(const CTDM_Manager&) = delete;
  CTDM_Manager& operator=(const CTDM_Manager&) = delete;

  // ---- model building: each appends one new record; nothing is validated -----------------------
  // Values 6-8 repeat values 3-5.
  void AddSoil(const CString& name, double d1, double d2, double d3, double d4, double d5);
  void AddSoil(const CString& name, double d1, double d2, double d3, double d4, double d5, double d6,
               double d7, double d8);
  // An EXCAV layer: values 9, 10, 1, 11, 3, 4 = d1-d6, value 12 = n, values 13, 5 = d7, d8.
  void AddLayer(double d1, double d2, double d3, double d4, double d5, double d6, LONG n, double d7,
                double d8);
  // Soil numbers are 0-based and truncated toward zero.
  void AddProfile(LONG nLayer, double dDepth, double dSoil1, double dSoil2);
  // Values 5-8 are 1.0, 1.0, 1.0, 0.
  void AddVWall(double d1, double d2, double d3, double d4);
  void AddVWall(double d1, double d2, double d3, double d4, double d5, double d6, double d7, double d8);
  // An EXCAV wall section: e1-e12 print in argument order on the two HPILE lines; e13 is the
  // bottom depth of the wall (value 1).
  void AddVWall_Excav(LONG nKind, const CString& name, double e1, double e2, double e3, double e4, double e5,
                      double e6, double e7, double e8, double e9, double e10, double e11, double e12,
                      double e13);
  // Values 3-4 are 10.0 and 1.0, the rest 0; a strut (kind 0).
  void AddStrut(double d1, double d2);
  // nKind 0 strut, 1 raker.
  void AddStrut(double d1, double d2, double d3, double d4, double d5, double d6, double d7, double d8,
                LONG nKind, LONG nNumber2, int nFlag);
  // An EXCAV strut row: e1-e6 print in argument order; k1 the EXCAV number, k2 the kind, k3 the
  // second number.
  void AddStrut_Excav(const CString& name, double e1, double e2, double e3, double e4, double e5, double e6,
                      LONG k1, LONG k2, LONG k3);
  // Values 4-5 are 10.0 and 1.0, the rest 0; an earth anchor without a name.
  void AddAnchor(double d1, double d2, double d3);
  // nKind 0 earth anchor, 1 rock bolt, 2 tie cable, 3 soil nail.
  void AddAnchor(double d1, double d2, double d3, double d4, double d5, double d6, double d7, double d8,
                 LONG nKind, const CString& name);
  // An EXCAV anchor row: e1-e6 print in argument order.
  void AddAnchor_Excav(double e1, double e2, double e3, double e4, double e5, double e6);
  void AddNail_Excav(const CString& name, double e1, double e2, double e3, double e4, double e5, double e6,
                     double e7, LONG k1, LONG k2, LONG k3);
  void AddTie_Excav(const CString& name, double e1, double e2, double e3, double e4, LONG k1, LONG k2);
  void AddSlab(double d1, double d2, double d3);
  void AddWall(double d1, double d2);
  void AddWale(double d1, double d2, double d3, double d4, double d5, double d6, double d7, double d8);
  void AddWaleConst(LONG k1, LONG k2, double d1, double d2, double d3, double d4, double d5);
  void AddAnchorStrut_Excav(LONG k1, double d1, double d2, double d3, double d4, double d5, LONG k2, LONG k3,
                            double d6);

  // ---- model building from named cards: each appends the record its positional Add above makes,
  // with the card's fields in their places and 0 in the places the card leaves out ----------------
  void Add(const CSoilCard& card);             // AddSoil, five values
  void Add(const CWallSectionCard& card);      // AddVWall
  void Add(const CStrutCard& card);            // AddStrut
  void Add(const CAnchorCard& card);           // AddAnchor
  void Add(const CLayerCard& card);            // AddLayer
  void Add(const CExcavWallSectionCard& card); // AddVWall_Excav
  // AddAnchor_Excav, with the record's kind set from the card.
  void Add(const CExcavAnchorCard& card);
  void Add(const CExcavStrutCard& card);   // AddStrut_Excav
  void Add(const CExcavSupportCard& card); // AddAnchorStrut_Excav
  // A new EXCAV stage at the end of m_arrStepEXCAV: number 1 the stage, number 2 the theory,
  // value 1 the wall friction.
  void Add(const CExcavStageCard& card);
  // The card of the i-th (0-based) record of m_arrStrut or m_arrAnchor as the DAVOR Adds filled it;
  // i must lie within the list.
  CStrutCard GetStrutCard(INT_PTR i) const;
  CAnchorCard GetAnchorCard(INT_PTR i) const;

  // 0 DAVOR, 1 EXCAV; nothing else changes.
  void SetSolver(LONG nSolver);
  // Deletes every model record and stage, clears m_bResult and the gap members; keeps the title,
  // the scalars, the water and bottom members, the load record and all results.
  void RemoveAllData();
  // Deletes the result steps and empties the force tables and the settlement members.
  void ClearOutput();

  // ---- input decks ---------------------------------------------------------------------------------
  // Writes the deck of the solver to path (created or truncated; CP949, CR LF line ends): the DAVOR
  // keyword deck ending in "END" without a line end, or the EXCAV fixed-column deck. A file that
  // cannot be written is reported through the file-error message box. Returns TRUE only when the
  // whole deck was written; FALSE for a file error or a solver other than 0 and 1 (whose file is
  // left empty), so the caller never runs the program on a stale or partial deck.
  BOOL MakeInputData(const CString& path);

  // ---- results -----------------------------------------------------------------------------------
  // Clears the results, keeps path in m_strOutFile and reads the result files of the solver:
  // DAVOR's listing and its ".tot" summary (the path with its extension replaced), or EXCAV's
  // listing with its support reactions. m_bResult becomes 1 only when at least one stage was read.
  // Returns the status of the read (details in m_ReadReport). A file that was opened but is
  // damaged or does not match the model is reported once, with the message "현재 OUT 파일이
  // 비정상적이거나 현재의 모델링과 일치하지 않습니다 !"; a missing file only through the status.
  // bShowMessage FALSE: the quiet form for a worker thread; the findings stay in m_ReadReport and
  // no message box is shown.
  TDMReadStatus ReadOutput(const CString& path, BOOL bShowMessage = TRUE);
  // The readers ReadOutput calls; each records its findings in m_ReadReport and shows no message.
  TDMReadStatus ReadOutputDAVOR();
  TDMReadStatus ReadOutputTot();
  TDMReadStatus ReadOutPutEXCAV();
  TDMReadStatus ReadOutPutEXCAV_Gibo();
  // The summary path of a listing: its extension (after the last '.' of the file name) replaced by
  // "tot", or ".tot" appended to a name without one.
  static CString GetTotFilePath(const CString& outPath);

  // ---- result queries: they change nothing ----------------------------------------------------
  // Largest value of nodal column nColumn (2-8) of stage nStep. With bDepthLimit, with dBottom not
  // 0 only rows from dTop down to min(dBottom, stage depth) count, with dBottom 0 rows down to the
  // stage depth. A row replaces the running result (starting at 0) when it is row 0, or when it is
  // greater (absolutely greater with bAbsolute). Column 4 is returned with its sign, the others as
  // absolute values. 0 for a stage or column outside the tables.
  double GetValueResultMax(LONG nStep, LONG nColumn, int bAbsolute, int bDepthLimit, double dTop,
                           double dBottom) const;
  // Largest value of nodal column nColumn (2-8) of stage nStep over the nodes whose depth below the
  // wall top (m; the magnitude of column 1, which EXCAV tables hold negative downward) lies in
  // [dTop, dBottom], whatever the stage's excavation depth: the embedded part of the wall counts.
  // The first of equal values is kept (absolutely largest with bAbsolute, else largest). Column 4
  // is returned with its sign, the others as absolute values. 0 for a stage or column outside the
  // tables or a range holding no node.
  double GetValueResultMaxInRange(LONG nStep, LONG nColumn, int bAbsolute, double dTop, double dBottom) const;
  // Node number of the node nearest dDepth (the first of equally near ones, within 1000 m); -1
  // when there is none.
  LONG GetNumberNodeByDepth(LONG nStep, double dDepth) const;
  // Column nColumn (2-8) at the node nearest dDepth; 0 when there is none.
  double GetValueResult(LONG nStep, double dDepth, LONG nColumn) const;
  // Entry of the pile-force table (columns 2-9); 0 outside it.
  double GetValuePileForce(LONG nRow, LONG nColumn) const;
  // Largest absolute entry of a pile-force column over all stages; the first argument is unused.
  double GetValuePileForceMax(LONG nIgnored, LONG nColumn) const;
  // Force of the n-th (0-based) support of a kind in stage row nRow, with its sign, and the
  // largest absolute force of that support over all stages. When the model has no such support,
  // or the results hold no force of it, the value is 0 and *pbExist (when given) is FALSE.
  double GetValueStrutForce(LONG nRow, LONG n, BOOL* pbExist = nullptr) const;
  double GetValueStrutForceMax(LONG n, BOOL* pbExist = nullptr) const;
  double GetValueRakerForce(LONG nRow, LONG n, BOOL* pbExist = nullptr) const;
  double GetValueRakerForceMax(LONG n, BOOL* pbExist = nullptr) const;
  double GetValueAnchorForce(LONG nRow, LONG n, BOOL* pbExist = nullptr) const;
  double GetValueAnchorForceMax(LONG n, BOOL* pbExist = nullptr) const;
  double GetValueRockForce(LONG nRow, LONG n, BOOL* pbExist = nullptr) const;
  double GetValueRockForceMax(LONG n, BOOL* pbExist = nullptr) const;
  double GetValueTieForce(LONG nRow, LONG n, BOOL* pbExist = nullptr) const;
  double GetValueTieForceMax(LONG n, BOOL* pbExist = nullptr) const;
  double GetValueSoilNailForce(LONG nRow, LONG n, BOOL* pbExist = nullptr) const;
  double GetValueSoilNailForceMax(LONG n, BOOL* pbExist = nullptr) const;

  // ---- members (read and set directly by other libraries) ----------------------------------------
  LONG m_bResult; // 1 once a reader has read at least one stage
  // The analysis program m_nSolver names, as stored in the project and the analysis options.
  static constexpr LONG kSolverDavor = 0;
  static constexpr LONG kSolverExcav = 1;
  LONG m_nSolver; // kSolverDavor or kSolverExcav
  CString m_strTitle;
  LONG m_nUnit; // 0 "m", other "SI"
  double m_dDivision;
  double m_dMinKs;
  BOOL m_bNoEcho;
  LONG m_nOutput;
  BOOL m_bPointPlusAll;
  CTypedPtrArray<CObArray, CModelData_Soil*> m_arrSoil; // DAVOR soils and EXCAV layers
  CTypedPtrArray<CObArray, CModelData_Profile*> m_arrProfile;
  CTypedPtrArray<CObArray, CModelData_VWall*> m_arrVWall;
  CTypedPtrArray<CObArray, CModelData_Strut*> m_arrStrut;   // struts and rakers
  CTypedPtrArray<CObArray, CModelData_Anchor*> m_arrAnchor; // anchors, rock bolts, tie cables, nails
  CTypedPtrArray<CObArray, CModelData_Slab*> m_arrSlab;
  CTypedPtrArray<CObArray, CModelData_Wall*> m_arrWall;
  CTypedPtrArray<CObArray, CModelData_TieCable*> m_arrTieCable;
  CTypedPtrArray<CObArray, CModelData_Nail*> m_arrNail;
  CTypedPtrArray<CObArray, CStepData_DAVOR*> m_arrStepDAVOR;
  CAnalysisData_Load* m_pLoad; // owned
  CTypedPtrArray<CObArray, CAnalysisData_AnchorStrut*> m_arrAnchorStrut;
  double m_dAnchorStrutValue1, m_dAnchorStrutValue2, m_dAnchorStrutValue3, m_dAnchorStrutValue4,
      m_dAnchorStrutValue5;
  LONG m_nAnchorStrutValue6;
  CTypedPtrArray<CObArray, CAnalysisData_Wale*> m_arrWale;
  CTypedPtrArray<CObArray, CAnalysisData_WaleConst*> m_arrWaleConst;
  LONG m_bWater;
  double m_dWater1, m_dWater2, m_dWater3, m_dWater4;
  LONG m_nBottom1, m_nBottom2, m_nBottom3;
  CTypedPtrArray<CObArray, CStepData_EXCAV*> m_arrStepEXCAV;
  double m_dBottom1, m_dBottom2, m_dBottom3, m_dBottom4, m_dBottom5, m_dBottom6, m_dBottom7, m_dBottom8;
  CString m_strOutFile;
  CTypedPtrArray<CObArray, CTDM_ResultStep*> m_arrResultStep; // one per stage, in stage order
  CDMatrix m_matPileForce;                                    // stages x 10: stage number, nine values
  CDMatrix m_matStrutForce;  // stages x (2 + struts): stage number, second value, forces
  CDMatrix m_matAnchorForce; // stages x (2 + anchors)
  double m_dSafetyFactor;    // |passive / active| of the last depth-check stage; valid when m_bSafetyFactor
  BOOL m_bSafetyFactor;      // FALSE when no depth-check stage was read or its active value is 0
  CStringArray m_arrSettleText;
  CDoubleArray m_arrSettleDist;  // m
  CDoubleArray m_arrSettleValue; // mm
  CDoubleArray m_arrSupportKind; // EXCAV: per support of the reaction table, 1 anchor, 0 strut
  CDoubleArray m_arrAnchorBlock; // anchors per column block of the ".tot" anchor table
  CDoubleArray m_arrStrutBlock;  // struts per column block of the ".tot" strut table
  LONG m_bGap;
  double m_dGap;
  double m_dEGap;
  CTDM_ReadReport m_ReadReport; // findings of the last ReadOutput

private:
  // DAVOR deck.
  void WriteModelData(CStdioFile* pFile) const;
  void WriteData_Soil(CStdioFile* pFile) const;
  void WriteData_Profile(CStdioFile* pFile) const;
  void WriteData_Strut(CStdioFile* pFile) const;
  void WriteData_Anchor(CStdioFile* pFile) const;
  void WriteData_Slab(CStdioFile* pFile) const;
  void WriteData_Gap(CStdioFile* pFile) const;
  void WriteStepData(CStdioFile* pFile) const;
  // Both decks, by solver.
  void WriteData_VWall(CStdioFile* pFile) const;
  void WriteData_Wall(CStdioFile* pFile) const;
  // EXCAV deck.
  void WriteAnalysisCard(CStdioFile* pFile) const;
  void WriteConstructionStage(CStdioFile* pFile) const;
  void WriteData_Layer(CStdioFile* pFile) const;
  void WriteData_Load(CStdioFile* pFile) const;
  void WriteData_AnchorStrut(CStdioFile* pFile) const;
  void WriteData_Wale(CStdioFile* pFile) const;
  void WriteData_Water(CStdioFile* pFile) const;

  // Loads a result file into ar; a file that cannot be loaded is noted for the listing or the
  // summary (bSummary) and FALSE returned.
  BOOL OpenResultFile(CResultLineReader& ar, const CString& path, BOOL bSummary);
  // Notes the stage counts of the listing and the model: no stage at all, or a count other than
  // the model's (when the model holds stages).
  void CheckStageCount(LONG nListing, LONG nModel);

  // DAVOR summary tables.
  void ReadOutputTot_PileForce(CResultLineReader& ar);
  void ReadOutputTot_StrutForce_Setting(CResultLineReader& ar);
  void ReadOutputTot_AnchorForce_Setting(CResultLineReader& ar);
  void ReadOutputTot_StrutForce(CResultLineReader& ar);
  void ReadOutputTot_AnchorForce(CResultLineReader& ar);
  void ReadOutputTot_ForceSetting(CResultLineReader& ar, BOOL bAnchor);
  void ReadOutputTot_Force(CResultLineReader& ar, BOOL bAnchor);
  void CheckOutputTot();

  // Column of the force table for the n-th support of a kind, or -1 when there is none.
  int GetColumnSupportForce(BOOL bAnchor, LONG nKind, LONG n) const;
  double GetValueSupportForce(BOOL bAnchor, LONG nKind, LONG nRow, LONG n, BOOL* pbExist) const;
  double GetValueSupportForceMax(BOOL bAnchor, LONG nKind, LONG n, BOOL* pbExist) const;
};
