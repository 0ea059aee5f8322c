// The wale entity (kind 140): the wale's section swept along its wall at its level between the
// start and end distances of the wale, with its cut-backs where the wales of other walls meet it.
#pragma once

#include "Commands/SectionOutline.h"
#include "Commands/SmartMemberEntity.h"

class CKsarRetainingWall;
class CKsarWale;

class CSmartBeamWale : public CSmartMemberEntity
{
public:
  CSmartBeamWale();
  CString GetRuntimeClassName() const override { return "CSmartBeamWale"; }

  // The wall the wale runs along: its entity becomes the first reference.
  void SetKeyEttRetWall(const CString& strKeyEtt);
  // The wale of the key data on the support level of the entity; null without.
  CKsarWale* GetWale() const;
  // The wall whose entity is the first reference; null without.
  CKsarRetainingWall* GetRetainingWall() const;
  BOOL Create() override { return Make(); }
  // The ends from the wale's distance vectors on its wall, the section from its type; FALSE
  // without the wale, the wall or the level.
  BOOL Make() override;
  // The ends again from the wale (the modify action's rebuild).
  BOOL Modify() override { return Make(); }
  // An edit of the ends (m): the wale stays on its wall line at its offset and depth, and the
  // distance along the wall of an end that moved is the point's; FALSE (unchanged) without the wale
  // or wall, or when the ends would pass each other or come closer than 0.01 m.
  BOOL SetEnds(const CVector& vStt, const CVector& vEnd) override;
  // Each end is cut back by the half width of another wale of the level whose axis passes within
  // both half widths of that end (a corner), else not at all.
  void SetCutbackData();
  // The end (0 start, 1 end) of this wale at the other one's axis as SetCutbackData finds corners;
  // -1 when neither end is.
  int GetCornerEnd(const CSmartBeamWale& other) const;
  // Half the section height H (m): the depth of the wale off the wall.
  double GetHalfWidth() const;
  // The plan direction between the ends: 0 from the end to the start, 1 from the start to the end.
  CVector GetDirection(int nTurn) const;
  void GetRenderData(CVxRenderData& data) const override;

private:
  CSectionOutline m_outline;
  CVector m_vUp;
};
