// The teaching window: its controls, the corners' grid and its scrolling, the choices and the
// save.
#include "win32/frmTeach.h"

#include <windowsx.h>

#include <algorithm>
#include <tuple>

#include "graphics/bitmap.h"
#include "recognition/card_names.h"
#include "recognition/fingerprint.h"
#include "win32/win32_dpi.h"
#include "win32/win32_text.h"

namespace vantrel {
namespace {

// The layout in pixels at 96 DPI; Scale() gives them at the window's DPI.
constexpr int kMargin = 12;
constexpr int kListWidth = 150;
constexpr int kButtonHeight = 30;
constexpr int kTextLines = 2;
constexpr int kLineHeight = 20;
constexpr int kTilePadding = 8;
constexpr int kLabelHeight = 20;
constexpr int kFrame = 3;
constexpr int kWheelStep = 60;

constexpr COLORREF kAskedFrame = RGB(220, 0, 0);
constexpr COLORREF kSelectedFrame = RGB(0, 120, 215);
constexpr COLORREF kFaultText = RGB(200, 0, 0);
constexpr COLORREF kAdviceText = RGB(0, 70, 140);
constexpr COLORREF kProposedText = RGB(90, 90, 90);

// "这些牌角 Vantrel 还不认得。点一个牌角，再在左边的列表里选出它是哪张牌。"
constexpr const wchar_t* kInstruction =
    L"\u8FD9\u4E9B\u724C\u89D2 Vantrel \u8FD8\u4E0D\u8BA4\u5F97\u3002\u70B9\u4E00\u4E2A\u724C"
    L"\u89D2\uFF0C\u518D\u5728\u5DE6\u8FB9\u7684\u5217\u8868\u91CC\u9009\u51FA\u5B83\u662F\u54EA"
    L"\u5F20\u724C\u3002";

// The corners side by side, 20 x 30 each, as one picture.
Bitmap CornersInARow(const TeachingSheet& sheet) {
  Bitmap row(std::max<int>(1, static_cast<int>(sheet.Size())) * kCellWidth, kCellHeight);
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    CopyRect(row, {static_cast<int>(c) * kCellWidth, 0}, sheet.Cell(c),
             {0, 0, kCellWidth, kCellHeight});
  }
  return row;
}

void FillColour(HDC dc, const RECT& rect, COLORREF colour) {
  const UniqueBrush brush(CreateSolidBrush(colour));
  FillRect(dc, &rect, static_cast<HBRUSH>(brush.Get()));
}

// A frame `width` pixels wide just outside `inner`.
void FrameAround(HDC dc, const RECT& inner, int width, COLORREF colour) {
  const RECT outer{inner.left - width, inner.top - width, inner.right + width,
                   inner.bottom + width};
  FillColour(dc, {outer.left, outer.top, outer.right, inner.top}, colour);
  FillColour(dc, {outer.left, inner.bottom, outer.right, outer.bottom}, colour);
  FillColour(dc, {outer.left, inner.top, inner.left, inner.bottom}, colour);
  FillColour(dc, {inner.right, inner.top, outer.right, inner.bottom}, colour);
}

}  // namespace

TfrmTeach::TfrmTeach(TeachingSheet sheet, Save save)
    : sheet_(std::move(sheet)), save_(std::move(save)) {
  window_.Reset(
      CreateFormWindow(*this,
                       FormClass{kWindowClass, LoadCursorW(nullptr, IDC_ARROW),
                                 reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)},
                       WS_EX_APPWINDOW, WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_CLIPCHILDREN,
                       L"\u5B66\u4E60\u724C\u9762",  // "学习牌面"
                       CW_USEDEFAULT, CW_USEDEFAULT, kDesignWidth, kDesignHeight, nullptr));
  if (!window_) return;
  const HWND window = window_.Get();
  dpi_ = DpiOfWindow(window);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  list_ = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"LISTBOX", nullptr,
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 0, 0,
      0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCardListId)), instance, nullptr);
  save_button_ = CreateWindowExW(
      0, L"BUTTON", L"\u4FDD\u5B58",  // "保存"
      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, window,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSaveButtonId)), instance, nullptr);
  SendMessageW(list_, LB_ADDSTRING, 0,
               reinterpret_cast<LPARAM>(L"\u4E0D\u662F\u724C"));  // "不是牌"
  for (int card = 0; card < kCardCount; ++card) {
    const std::wstring name = Utf16(CardChineseName(card));
    SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  // The program's icon (Vantrel.rc) in the caption and the taskbar, at the sizes Windows asks
  // for; shared icons, never destroyed. A test's program has none.
  for (const auto& [which, width, height] : {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON},
                                             std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
    const HANDLE icon = LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                   GetSystemMetrics(width), GetSystemMetrics(height), LR_SHARED);
    if (icon != nullptr) SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
  }
  cells_.Assign(CornersInARow(sheet_));
  MakeFont();
  // The size at the window's DPI, which is known only once it exists, within the work area of
  // its monitor (a small screen at 150 % has fewer pixels than the window wants), and centred.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT work{0, 0, Scale(kDesignWidth), Scale(kDesignHeight)};
  if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
    work = monitor.rcWork;
  }
  const int width = std::min<int>(Scale(kDesignWidth), work.right - work.left);
  const int height = std::min<int>(Scale(kDesignHeight), work.bottom - work.top);
  SetWindowPos(window, nullptr, work.left + (work.right - work.left - width) / 2,
               work.top + (work.bottom - work.top - height) / 2, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
  // The first corner the player is asked for, else the first without a name.
  std::size_t first = 0;
  if (!sheet_.Asked().empty()) {
    first = sheet_.Asked().front();
  } else {
    while (first < sheet_.Size() && sheet_.CardOf(first) >= 0) ++first;
    if (first == sheet_.Size()) first = 0;
  }
  Select(first);
  Refresh();
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
}

int TfrmTeach::Scale(int pixels_at_96) const {
  return MulDiv(pixels_at_96, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
}

int TfrmTeach::Zoom() const {
  // Whole pixels: three at 96 DPI, more as the DPI grows.
  return std::max(2, MulDiv(3, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI));
}

void TfrmTeach::MakeFont() {
  UniqueFont font(CreateFontW(-MulDiv(9, static_cast<int>(dpi_), 72), 0, 0, 0, FW_NORMAL, FALSE,
                              FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                              L"Microsoft YaHei UI"));
  for (const HWND control : {list_, save_button_}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
  }
  // The old font goes only now, when no control draws with it any more.
  font_ = std::move(font);
}

RECT TfrmTeach::TextArea() const {
  RECT client{};
  GetClientRect(window_.Get(), &client);
  return {Scale(kMargin), Scale(kMargin) / 2, client.right - Scale(kMargin),
          Scale(kMargin) / 2 + Scale(kLineHeight) * kTextLines};
}

RECT TfrmTeach::TilesArea() const {
  RECT client{};
  GetClientRect(window_.Get(), &client);
  const RECT text = TextArea();
  return {Scale(kMargin) * 2 + Scale(kListWidth), text.bottom + Scale(kMargin) / 2,
          std::max<LONG>(client.right - Scale(kMargin), 0), client.bottom};
}

int TfrmTeach::TileWidth() const {
  return kCellWidth * Zoom() + Scale(kTilePadding) * 2;
}

int TfrmTeach::TileHeight() const {
  return kCellHeight * Zoom() + Scale(kTilePadding) * 2 + Scale(kLabelHeight);
}

int TfrmTeach::Columns() const {
  const RECT area = TilesArea();
  return std::max<int>(1, (area.right - area.left) / TileWidth());
}

RECT TfrmTeach::CornerRect(std::size_t corner) const {
  const RECT area = TilesArea();
  const int columns = Columns();
  const int column = static_cast<int>(corner) % columns;
  const int row = static_cast<int>(corner) / columns;
  const int left = area.left + column * TileWidth() + Scale(kTilePadding);
  const int top = area.top + row * TileHeight() + Scale(kTilePadding) - scroll_;
  return {left, top, left + kCellWidth * Zoom(), top + kCellHeight * Zoom()};
}

void TfrmTeach::Layout() {
  const HWND window = window_.Get();
  if (window == nullptr) return;
  RECT client{};
  GetClientRect(window, &client);
  const RECT area = TilesArea();
  const int button_top = client.bottom - Scale(kMargin) - Scale(kButtonHeight);
  MoveWindow(list_, Scale(kMargin), area.top, Scale(kListWidth),
             std::max<int>(0, button_top - Scale(kMargin) - area.top), TRUE);
  MoveWindow(save_button_, Scale(kMargin), button_top, Scale(kListWidth), Scale(kButtonHeight),
             TRUE);
  const int rows = (static_cast<int>(sheet_.Size()) + Columns() - 1) / Columns();
  content_height_ = rows * TileHeight();
  SetScroll(scroll_);
}

void TfrmTeach::SetScroll(int to) {
  const RECT area = TilesArea();
  const int page = std::max<int>(0, area.bottom - area.top);
  scroll_ = std::clamp(to, 0, std::max(0, content_height_ - page));
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = std::max(0, content_height_ - 1);
  info.nPage = static_cast<UINT>(page);
  info.nPos = scroll_;
  SetScrollInfo(window_.Get(), SB_VERT, &info, TRUE);
  InvalidateRect(window_.Get(), nullptr, FALSE);
}

void TfrmTeach::Scrolled(WORD request) {
  const RECT area = TilesArea();
  const int page = area.bottom - area.top;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  GetScrollInfo(window_.Get(), SB_VERT, &info);
  switch (request) {
    case SB_LINEUP:
      SetScroll(scroll_ - Scale(kWheelStep));
      break;
    case SB_LINEDOWN:
      SetScroll(scroll_ + Scale(kWheelStep));
      break;
    case SB_PAGEUP:
      SetScroll(scroll_ - page);
      break;
    case SB_PAGEDOWN:
      SetScroll(scroll_ + page);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      SetScroll(info.nTrackPos);
      break;
    case SB_TOP:
      SetScroll(0);
      break;
    case SB_BOTTOM:
      SetScroll(content_height_);
      break;
    default:
      break;
  }
}

void TfrmTeach::ScrollTo(std::size_t corner) {
  if (corner >= sheet_.Size()) return;
  const RECT area = TilesArea();
  const RECT at = CornerRect(corner);
  const int top = at.top - Scale(kTilePadding);
  const int bottom = at.bottom + Scale(kLabelHeight) + Scale(kTilePadding);
  if (top < area.top) {
    SetScroll(scroll_ - (area.top - top));
  } else if (bottom > area.bottom) {
    SetScroll(scroll_ + (bottom - area.bottom));
  }
}

void TfrmTeach::Select(std::size_t corner) {
  selected_ = corner < sheet_.Size() ? corner : sheet_.Size();
  int item = -1;
  if (selected_ < sheet_.Size()) {
    const int card = sheet_.CardOf(selected_);
    if (sheet_.Choice(selected_) == TeachingSheet::kNotACard) {
      item = kNotACardItem;
    } else if (card >= 0) {
      item = card + 1;
    }
  }
  SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
  if (item >= 0) SendMessageW(list_, LB_SETTOPINDEX, static_cast<WPARAM>(std::max(0, item - 3)), 0);
  ScrollTo(selected_);
  InvalidateRect(window_.Get(), nullptr, FALSE);
}

void TfrmTeach::CornerClicked(POINT at) {
  const RECT area = TilesArea();
  if (!PtInRect(&area, at)) return;
  for (std::size_t c = 0; c < sheet_.Size(); ++c) {
    RECT tile = CornerRect(c);
    InflateRect(&tile, Scale(kTilePadding), Scale(kTilePadding));
    tile.bottom += Scale(kLabelHeight);
    if (PtInRect(&tile, at)) {
      Select(c);
      return;
    }
  }
}

void TfrmTeach::CardListChanged() {
  if (selected_ >= sheet_.Size()) return;
  const LRESULT item = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  if (item == LB_ERR) return;
  sheet_.Choose(selected_,
                item == kNotACardItem ? TeachingSheet::kNotACard : static_cast<int>(item) - 1);
  save_fault_.clear();
  Refresh();
}

void TfrmTeach::btnSaveClick() {
  if (sheet_.Fault()) return;
  const std::optional<SaveFault> fault = save_(sheet_);
  if (!fault) {
    // Saved: the bank knows these corners now, and the window has done its work.
    window_.Reset();
    return;
  }
  save_fault_ = Utf16(SaveFaultText(*fault));
  Refresh();
}

void TfrmTeach::Refresh() {
  const bool sheet_fault = sheet_.Fault().has_value();
  advice_ = save_fault_.empty() ? Utf16(sheet_.Advice()) : save_fault_;
  advice_is_fault_ = sheet_fault || !save_fault_.empty();
  EnableWindow(save_button_, sheet_fault ? FALSE : TRUE);
  InvalidateRect(window_.Get(), nullptr, FALSE);
}

void TfrmTeach::PaintCorner(HDC dc, std::size_t corner) {
  const RECT image = CornerRect(corner);
  StretchBlt(dc, image.left, image.top, image.right - image.left, image.bottom - image.top,
             cells_.Dc(), static_cast<int>(corner) * kCellWidth, 0, kCellWidth, kCellHeight,
             SRCCOPY);
  if (sheet_.IsAsked(corner)) FrameAround(dc, image, Scale(kFrame), kAskedFrame);
  if (corner == selected_) {
    // Outside the asked-for frame, so that both show.
    const RECT inner{image.left - Scale(kFrame), image.top - Scale(kFrame),
                     image.right + Scale(kFrame), image.bottom + Scale(kFrame)};
    FrameAround(dc, sheet_.IsAsked(corner) ? inner : image, Scale(kFrame), kSelectedFrame);
  }
  RECT label{image.left - Scale(kTilePadding), image.bottom + Scale(kTilePadding) / 2,
             image.right + Scale(kTilePadding),
             image.bottom + Scale(kTilePadding) / 2 + Scale(kLabelHeight)};
  const std::wstring text = Utf16(sheet_.Label(corner));
  // The player's own names in the text colour, proposals in grey, a corner with none in red.
  const Proposal& proposal = sheet_.ProposalFor(corner);
  COLORREF colour = kProposedText;
  if (sheet_.Choice(corner) != TeachingSheet::kNoChoice) {
    colour = GetSysColor(COLOR_WINDOWTEXT);
  } else if (proposal.card < 0 && proposal.rank < 0) {
    colour = kFaultText;
  }
  SetTextColor(dc, colour);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &label,
            DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void TfrmTeach::Paint(HWND window) {
  PAINTSTRUCT ps{};
  const HDC screen = BeginPaint(window, &ps);
  RECT client{};
  GetClientRect(window, &client);
  buffer_.Resize(client.right, client.bottom);
  if (!buffer_.Empty()) {
    const HDC dc = buffer_.Dc();
    FillColour(dc, client, GetSysColor(COLOR_WINDOW));
    const HGDIOBJ old_font = SelectObject(dc, font_.Get());
    SetBkMode(dc, TRANSPARENT);
    SetStretchBltMode(dc, COLORONCOLOR);

    RECT line = TextArea();
    line.bottom = line.top + Scale(kLineHeight);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawTextW(dc, kInstruction, -1, &line, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    OffsetRect(&line, 0, Scale(kLineHeight));
    SetTextColor(dc, advice_is_fault_ ? kFaultText : kAdviceText);
    DrawTextW(dc, advice_.c_str(), static_cast<int>(advice_.size()), &line,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);

    const RECT area = TilesArea();
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    for (std::size_t c = 0; c < sheet_.Size(); ++c) {
      const RECT image = CornerRect(c);
      if (image.bottom + Scale(kLabelHeight) + Scale(kTilePadding) < area.top) continue;
      if (image.top - Scale(kTilePadding) > area.bottom) break;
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
      limits->ptMinTrackSize = {Scale(480), Scale(360)};
      return 0;
    }
    case WM_DPICHANGED: {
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
      SetScroll(scroll_ - GET_WHEEL_DELTA_WPARAM(wparam) * Scale(kWheelStep) / WHEEL_DELTA);
      return 0;
    case WM_LBUTTONDOWN:
      CornerClicked({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
    case WM_COMMAND:
      if (LOWORD(wparam) == kCardListId && HIWORD(wparam) == LBN_SELCHANGE) {
        CardListChanged();
        return 0;
      }
      if (LOWORD(wparam) == kSaveButtonId && HIWORD(wparam) == BN_CLICKED) {
        btnSaveClick();
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vantrel
