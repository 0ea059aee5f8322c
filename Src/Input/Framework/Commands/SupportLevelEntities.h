// The 3-D entities of a site's support levels: the level itself as a horizontal plane over the
// site's walls (168) and the level's group entity (170), beside which the level's members are kept.
#pragma once

#include "Commands/SmartMemberEntity.h"

#include "Arrays/VectorArray.h"

#include <vector>

class CCmdManage;
class CKsarObj;
class CKsarSppStep;
class CVxLtEntityItem;

// The item under which the site's support entities are kept: the site's item, or the manager's
// root while the site has none.
CVxLtEntityItem* GetSupportItem(CCmdManage& manage, const CKsarObj& site);
// The site's levels in position order (0 the highest); positions whose lookup fails are skipped.
std::vector<CKsarSppStep*> GetLevelsInOrder(const CKsarObj& site);

// The group entity of one support level (kind 170): named "%d단" after the level, found by the
// level's key (its key data).
class CSmartGrpSppStep : public CSmartMemberEntity
{
public:
  CSmartGrpSppStep();
  CString GetRuntimeClassName() const override { return "CSmartGrpSppStep"; }
  // The name again from the level; FALSE without it.
  BOOL Make() override;
};

// A support level (kind 168): the plan rectangle over the upper basic points of the site's walls
// at the level's elevation (m). Its first reference is the level's group entity.
class CSmartPieceSppStep : public CSmartMemberEntity
{
public:
  CSmartPieceSppStep();
  CString GetRuntimeClassName() const override { return "CSmartPieceSppStep"; }

  // The level of the key data in the entity's site; null without.
  CKsarSppStep* GetSppStep() const;
  // Builds the plane from the level; FALSE without the level.
  BOOL Create() override { return Make(); }
  BOOL Make() override;
  void GetRenderData(CVxRenderData& data) const override;
  // The four corners of the plane, counter-clockwise in plan (empty while the site has no wall).
  const CVectorArray& GetCorners() const { return m_arrCorner; }

  // The group entity of the site's level at the position (0 the highest): the one under the
  // support item keyed by the level, else a new one put there (bCreated; the caller commits it
  // with the level's entity). Null without the level.
  static CSmartGrpSppStep* GetMatchGrpSppStep(CCmdManage& manage, CKsarObj& site, LONG nStep, BOOL& bCreated);

private:
  CVectorArray m_arrCorner;
};
