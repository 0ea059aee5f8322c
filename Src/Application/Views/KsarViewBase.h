// CKsarViewBase: what the frame's pages know of a view: its kind, its document and its activation.
#pragma once

#include <wx/panel.h>

class CKsarDoc;

enum class KsarViewKind
{
  View3D,
  View2D,
};

class CKsarViewBase : public wxPanel
{
public:
  CKsarViewBase(wxWindow* pParent, CKsarDoc& doc, const wxString& strName)
      : wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN,
                strName),
        m_doc(doc)
  {
  }

  virtual KsarViewKind GetKind() const = 0;
  // Wires the view into the frame once its page exists.
  virtual void OnInitialUpdate() = 0;
  // The page of the view came to the front.
  virtual void OnActivateView() = 0;

  CKsarDoc& GetDocument() const { return m_doc; }

private:
  CKsarDoc& m_doc;
};
