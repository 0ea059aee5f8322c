// 10022 Stretch: an end of a line, a vertex of a polyline or an end of a member entity, then its new
// point. 10063 SpecialStretch: an end of a line or member, then the length (m) it moves along the
// axis (negative shortens). A member entity's end is moved through its member (CSmartEntity::SetEnds),
// and the modify action (10078) keeps the change for undo; each edit is one history step.
#pragma once

#include "Command/Actions/CmdActPicks.h"

class CSmartEntity;
class CVxEntityObj;

inline constexpr const char* kStretchRefused = "늘일 수 없는 객체입니다.";

// The member entities: smart entities linked to a member, smart beams or with an axis; null for any
// other entity.
CSmartEntity* AsMemberEntity(CVxEntityObj* pEtt);
// The axis ends of a plain line, a polyline (its first and last points) or a member entity, and
// the index of the last end (1, or the polyline's last vertex); FALSE for any other entity.
BOOL GetAxisEnds(const CVxEntityObj& ett, CVector& vFirst, CVector& vLast, INT_PTR& nLast);
// Moves the end (0, or nLast of GetAxisEnds) or polyline vertex of the entity to the point inside
// the action's step: a member entity through its member, the modify action (10078) keeping the
// change. Refused (logged) when the line or member would be shorter than kMinMemberLength, or when
// the entity cannot be edited.
enum class EEndMove
{
  Moved,
  TooShort,
  Refused,
};
EEndMove MoveEntityEnd(CCmdActBase& action, CVxEntityObj& ett, INT_PTR nVertex, const CVector& pt);

class CCmdActStretch : public CCmdActPicks
{
public:
  explicit CCmdActStretch(BOOL bByLength) : m_bByLength(bByLength) {}
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
  void OnPickEntity(CVxEntityObj* pEtt) override;
  BOOL OnCommandText(const CString& strText) override;

private:
  // The picked end's point and the point it moves away from (the neighbour along the axis).
  BOOL GetEnd(CVector& vEnd, CVector& vNeighbour) const;
  void MoveTo(const CVector& pt);
  BOOL m_bByLength;
  CString m_strKey;      // the picked entity, empty before the pick
  INT_PTR m_nVertex = 0; // its picked end (0 start, 1 end) or polyline vertex
  CVector m_vClick;
};
