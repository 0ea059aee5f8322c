// IVxCmdInput: how the command generator's interactive actions receive the user's picks from a
// render window. While IsTakingInput answers TRUE, the window passes left clicks and pointer moves
// to it as picked points and entities instead of selecting.
#pragma once

#include "Types.h"

#include "Values/Vector.h"

class CVectorArray;
class CVxEntityObj;

class IVxCmdInput
{
public:
  virtual ~IVxCmdInput() = default;

  virtual BOOL IsTakingInput() const = 0;
  // A left click: the model point under the pointer (m) and the mouse flags (MK_SHIFT, MK_CONTROL).
  virtual void OnPickPoint(const CVector& pt, UINT nFlags) = 0;
  // A left click on an entity (not owned); sent after OnPickPoint of the same click.
  virtual void OnPickEntity(CVxEntityObj* pEtt, UINT nFlags) = 0;
  // Whether a click may land on the entity while the input is taken; the window's ray passes through
  // the others (the ground over the struts a step asks for).
  virtual BOOL IsPickable(const CVxEntityObj& ett) const
  {
    (void)ett;
    return TRUE;
  }
  virtual void OnMouseMovePoint(const CVector& pt) = 0;
  // A key of the window (the platform's virtual-key code).
  virtual void OnKey(UINT nVk) = 0;
  // Escape: the running input ends.
  virtual void OnCancel() = 0;
  // The points picked so far and the pointer, which the window draws as a rubber band (emptied when
  // there are none).
  virtual void GetRubberBand(CVectorArray& pts) const = 0;
};
