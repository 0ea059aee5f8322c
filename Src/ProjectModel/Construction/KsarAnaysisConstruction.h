// CKsarAnaysisConstruction: the construction-stage analysis input of one side of a cross-section:
// the slabs and walls of the permanent structure, the supports, the construction steps with their
// actions, the action catalogue, the ground-water and back-fill state of each step, and the
// model-wide switches. Owned by its cross-section, one per side record.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CConstructionHapWall;
class CConstructionSlab;
class CConstructionStand;
class CConstructionStep;
class CConstructionStepData;
class CConstructionWall;
class CConstructionWater;
class CVectorArray;

class CKsarAnaysisConstruction : public CObject
{
public:
  CKsarAnaysisConstruction() = default;
  CKsarAnaysisConstruction(const CKsarAnaysisConstruction&) = delete;
  ~CKsarAnaysisConstruction() override;
  // Slabs, walls, stands, steps, water and back-fill records element by element (not the action
  // catalogue), and the switches except the three ground-water ones (per step, automatic, applied).
  CKsarAnaysisConstruction& operator=(const CKsarAnaysisConstruction& src);

  // 1  the Peck switch at final excavation (older files load with it off)
  // 0  switches, back-fill width and modulus, the seven lists
  // Loading reads into a fresh model and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // ---- lists: Add (appended for a negative position, else inserted; owned), Get (null outside the
  // list), Remove (deletes; nothing outside the list), Size ------------------------------------------
  CConstructionSlab* AddSlab(LONG nPos);
  CConstructionSlab* GetSlab(LONG nIndex) const;
  void RemoveSlab(LONG nIndex);
  LONG GetSlabSize() const { return static_cast<LONG>(m_arrSlab.GetSize()); }
  CConstructionWall* AddWall(LONG nPos);
  CConstructionWall* GetWall(LONG nIndex) const;
  void RemoveWall(LONG nIndex);
  LONG GetWallSize() const { return static_cast<LONG>(m_arrWall.GetSize()); }
  CConstructionStand* AddStand(LONG nPos);
  CConstructionStand* GetStand(LONG nIndex) const;
  void RemoveStand(LONG nIndex);
  LONG GetStandSize() const { return static_cast<LONG>(m_arrStand.GetSize()); }
  CConstructionStep* AddStep(LONG nPos);
  CConstructionStep* GetStep(LONG nIndex) const;
  void RemoveStep(LONG nIndex);
  LONG GetStepSize() const { return static_cast<LONG>(m_arrStep.GetSize()); }
  CConstructionWater* AddWater(LONG nPos);
  CConstructionWater* GetWater(LONG nIndex) const;
  void RemoveWater(LONG nIndex);
  LONG GetWaterSize() const { return static_cast<LONG>(m_arrWater.GetSize()); }
  CConstructionHapWall* AddHapWall(LONG nPos);
  CConstructionHapWall* GetHapWall(LONG nIndex) const;
  void RemoveHapWall(LONG nIndex);
  LONG GetHapWallSize() const { return static_cast<LONG>(m_arrHapWall.GetSize()); }
  CConstructionStepData* AddStepData(LONG nPos);
  CConstructionStepData* GetStepData(LONG nIndex) const;
  void RemoveStepData(LONG nIndex);
  LONG GetStepDataSize() const { return static_cast<LONG>(m_arrStepData.GetSize()); }
  // Deletes every element of the seven lists (slabs, walls, stands, steps, water, back-fill, catalogue).
  void DeleteAllMember();

  // ---- operations ------------------------------------------------------------------------------
  // Writes the analysis program's keyword of stand i's kind into its type text and answers 1 when
  // the support is anchored, 0 for struts and rakers; a kind outside the list keeps its text and
  // answers 1; -1 when there is no stand i.
  LONG GetTypeStandSunnex(LONG nIndex);
  // The first catalogue entry with that kind, index and removal; null when none.
  CConstructionStepData* GetStepDataType(LONG nType, LONG nIndex, LONG nRemove) const;
  // Order nOrder of step nStep takes catalogue entry nData (kind, index, removal, name; index copy);
  // a step whose single order installs a support becomes step kind 2. Nothing when any is missing.
  void SetConstructionSave(LONG nStep, LONG nOrder, LONG nData);
  // Renumbers the steps from the first one's number on (after a step was inserted); every water and
  // back-fill record follows its step from the old number to the new one.
  void SetStepArrange();
  // Removes step k with its water and back-fill records and numbers the following steps one lower.
  void SetStepArrangeRemove(LONG k);
  // Adds +1 (bUp) or -1 to the step number of every water and back-fill record.
  void SetStepWaterWallArrange(int bUp);
  // Empties out, then one point (kind, index, removal) per order of steps 0..n-1, in order.
  void GetPrevStepOrder(CVectorArray& vArrOut, LONG n) const;

  // clang-format off
  LONG m_nUse = 1;                   // the analysis switch of the model's side record
  LONG m_nPeckMethodExcav = 0;       // Peck method at final excavation: 0 per soil layer, 1 averaged
  LONG m_nPeckMethodDismantle = 0;   // the same at final dismantling
  LONG m_nPeckExcav = 0;             // Peck at final excavation: a Peck stage after the excavation stages
  LONG m_nPeckDismantle = 1;         // Peck at final dismantling: a last "peck check" step card
  LONG m_nWaterLevelRise = 1;        // water-level rise (GWL)
  LONG m_nWaterPressure = 1;         // water pressure applied
  LONG m_nWaterPerStep = 1;          // water level and pressure from each step's water record
  LONG m_nWaterRiseAuto = 1;         // automatic water-level rise with the structure
  LONG m_nGroundWater = 1;           // ground water applied
  LONG m_nHapWallMerged = 1;         // merged-wall mode: merged
  LONG m_nHapWallNotMerged = 1;      // merged-wall mode: not merged (back-fill gap in the wall detail)
  LONG m_nHapWallWhole = 1;          // merged-wall mode: width and modulus apply to every step
  LONG m_nFlag = 1;
  double m_dWidthBackFill = 0.0;     // back-fill width (m)
  double m_dElasticBackFill = 0.0;   // tonf/m²: elastic modulus of the back-fill
  // clang-format on

private:
  CObArray m_arrSlab;     // CConstructionSlab*, owned
  CObArray m_arrWall;     // CConstructionWall*, owned; wall i goes with slab i
  CObArray m_arrStand;    // CConstructionStand*, owned
  CObArray m_arrStep;     // CConstructionStep*, owned, in construction order
  CObArray m_arrWater;    // CConstructionWater*, owned, at most one per step, in step order
  CObArray m_arrHapWall;  // CConstructionHapWall*, owned, likewise
  CObArray m_arrStepData; // CConstructionStepData*, owned: the action catalogue

  void SwapLists(CKsarAnaysisConstruction& other);
};
