// CConstructionStageEdits: the edits of the construction-stage page on the construction-stage
// model of one analysed side (by analysis index): the Peck stage at final excavation, the
// ground-water switch, the level forms of the structure depths, add and delete per tab, steps,
// ground-water steps and the recommended values by scope. Where an edit needs the
// construction-stage analysis model it is built in memory: no deck is written, so the decks on
// disk stay the ones their results came from.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarAnaysisConstruction;
class CKsarCalcStd;
class CKsarDataStd;
class CKsarObj;
class CTDM_Manager;

// The page's tabs.
inline constexpr int kTabStructure = 0;
inline constexpr int kTabSupport = 1;
inline constexpr int kTabStep = 2;
inline constexpr int kTabWater = 3;
inline constexpr int kTabHapWall = 4;

// Scopes of the recommended values: every tab, or one of them, or steps with water and merged walls.
inline constexpr LONG kScopeAll = -1;
inline constexpr LONG kScopeStructure = 0;
inline constexpr LONG kScopeSupport = 1;
inline constexpr LONG kScopeStep = 2;
inline constexpr LONG kScopeWater = 3;
inline constexpr LONG kScopeHapWall = 4;
inline constexpr LONG kScopeStepWaterHapWall = 5;

class CConstructionStageEdits
{
public:
  static constexpr const char* kAskAll =
      "입력하신 구조물과 지보재가 초기화되어 삭제됩니다.. 계속하시겠습니까?  ";
  static constexpr const char* kAskStructure =
      "입력하신 구조물이 초기화되어 삭제됩니다.. 계속하시겠습니까?  ";
  static constexpr const char* kAskSupport = "입력하신 지보재가 초기화되어 삭제됩니다.. 계속하시겠습니까?  ";
  static constexpr const char* kDuplicateWater = "이미 같은 step를 가지고 있는 지하수위 데이터가 있습니다.";
  // Header rows above the first data row of the tab grids 0-3.
  static constexpr int kHeaderRows[4] = {3, 1, 1, 3};

  CConstructionStageEdits(CKsarDataStd& root, CKsarObj& site, CKsarCalcStd& calc);

  // The construction-stage model of analysis g; null when the analysis or its model is missing.
  CKsarAnaysisConstruction* GetModel(LONG g) const;
  // The construction-stage analysis model of analysis g; when there is none the site's elastic
  // inputs get their defaults and every section makes its analysis models anew.
  CTDM_Manager* EnsureAnalysisModel(LONG g);
  // Builds the construction-stage analysis model of analysis g in memory (DAVOR); FALSE with the
  // bridge's messages in GetMessages().
  BOOL BuildAnalysisModel(LONG g);

  // The Peck stage at final excavation switched: the model is built, then every step number and
  // the step numbers of the water and merged-wall records move one up (on) or down (off).
  void SwitchPeckExcavation(LONG g, BOOL bOn);
  // Ground water switched; off deletes every water record of the side.
  void SwitchGroundWater(LONG g, BOOL bOn);
  // The form the site shows (levels or depths below ground) is the master: the other follows
  // from the side's ground level. g -1: every analysis of the site.
  void ApplyLevelForms(LONG g);

  // Add on a tab: 0 a slab with its wall, 1 a support of nType with catalogue entry nKind, 2 an
  // order at the end of step nStep. FALSE for tabs that add nothing here (3 opens the water-step
  // popup, 4 adds nothing).
  BOOL Add(LONG g, int nTab, LONG nStep, LONG nType, LONG nKind);
  // Delete the record of grid row nRow on a tab (the header rows counted off); 4 deletes nothing.
  void Delete(LONG g, int nTab, LONG nStep, int nRow);
  // A step inserted after nStep (the model built first unless it holds results), the steps
  // renumbered; and step nStep removed with its records.
  void AddStep(LONG g, LONG nStep);
  void DeleteStep(LONG g, LONG nStep);
  // A water record for construction step nStepNumber inserted in step order; FALSE with the
  // duplicate message when the side has one already.
  BOOL AddWaterStep(LONG g, LONG nStepNumber, CString& strMessage);

  // Every cross-section of the site whose construction-model count differs from its side count
  // gets new empty models, one per side; a model without supports takes its section's.
  void BringModelsInLine();
  // The recommended values of a scope for analysis g, or every analysis with bAll; the question
  // of the scope is asked first and "No" skips only its deletions.
  void ApplyRecommended(LONG g, BOOL bAll, LONG nScope);

  const CString& GetMessages() const { return m_strMessages; }

private:
  LONG GetSideIndex(LONG g) const;

  CKsarDataStd& m_root;
  CKsarObj& m_site;
  CKsarCalcStd& m_calc;
  CString m_strMessages;
};

// A water record for construction step nStepNumber inserted in step order; FALSE with the
// duplicate message when the model has one for that step already.
BOOL InsertWaterStep(CKsarAnaysisConstruction& model, LONG nStepNumber, CString& strMessage);
