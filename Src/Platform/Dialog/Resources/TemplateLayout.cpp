// CTemplateLayout: rows, body and bottom bar in dialog units.
#include "Resources/TemplateLayout.h"

namespace {

CDialogItem Button(UINT nID, const char* caption)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = DialogItemKind::PushButton;
  item.strCaption = caption;
  return item;
}

} // namespace

CTemplateLayout::CTemplateLayout(CDialogTemplate& tmpl, TemplateBottomBar bar) : m_tmpl(tmpl), m_bar(bar) {}

CTemplateLayout& CTemplateLayout::BottomBar()
{
  const int top = m_tmpl.size.cy - kTemplateMargin - kTemplateButtonHeight;
  const int bottom = top + kTemplateButtonHeight;
  Add(Button(IDC_BUTTON_DEFAULT, "권고안(&D)"),
      CRect(kTemplateMargin, top, kTemplateMargin + kTemplateButtonWidth, bottom));
  // Previous, Next and Apply from left to right, Apply at the right margin.
  const char* captions[] = {"이전(&P)", "다음(&N)", "적용(&A)"};
  const UINT ids[] = {IDC_BUTTON_PREV, IDC_BUTTON_NEXT, IDC_BUTTON_APPLY};
  int left = m_tmpl.size.cx - kTemplateMargin - 3 * kTemplateButtonWidth - 2 * kTemplateGap;
  for (int i = 0; i < 3; ++i, left += kTemplateButtonWidth + kTemplateGap)
    Add(Button(ids[i], captions[i]), CRect(left, top, left + kTemplateButtonWidth, bottom));
  return *this;
}

CTemplateLayout& CTemplateLayout::SetLabelWidth(int cx)
{
  m_nLabelWidth = cx;
  return *this;
}

CTemplateLayout& CTemplateLayout::Row(const CString& label, CDialogItem control, int cx, int cy)
{
  CDialogItem text;
  text.nID = IDC_STATIC;
  text.kind = DialogItemKind::StaticLeft;
  text.strCaption = label;
  const int labelTop = m_nTop + (kTemplateRowHeight - kTemplateLabelHeight) / 2;
  Add(text, CRect(kTemplateMargin, labelTop, kTemplateMargin + m_nLabelWidth, labelTop + kTemplateLabelHeight));
  const int left = kTemplateMargin + m_nLabelWidth + kTemplateGap;
  const int right = cx > 0 ? left + cx : m_tmpl.size.cx - kTemplateMargin;
  Add(std::move(control), CRect(left, m_nTop, right, m_nTop + cy));
  m_nTop += cy + kTemplateGap;
  return *this;
}

CTemplateLayout& CTemplateLayout::Line(CDialogItem control, int cx, int cy)
{
  const int right = cx > 0 ? kTemplateMargin + cx : m_tmpl.size.cx - kTemplateMargin;
  Add(std::move(control), CRect(kTemplateMargin, m_nTop, right, m_nTop + cy));
  m_nTop += cy + kTemplateGap;
  return *this;
}

int CTemplateLayout::GetAreaBottom() const
{
  const int bottom = m_tmpl.size.cy - kTemplateMargin;
  return m_bar == TemplateBottomBar::None ? bottom : bottom - kTemplateButtonHeight - kTemplateGap;
}

CTemplateLayout& CTemplateLayout::Body(CDialogItem item)
{
  Add(std::move(item), CRect(kTemplateMargin, m_nTop, m_tmpl.size.cx - kTemplateMargin, GetAreaBottom()));
  m_nTop = GetAreaBottom() + kTemplateGap;
  return *this;
}

CTemplateLayout& CTemplateLayout::Place(CDialogItem item, const CRect& rect)
{
  Add(std::move(item), rect);
  return *this;
}

void CTemplateLayout::Add(CDialogItem item, const CRect& rect)
{
  item.rect = rect;
  m_tmpl.items.push_back(std::move(item));
}
