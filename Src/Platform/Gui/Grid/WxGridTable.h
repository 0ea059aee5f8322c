// CWxGridTable: the table under the realised grid. It reads every text, colour, alignment, kind
// and merge span from the grid control model when the toolkit asks for a cell (only visible cells
// are asked for) and never stores a value of its own: the toolkit's edits go to the model through
// the peer, and the table answers what the model then holds.
#pragma once

#include <wx/grid.h>

class CGridCtrl;
class CWxPeer;
struct CGridCell;

class CWxGridTable : public wxGridTableBase
{
public:
  // The model is the peer's window (which follows a data-exchange take-over).
  explicit CWxGridTable(const CWxPeer& peer);
  ~CWxGridTable() override;

  // The row and column counts the toolkit knows; Resize tells the toolkit of the model's.
  int GetNumberRows() override { return m_nRows; }
  int GetNumberCols() override { return m_nCols; }
  void Resize(int nRows, int nCols);

  wxString GetValue(int row, int col) override;
  // The model is the only store: a value set through the table is ignored.
  void SetValue(int, int, const wxString&) override {}
  bool IsEmptyCell(int row, int col) override;
  wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;
  bool CanHaveAttributes() override { return true; }

  // Whether cells report their merge spans (off while the toolkit freezes rows and columns).
  void ShowSpans(bool bShow) { m_bShowSpans = bShow; }

  // The cell whose attribute the toolkit asked for last (the one it may have cached).
  int GetLastAttrRow() const { return m_nLastAttrRow; }
  int GetLastAttrCol() const { return m_nLastAttrCol; }

  // The label the model gives a check or radio cell (empty for others).
  wxString GetCheckLabel(int row, int col) const;
  // The bitmap resource id of a picture cell, 0 for others.
  unsigned GetCellBitmap(int row, int col) const;

private:
  const CGridCell* Cell(int row, int col) const;
  // Tells the toolkit of inserted or removed rows or columns (the message's two numbers).
  void Notify(int message, int first, int second);

  CGridCtrl& Model() const;

  const CWxPeer& m_peer;
  int m_nRows = 0;
  int m_nCols = 0;
  bool m_bShowSpans = true;
  int m_nLastAttrRow = -1;
  int m_nLastAttrCol = -1;
  wxGridCellRenderer* m_pCheckRenderer;
  wxGridCellRenderer* m_pRadioRenderer;
  wxGridCellRenderer* m_pButtonRenderer;
  wxGridCellRenderer* m_pTextRenderer;
  wxGridCellRenderer* m_pSingleLineRenderer;
  wxGridCellRenderer* m_pPictureRenderer;
  wxGridCellEditor* m_pTextEditor;
  wxGridCellEditor* m_pChoiceEditor;
};
