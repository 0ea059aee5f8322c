// The drawing actions of the 3-D view: lines, polylines, nodes and texts on the current line layer,
// triangles and rectangles on the current face layer (an item the starter gives comes first). Return
// or Esc ends them; what was made stays.
#pragma once

#include "Command/Actions/CmdActPicks.h"

class CVxLtEntityItem;

// 10011: a line between every two successive picks, chained from the last one.
class CCmdActLine : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
};

// 10012: one polyline through the picks, made when the action ends with at least two.
class CCmdActPolyline : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
  void OnFinish() override { Make(); }
  void OnCancel() override { Make(); }

private:
  void Make();
  BOOL m_bMade = FALSE;
};

// 10073 a node at one pick, 10074 a node at every pick.
class CCmdActNode : public CCmdActPicks
{
public:
  explicit CCmdActNode(BOOL bMultiple) : m_bMultiple(bMultiple) {}
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;

private:
  BOOL m_bMultiple;
};

// 10015: a text at the picked point with the text typed next, height 1 m, on the XY plane.
class CCmdActText : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
  BOOL OnCommandText(const CString& strText) override;
};

// 10067: a triangle of three picks.
class CCmdActTriangle : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
};

// 10081 a horizontal rectangle of two corners (at the first corner's elevation), 10082 a vertical
// one over the plan line between them, from the lower to the upper elevation.
class CCmdActRectangle : public CCmdActPicks
{
public:
  explicit CCmdActRectangle(BOOL bVertical) : m_bVertical(bVertical) {}
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;

private:
  BOOL m_bVertical;
};

// The layer new lines (bFace FALSE) or faces go to: the action's parent item, else the manager's
// current layer, else its root.
CVxLtEntityItem* TargetLayer(const CCmdActBase& action, BOOL bFace);
