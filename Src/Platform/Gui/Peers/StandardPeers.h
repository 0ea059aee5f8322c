// The makers of the built-in realisations, one per control kind of the dialog layer.
#pragma once

#include "FrontEnd/PeerRegistry.h"

#include <memory>

class CButton;
class CCheckComboBox;
class CComboBox;
class CEdit;
class CFileBrowserCtrl;
class CListBox;
class CListCtrl;
class CProgressCtrl;
class CSliderCtrl;
class CSpinButtonCtrl;
class CStatic;
class CTabCtrl;

// The realisation of a window by its control kind (its C++ class); nullptr for a window of no
// built-in kind.
std::unique_ptr<CWxPeer> MakeStandardPeer(CWnd& wnd, wxWindow* pParent);
// The stand-in of a window class nobody realises: an empty framed panel.
std::unique_ptr<CWxPeer> MakeFramedPanelPeer(CWnd& wnd, wxWindow* pParent);

std::unique_ptr<CWxPeer> MakeButtonPeer(CButton& button, wxWindow* pParent);
std::unique_ptr<CWxPeer> MakeStaticPeer(CStatic& label, wxWindow* pParent);
std::unique_ptr<CWxPeer> MakeEditPeer(CEdit& edit, wxWindow* pParent);
std::unique_ptr<CWxPeer> MakeComboBoxPeer(CComboBox& combo, wxWindow* pParent);
std::unique_ptr<CWxPeer> MakeCheckComboBoxPeer(CCheckComboBox& combo, wxWindow* pParent);
std::unique_ptr<CWxPeer> MakeListBoxPeer(CListBox& list, wxWindow* pParent);
std::unique_ptr<CWxPeer> MakeSpinPeer(CSpinButtonCtrl& spin, wxWindow* pParent);
std::unique_ptr<CWxPeer> MakeSliderPeer(CSliderCtrl& slider, wxWindow* pParent);
std::unique_ptr<CWxPeer> MakeProgressPeer(CProgressCtrl& progress, wxWindow* pParent);
std::unique_ptr<CWxPeer> MakeTabStripPeer(CTabCtrl& strip, wxWindow* pParent);
std::unique_ptr<CWxPeer> MakeListCtrlPeer(CListCtrl& list, wxWindow* pParent);
std::unique_ptr<CWxPeer> MakeFileBrowserPeer(CFileBrowserCtrl& browser, wxWindow* pParent);
