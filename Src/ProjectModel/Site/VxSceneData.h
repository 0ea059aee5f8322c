// CVxSceneData and CBitmapTp: a saved 3-D scene of the project (named camera setting, the keys
// of the entities shown, an optional 2-D drawing and a picture) and the picture's bitmap.
#pragma once

#include "Skedra/Skedra.h"

#include "Maps.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Values/Cube.h"
#include "Values/DRect.h"
#include "Values/Vector.h"

#include <vector>

class CArchive;
class CKsarDataStd;
class CVxRenderWnd;

// A device-dependent bitmap: its header and its pixel rows as bytes.
class CBitmapTp : public CObject
{
public:
  // 0  type, width, height, bytes per row, planes, bits per pixel, pixel bytes
  // Loading checks the header against the bytes left before it allocates: negative sizes, rows
  // too short for the width or more pixel bytes than the file holds throw CArchiveException.
  void Serialize(CArchive& ar) override;
  // TRUE when the bitmap holds a picture.
  BOOL HasBitmap() const { return m_nWidth > 0 && m_nHeight > 0; }

  int m_nType = 0;
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nWidthBytes = 0;
  WORD m_nPlanes = 0;
  WORD m_nBitsPixel = 0;
  std::vector<BYTE> m_bits; // planes x bytes per row x height
};

class CVxSceneData : public CObject
{
public:
  CVxSceneData();
  CVxSceneData(const CVxSceneData& src);
  CVxSceneData& operator=(const CVxSceneData& src);
  ~CVxSceneData() override;

  // 0  name, view settings, drawing, site index, picture, entity keys
  // Loading reads into a fresh scene and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // ---- capture and replay against the render window (TakeOff/VxSceneDataView.cpp)
  // Takes the window's current view: the view type (1 parallel) into m_bOrtho and the settings of
  // that view kind, with the eye centre for a perspective view; the other kind's fields stay.
  // Nothing for a null window.
  void SetData(const CVxRenderWnd* pWnd);
  // Gives the window the stored view (render held back meanwhile by the shown manager's lock);
  // with m_bSaveEntityState, every entity of that manager gets shown state 1 exactly when its key
  // is in the scene (entities already right are left alone); then the window is redrawn. Nothing
  // for a null window.
  void Run(CVxRenderWnd* pWnd) const;

  // Enters an entity key into the scene.
  void Add(const CString& strKey);
  void SetDCEnable(int bEnable) { m_bDCEnable = bEnable; }
  // Appends (without emptying out) every scene of the root whose site index is nObjIndex.
  static void GetPtrArraySceneData(CPtrArray& out, const CKsarDataStd* pDataStd, LONG nObjIndex);

  CString m_strName;
  int m_bSaveEntityState = 1;
  int m_bDrawing = 0;
  int m_nObjIndex = 0;
  CBitmapTp m_Bitmap;
  CSkedra m_Skedra;
  int m_bOrtho = 0;
  CCube m_cubeView;
  CDRect m_rectView;
  int m_nViewValue = 0;
  CVector m_vView1;
  CVector m_vView2;
  double m_dOrtho1 = 0; // the window's own view values, stored as given
  double m_dOrtho2 = 0; // as given
  double m_dOrtho3 = 0; // as given
  double m_dOrtho4 = 0; // as given
  double m_dOrtho5 = 0; // as given
  CVector m_vPersp1;
  CVector m_vPersp2;
  double m_dPersp = 0; // the window's own view value, stored as given
  CVector m_vEyesCenter;
  CString m_strText;
  int m_bDCEnable = 0;
  CMapStringToPtr m_mapEtt; // entity keys, values null
};
