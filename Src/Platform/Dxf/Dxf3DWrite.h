// Dxf3DWrite: writes a 3-D scene of faces and lines as a DXF drawing (AC1021), in text or in binary
// form: a layer per layer name, 3DFACE for triangles, LINE for two-point strips and 3-D POLYLINE for
// longer ones, the colour as its index and its true colour.
#pragma once

#include "DxfDocument.h"

#include "String.h"
#include "Types.h"

#include <array>
#include <string>
#include <vector>

// One shown entity: its layer, its colour (index 1-255 and 0xRRGGBB) and its geometry.
struct CDxf3DEntity
{
  CString strLayer;
  int nColourIndex = 7;
  unsigned nTrueColour = 0xFFFFFF;
  std::vector<std::array<CDxfPoint, 3>> triangles;
  std::vector<std::vector<CDxfPoint>> strips;
};

struct CDxf3DScene
{
  std::vector<CDxf3DEntity> entities;
};

struct CDxf3DOptions
{
  BOOL bBinary = FALSE;
};

// The drawing's bytes.
std::string Dxf3DWriteToString(const CDxf3DScene& scene, const CDxf3DOptions& options = CDxf3DOptions());
// Writes the drawing through a save object, so a failure leaves the previous file; throws
// CFileException.
void Dxf3DWrite(const CDxf3DScene& scene, const CString& strPath,
                const CDxf3DOptions& options = CDxf3DOptions());
// A layer name DXF accepts: the characters < > / \ " : ; ? * | = ` become '_', an empty name "0".
CString MakeDxfLayerName(const CString& strName);

// The sentinel that starts a binary DXF file (22 bytes).
inline constexpr char kDxfBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";
inline constexpr std::size_t kDxfBinarySentinelSize = sizeof(kDxfBinarySentinel); // with its final 0
