// The file-choosing cells of the option grids.
#include "Pages/OptionFileCells.h"

#include "Dialog/FileDialog.h"
#include "Grid/GridCtrlMng.h"

INT_PTR COptionFilePopup::DoModal()
{
  CFileDialog dialog(TRUE, nullptr, m_strText, OFN_HIDEREADONLY, m_szFilter);
  if (dialog.DoModal() != IDOK)
    return IDCANCEL;
  m_strText = dialog.GetPathName();
  return IDOK;
}

void COptionFileCells::Add(CGridCtrlMng& grid, int nRow, int nCol, const CString& path)
{
  m_texts.push_back(path);
  grid.AddCell(nRow, nCol, &m_texts.back(), GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_EDIT, nullptr,
               &m_popup);
}
