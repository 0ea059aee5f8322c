// The shell's link to the quantity take-off: the per-site quantity objects and the report dialog
// object.
#pragma once

class CKsarOutBMDlg;
class CKsarOutBMStd;

class CQuantityLink
{
public:
  virtual ~CQuantityLink() = default;
  // One quantity object made again per site of the project.
  virtual void MakeTmpOutBMObj() = 0;
  // The quantity report dialog object (owned by the take-off); null until it is created.
  virtual CKsarOutBMDlg* GetOutBMDlg() const = 0;
};

// The link over the document's take-off (not owned; it outlives the link).
class CQuantityAdapter : public CQuantityLink
{
public:
  explicit CQuantityAdapter(CKsarOutBMStd& outBM) : m_outBM(outBM) {}

  void MakeTmpOutBMObj() override;
  CKsarOutBMDlg* GetOutBMDlg() const override;

private:
  CKsarOutBMStd& m_outBM;
};
