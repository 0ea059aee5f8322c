// The view's entity manager: its stream of the whole layer tree, drawing import, moves and the hand-over
// of entities from a working manager.
#include "VxManage.h"

#include "Archive.h"
#include "Exceptions.h"
#include "VxDrawingImporter.h"
#include "VxEntityFactory.h"
#include "VxEntityObj.h"

#include <memory>
#include <vector>

namespace
{

// Writes and reads the layer tree as nested records, each item followed by its children, and moves
// or imports entities under the manager's root. Loading fills a temporary manager and swaps it in
// only at the end, so a stream that fails part way leaves the current tree as it was. An import
// gathers its entities under a new layer item, which is removed again when the importer throws or
// adds nothing.
constexpr LONG kManageVersion = 0;
// Deeper trees than this are taken for damage: real layer trees are a handful of levels deep.
constexpr int kMaxDepth = 256;
// Class name, key, the item's own version, name and states, and its child count.
constexpr std::size_t kMinItemBytes = 15;

// LoadItem reads in this same order; the class name has to come first because the item must exist
// before it can read its own fields.
void StoreItem(CArchive& ar, CVxLtEntityItem* pItem)
{
  ar << pItem->GetRuntimeClassName() << pItem->GetKey();
  pItem->Serialize(ar);
  ar << static_cast<LONG>(pItem->GetChildCount());
  for (CVxLtEntityItem* c = pItem->GetChildItem(); c; c = c->GetNextSiblingItem())
    StoreItem(ar, c);
}

std::unique_ptr<CVxLtEntityItem> LoadItem(CArchive& ar, int depth)
{
  // Top-level items load at depth 0, so depth 256 still passes and 257 throws, which bounds the
  // recursion.
  if (depth > kMaxDepth)
    ar.ThrowError(CArchiveException::badIndex, "layer tree nested deeper than 256 levels");
  CString strClass, strKey;
  ar >> strClass >> strKey;
  std::unique_ptr<CVxLtEntityItem> pItem = CreateVxItemByClassName(strClass);
  if (!pItem)
  {
    CString detail;
    detail.Format("unknown entity class \"%s\"", strClass);
    ar.ThrowError(CArchiveException::badClass, detail);
  }
  // An empty stored key leaves the item with the fresh GUID from its constructor.
  if (!strKey.IsEmpty())
    pItem->SetKey(strKey);
  pItem->Serialize(ar);
  const LONG count = ar.ReadObjectCount(kMinItemBytes);
  for (LONG i = 0; i < count; ++i)
  {
    std::unique_ptr<CVxLtEntityItem> pChild = LoadItem(ar, depth + 1);
    pItem->TakeLtEtt(pChild.release());
  }
  return pItem;
}

// Gives "site.v2" for "plans\site.v2.dxf". A name whose only dot comes first, such as ".dxf", is
// kept whole.
CString FileTitleOf(const CString& strPath)
{
  CString name(strPath);
  name.Replace('\\', '/');
  const int slash = name.ReverseFind('/');
  if (slash >= 0)
    name = name.Mid(slash + 1);
  const int dot = name.ReverseFind('.');
  return dot > 0 ? name.Left(dot) : name;
}

} // namespace

CVxManage::CVxManage() = default;

CVxManage::CVxManage(int, int) {}

CVxManage::~CVxManage() = default;

void CVxManage::Serialize(CArchive& ar, LONG)
{
  if (ar.IsStoring())
  {
    ar << kManageVersion << static_cast<LONG>(GetRootItem()->GetChildCount());
    for (CVxLtEntityItem* c = GetRootItem()->GetChildItem(); c; c = c->GetNextSiblingItem())
      StoreItem(ar, c);
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kManageVersion, "CVxManage");
  CVxManage loaded;
  const LONG count = ar.ReadObjectCount(kMinItemBytes);
  for (LONG i = 0; i < count; ++i)
  {
    std::unique_ptr<CVxLtEntityItem> pItem = LoadItem(ar, 0);
    loaded.GetRootItem()->TakeLtEtt(pItem.release());
  }
  SwapData(loaded);
}

BOOL CVxManage::ImportDwg(const CString& strPath, int)
{
  CString ext(strPath);
  ext.MakeLower();
  if (ext.GetLength() >= 4 && ext.Right(4) == ".dwg")
  {
    CString text;
    text.Format("DWG 파일은 읽을 수 없습니다: %s\nDXF 형식으로 저장한 파일을 가져오십시오.", strPath);
    throw CFileException(CFileException::invalidFile, 0, strPath, text);
  }
  if (!m_pImporter)
  {
    CString text;
    text.Format("도면 파일을 읽을 수 있는 기능이 준비되지 않았습니다: %s", strPath);
    throw CFileException(CFileException::genericException, 0, strPath, text);
  }
  CVxLtEntityItem* pLayer = GetRootItem()->TakeLtEtt(new CVxLtEntityItem(FileTitleOf(strPath)));
  try
  {
    m_pImporter->ImportDrawing(strPath, *this, pLayer);
  }
  catch (...)
  {
    // The destructor unlinks the layer from the root and deletes whatever was already imported
    // under it.
    delete pLayer;
    throw;
  }
  if (pLayer->GetChildCount() == 0)
  {
    delete pLayer;
    return FALSE;
  }
  return TRUE;
}

void CVxManage::Move(const CVector& v)
{
  if (v.IsZero())
    return;
  // The item map is flat, so one pass reaches registered entities at any depth without walking the
  // tree.
  const CMapStringToPtr& items = GetMapItem();
  for (const CMapStringToPtr::CPair* p = items.PGetFirstAssoc(); p; p = items.PGetNextAssoc(p))
    if (CVxEntityObj* pEtt = static_cast<CVxLtEntityItem*>(p->value)->GetEntity())
      pEtt->Move(v);
}

CVxManage& CVxManage::operator<<(CVxEttManage& other)
{
  // Taking items from itself would move the first child to the end again and again without
  // emptying the list.
  if (&other == this)
    return *this;
  CVxLtEntityItem* pRoot = other.GetRootItem();
  // TakeLtEtt detaches the item from the other root, so the next one becomes first and the order
  // is kept.
  while (CVxLtEntityItem* pFirst = pRoot->GetChildItem())
    GetRootItem()->TakeLtEtt(pFirst);
  return *this;
}

void CVxManage::InitStartForNewOtherVxManage(CVxEttManage* pMain)
{
  // A manager is not made its own companion; passing this clears the link instead.
  SetCompanion(pMain == this ? nullptr : pMain);
}

void CVxManage::InitEndForNewOtherVxManage()
{
  SetCompanion(nullptr);
}
