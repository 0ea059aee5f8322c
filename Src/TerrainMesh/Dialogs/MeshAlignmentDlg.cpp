// The alignment mesh dialog: the line list, the line shown with its stations, the corridor meshes.
#include "Dialogs/MeshAlignmentDlg.h"

#include "FileDialog/FileDialogNewEx.h"
#include "Generation/PlexorStd.h"
#include "Layer/MeshLayer.h"
#include "Units/LengthUnits.h"
#include "Manager/MeshDataStd.h"
#include "Resources/TesselaResources.h"

#include "Dialog/DataExchange.h"
#include "Exceptions.h"
#include "LineInfo.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "Numbers.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"

// Turns a chosen alignment into a corridor mesh. Opening a file refills the combo box and runs the
// selection handler, which remembers the line, hands it to the current layer, redraws it and fills
// in the start station and mesh size. The create buttons read the fields back and pass them to the
// same layer. The fields hold metres while the line and the layer work in millimetres, so values
// are scaled in both directions. m_pLineInfo links selection to creation and is only borrowed, so
// CreateMesh checks it against the loaded lines first.
const CMessageMap* CMeshAlignmentDlg::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CMeshAlignmentDlg>(CDialog::GetThisMessageMap())
                                     .OnBnClicked(IDC_BUTTON_OPEN_LINE, &CMeshAlignmentDlg::OnButtonOpenLine)
                                     .OnCbnSelChange(IDC_COMBO_LINE, &CMeshAlignmentDlg::OnSelchangeComboLine)
                                     .OnBnClicked(IDC_BUTTON_CREATE_GENERAL, &CMeshAlignmentDlg::OnButtonCreateGeneral)
                                     .OnBnClicked(IDC_BUTTON_CREATE_NORMAL, &CMeshAlignmentDlg::OnButtonCreateNormal)
                                     .Build();
  return &map;
}

CMeshAlignmentDlg::CMeshAlignmentDlg(CMeshDataStd* pMeshData)
    : CDialog(IDD_MESH_ALIGNMENT_DLG), m_pMeshData(pMeshData)
{
}

BOOL CMeshAlignmentDlg::OnInitDialog()
{
  // The base call comes first because its data exchange attaches m_comboLine, which SetComboLine
  // then fills.
  CDialog::OnInitDialog();
  SetComboLine();
  return TRUE;
}

void CMeshAlignmentDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COMBO_LINE, m_comboLine);
  DDX_Text(pDX, IDC_EDIT_STA_START, m_strStaStart);
  DDX_Text(pDX, IDC_EDIT_LENGTH, m_strLength);
  DDX_Text(pDX, IDC_EDIT_WIDTH, m_strWidth);
  DDX_Text(pDX, IDC_EDIT_MESH_SIZE, m_strMeshSize);
}

// Adds the names in the order of the loaded lines; OnSelchangeComboLine takes the combo index as
// the line index, so that order has to stay the same.
void CMeshAlignmentDlg::SetComboLine()
{
  m_comboLine.ResetContent();
  const CLineInfoApp* pApp = m_pMeshData->GetLineInfoApp();
  for (LONG i = 0; i < pApp->GetLinesu(); ++i)
    m_comboLine.AddString(pApp->GetLine(i)->GetName().GetString());
  // Clearing the list also drops the selection, so the first line is chosen; with no lines the
  // index stays at -1.
  if (m_comboLine.GetCurSel() < 0 && m_comboLine.GetCount() > 0)
    m_comboLine.SetCurSel(0);
}

// Compares addresses only and does not dereference pLine, so it can be asked about a line that has
// since been deleted. Null gives FALSE.
BOOL CMeshAlignmentDlg::IsLineLoaded(const CLineInfo* pLine) const
{
  // The alignments may have been replaced (a file or a project loaded) since the line was chosen.
  const CLineInfoApp* pApp = m_pMeshData->GetLineInfoApp();
  for (LONG i = 0; pLine && i < pApp->GetLinesu(); ++i)
    if (pApp->GetLine(i) == pLine)
      return TRUE;
  return FALSE;
}

void CMeshAlignmentDlg::OnButtonOpenLine()
{
  CFileDialogNewEx dlg("File Import", 0, 0, 1, nullptr, nullptr, 6, "Quorin Trevo files(*.lin)|*.lin||", nullptr);
  if (dlg.DoModal() != IDOK)
    return;
  m_pMeshData->LoadLineFile(dlg.GetPathName());
  SetComboLine();
  // Selecting an entry from code sends no change notification, so the handler is called directly.
  OnSelchangeComboLine();
}

void CMeshAlignmentDlg::OnSelchangeComboLine()
{
  const int nSel = m_comboLine.GetCurSel();
  CLineInfo* pLine = nSel < 0 ? nullptr : m_pMeshData->GetLineInfoApp()->GetLine(nSel);
  // Stored before the early return, so an empty selection also clears the earlier line and
  // CreateMesh then does nothing.
  m_pLineInfo = pLine;
  CMeshLayer* pLayer = m_pMeshData->GetMeshLayer(CString());
  if (!pLine || !pLayer)
    return;
  pLayer->SetLineInfo(pLine);
  if (CVxLtEntityItem* pItem = m_pMeshData->GetLtLineItem())
  {
    // The previous line's children are removed first, or they would stay on screen beside the new
    // one.
    pItem->DeleteChild();
    pLayer->RenderLine(pItem);
  }
  if (m_pRenderWnd)
    m_pRenderWnd->FitArea(15468);

  // A line from 25000 to 125000 mm is shown as 25.000000 to 125.000000 with the length 100 in
  // brackets.
  const double s0 = pLine->GetStationStt() * kMPerMm;
  const double s1 = pLine->GetStationEpLine() * kMPerMm;
  m_strStaStart.Format("%lf", s0);
  m_strMeshSize.Format("%lf", pLine->GetDrawStep() * kMPerMm);
  CString station;
  station.Format("STA.(m) %lf ∼ %lf (%g)", s0, s1, s1 - s0);
  SetDlgItemText(IDC_STATIC_STATION, station.GetString());
  UpdateData(FALSE);
}

void CMeshAlignmentDlg::CreateMesh(LONG nKind)
{
  // Brings the typed text into the strings that are converted below.
  UpdateData(TRUE);
  CMeshLayer* pLayer = m_pMeshData->GetMeshLayer(CString());
  if (!IsLineLoaded(m_pLineInfo) || !pLayer)
    return;
  // A length of "100" becomes 100000 mm; text that does not begin with a number converts to 0.
  const double dStart = _ttof(m_strStaStart.GetString()) * kMmPerM;
  const double dLength = _ttof(m_strLength.GetString()) * kMmPerM;
  const double dWidth = _ttof(m_strWidth.GetString()) * kMmPerM;
  const double dSize = _ttof(m_strMeshSize.GetString()) * kMmPerM;
  CMsgBox::SetUseAfxMessageBoxChoice(FALSE);
  try
  {
    pLayer->CreateMeshLayerFrLine(m_pLineInfo, nKind, dStart, dLength, dWidth, dSize, 1);
  }
  catch (const CException& e)
  {
    // A failure inside the layer ends here with a message, before the layer is redrawn.
    ShowMessageBox(GetMeshFailureMessage(e.GetMessageText()), "메시 생성", MB_OK | MB_ICONERROR);
    return;
  }
  m_pMeshData->RedrawMeshLayer(*pLayer);
  if (m_pRenderWnd)
    m_pRenderWnd->InvalidateWnd();
}
