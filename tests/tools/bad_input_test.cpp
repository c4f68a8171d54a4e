// Bad input to every `vantrel` subcommand that reads or writes files, run the way a user runs the
// tool: missing, truncated, corrupt, empty and enormous pictures, regions off the picture, and
// output folders that cannot take the output. Each must end with exit code 1 and one line on
// stderr that names the file and the fault, and leave nothing behind: every case runs in a
// folder of its own, which must hold afterwards exactly what it held before. The tests run as
// root, for whom no permission bit stops a write; an output under a regular file or under /proc
// cannot be made by anyone.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "graphics/bmp_file.h"
#include "graphics/image_files.h"
#include "graphics/png_file.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "simulator/table_painter.h"
#include "tests/tools/tool_runner.h"

namespace vantrel {
namespace {

using testing::RunTool;
using testing::TempFolder;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void WriteFile(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void Put32At(Bytes& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void PutBig32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A PNG of a header for a width x height RGB picture, a token of pixel data (a reader looks at
// the header once it meets the data) and the end chunk, each chunk with its right checksum, so
// that only the size can be at fault.
Bytes PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto chunk = [&png](const char* type, const Bytes& data) {
    PutBig32(png, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    PutBig32(png,
             static_cast<std::uint32_t>(crc32(0L, body.data(), static_cast<uInt>(body.size()))));
  };
  Bytes ihdr;
  PutBig32(ihdr, width);
  PutBig32(ihdr, height);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  chunk("IHDR", ihdr);
  chunk("IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
  chunk("IEND", {});
  return png;
}

// Every entry below `dir`, with the size of each file and the content of each text file.
std::vector<std::string> Listing(const fs::path& dir) {
  std::vector<std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    std::string entry = fs::relative(e.path(), dir).string();
    if (e.is_regular_file()) entry += ", " + std::to_string(e.file_size()) + " bytes";
    if (e.is_regular_file() && e.path().extension() == ".txt") {
      std::ifstream in(e.path(), std::ios::binary);
      entry += ": " + std::string(std::istreambuf_iterator<char>(in), {});
    }
    entries.push_back(entry);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

class BadInput : public ::testing::Test {
 protected:
  // The pictures, good and bad, in pictures/; the cases' own folders beside it.
  void SetUp() override {
    fs::create_directory(pictures_);
    Bitmap picture(60, 40, Rgb(34, 112, 62));
    for (int y = 10; y < 30; ++y) picture.SetPixel(20, y, kBlack);
    SaveImageFile(Picture("good.png"), picture);

    const Bytes bmp = EncodeBmp24(picture);
    WriteFile(Picture("truncated.bmp"), Bytes(bmp.begin(), bmp.end() - 100));
    Bytes corrupt_bmp = bmp;
    Put32At(corrupt_bmp, 14, 7);  // the header's size
    WriteFile(Picture("corrupt.bmp"), corrupt_bmp);
    Bytes zero_bmp = EncodeBmp24(Bitmap(1, 1));
    Put32At(zero_bmp, 18, 0);
    Put32At(zero_bmp, 22, 0);
    WriteFile(Picture("zero.bmp"), zero_bmp);
    Bytes enormous_bmp = EncodeBmp24(Bitmap(1, 1));
    Put32At(enormous_bmp, 18, 100000);
    Put32At(enormous_bmp, 22, 100000);
    WriteFile(Picture("enormous.bmp"), enormous_bmp);
    // Larger than any picture file may be; sparse, so it costs no disk.
    WriteFile(Picture("huge.bmp"), {'B', 'M'});
    fs::resize_file(Picture("huge.bmp"), std::uintmax_t{300} << 20);

    const Bytes png = EncodePng(picture);
    WriteFile(Picture("truncated.png"), Bytes(png.begin(), png.begin() + png.size() / 2));
    Bytes corrupt_png = png;
    const auto idat = std::search(corrupt_png.begin(), corrupt_png.end(), kIdat, kIdat + 4);
    idat[6] ^= 0x55;  // a byte of the compressed pixels; the chunk's checksum no longer fits
    WriteFile(Picture("corrupt.png"), corrupt_png);
    WriteFile(Picture("zero.png"), PngHeaderOnly(0, 0));
    WriteFile(Picture("enormous.png"), PngHeaderOnly(100000, 100000));

    std::ofstream(Picture("notes.png")) << "not a picture at all\n";
    fs::create_directory(Picture("folder.png"));
  }

  // A dealt frame of the simulated game, whose corners the built-in strip knows.
  std::string DealtFrame() const {
    const std::string file = Picture("dealt.png");
    if (!fs::exists(file)) {
      const sim::TablePainter painter(LoadTablePictures());
      SaveImageFile(file, painter.PaintWindow(sim::Game(3).NextDeal().front().table));
    }
    return file;
  }

  std::string Picture(const std::string& name) const { return (pictures_ / name).string(); }

  // A fresh folder for one case.
  fs::path CaseFolder() const {
    const fs::path dir = root_.Path() / ("case-" + std::to_string(++cases_));
    fs::create_directory(dir);
    return dir;
  }

  static constexpr char kIdat[] = {'I', 'D', 'A', 'T'};
  TempFolder root_;
  fs::path pictures_ = root_.Path() / "pictures";
  mutable int cases_ = 0;
};

struct Case {
  std::vector<std::string> args;
  std::string named;         // the file or folder the line on stderr names
  std::string fault;         // words of the fault
  fs::path folder;           // must hold afterwards what it holds now
  bool steps_first = false;  // the fault comes after steps were reported on stdout
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string command;
    for (const std::string& a : c.args) command += a + " ";
    const std::vector<std::string> before = Listing(c.folder);
    const auto result = RunTool(c.args);
    EXPECT_EQ(result.exit_code, 1) << command << "\n" << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << command << result.err;
    EXPECT_EQ(result.err.rfind(c.named + ": ", 0), 0u) << command << "\n" << result.err;
    EXPECT_NE(result.err.find(c.fault), std::string::npos) << command << "\n" << result.err;
    if (!c.steps_first) {
      EXPECT_EQ(result.out, "") << command;
    }
    EXPECT_EQ(Listing(c.folder), before) << command;
  }
}

TEST_F(BadInput, PicturesThatCannotBeReadAreRefusedByEveryReader) {
  const struct {
    const char* name;
    const char* fault;
  } kPictures[] = {
      {"missing.png", "no such file"},
      {"folder.png", "not a file"},
      {"notes.png", "not a BMP or PNG picture"},
      {"truncated.bmp", "truncated pixel data"},
      {"corrupt.bmp", "unsupported header size 7"},
      {"zero.bmp", "picture has no pixels"},
      {"enormous.bmp", "picture of 100000 x 100000 pixels is larger than allowed"},
      {"huge.bmp", "is larger than allowed"},
      {"truncated.png", "damaged PNG"},
      {"corrupt.png", "damaged PNG"},
      {"zero.png", "damaged PNG"},
      {"enormous.png", "picture of 100000 x 100000 pixels is larger than allowed"},
  };
  std::vector<Case> cases;
  for (const auto& p : kPictures) {
    const std::string picture = Picture(p.name);
    cases.push_back({{"read-row", picture, "0", "0", "10", "10"}, picture, p.fault, pictures_});
    cases.push_back({{"count-hand", picture, "0", "0", "10", "10"}, picture, p.fault, pictures_});
    const fs::path learn = CaseFolder();
    cases.push_back({{"learn", "--out", (learn / "new" / "out").string(), DealtFrame(), picture},
                     picture,
                     p.fault,
                     learn});
    // The bad picture as the second frame: the first step is reported, nothing is written, and
    // none of the folders missing on the output's path is left made.
    const fs::path folder = CaseFolder();
    cases.push_back(
        {{"replay", "--out", (folder / "new" / "out").string(), Picture("good.png"), picture},
         picture,
         p.fault,
         folder,
         true});
  }
  Check(cases);
}

TEST_F(BadInput, RegionsThatHoldNoPixelOfThePictureAreRefused) {
  const std::string good = Picture("good.png");
  const struct {
    std::vector<std::string> region;
    const char* fault;
  } kRegions[] = {
      {{"60", "0", "70", "10"}, "outside the 60 x 40 picture"},
      {{"0", "40", "10", "50"}, "outside the 60 x 40 picture"},
      {{"--", "-50", "-50", "-10", "-10"}, "outside the 60 x 40 picture"},
      {{"--", "-20", "0", "0", "10"}, "outside the 60 x 40 picture"},
      {{"10", "10", "10", "20"}, "holds no pixels"},
      {{"10", "20", "20", "10"}, "holds no pixels"},
      {{"0", "0", "20000", "10"}, "larger than allowed"},
      {{"--", "-2147483648", "0", "2147483647", "10"}, "larger than allowed"},
  };
  std::vector<Case> cases;
  for (const char* command : {"read-row", "count-hand"}) {
    for (const auto& r : kRegions) {
      std::vector<std::string> args{command, good};
      args.insert(args.end(), r.region.begin(), r.region.end());
      cases.push_back({args, good, r.fault, pictures_});
    }
  }
  Check(cases);
}

TEST_F(BadInput, OutputFoldersThatCannotTakeTheOutputLeaveNothingBehind) {
  const std::string good = Picture("good.png");
  std::vector<Case> cases;
  for (const std::vector<std::string>& command :
       std::vector<std::vector<std::string>>{{"replay", good, "--out"},
                                             {"demo", "--out"},
                                             {"sim", "--seed", "1", "--out"},
                                             {"learn", DealtFrame(), "--out"}}) {
    const auto with_out = [&command](const fs::path& out) {
      std::vector<std::string> args = command;
      args.push_back(out.string());
      return args;
    };
    const fs::path folder = CaseFolder();
    std::ofstream(folder / "file") << "a file, not a folder";
    const std::string file_in_the_way = (folder / "file").string() + " is not a folder";
    cases.push_back({with_out(folder / "file" / "out"), (folder / "file" / "out").string(),
                     file_in_the_way, folder});
    cases.push_back({with_out(folder / "file" / "more" / "out"),
                     (folder / "file" / "more" / "out").string(), file_in_the_way, folder});
    cases.push_back({with_out(folder / "missing" / ".." / "out"),
                     (folder / "missing" / ".." / "out").string(), "does not exist", folder});
    cases.push_back(
        {with_out(folder / "file"), (folder / "file").string(), "not a folder", folder});
    cases.push_back({with_out("/proc/vantrel-bad-input"), "/proc/vantrel-bad-input",
                     "cannot write there", folder});
  }
  Check(cases);
}

TEST_F(BadInput, AFolderInTheWayOfOneOutputFileKeepsAllOfThemOut) {
  const std::string good = Picture("good.png");
  // An existing output folder, with the user's own file and a folder where a picture would go.
  const auto occupied = [this](const std::string& blocker) {
    const fs::path folder = CaseFolder();
    fs::create_directories(folder / "out" / blocker);
    std::ofstream(folder / "out" / "keep.txt") << "mine";
    return folder;
  };
  const fs::path replay = occupied("window-0002.png"), demo = occupied("overlay-0003.png"),
                 learn = occupied("sheet.png");
  Check({
      {{"replay", "--out", (replay / "out").string(), good, good, good},
       (replay / "out" / "window-0002.png").string(),
       "a folder of that name is in the way",
       replay,
       true},
      {{"demo", "--out", (demo / "out").string()},
       (demo / "out" / "overlay-0003.png").string(),
       "a folder of that name is in the way",
       demo,
       true},
      {{"learn", "--out", (learn / "out").string(), DealtFrame()},
       (learn / "out" / "sheet.png").string(),
       "a folder of that name is in the way",
       learn},
  });
}

TEST_F(BadInput, LearnRefusesLabelsAndHandsThatCannotServeByTheirLine) {
  const std::string frame = DealtFrame();
  // A first run's output, which every refused run must leave as it is.
  const fs::path first = root_.Path() / "first";
  ASSERT_EQ(RunTool({"learn", "--out", first.string(), frame}).exit_code, 0);
  std::vector<std::string> lines;
  {
    std::ifstream in(first / "labels.txt");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  ASSERT_GE(lines.size(), 17u);
  // "1 10643fb3 06 # dealt.png OwnHandRect": the fingerprint of a line, and the line relabelled.
  const auto fingerprint = [&lines](int i) { return lines[i].substr(lines[i].find(' ') + 1, 8); };
  const auto relabel = [&](int i, const std::string& label) {
    return std::to_string(i + 1) + " " + fingerprint(i) + " " + label + " # note";
  };
  const struct {
    std::vector<std::string> labels;  // the file's lines; none: no --labels
    std::vector<std::string> hand;    // --hand's names; none: no --hand
    int named_line;                   // the line the fault names; 0: the picture
    const char* fault;
  } kCases[] = {
      {{relabel(0, "AS"), relabel(1, "黑桃A")}, {}, 2, "a card has one corner"},
      {{relabel(0, "AS"), relabel(1, "KS"), "3 " + fingerprint(0) + " QS"},
       {},
       3,
       "a corner is one card"},
      {{relabel(0, "AS"), relabel(1, "XX")}, {}, 2, "unknown card name 'XX'"},
      {{relabel(0, "11S")}, {}, 1, "unknown card name '11S'"},
      {{relabel(0, "AS"), "2 " + fingerprint(1)}, {}, 2, "not a line of the form"},
      {{relabel(0, "AS"), "2 " + fingerprint(1) + " KS extra # note"},
       {},
       2,
       "not a line of the form"},
      {{"x " + fingerprint(0) + " AS"}, {}, 1, "not a line of the form"},
      {{"1 " + fingerprint(0).substr(1) + " AS"}, {}, 1, "not a line of the form"},
      {{"1 " + fingerprint(0).substr(1) + "g AS"}, {}, 1, "not a line of the form"},
      {{}, {"AS KS QS"}, 0, "--hand gives 3 names, but the own hand shows 17 card corners"},
      {{}, {"AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AH KH QH 王"}, 0, "unknown card name '王'"},
      {{}, {"AS AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AH KH QH"}, 0, "a card has one corner"},
  };
  std::vector<Case> cases;
  for (const auto& c : kCases) {
    const fs::path folder = CaseFolder();
    fs::copy(first, folder / "out");
    std::vector<std::string> args = {"learn", "--out", (folder / "out").string()};
    const std::string labels = (folder / "labels.txt").string();
    if (!c.labels.empty()) {
      std::ofstream file(labels, std::ios::binary);
      for (const std::string& line : c.labels) file << line << '\n';
      args.insert(args.end(), {"--labels", labels});
    }
    if (!c.hand.empty()) args.insert(args.end(), {"--hand", frame, c.hand.front()});
    args.push_back(frame);
    const std::string named = c.named_line ? labels + ":" + std::to_string(c.named_line) : frame;
    cases.push_back({args, named, c.fault, folder});
  }
  // A labels file that is not there, a template strip that cannot serve, and pictures without
  // a card corner.
  const fs::path folder = CaseFolder();
  fs::copy(first, folder / "out");
  const std::string out = (folder / "out").string();
  cases.push_back({{"learn", "--out", out, "--labels", (folder / "none.txt").string(), frame},
                   (folder / "none.txt").string(),
                   "cannot be read",
                   folder});
  // Strips of each way one cannot serve: another size, the jokers' cells alike, nothing learned.
  Bitmap doubled = LoadProgramPictures().imgTemplet;
  CopyRect(doubled, {kCellWidth, 0}, Bitmap(doubled), {0, 0, kCellWidth, kCellHeight});
  const std::pair<Bitmap, std::string> strips[] = {
      {Bitmap(1000, 30), "its size is 1000x30, not 1080x30"},
      {doubled, "BJ (大王) and SJ (小王) have one corner"},
      {Bitmap(kStripWidth, kStripHeight, kWhite), "no card is learned in it"},
  };
  for (std::size_t i = 0; i < std::size(strips); ++i) {
    const std::string strip = (folder / ("strip-" + std::to_string(i) + ".bmp")).string();
    SaveImageFile(strip, strips[i].first);
    cases.push_back({{"learn", "--out", out, "--templates", strip, frame},
                     strip,
                     "not a usable template strip: " + strips[i].second,
                     folder});
  }
  Check(cases);
}

}  // namespace
}  // namespace vantrel
