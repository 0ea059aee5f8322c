// CCmdOsnapObject: the object-snap marker of a render window. The command generator decides where a
// snap is and shows the marker there; the window draws it in the settings' size, width and colour.
#pragma once

#include "Types.h"

#include "Values/Vector.h"

class CCmdOsnapObject
{
public:
  // Shows the marker at the model point (m); nKind is the snap mode bit (0x1 end point, 0x2 middle,
  // ...), which picks the marker's shape.
  void Show(const CVector& pt, UINT nKind)
  {
    m_vPoint = pt;
    m_nKind = nKind;
    m_bVisible = TRUE;
  }
  void Invisible() { m_bVisible = FALSE; }
  BOOL IsVisible() const { return m_bVisible; }
  const CVector& GetPoint() const { return m_vPoint; }
  UINT GetKind() const { return m_nKind; }

private:
  CVector m_vPoint;
  UINT m_nKind = 0;
  BOOL m_bVisible = FALSE;
};
