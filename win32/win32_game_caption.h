// The caption the game window carries, in the two forms a game may give it. A game built for
// Unicode shows "斗地主" whatever the Windows; one built for the ANSI code page sets its caption
// from the GBK bytes of "斗地主", and on a Windows whose ANSI code page is not 936 those bytes
// read as other characters: then only a search with the same bytes, FindWindowA, finds it.
// Values only, so the stand-in game and the tests can include it without windows.h.
#pragma once

namespace vantrel {

inline constexpr const wchar_t* kGameCaption = L"\u6597\u5730\u4E3B";
// "斗地主" in code page 936: B6 B7 B5 D8 D6 F7.
inline constexpr const char* kGameCaptionGbk = "\xB6\xB7\xB5\xD8\xD6\xF7";

}  // namespace vantrel
