// The templates of the alignment mesh, measure and preview dialogs and the layer tree's menu.
#include "Resources/TesselaResources.h"

#include "Resources/ResourceTable.h"
#include "MessageBox.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

namespace
{

constexpr DWORD kModelessStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption, const CRect& rect, DWORD dwStyle = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  item.rect = rect;
  item.dwStyle = dwStyle;
  return item;
}

CDialogItem Label(const char* caption, const CRect& rect)
{
  return Item(IDC_STATIC, DialogItemKind::StaticLeft, caption, rect);
}

CDialogItem EditAt(UINT nID, const CRect& rect)
{
  return Item(nID, DialogItemKind::Edit, "", rect, ES_AUTOHSCROLL);
}

CDialogTemplate AlignmentTemplate()
{
  CDialogTemplate t;
  t.nIDD = IDD_MESH_ALIGNMENT_DLG;
  t.strCaption = "Create Mesh for LoadAlignment";
  t.size = {422, 64};
  t.strFontFace = "굴림";
  t.dwStyle = kModelessStyle;
  t.items = {
      Item(IDC_BUTTON_OPEN_LINE, DialogItemKind::PushButton, "Open Alignment file...", {7, 7, 97, 21}),
      Item(IDC_COMBO_LINE, DialogItemKind::ComboBox, "", {102, 8, 222, 108}, CBS_DROPDOWNLIST | WS_VSCROLL),
      Item(IDC_STATIC_STATION, DialogItemKind::StaticLeft, "station", {228, 10, 415, 20}),
      Label("STA(m) Start", {7, 29, 52, 37}),
      EditAt(IDC_EDIT_STA_START, {54, 27, 106, 39}),
      Label("Length", {112, 29, 135, 37}),
      EditAt(IDC_EDIT_LENGTH, {137, 27, 171, 39}),
      Label("Width", {177, 29, 199, 37}),
      EditAt(IDC_EDIT_WIDTH, {201, 27, 235, 39}),
      Label("Minimun Length of MeshSize(m)", {241, 29, 367, 37}),
      EditAt(IDC_EDIT_MESH_SIZE, {369, 27, 415, 39}),
      Item(IDC_BUTTON_CREATE_GENERAL, DialogItemKind::PushButton, "Create General Mesh", {233, 44, 321, 58}),
      Item(IDC_BUTTON_CREATE_NORMAL, DialogItemKind::PushButton, "Create Normal Mesh", {327, 44, 415, 58}),
  };
  return t;
}

CDialogTemplate MeasureTemplate()
{
  CDialogTemplate t;
  t.nIDD = IDD_MESH_MEASURE_DLG;
  t.strCaption = "Measure";
  t.size = {426, 57};
  t.strFontFace = "돋움";
  t.dwStyle = kModelessStyle;
  t.items = {
      Item(IDC_SLIDER_STATION, DialogItemKind::Slider, "", {7, 5, 419, 19}),
      Item(IDC_CHECK_WALKING, DialogItemKind::AutoCheckBox, "Walking", {7, 24, 57, 34}),
      Item(IDC_CHECK_PREVIEW, DialogItemKind::AutoCheckBox, "Preview", {62, 24, 112, 34}),
      Item(IDC_CHECK_VERTICAL, DialogItemKind::AutoCheckBox, "For Vertical", {117, 24, 177, 34}),
      Label("Distance of eyes(m)", {183, 25, 253, 33}),
      EditAt(IDC_EDIT_EYE_DISTANCE, {255, 23, 295, 35}),
      Label("Plane Width(m)", {301, 25, 356, 33}),
      EditAt(IDC_EDIT_PLANE_WIDTH, {358, 23, 398, 35}),
      Item(IDC_BUTTON_PREV_STA, DialogItemKind::PushButton, "<<", {7, 39, 37, 52}),
      Item(IDC_BUTTON_NEXT_STA, DialogItemKind::PushButton, ">>", {41, 39, 71, 52}),
      Item(IDCANCEL, DialogItemKind::PushButton, "Close", {369, 39, 419, 52}),
  };
  return t;
}

CDialogTemplate PreviewTemplate()
{
  CDialogItem view = Item(IDC_PREVIEW_VIEW, DialogItemKind::Custom, "", {0, 0, 186, 101});
  view.strClassName = "CSkedraGLView";
  CDialogTemplate t;
  t.nIDD = IDD_MESH_PREVIEW_DLG;
  t.strCaption = "Preview";
  t.size = {186, 101};
  t.strFontFace = "돋움";
  t.dwStyle = kModelessStyle | WS_THICKFRAME;
  t.items = {view};
  return t;
}

CMenuTemplate LayerTreeMenu()
{
  CMenuTemplate menu;
  menu.nID = IDR_MENU_OBJLT;
  menu.items = {
      MenuPopup("select", {MenuCommand(ID_OBJLT_SELECT, "선택(&S)"), MenuCommand(ID_OBJLT_DELETE, "삭제(&D)"),
                           MenuCommand(ID_OBJLT_GENERATEALL, "전체 재생성(&G)"),
                           MenuCommand(ID_OBJ_RENEW_COUNT, "객체수 갱신(&C)"),
                           MenuCommand(ID_OBJLT_CHECKON, "선택항목 전체오브젝트 켜기(&E)"),
                           MenuCommand(ID_OBJLT_CHECKOFF, "선택항목 전체오브젝트 끄기(&B)"),
                           MenuCommand(ID_OBJLT_RETURNORGCOLOR, "기본오브젝트 생상으로 전환(&R)"), MenuSeparator(),
                           MenuCommand(ID_OBJLT_FITAREA_SELECTED, "선택한 오브젝트로 전체 줌(&F)"),
                           MenuCommand(ID_OBJLT_CULLING_PLANE, "절단면 보기(&L)")}),
      MenuPopup("deselect", {MenuCommand(ID_OBJLT_GENERATEALL, "전체 재생성(&G)")}),
  };
  return menu;
}

} // namespace

void RegisterTesselaResources()
{
  CResourceTable& table = CResourceTable::Get();
  table.RegisterDialogTemplate(AlignmentTemplate());
  table.RegisterDialogTemplate(MeasureTemplate());
  table.RegisterDialogTemplate(PreviewTemplate());
  table.RegisterMenu(LayerTreeMenu());
}
