// The teaching window: the model drawn, its clicks and keys handed over, the scroll bar, the
// save and the close.
#include "win32/frmTeach.h"

#include <windowsx.h>

#include <algorithm>
#include <tuple>

#include "graphics/bitmap.h"
#include "recognition/display_order.h"
#include "recognition/fingerprint.h"
#include "recognition/poke_table.h"
#include "win32/win32_dpi.h"
#include "win32/win32_text.h"

namespace vantrel {
namespace {

// Passed through model_.Scale wherever it is used, so the frames round each corner thicken with
// the window's DPI.
constexpr int kFrame = 3;  // at 96 DPI
// One scroll-bar line and one wheel notch: WM_MOUSEWHEEL moves by Scale(60) * delta / WHEEL_DELTA,
// so a delta of -240 (two notches toward the user) moves the view down by 2 * Scale(60).
constexpr int kWheelStep = 60;

// Frame and text colours for the corners and the grid; kSelectedFrame also fills a grid cell that
// is chosen.
constexpr COLORREF kAskedFrame = RGB(220, 0, 0);
constexpr COLORREF kFaultFrame = RGB(255, 140, 0);
constexpr COLORREF kSelectedFrame = RGB(0, 120, 215);
constexpr COLORREF kFaultText = RGB(200, 0, 0);
constexpr COLORREF kAdviceText = RGB(0, 70, 140);
constexpr COLORREF kProposedText = RGB(90, 90, 90);
constexpr COLORREF kRedSuit = RGB(200, 0, 0);
constexpr COLORREF kTakenCell = RGB(225, 225, 225);
constexpr COLORREF kTakenText = RGB(150, 150, 150);
constexpr COLORREF kGridLine = RGB(200, 200, 200);

RECT ToRect(const Rect& r) {
  return {r.Left, r.Top, r.Right, r.Bottom};
}

// The corners side by side, 20 x 30 each, as one picture.
Bitmap CornersInARow(const TeachingSheet& sheet) {
  // At least one cell wide, so an empty sheet still gets a kCellWidth x kCellHeight picture.
  // Corner c lands at x = c * kCellWidth, the same offset PaintCorner reads it back from.
  Bitmap row(std::max<int>(1, static_cast<int>(sheet.Size())) * kCellWidth, kCellHeight);
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    CopyRect(row, {static_cast<int>(c) * kCellWidth, 0}, sheet.Cell(c),
             {0, 0, kCellWidth, kCellHeight});
  }
  return row;
}

void FillColour(HDC dc, const RECT& rect, COLORREF colour) {
  // A brush is made for each fill and released when UniqueBrush leaves scope at the end of the
  // call.
  const UniqueBrush brush(CreateSolidBrush(colour));
  FillRect(dc, &rect, static_cast<HBRUSH>(brush.Get()));
}

// A frame `width` pixels wide just outside `inner`.
void FrameAround(HDC dc, const RECT& inner, int width, COLORREF colour) {
  // Four strips: top and bottom span the outer width, left and right only the inner height, so no
  // pixel is filled twice. With inner {10,10,30,40} and width 3 the top strip is {7,7,33,10}.
  const RECT outer{inner.left - width, inner.top - width, inner.right + width,
                   inner.bottom + width};
  FillColour(dc, {outer.left, outer.top, outer.right, inner.top}, colour);
  FillColour(dc, {outer.left, inner.bottom, outer.right, outer.bottom}, colour);
  FillColour(dc, {outer.left, inner.top, inner.left, inner.bottom}, colour);
  FillColour(dc, {inner.right, inner.top, outer.right, inner.bottom}, colour);
}

// Used to step outward so that a second frame sits just outside the first.
RECT Grown(const RECT& r, int by) {
  return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// The UTF-8 text becomes UTF-16 for DrawTextW; DT_NOPREFIX keeps a '&' in a name as a literal
// character instead of an underline marker.
void DrawWords(HDC dc, const std::string& utf8, RECT rect, UINT format, COLORREF colour) {
  const std::wstring text = Utf16(utf8);
  SetTextColor(dc, colour);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
}

constexpr UINT kCentred = DT_CENTER | DT_SINGLELINE | DT_VCENTER;
// Text that wraps at words (and between Chinese characters) instead of being cut.
constexpr UINT kWrapped = DT_LEFT | DT_WORDBREAK;

// Maps a virtual key to the model's keys; Tab's direction comes from Shift's state at the time of
// the message (GetKeyState is negative while the key is down). Delete and Backspace both mean
// kDelete; every other key gives nullopt and FormKeyDown ignores it.
std::optional<TeachingKey> KeyOf(WPARAM key) {
  switch (key) {
    case VK_LEFT:
      return TeachingKey::kLeft;
    case VK_RIGHT:
      return TeachingKey::kRight;
    case VK_UP:
      return TeachingKey::kUp;
    case VK_DOWN:
      return TeachingKey::kDown;
    case VK_TAB:
      return GetKeyState(VK_SHIFT) < 0 ? TeachingKey::kShiftTab : TeachingKey::kTab;
    case VK_SPACE:
      return TeachingKey::kSpace;
    case VK_DELETE:
    case VK_BACK:
      return TeachingKey::kDelete;
    case VK_RETURN:
      return TeachingKey::kEnter;
    case VK_ESCAPE:
      return TeachingKey::kEscape;
    default:
      return std::nullopt;
  }
}

}  // namespace

TfrmTeach::TfrmTeach(TeachingModel model, const std::wstring& caption, Save save, Ask ask)
    : model_(std::move(model)), save_(std::move(save)), ask_(std::move(ask)) {
  window_.Reset(CreateFormWindow(*this,
                                 FormClass{kWindowClass, LoadCursorW(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)},
                                 WS_EX_APPWINDOW, WS_OVERLAPPEDWINDOW | WS_VSCROLL, caption.c_str(),
                                 CW_USEDEFAULT, CW_USEDEFAULT, kDesignWidth, kDesignHeight,
                                 nullptr));
  // When the window cannot be made the form stays without one, and everything below needs it.
  if (!window_) return;
  const HWND window = window_.Get();
  // The DPI is read from the window itself, so it is only known from here on; MakeFont and the
  // sizes below depend on it.
  dpi_ = DpiOfWindow(window);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // The program's icon (Vantrel.rc) in the caption and the taskbar, at the sizes Windows asks
  // for; shared icons, never destroyed. A test's program has none.
  for (const auto& [which, width, height] : {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON},
                                             std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
    const HANDLE icon = LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                   GetSystemMetrics(width), GetSystemMetrics(height), LR_SHARED);
    // Without the icon resource no WM_SETICON is sent and the window keeps the class's default.
    if (icon != nullptr) SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
  }
  // The corners are laid out once into cells_; each paint stretches its corner from this picture.
  cells_.Assign(CornersInARow(model_.Sheet()));
  MakeFont();
  // The size at the window's DPI, which is known only once it exists, within the work area of
  // its monitor (a small screen at 150 % has fewer pixels than the window wants), and centred.
  const int design_width = MulDiv(kDesignWidth, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
  const int design_height = MulDiv(kDesignHeight, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  // If the monitor cannot be asked, the work area falls back to the design size at the origin:
  // width and height stay the design size and the window opens at 0,0.
  RECT work{0, 0, design_width, design_height};
  if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
    work = monitor.rcWork;
  }
  // Example: a design width of 800 at 144 DPI scales to 1200; in a work area 1100 wide the window
  // gets 1100 and its left edge is the work area's own.
  const int width = std::min<int>(design_width, work.right - work.left);
  const int height = std::min<int>(design_height, work.bottom - work.top);
  SetWindowPos(window, nullptr, work.left + (work.right - work.left - width) / 2,
               work.top + (work.bottom - work.top - height) / 2, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // Layout reads the client size, so it must follow SetWindowPos; the selection is scrolled into
  // view before the window is first shown.
  Layout();
  model_.ScrollTo(model_.Selected());
  SetScroll(model_.Scroll());
  Refresh();
  ShowWindow(window, SW_SHOWNORMAL);
  // Foreground and focus so that the keys handled in FormKeyDown reach this window at once.
  SetForegroundWindow(window);
  SetFocus(window);
}

void TfrmTeach::MakeFont() {
  // A negative height asks for the character height: 9 points at 96 DPI is -MulDiv(9, 96, 72) =
  // -12 pixels, at 144 DPI -18. Reset replaces the font used before.
  font_.Reset(CreateFontW(-MulDiv(9, static_cast<int>(dpi_), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                          FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Microsoft YaHei UI"));
}

// Thin wrappers turning the model's layout rectangles into Win32 RECTs.
RECT TfrmTeach::CornerRect(std::size_t corner) const {
  return ToRect(model_.CornerRect(corner));
}

RECT TfrmTeach::GridCellRect(int choice) const {
  return ToRect(model_.GridCellRect(choice));
}

RECT TfrmTeach::SaveRect() const {
  return ToRect(model_.Layout().save);
}

RECT TfrmTeach::CancelRect() const {
  return ToRect(model_.Layout().cancel);
}

// Hands the client size and DPI to the model, then re-applies the current scroll so that the
// scroll bar's range and page follow the new layout.
void TfrmTeach::Layout() {
  const HWND window = window_.Get();
  if (window == nullptr) return;
  RECT client{};
  GetClientRect(window, &client);
  model_.SetClientSize(client.right, client.bottom, dpi_);
  SetScroll(model_.Scroll());
}

// The model gets the value first and the bar shows the model's scroll, not `to`. nMax is
// content_height - 1 because the range is inclusive: 1000 pixels of content give 0..999; the page
// is the corners area's height, which sizes the thumb.
void TfrmTeach::SetScroll(int to) {
  model_.SetScroll(to);
  const TeachingLayout& l = model_.Layout();
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = std::max(0, l.content_height - 1);
  info.nPage = static_cast<UINT>(std::max(0, l.corners.Height()));
  info.nPos = model_.Scroll();
  SetScrollInfo(window_.Get(), SB_VERT, &info, TRUE);
  InvalidateRect(window_.Get(), nullptr, FALSE);
}

// The track position is read with SIF_TRACKPOS because the 16-bit position in the message's wparam
// cannot carry large values. SB_BOTTOM asks for the whole content height and leaves the final
// position to the model; SB_ENDSCROLL does nothing.
void TfrmTeach::Scrolled(WORD request) {
  const int page = model_.Layout().corners.Height();
  const int line = model_.Scale(kWheelStep);
  const int at = model_.Scroll();
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  GetScrollInfo(window_.Get(), SB_VERT, &info);
  switch (request) {
    case SB_LINEUP:
      SetScroll(at - line);
      break;
    case SB_LINEDOWN:
      SetScroll(at + line);
      break;
    case SB_PAGEUP:
      SetScroll(at - page);
      break;
    case SB_PAGEDOWN:
      SetScroll(at + page);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      SetScroll(info.nTrackPos);
      break;
    case SB_TOP:
      SetScroll(0);
      break;
    case SB_BOTTOM:
      SetScroll(model_.Layout().content_height);
      break;
    default:
      break;
  }
}

void TfrmTeach::ScrollTo(std::size_t corner) {
  model_.ScrollTo(corner);
  SetScroll(model_.Scroll());
}

// The focus is taken first so that later keys come here. Any click clears a save fault; Act runs
// last because a save or a close may destroy the window.
void TfrmTeach::FormClick(POINT at) {
  SetFocus(window_.Get());
  const TeachingAction action = model_.Click({at.x, at.y});
  save_fault_.clear();
  Refresh();
  Act(action);
}

void TfrmTeach::FormKeyDown(WPARAM key) {
  const std::optional<TeachingKey> known = KeyOf(key);
  if (!known) return;
  const TeachingAction action = model_.Key(*known);
  // Navigation keys leave a save fault on show; only Space and Delete clear it.
  if (*known == TeachingKey::kSpace || *known == TeachingKey::kDelete) save_fault_.clear();
  Refresh();
  Act(action);
}

// The model only names an action; the form carries it out with the same handlers its buttons and
// close use.
void TfrmTeach::Act(TeachingAction action) {
  switch (action) {
    case TeachingAction::kSave:
      btnSaveClick();
      break;
    case TeachingAction::kClose:
      FormCloseQuery();
      break;
    case TeachingAction::kNone:
      break;
  }
}

// Does nothing while the model refuses to save. save_ returns no fault on success; a fault's text
// is kept and shown in the advice area until a click, Space or Delete clears it.
void TfrmTeach::btnSaveClick() {
  if (!model_.CanSave()) return;
  const std::optional<SaveFault> fault = save_(model_.Sheet());
  if (!fault) {
    // Saved: the bank knows these corners now, and the window has done its work.
    window_.Reset();
    return;
  }
  save_fault_ = Utf16(SaveFaultText(*fault));
  Refresh();
}

// Asks only when the model has a question: ask_ if given, else a Yes/No box whose default is No
// (MB_DEFBUTTON2), so Enter keeps the window. Declining returns false and leaves it open.
bool TfrmTeach::FormCloseQuery() {
  const std::string question = model_.CloseQuestion();
  if (!question.empty()) {
    const std::wstring asked = Utf16(question);
    const bool yes = ask_ ? ask_(window_.Get(), asked)
                          : MessageBoxW(window_.Get(), asked.c_str(), L"Vantrel",
                                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    if (!yes) return false;
  }
  window_.Reset();
  return true;
}

// A save fault takes the advice area's place, and either it or a model fault turns the text to the
// fault colour.
void TfrmTeach::Refresh() {
  advice_ = save_fault_.empty() ? Utf16(model_.Advice()) : save_fault_;
  advice_is_fault_ = model_.AdviceIsFault() || !save_fault_.empty();
  // The selection may have moved out of view.
  model_.ScrollTo(model_.Selected());
  SetScroll(model_.Scroll());
}

void TfrmTeach::PaintTexts(HDC dc) {
  const TeachingLayout& l = model_.Layout();
  RECT advice = ToRect(l.advice);
  SetTextColor(dc, advice_is_fault_ ? kFaultText : kAdviceText);
  DrawTextW(dc, advice_.c_str(), static_cast<int>(advice_.size()), &advice, kWrapped | DT_NOPREFIX);
  DrawWords(dc, model_.Progress(), ToRect(l.progress), kWrapped, GetSysColor(COLOR_WINDOWTEXT));
  DrawWords(dc, TeachingModel::kKeysText, ToRect(l.keys), kWrapped, kProposedText);
}

// Suit headers are red for the red kinds. A chosen cell's look wins over a taken one.
void TfrmTeach::PaintGrid(HDC dc) {
  const TeachingLayout& l = model_.Layout();
  for (const int kind : TeachingModel::GridSuits()) {
    const bool red = IsRedKind(static_cast<std::uint8_t>(kind));
    DrawWords(dc, TeachingModel::SuitName(kind), ToRect(model_.SuitHeaderRect(kind)), kCentred,
              red ? kRedSuit : GetSysColor(COLOR_WINDOWTEXT));
  }
  const bool grid_focused = model_.FocusOn() == TeachingModel::Focus::kGrid;
  for (const int choice : TeachingModel::GridChoices()) {
    const RECT cell = ToRect(model_.GridCellRect(choice));
    const GridCellLook look = model_.CellLook(choice);
    COLORREF fill = GetSysColor(COLOR_WINDOW);
    COLORREF text = look.red ? kRedSuit : GetSysColor(COLOR_WINDOWTEXT);
    if (look.chosen) {
      fill = kSelectedFrame;
      text = RGB(255, 255, 255);
    } else if (look.taken) {
      fill = kTakenCell;
      text = kTakenText;
    }
    // The cell is filled in the grid-line colour and then inset by one pixel, which leaves a
    // one-pixel line round every cell.
    FillColour(dc, cell, kGridLine);
    FillColour(dc, {cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1}, fill);
    DrawWords(dc, TeachingModel::GridCellText(choice), cell, kCentred, text);
    if (look.cursor) {
      // The cursor frame, Scale(2) wide and at least 1, is drawn just inside the cell's edge:
      // black while the grid has the focus, grid-line grey otherwise.
      const int w = std::max(1, model_.Scale(2));
      const RECT inner{cell.left + w, cell.top + w, cell.right - w, cell.bottom - w};
      FrameAround(dc, inner, w, grid_focused ? RGB(0, 0, 0) : kGridLine);
    }
  }
  // The ranks beside their rows, from the cells of the spades' column.
  for (int rank_position = 0; rank_position < 13; ++rank_position) {
    // Each rank's name fills the space from the grid's left edge to the spades cell of its row.
    const RECT cell = ToRect(model_.GridCellRect(CardIndex(rank_position, kSpade)));
    DrawWords(dc, RankNameText(1 + rank_position), {l.grid.Left, cell.top, cell.left, cell.bottom},
              kCentred, kProposedText);
  }
}

void TfrmTeach::PaintButtons(HDC dc) {
  const TeachingLayout& l = model_.Layout();
  // Drawn, not real buttons: clicks on them reach the model through FormClick. Only Save can be
  // inactive, following CanSave, and is then drawn greyed with grey text.
  const std::tuple<Rect, const char*, bool> buttons[] = {
      {l.use_proposal, TeachingModel::kUseProposalText, true},
      {l.save, TeachingModel::kSaveText, model_.CanSave()},
      {l.cancel, TeachingModel::kCancelText, true}};
  for (const auto& [where, text, enabled] : buttons) {
    RECT rect = ToRect(where);
    DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (enabled ? 0 : DFCS_INACTIVE));
    DrawWords(dc, text, rect, kCentred, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  }
}

void TfrmTeach::PaintCorner(HDC dc, std::size_t corner) {
  const RECT image = CornerRect(corner);
  // The corner's column in cells_ starts at corner * kCellWidth and is stretched to the corner's
  // place; Paint sets COLORONCOLOR for this.
  StretchBlt(dc, image.left, image.top, image.right - image.left, image.bottom - image.top,
             cells_.Dc(), static_cast<int>(corner) * kCellWidth, 0, kCellWidth, kCellHeight,
             SRCCOPY);
  const CornerLook look = model_.LookOf(corner);
  const int frame = model_.Scale(kFrame);
  // The frames one outside the other, so that all show: asked or in the fault, then selected.
  RECT inner = image;
  if (look.fault || look.asked) {
    // A corner both asked and in the fault shows the fault colour; with a frame of 3 pixels a
    // selected frame then covers 3 to 6 pixels outside the picture.
    FrameAround(dc, inner, frame, look.fault ? kFaultFrame : kAskedFrame);
    inner = Grown(inner, frame);
  }
  if (look.selected) FrameAround(dc, inner, frame, kSelectedFrame);
  // The player's own names in the text colour, proposals in grey, a corner with none in red.
  COLORREF colour = kProposedText;
  // A named corner wins over a nameless one; anything else is a proposal.
  if (look.named) {
    colour = GetSysColor(COLOR_WINDOWTEXT);
  } else if (look.nameless) {
    colour = kFaultText;
  }
  DrawWords(dc, model_.Sheet().Label(corner), ToRect(model_.LabelRect(corner)), kCentred, colour);
}

void TfrmTeach::Paint(HWND window) {
  PAINTSTRUCT ps{};
  const HDC screen = BeginPaint(window, &ps);
  RECT client{};
  GetClientRect(window, &client);
  // Drawn into a buffer sized to the client at each paint, then copied in one BitBlt so the window
  // does not flicker. The buffer is empty for an empty client area, and then only EndPaint runs.
  buffer_.Resize(client.right, client.bottom);
  if (!buffer_.Empty()) {
    const HDC dc = buffer_.Dc();
    FillColour(dc, client, GetSysColor(COLOR_WINDOW));
    const HGDIOBJ old_font = SelectObject(dc, font_.Get());
    SetBkMode(dc, TRANSPARENT);
    SetStretchBltMode(dc, COLORONCOLOR);
    PaintTexts(dc);
    PaintGrid(dc);
    PaintButtons(dc);

    const Rect& area = model_.Layout().corners;
    const int saved = SaveDC(dc);
    // Corners are clipped to their area so that a half-scrolled tile does not draw over the texts
    // or the grid; SaveDC and RestoreDC undo the clip.
    IntersectClipRect(dc, area.Left, area.Top, area.Right, area.Bottom);
    for (std::size_t c = 0; c < model_.Sheet().Size(); ++c) {
      const Rect tile = model_.TileRect(c);
      // Tiles above the view are skipped and the loop stops at the first tile wholly below it,
      // which holds while tiles run top to bottom in corner order.
      if (tile.Bottom < area.Top) continue;
      if (tile.Top > area.Bottom) break;
      PaintCorner(dc, c);
    }
    RestoreDC(dc, saved);
    SelectObject(dc, old_font);
    BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  }
  EndPaint(window, &ps);
}

LRESULT TfrmTeach::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_SIZE:
      Layout();
      return 0;
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
      // The smallest size the window can be dragged to, 480 by 480 scaled.
      limits->ptMinTrackSize = {model_.Scale(480), model_.Scale(480)};
      return 0;
    }
    case WM_DPICHANGED: {
      // dpi_ is set before the move, because the move sends WM_SIZE and Layout reads it.
      dpi_ = HIWORD(wparam);
      MakeFont();
      const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      Layout();
      return 0;
    }
    case WM_VSCROLL:
      Scrolled(LOWORD(wparam));
      return 0;
    case WM_MOUSEWHEEL:
      // A positive delta turns the wheel away from the user and scrolls up, hence the subtraction.
      SetScroll(model_.Scroll() -
                GET_WHEEL_DELTA_WPARAM(wparam) * model_.Scale(kWheelStep) / WHEEL_DELTA);
      return 0;
    case WM_LBUTTONDOWN:
      FormClick({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
    case WM_KEYDOWN:
      FormKeyDown(wparam);
      return 0;
    case WM_CLOSE:
      // DefWindowProc is never reached for WM_CLOSE, so the window is destroyed only through
      // FormCloseQuery's Reset, after any question was answered Yes.
      FormCloseQuery();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vantrel
