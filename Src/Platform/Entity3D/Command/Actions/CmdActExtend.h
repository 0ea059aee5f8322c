// 10020 Extend, 10024 Trim and 10098 EdgeMode of the 3-D view. Extend and Trim take their boundaries
// (face pieces, lines, polylines, member entities) up to Return, then the lines, polylines and
// member entities to change: Extend moves the end nearer a boundary out to where the axis meets it;
// Trim moves the end on the picked side of the nearest cut back to the cut. The axis meets a face
// in its plane and a line or member in plan, within 0.001 m. EdgeMode sets whether a boundary counts
// only within its extent (0, the default) or along its whole line or plane (1), for the session.
// Each run of Extend or Trim is one history step; EdgeMode makes none.
#pragma once

#include "Command/Actions/CmdActPicks.h"

#include <vector>

class CVxEntityObj;

inline constexpr const char* kExtendNoMeeting = "경계와 만나지 않습니다.";

// The apparent-intersection mode of Extend and Trim (FALSE: boundaries within their extent).
BOOL GetCmdEdgeMode();
void SetCmdEdgeMode(BOOL bOn);

class CCmdActExtend : public CCmdActPicks
{
public:
  explicit CCmdActExtend(BOOL bTrim) : m_bTrim(bTrim) {}
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override { m_vClick = pt; }
  void OnPickEntity(CVxEntityObj* pEtt) override;
  BOOL OnReturn() override;

private:
  // The parameters t along the axis a→b (a + (b − a)·t) where it meets the boundaries.
  std::vector<double> Meetings(const CVxEntityObj& target, const CVector& a, const CVector& b) const;
  void Change(CVxEntityObj& ett);
  BOOL m_bTrim;
  BOOL m_bTargets = FALSE; // the boundaries are chosen
  std::vector<CString> m_arrBoundary;
  CVector m_vClick;
};

class CCmdActEdgeMode : public CCmdActPicks
{
public:
  void OnStart() override;
  BOOL OnReturn() override;
  BOOL OnCommandText(const CString& strText) override;
};
