// The fixture of the member-type page tests: the input test project with a scripted message box,
// a page opened by its menu id, its tree driver and the catalogue.
#pragma once

#include "InputTestProject.h"

#include "MemberType/Frame/TypeListPage.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "MessageBox.h"
#include "Script/TreeDriver.h"

#include <gtest/gtest.h>

#include <optional>

class TypePageTest : public ::testing::Test
{
protected:
  void OpenPage(UINT nMenuId)
  {
    m_nMenuId = nMenuId;
    m_user.emplace(m_project.Open(nMenuId));
  }
  CTypeListPage& Page() { return *m_project.Input().GetDialogAs<CTypeListPage>(m_nMenuId); }
  CKsarDBDefault& DB() { return *m_project.Project().Catalogue().m_pDBDefault; }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  // Selects a type item by its text as the user does.
  BOOL SelectType(const CString& strName)
  {
    return m_user->Tree(IDC_TYPE_TREE).Select({Page().List().Def().texts.pszRoot, strName});
  }
  // The type names of the list, in order.
  std::vector<CString> Names()
  {
    std::vector<CString> names;
    for (LONG i = 0; i < Page().List().GetCount(); ++i)
      names.push_back(Page().List().GetName(i));
    return names;
  }
  // The item texts under the tree's root.
  std::vector<CString> TreeNames()
  {
    std::vector<CString> names;
    CTreeCtrl& tree = Page().m_Tree;
    for (HTREEITEM h = tree.GetChildItem(tree.GetRootItem()); h; h = tree.GetNextSiblingItem(h))
      names.push_back(tree.GetItemText(h));
    return names;
  }
  CString SelectedText()
  {
    const HTREEITEM h = Page().m_Tree.GetSelectedItem();
    return h ? Page().m_Tree.GetItemText(h) : CString();
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  UINT m_nMenuId = 0;
};
