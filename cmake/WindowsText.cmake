# A text kept in the tree as any other file (LF line ends, no byte-order mark, so that it reads
# and diffs plainly) written out as a Windows editor wants it: CRLF line ends and, with BOM, the
# UTF-8 byte-order mark by which Notepad knows the text is UTF-8. "@VANTREL_VERSION@" becomes
# VERSION when that is given.
#   cmake -DIN=FILE -DOUT=FILE [-DBOM=ON] [-DVERSION=X.Y.Z] -P WindowsText.cmake
file(READ "${IN}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
if(DEFINED VERSION)
  string(REPLACE "@VANTREL_VERSION@" "${VERSION}" text "${text}")
endif()
set(mark "")
if(BOM)
  string(ASCII 239 187 191 mark)
endif()
file(WRITE "${OUT}" "${mark}${text}")
