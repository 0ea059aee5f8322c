// CKsarCalcDanmyeon: the support dispatcher of one analysed section side. It gathers the supports
// of the analysed wall by kind, checks struts once per catalogue type at the stand of the largest
// force, and collects for the side-pile check the weight of the wale each support bears on.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"

#include <cmath>
#include <memory>
#include <vector>

class CKsarCalcAnchor;
class CKsarCalcRaker;
class CKsarCalcRakerBlock;
class CKsarCalcRockBolt;
class CKsarCalcSoilNail;
class CKsarCalcStd;
class CKsarCalcStrut;
class CKsarCalcTieCable;
class CKsarDanmyun;
class CKsarDanmyunStand;
class CKsarObj;
class CKsarSppStep;
class CKsarWale;

class CKsarCalcDanmyeon
{
public:
  CKsarCalcDanmyeon();
  CKsarCalcDanmyeon(const CKsarCalcDanmyeon&) = delete;
  CKsarCalcDanmyeon& operator=(const CKsarCalcDanmyeon&) = delete;
  virtual ~CKsarCalcDanmyeon();

  // The whole dispatch: every kind in its order, then the section's deck calculation data.
  void CalculateAll();
  // One kind each; each runs on its own once the owner, section and site are set.
  void SetStrutCalc();
  void SetAnchorCalc();
  void SetRakerCalc();
  void SetRakerBlockCalc();
  void SetRockCalc();
  void SetTieCableCalc();
  // One soil-nail check per nail type at its stand of the largest force, with the wale loads.
  void SetSoilNailCalc();
  // Every check loses its results (the driver's early end).
  void ResetResults();

  CKsarCalcStrut* GetStrutCalc(LONG i) const;
  LONG GetStrutCalcSize() const { return static_cast<LONG>(m_arrCalcStrut.GetSize()); }
  CKsarCalcRaker* GetRakerCalc(LONG i) const;
  LONG GetRakerCalcSize() const { return static_cast<LONG>(m_arrCalcRaker.GetSize()); }
  CKsarCalcRakerBlock* GetRakerBlockCalc(LONG i) const;
  LONG GetRakerBlockCalcSize() const { return static_cast<LONG>(m_arrCalcRakerBlock.GetSize()); }
  CKsarCalcSoilNail* GetSoilNailCalc(LONG i) const;
  LONG GetSoilNailCalcSize() const { return static_cast<LONG>(m_arrCalcSoilNail.GetSize()); }

  // The governing stand of one catalogue type of a kind (null when none is found).
  struct CGoverning
  {
    LONG nIdxDB = 0;
    const CKsarDanmyunStand* pStand = nullptr;
    LONG nStand = -1;
  };

  CKsarCalcStd* m_pCalcStd = nullptr; // owner; not owned
  LONG m_nSection = 0;
  LONG m_nSideFlag = 0; // the complement of the owner's side flag
  LONG m_nSite = 0;
  LONG m_nWaleLoadCount = 0; // wale-load records of this run; the next record's ordinal
  CObArray m_arrCalcStrut;   // CKsarCalcStrut*, one per strut type, owned
  std::unique_ptr<CKsarCalcAnchor> m_pCalcAnchor;     // every earth-anchor level
  CObArray m_arrCalcRaker;                            // CKsarCalcRaker*, one per raker type, owned
  CObArray m_arrCalcRakerBlock;                       // CKsarCalcRakerBlock*, one per raker type, owned
  std::unique_ptr<CKsarCalcRockBolt> m_pCalcRockBolt; // every rock-bolt level
  std::unique_ptr<CKsarCalcTieCable> m_pCalcTieCable; // every tie-cable level
  CObArray m_arrCalcSoilNail; // CKsarCalcSoilNail*, one per nail type, owned

private:
  // The side's objects and the analysed wall's digging points.
  struct CSide
  {
    CKsarObj* pSite = nullptr;
    CKsarDanmyun* pDanmyun = nullptr;
    CString strWallKey;
    CDPointArray arrDigging; // (stand index, -1 the deck; depth mm), in order of depth
  };
  BOOL FindSide(CSide& side) const;
  // The stand of a digging point when it has the stand type and its level exists; else null.
  static CKsarDanmyunStand* ResolveStand(const CSide& side, const CDPoint& pt, LONG nStandType,
                                         CKsarSppStep*& pStep);
  // Each digging point of the side, top down, whose stand has the stand type and whose level
  // exists: visit(stand, level, stand index).
  template <class Visit> static void ForEachStand(const CSide& side, LONG nStandType, Visit&& visit);
  // The wale of a strut or tie cable: the level's first, second or first-placed wale, else the
  // site's first or second.
  static CKsarWale* FindPairWale(const CKsarObj& site, const CKsarSppStep& step, const CString& strWale1,
                                 const CString& strWale2);
  // The governing stand of each catalogue type of a kind: the analysed wall's stand of the kind
  // whose member has the type and the largest absolute force (the first on equal forces); null
  // when none is found. pfnType gives a stand's member type, -1 without the member.
  std::vector<CGoverning> FindGoverning(const CSide& side, LONG nStandType, const std::vector<LONG>& arrType,
                                        LONG (*pfnType)(const CKsarSppStep&, const CKsarDanmyunStand&),
                                        double (CKsarCalcStd::*pfnForce)(LONG) const) const;
  // Appends a wale-load record for the wale, when there is one.
  void AddWaleLoad(const CKsarWale* pWale);
};

template <class Visit> void CKsarCalcDanmyeon::ForEachStand(const CSide& side, LONG nStandType, Visit&& visit)
{
  for (INT_PTR i = 0; i < side.arrDigging.GetSize(); ++i)
  {
    CKsarSppStep* pStep = nullptr;
    if (const CKsarDanmyunStand* pStand = ResolveStand(side, side.arrDigging[i], nStandType, pStep))
      visit(*pStand, *pStep, static_cast<LONG>(std::lround(side.arrDigging[i].x)));
  }
}
