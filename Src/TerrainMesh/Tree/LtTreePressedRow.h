// ILtTreePressedRow: what the mesh manager reads of the layer tree control after a check box was
// toggled: the row under the last press, as its layer item and its check state.
#pragma once

#include "Types.h"

class CVxLtEntityItem;

class ILtTreePressedRow
{
public:
  virtual ~ILtTreePressedRow() = default;
  // The layer item of the row under the last left-button press, or null when the press hit no row.
  virtual CVxLtEntityItem* GetPressedLtItem() const = 0;
  // The row's check state now.
  virtual BOOL GetPressedRowCheck() const = 0;
};
