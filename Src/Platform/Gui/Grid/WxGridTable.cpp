// The table that reads the grid control model for the realised grid.
#include "Grid/WxGridTable.h"

#include "FrontEnd/PeerRegistry.h"
#include "FrontEnd/WxText.h"
#include "Grid/GridCtrl.h"
#include "Grid/WxGridChoiceEditor.h"
#include "Grid/WxGridLook.h"

CWxGridTable::CWxGridTable(const CWxPeer& peer)
    : m_peer(peer), m_pCheckRenderer(new CWxGridControlRenderer(CWxGridControlRenderer::Kind::Check)),
      m_pRadioRenderer(new CWxGridControlRenderer(CWxGridControlRenderer::Kind::Radio)),
      m_pButtonRenderer(new CWxGridControlRenderer(CWxGridControlRenderer::Kind::Button)),
      m_pTextRenderer(new CWxGridTextRenderer(false)), m_pSingleLineRenderer(new CWxGridTextRenderer(true)),
      m_pPictureRenderer(new CWxGridPictureRenderer), m_pTextEditor(new wxGridCellTextEditor),
      m_pChoiceEditor(
          new CWxGridChoiceEditor([this](int row, int col) { return Model().GetComboStrings(row, col); }))
{
}

CWxGridTable::~CWxGridTable()
{
  for (wxGridCellRenderer* renderer : {m_pCheckRenderer, m_pRadioRenderer, m_pButtonRenderer, m_pTextRenderer,
                                       m_pSingleLineRenderer, m_pPictureRenderer})
    renderer->DecRef();
  m_pTextEditor->DecRef();
  m_pChoiceEditor->DecRef();
}

void CWxGridTable::Notify(int message, int first, int second)
{
  if (!GetView())
    return;
  wxGridTableMessage msg(this, message, first, second);
  GetView()->ProcessTableMessage(msg);
}

void CWxGridTable::Resize(int nRows, int nCols)
{
  if (nRows < m_nRows)
  {
    const int removed = m_nRows - nRows;
    m_nRows = nRows;
    Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, nRows, removed);
  }
  else if (nRows > m_nRows)
  {
    const int added = nRows - m_nRows;
    m_nRows = nRows;
    Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, added, 0);
  }
  if (nCols < m_nCols)
  {
    const int removed = m_nCols - nCols;
    m_nCols = nCols;
    Notify(wxGRIDTABLE_NOTIFY_COLS_DELETED, nCols, removed);
  }
  else if (nCols > m_nCols)
  {
    const int added = nCols - m_nCols;
    m_nCols = nCols;
    Notify(wxGRIDTABLE_NOTIFY_COLS_APPENDED, added, 0);
  }
}

CGridCtrl& CWxGridTable::Model() const { return static_cast<CGridCtrl&>(m_peer.GetWnd()); }

const CGridCell* CWxGridTable::Cell(int row, int col) const
{
  // The widget may paint once more after the model's window went.
  return Model().GetSafeHwnd() ? Model().GetCellInfo(row, col) : nullptr;
}

wxString CWxGridTable::GetValue(int row, int col)
{
  const CGridCell* cell = Cell(row, col);
  return cell ? ToWx(cell->m_strText) : wxString();
}

bool CWxGridTable::IsEmptyCell(int row, int col)
{
  const CGridCell* cell = Cell(row, col);
  return !cell || cell->m_strText.IsEmpty();
}

wxString CWxGridTable::GetCheckLabel(int row, int col) const
{
  const CGridCell* cell = Cell(row, col);
  return cell && cell->IsCheckLike() ? wxString::FromUTF8(cell->m_strCheckLabel.GetString()) : wxString();
}

unsigned CWxGridTable::GetCellBitmap(int row, int col) const
{
  const CGridCell* cell = Cell(row, col);
  return cell ? cell->m_nBitmapID : 0;
}

wxGridCellAttr* CWxGridTable::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind)
{
  m_nLastAttrRow = row;
  m_nLastAttrCol = col;
  const CGridCell* cell = Cell(row, col);
  if (!cell)
    return nullptr;
  auto* attr = new wxGridCellAttr;
  attr->SetBackgroundColour(ToWxColour(Model().GetItemBkColour(row, col)));
  attr->SetTextColour(ToWxColour(Model().GetItemFgColour(row, col)));
  const CWxCellAlignment alignment = ToWxAlignment(cell->m_nFormat);
  attr->SetAlignment(alignment.horizontal, alignment.vertical);
  attr->SetReadOnly(!Model().IsCellEditable(row, col) || cell->IsCheckLike() || cell->IsButton());
  if (!m_bShowSpans)
    ;
  else if (cell->IsCovered(row, col))
    attr->SetSize(cell->m_nMergeRow - row, cell->m_nMergeCol - col);
  else if (cell->m_nMergeRow >= 0)
    attr->SetSize(cell->m_nSpanRows, cell->m_nSpanCols);

  wxGridCellRenderer* renderer = IsSingleLineFormat(cell->m_nFormat) ? m_pSingleLineRenderer : m_pTextRenderer;
  wxGridCellEditor* editor = m_pTextEditor;
  if (cell->m_nKind == GRID_KIND_CHECK)
    renderer = m_pCheckRenderer;
  else if (cell->m_nKind == GRID_KIND_RADIO)
    renderer = m_pRadioRenderer;
  else if (cell->IsButton())
    renderer = m_pButtonRenderer;
  else if (cell->m_nBitmapID != 0)
    renderer = m_pPictureRenderer;
  if (cell->IsChoice())
    editor = m_pChoiceEditor;
  renderer->IncRef();
  attr->SetRenderer(renderer);
  editor->IncRef();
  attr->SetEditor(editor);
  return attr;
}
