// The shell's link to the quantity take-off: the per-site quantity objects and the report dialog
// object with the calls the quantity pane and the 2-D view make on it.
#pragma once

#include "Window/Notifications.h"

#include "String.h"
#include "Types.h"

class CKsarOutBMDlg;
class CKsarOutBMStd;
class CTreeCtrl;
class CWnd;

class CQuantityLink
{
public:
  virtual ~CQuantityLink() = default;
  // One quantity object made again per site of the project.
  virtual void MakeTmpOutBMObj() = 0;
  // The quantity report dialog object (owned by the take-off); null until it is created.
  virtual CKsarOutBMDlg* GetOutBMDlg() const = 0;
  // The report dialog object, created once, with its window (hidden) over the parent when it has
  // none yet; null when the window cannot be made.
  virtual CWnd* CreateReportWindow(CWnd* pParent) = 0;

  // The report dialog's calls; without the dialog object they do nothing and answer 0 or null.
  // Computes every site (1 when done, 0 when refused).
  virtual int CreateBM() = 0;
  // Rebuilds the seven node lists after a computation.
  virtual void InitBMTreeInfo() = 0;
  // Makes the kind current and fills the tree with its nodes.
  virtual void InitTree(CTreeCtrl* pTree, LONG nKind) = 0;
  // The report dialog's current kind.
  virtual LONG GetKindBM() const = 0;
  // The first node of the kind, null when the kind has none.
  virtual void* GetFirstNode(LONG nKind) = 0;
  // The output check of every node of the current kind by a rule (0 all, 1 none, 2 inverted,
  // 3 basis nodes, 4 summary nodes).
  virtual void SetCheck(LONG nRule, LONG nKind) = 0;
  // The output check of the node behind a tree item.
  virtual void SetCheck(CTreeCtrl* pTree, HTREEITEM hItem, int nValue) = 0;
  // Shows a node in the summary (0) or the detail (1) grid.
  virtual void SetDataInit(void* pNode, int nGrid) = 0;
  // The report dialog's status text.
  virtual void SetStatusText(const CString& strText) = 0;
};

// The link over the document's take-off (not owned; it outlives the link).
class CQuantityAdapter : public CQuantityLink
{
public:
  explicit CQuantityAdapter(CKsarOutBMStd& outBM) : m_outBM(outBM) {}

  void MakeTmpOutBMObj() override;
  CKsarOutBMDlg* GetOutBMDlg() const override;
  CWnd* CreateReportWindow(CWnd* pParent) override;
  int CreateBM() override;
  void InitBMTreeInfo() override;
  void InitTree(CTreeCtrl* pTree, LONG nKind) override;
  LONG GetKindBM() const override;
  void* GetFirstNode(LONG nKind) override;
  void SetCheck(LONG nRule, LONG nKind) override;
  void SetCheck(CTreeCtrl* pTree, HTREEITEM hItem, int nValue) override;
  void SetDataInit(void* pNode, int nGrid) override;
  void SetStatusText(const CString& strText) override;

private:
  CKsarOutBMStd& m_outBM;
};
