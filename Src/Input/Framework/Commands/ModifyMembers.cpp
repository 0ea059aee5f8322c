// The modify action of the input pages.
#include "Commands/ModifyMembers.h"

#include "Commands/SmartMemberEntity.h"

#include "Command/CmdManage.h"
#include "Member/KsarSmartData.h"

#include "Archive.h"
#include "Exceptions.h"
#include "File.h"

#include <memory>
#include <utility>

namespace
{

// What a modification step keeps of one member: the entity's key (the entity and its member are
// found again through it, so a member deleted meanwhile is never touched) and the two images.
class CMemberChange : public CObject
{
public:
  CString strEttKey;
  CString strMemberKey;
  std::vector<BYTE> before;
  std::vector<BYTE> after;
};

// Loads one image into the member of the change's entity and rebuilds the entity; nothing when the
// entity or its member is gone.
void ApplyImage(CCmdManage& manage, const CMemberChange& change, const std::vector<BYTE>& image)
{
  auto* pEtt = dynamic_cast<CSmartMemberEntity*>(manage.GetItem(change.strEttKey));
  auto* pMember = pEtt ? dynamic_cast<CKsarSmartData*>(pEtt->GetSyncData()) : nullptr;
  if (!pMember || pMember->GetKey() != change.strMemberKey)
    return;
  LoadMemberBytes(*pMember, image);
  RebuildFromMember(*pEtt);
}

CCmdCompanion MakeCompanion(CCmdManage& manage, std::unique_ptr<CMemberChange> pChange)
{
  // The step lets go of the change on undo (restore answers TRUE) and takes it back on redo; the
  // cell keeps it meanwhile and frees it with the step.
  auto cell = std::make_shared<std::unique_ptr<CObject>>();
  CCmdManage* pManage = &manage;
  CCmdCompanion companion;
  companion.pObject = std::move(pChange);
  companion.fnRestore = [pManage, cell](CObject* pObject)
  {
    const auto& change = static_cast<const CMemberChange&>(*pObject);
    ApplyImage(*pManage, change, change.before);
    cell->reset(pObject);
    return TRUE;
  };
  companion.fnRedo = [pManage, cell]() -> CObject*
  {
    if (!*cell)
      return nullptr;
    const auto& change = static_cast<const CMemberChange&>(**cell);
    ApplyImage(*pManage, change, change.after);
    return cell->release();
  };
  return companion;
}

} // namespace

std::vector<BYTE> StoreMemberBytes(CObject& member)
{
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    member.Serialize(ar);
  }
  return file.GetBytes();
}

BOOL LoadMemberBytes(CObject& member, const std::vector<BYTE>& bytes)
{
  try
  {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    member.Serialize(ar);
    return TRUE;
  }
  catch (const CException&)
  {
    return FALSE;
  }
}

void RebuildFromMember(CSmartMemberEntity& ett)
{
  ett.Modify();
  ett.RecreateCallList(-1);
  if (CObject* pMember = ett.GetSyncData())
    ett.SetShownMemberBytes(StoreMemberBytes(*pMember));
}

void CCmdActModifyMembers::ModifyOperand(CVxEntityObj& ett)
{
  auto* pEtt = dynamic_cast<CSmartMemberEntity*>(&ett);
  auto* pMember = pEtt ? dynamic_cast<CKsarSmartData*>(pEtt->GetSyncData()) : nullptr;
  if (!pMember)
  {
    CCmdActModify::ModifyOperand(ett);
    return;
  }
  auto pChange = std::make_unique<CMemberChange>();
  pChange->strEttKey = pEtt->GetKey();
  pChange->strMemberKey = pMember->GetKey();
  pChange->before = pEtt->GetShownMemberBytes();
  pChange->after = StoreMemberBytes(*pMember);
  const bool bChanged = !pChange->before.empty() && pChange->before != pChange->after;
  RebuildFromMember(*pEtt);
  if (bChanged)
    GetStep().AddCompanion(MakeCompanion(*GetManage(), std::move(pChange)));
}
