// 10020 Extend, 10024 Trim and 10098 EdgeMode of the 3-D view. Extend and Trim take their boundaries
// (face pieces, lines, polylines, member entities) up to Return, then the lines, polylines and
// member entities to change: Extend moves the end nearer a boundary out to where the axis meets it;
// Trim removes the piece of a line or polyline between the cuts on either side of the click (a line
// cut on both sides is split in two) and moves a member's end on the picked side back to the cut
// nearest the click (a member cut on both sides of the click is left as it is, logged). The axis meets a face
// in its plane and a line or member in plan, within 0.001 m. EdgeMode sets whether a boundary counts
// only within its extent (0, the default) or along its whole line or plane (1), for the session.
// 10089 SmartExtend takes member entities and moves both ends of each out to the nearest wale,
// excavation-wall face or strut their axis meets within 50 m. Each run of Extend, Trim or
// SmartExtend is one history step; EdgeMode makes none.
#pragma once

#include "Command/Actions/CmdActPicks.h"

#include <vector>

class CVxEntityObj;

inline constexpr const char* kExtendNoMeeting = "경계와 만나지 않습니다.";
inline constexpr const char* kTrimMemberSplit = "부재는 둘로 나눌 수 없습니다.";
// SmartExtend's reach (m).
inline constexpr double kSmartExtendReach = 50.0;

enum class EExtendKind
{
  Extend,
  Trim,
  Smart,
};

// The apparent-intersection mode of Extend and Trim (FALSE: boundaries within their extent).
BOOL GetCmdEdgeMode();
void SetCmdEdgeMode(BOOL bOn);

class CCmdActExtend : public CCmdActPicks
{
public:
  explicit CCmdActExtend(EExtendKind kind) : m_kind(kind), m_bTargets(kind == EExtendKind::Smart) {}
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override { m_vClick = pt; }
  void OnPickEntity(CVxEntityObj* pEtt) override;
  BOOL OnReturn() override;

private:
  // The boundaries of the target: the picked ones, or SmartExtend's kinds.
  std::vector<const CVxEntityObj*> Boundaries(const CVxEntityObj& target) const;
  // The parameters t along the axis a→b (a + (b − a)·t) where it meets the boundaries.
  std::vector<double> Meetings(const CVxEntityObj& target, const CVector& a, const CVector& b) const;
  void Change(CVxEntityObj& ett);
  // Trim of a plain line or polyline (CmdActTrim.cpp).
  void TrimPlain(CVxEntityObj& ett);
  // SmartExtend: each end out to its nearest meeting within reach.
  void ExtendBothEnds(CVxEntityObj& ett);
  EExtendKind m_kind;
  BOOL m_bTargets; // the boundaries are chosen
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
