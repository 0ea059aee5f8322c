// The SAP2000 text model of a layer: the JOINT section (nodes) and the SHELL section (cells), read and
// written.
#include "Layer/MeshLayer.h"

#include "File.h"
#include "Numbers.h"
#include "SaveFile.h"

#include "Text/TextSplit.h"

#include <vector>

namespace
{

// A shell line as read: its joints and whether it is a triangle.
struct ShellLine
{
  LONG n[4] = {0, 0, 0, 0};
  BOOL bTriangle = TRUE;
};

// Lines of a section run to the end of the file or to a line that is blank.
BOOL ReadSectionLine(CStdioFile& file, CString& line)
{
  if (!file.ReadString(line))
    return FALSE;
  CString trimmed(line);
  trimmed.TrimRight();
  return !trimmed.IsEmpty();
}

} // namespace

void CMeshLayer::ImportSAP2000(const CString& strPath)
{
  CStdioFile file(strPath, CFile::modeRead | CFile::typeText);
  CMeshLayer loaded;
  loaded.m_bTriangle = m_bTriangle;
  CString line;
  while (file.ReadString(line))
  {
    CString key(line);
    key.Trim();
    key.MakeUpper();
    if (key == "JOINT")
      loaded.ImportSAP2000Joint(file);
    else if (key == "SHELL")
    {
      loaded.ImportSAP2000Shell(file);
      break;
    }
  }
  file.Close();
  loaded.m_strName = m_strName;
  loaded.m_nReserved = m_nReserved;
  loaded.m_dHalfWidth = m_dHalfWidth;
  loaded.m_dMeshSize = m_dMeshSize;
  SwapContent(loaded);
}

void CMeshLayer::ImportSAP2000Joint(CStdioFile& file)
{
  CString line;
  while (ReadSectionLine(file, line))
  {
    CString upper(line);
    upper.MakeUpper();
    const int x = upper.ReverseFind('X');
    const int y = upper.ReverseFind('Y');
    const int z = upper.ReverseFind('Z');
    if (x <= 0 || y <= 0 || z <= 0)
      continue;
    const LONG id = _ttoi(line.Left(x));
    // Node ids are the keys of the node map and must be positive.
    if (id <= 0)
      continue;
    const CVector pt(_ttof(line.Mid(x + 2, y - x - 2)), _ttof(line.Mid(y + 2, z - y - 2)),
                     _ttof(line.Mid(z + 2)));
    SetNodeAt(id, new CMeshRecNode(pt));
  }
}

void CMeshLayer::ImportSAP2000Shell(CStdioFile& file)
{
  std::vector<ShellLine> shells;
  CString line;
  while (ReadSectionLine(file, line))
  {
    CString upper(line);
    upper.MakeUpper();
    const int j = upper.ReverseFind('J');
    if (j <= 0)
      continue;
    CStringArray pieces;
    if (!SplitString(pieces, line.Mid(j + 2), ',', "//", FALSE))
      continue;
    const INT_PTR n = pieces.GetSize();
    // Fewer than three joints make no cell.
    if (n < 3)
      continue;
    CString last = pieces[n - 1];
    last.TrimLeft();
    const int blank = last.FindOneOf(" \t");
    if (blank >= 0)
      last = last.Left(blank);
    ShellLine s;
    s.bTriangle = n == 3;
    s.n[0] = _ttoi(pieces[0]);
    s.n[1] = _ttoi(pieces[1]);
    if (s.bTriangle)
      s.n[2] = _ttoi(last);
    else
    {
      // SAP2000 lists a quadrilateral's corners row by row; the cell keeps them in order round it.
      s.n[2] = _ttoi(last);
      s.n[3] = _ttoi(pieces[2]);
    }
    shells.push_back(s);
  }
  if (shells.empty())
    return;
  // Each cell keeps its own kind: a file that mixes both becomes a triangle layer, every quadrilateral
  // split along its n1–n3 diagonal as ToTriangeMeshData splits.
  BOOL anyTriangle = FALSE, anyQuad = FALSE;
  for (const ShellLine& s : shells)
    (s.bTriangle ? anyTriangle : anyQuad) = TRUE;
  for (const ShellLine& s : shells)
    NewCell(s.n[0], s.n[1], s.n[2], s.bTriangle ? 0 : s.n[3]);
  if (anyTriangle && anyQuad)
    for (const ShellLine& s : shells)
      if (!s.bTriangle)
        NewCell(s.n[0], s.n[2], s.n[3]);
  m_bTriangle = anyTriangle ? TRUE : FALSE;
}

void CMeshLayer::ExportSAP2000(const CString& strPath) const
{
  CString text("JOINT\r\n");
  for (const CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
  {
    const CVector& v = static_cast<const CMeshRecNode*>(p->value)->m_vPoint;
    text.AppendFormat("  %d X=%.17g Y=%.17g Z=%.17g\r\n", MeshId(p->key), v.x, v.y, v.z);
  }
  text += "\r\nSHELL\r\n";
  for (const CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
  {
    const auto* c = static_cast<const CMeshRecElement*>(p->value);
    if (m_bTriangle)
      text.AppendFormat("  %d J=%d,%d,%d SEC=S1\r\n", c->m_nID, c->m_nNode1, c->m_nNode2, c->m_nNode3);
    else
      text.AppendFormat("  %d J=%d,%d,%d,%d SEC=S1\r\n", c->m_nID, c->m_nNode1, c->m_nNode2, c->m_nNode4,
                        c->m_nNode3);
  }
  text += "\r\nEND\r\n";
  CSaveFile file(strPath);
  file.Write(text.GetString(), static_cast<UINT>(text.GetLength()));
  file.Commit();
}
