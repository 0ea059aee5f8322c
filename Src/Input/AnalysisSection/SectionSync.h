// CSectionSync: the design-section model sync that 단면 설정 and a placed section run. It fills a
// section from the placed 3-D members its piece meets: sides, stands, bottom line, decks, obstacles,
// middle structures and the elastic-analysis inputs.
#pragma once

#include "Arrays/VectorArray.h"

#include "Types.h"

#include <vector>

class CKsarDanmyun;
class CKsarDataStd;
class CKsarMapSoilAnalysis;
class CKsarObj;
class CSmartPieceOutputSec;
class CVxHostProgressBar;

// Whole: everything the section holds. Stands: the sides, the bottom line and the stands alone, the
// steps that change no member of the site (the deck step settles the bearing beams' wall flags).
enum class SectionSyncScope
{
  Whole,
  Stands
};

class CSectionSync
{
public:
  // dMaxRange (mm): how far from the section line an obstacle is still taken.
  CSectionSync(CKsarDataStd* pRoot, CKsarObj* pSite, double dMaxRange);

  // TRUE when the piece, the root, the site and its tree item exist.
  BOOL IsReady(const CSmartPieceOutputSec* pPiece) const;
  // Fills a section that holds no analyses and no members from the piece's rectangle, each step's
  // progress on pProgress when given. The section keeps its name; its key goes into the piece.
  void Run(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection, CVxHostProgressBar* pProgress,
           SectionSyncScope scope = SectionSyncScope::Whole);

private:
  // One face the section meets: its point (m), wall key, distance along the wall (mm), side pile.
  struct CMetFace
  {
    CVector vPoint;
    CString strWallKey;
    double dDist = 0.0;
    CString strSidePileKey;
  };

  // The common entry of the steps from the side step on: the section's cross-section, bound to the
  // site, when the sync is ready and the section has one; else null.
  CKsarDanmyun* BeginSyncStep(const CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection) const;
  // ---- the steps (one file per responsibility) ----------------------------------------------------
  void SyncAnalysisMeetExC(CSmartPieceOutputSec* pPiece);
  void SyncAnalysisArrangeExc(CSmartPieceOutputSec* pPiece);
  void SyncAnalysisRetainingWall(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisArrayExc(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisWale(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisStrut(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisTieCable(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisAnchor(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisRaker(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisSoilNail(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisRockBolt(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisHorStiff(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisVerStiff(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisBokgong(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisMidPileStiff(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisImpediment(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  void SyncAnalysisMiddleZone(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection);
  // The four kinds held by one wall (stand type 2 anchors, 3 rakers, 4 nails, 5 rock bolts).
  void SyncAnalysisSingleWallKinds(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection, LONG nType);

  CKsarDataStd* m_pRoot;
  CKsarObj* m_pSite;
  double m_dMaxRange;
  // Scratch lists of one Run.
  CVectorArray m_arrSectionCorner;
  std::vector<CMetFace> m_arrMetFace;
  std::vector<CMetFace> m_arrOrderedFace;
  CVectorArray m_arrWallPoint;
};
