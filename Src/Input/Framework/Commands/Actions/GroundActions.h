// The ground actions of the ground-information page, on the project's ground model (no site).
// 10031 "Geocolsec": a geological column with one layer at every picked point up to Return, its
// top on the natural ground there (the picked height where no natural ground lies). 10032
// "GeocolsecGroup": columns picked in order up to Return make one column group, two at least in
// line-input mode, three otherwise. 10046 "GroundWater": the columns of one column group picked
// (two in line-input mode, three otherwise) get the group's ground-water cell through their
// ground-water elevations; 10033 "Stratum": the same picks make a stratum cell through the layer
// boundaries nearest to them. 10034: the corners of a closed outline picked up to Return make a ground
// face ("TopoGroud" natural, "DesignedGroud" excavation ground) under the "Exterior" child of the
// ground item the page hands it, triangulated in plan, or ("Utility") with the top and bottom
// elevations typed next an obstacle, the outline's prism, under the obstacle item.
#pragma once

#include "Commands/Actions/DeckActions.h"

#include "Command/MemberEttKinds.h"

#include <vector>

class CKsarDataStd;
class CSmartBeamGeologicColSec;

inline constexpr LONG kCmdActionGeoColumn = 10031;
inline constexpr LONG kCmdActionGeoGroup = 10032;
inline constexpr LONG kCmdActionGroundWater = 10046;
inline constexpr LONG kCmdActionStratumCell = 10033;
inline constexpr LONG kCmdActionGroundOutline = 10034;
inline constexpr const char* kNoGround = "지반 정보를 둘 곳이 없습니다.";
inline constexpr const char* kTooFewColumns = "주상도가 부족합니다.";

// The shared part: the project root and its command generator.
class CCmdActGround : public CCmdActPlacement
{
protected:
  BOOL WorksOnSite() const final { return FALSE; }
  // Refused without the root or its command generator; else the first prompt.
  void Begin() final;
  virtual void BeginPicks() = 0;
  CKsarDataStd& Root() const { return *m_pRoot; }

private:
  CKsarDataStd* m_pRoot = nullptr;
};

class CCmdActGeoColumn : public CCmdActGround
{
protected:
  void BeginPicks() override;
  void TakePoint(const CVector& pt) override;
};

class CCmdActGeoGroup : public CCmdActGround
{
protected:
  void BeginPicks() override;
  std::vector<VxEttKind> AcceptedKinds() const override { return {kEttKindGeologicColumn}; }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
  BOOL OnReturn() override;

private:
  std::vector<CSmartBeamGeologicColSec*> m_columns;
};

class CKsarGeologicColSecGroup;

// One pick on each column of one column group (two in line-input mode, three otherwise), then the
// cell of the group the picks stand for.
class CCmdActGroupColumns : public CCmdActGround
{
protected:
  void BeginPicks() final { Prompt(PickPrompt()); }
  std::vector<VxEttKind> AcceptedKinds() const final { return {kEttKindGeologicColumn}; }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) final;
  virtual const char* PickPrompt() const = 0;
  // The picks: the column keys in order and the points on their axes.
  virtual void MakeCell(CKsarGeologicColSecGroup& group, const std::vector<CString>& keys,
                        const std::vector<CVector>& points) = 0;

private:
  std::vector<CString> m_keys;
  std::vector<CVector> m_points;
};

class CCmdActGroundWater : public CCmdActGroupColumns
{
protected:
  const char* PickPrompt() const override { return "지하수위를 연결할 주상도를 선택하십시오:"; }
  void MakeCell(CKsarGeologicColSecGroup& group, const std::vector<CString>& keys,
                const std::vector<CVector>& points) override;
};

// 10033 "Stratum": a point near each column takes that column's nearest layer boundary; the
// stratum cell through those nodes has the class of the first column's layer above its node (the
// top layer for the top).
class CCmdActStratumCell : public CCmdActGroupColumns
{
protected:
  const char* PickPrompt() const override { return "지층 경계를 선택하십시오:"; }
  void MakeCell(CKsarGeologicColSecGroup& group, const std::vector<CString>& keys,
                const std::vector<CVector>& points) override;
};

class CSmartEntityPiece;

class CCmdActGroundOutline : public CCmdActOutline
{
protected:
  BOOL WorksOnSite() const override { return FALSE; }
  void Begin() override { Prompt(CornerPrompt()); }
  BOOL MakeFromOutline(const CVectorArray& corners) override;
  const char* CornerPrompt() const override { return "면의 꼭짓점을 선택하십시오 (끝: Enter):"; }
  BOOL EndsWithOutline() const override { return !IsObstacle(); }
  BOOL IsComplete() const override { return m_bMade; }
  void TakeNumber(double dValue) override;

private:
  BOOL IsObstacle() const;
  // The kind the page set, else the one the name stands for.
  VxEttKind PieceKind() const;
  // The page's item (its "Exterior" child for a ground face), else the fixed item of the kind.
  CVxLtEntityItem* TargetItem() const;
  void MakePiece(CSmartEntityPiece* pPiece, const CString& strName);
  CVectorArray m_arrOutline;
  double m_dTop = 0.0;
  BOOL m_bHaveTop = FALSE;
  BOOL m_bMade = FALSE;
};

// The height (m) of the natural ground under the command generator's natural-ground item over the
// plan point; FALSE where none lies there.
BOOL GetNaturalGroundHeight(const CKsarDataStd& root, double x, double y, double& z);

// Registers the ground actions (RegisterInputCommands).
void RegisterGroundActions();
