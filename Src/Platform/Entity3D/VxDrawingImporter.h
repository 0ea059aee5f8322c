// The interface through which an entity manager reads the entities of a drawing file (DXF); the layer
// that owns a drawing reader implements it, so the framework itself needs no file format.
#pragma once

#include "String.h"

class CVxEttManage;
class CVxLtEntityItem;

class IVxDrawingImporter
{
public:
  virtual ~IVxDrawingImporter() = default;
  // Reads the drawing at strPath and attaches its entities under pParent (an item of manage's tree).
  // Throws CException (with the file name) when the file cannot be read; then nothing is attached.
  virtual void ImportDrawing(const CString& strPath, CVxEttManage& manage, CVxLtEntityItem* pParent) = 0;
};
