// CMeshAlignmentDlg: the modeless dialog that loads an alignment file, shows a chosen line in the 3-D
// view with its station range and builds a general or a normal corridor mesh along it in the mesh
// manager's current layer.
#pragma once

#include "Controls/ComboBox.h"
#include "Dialog/Dialog.h"
#include "String.h"

class CLineInfo;
class CMeshDataStd;
class CVxRenderWnd;

class CMeshAlignmentDlg : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  explicit CMeshAlignmentDlg(CMeshDataStd* pMeshData);

  void SetParentWnd(CWnd* pParent) { m_pParentWnd = pParent; }
  void SetRenderWnd(CVxRenderWnd* pRenderWnd) { m_pRenderWnd = pRenderWnd; }
  CVxRenderWnd* GetRenderWnd() const { return m_pRenderWnd; }
  CLineInfo* GetSelectedLine() const { return m_pLineInfo; }

  BOOL OnInitDialog() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;

private:
  void OnButtonOpenLine();
  void OnSelchangeComboLine();
  void OnButtonCreateGeneral() { CreateMesh(0); }
  void OnButtonCreateNormal() { CreateMesh(1); }
  void SetComboLine();
  void CreateMesh(LONG nKind);
  BOOL IsLineLoaded(const CLineInfo* pLine) const;

  CMeshDataStd* m_pMeshData;
  CVxRenderWnd* m_pRenderWnd = nullptr;
  CLineInfo* m_pLineInfo = nullptr;
  CComboBox m_comboLine;
  CString m_strStaStart = "10";
  CString m_strLength = "100";
  CString m_strWidth = "40";
  CString m_strMeshSize = "5";
};
