// Data exchange of buttons, radio groups, combo and list boxes and sliders.
#include "Controls/ControlExchange.h"

#include "Controls/Button.h"
#include "Controls/ComboBox.h"
#include "Controls/ListBox.h"
#include "Controls/SliderCtrl.h"
#include "Dialog/EntryCheck.h"

namespace
{
// The dialog's control of the id as a T; nullptr (the field is not exchanged) when the dialog has no
// such control or it is of another kind.
template <class T>
T* Control(CDataExchange* pDX, int nIDC)
{
  HWND hWnd = pDX->PrepareCtrl(nIDC);
  return hWnd ? dynamic_cast<T*>(CWnd::FromHandlePermanent(hWnd)) : nullptr;
}

// A text read from a control becomes the variable only when the project file can store it.
void StoreText(CDataExchange* pDX, const CString& text, CString& value)
{
  if (!IsStorableText(text))
    pDX->FailWithMessage(UnstorableTextMessage(text));
  value = text;
}

void ExchangeComboText(CDataExchange* pDX, int nIDC, CString& value, bool bExact)
{
  auto* pCombo = Control<CComboBox>(pDX, nIDC);
  if (!pCombo)
    return;
  if (pDX->m_bSaveAndValidate)
  {
    CString text;
    pCombo->GetWindowText(text);
    StoreText(pDX, text, value);
    return;
  }
  const int found = bExact ? pCombo->FindStringExact(-1, value) : pCombo->FindString(-1, value);
  if (found != CB_ERR)
    pCombo->SetCurSel(found);
  else
    pCombo->SetWindowText(value);
}
} // namespace

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
  auto* pButton = Control<CButton>(pDX, nIDC);
  if (!pButton)
    return;
  if (pDX->m_bSaveAndValidate)
    value = pButton->GetCheck();
  else
    pButton->SetCheck(value >= 0 && value <= static_cast<int>(BST_INDETERMINATE) ? value : 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
  auto* pFirst = Control<CButton>(pDX, nIDC);
  if (!pFirst)
    return;
  const std::vector<CButton*> radios = RadioButtonsOfGroup(*pFirst, true);
  if (pDX->m_bSaveAndValidate)
  {
    value = -1;
    for (size_t i = 0; i < radios.size(); ++i)
      if (radios[i]->GetCheck() == BST_CHECKED)
      {
        value = static_cast<int>(i);
        break;
      }
    return;
  }
  for (size_t i = 0; i < radios.size(); ++i)
    radios[i]->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
  auto* pCombo = Control<CComboBox>(pDX, nIDC);
  if (!pCombo)
    return;
  if (pDX->m_bSaveAndValidate)
    index = pCombo->GetCurSel();
  else
    pCombo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) { ExchangeComboText(pDX, nIDC, value, false); }

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) { ExchangeComboText(pDX, nIDC, value, true); }

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
  auto* pList = Control<CListBox>(pDX, nIDC);
  if (!pList)
    return;
  if (pDX->m_bSaveAndValidate)
    index = pList->GetCurSel();
  else
    pList->SetCurSel(index);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
  auto* pList = Control<CListBox>(pDX, nIDC);
  if (!pList)
    return;
  if (pDX->m_bSaveAndValidate)
  {
    CString text;
    pList->GetText(pList->GetCurSel(), text);
    StoreText(pDX, text, value);
    return;
  }
  pList->SelectString(-1, value);
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
  auto* pSlider = Control<CSliderCtrl>(pDX, nIDC);
  if (!pSlider)
    return;
  if (pDX->m_bSaveAndValidate)
    value = pSlider->GetPos();
  else
    pSlider->SetPos(value);
}
