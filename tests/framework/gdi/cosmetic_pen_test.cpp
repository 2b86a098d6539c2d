// One-pixel pens: which pixels a polygon's outline lights, on a memory
// bitmap and on the screen, checked pixel by pixel against pictures of
// what Wine's GDI draws (cosmetic_pen_pictures.txt). Both builds run this
// table: under Wine it checks that Wine still draws the pictures, on the
// headless platform that the cairo GDI draws the same.
//
// Wine's GDI is the reference, not Windows itself. Wine's bitmaps light
// the nearest pixel, a tie going to the smaller coordinate, first point
// lit and last left out, as Microsoft documents the diamond rule for
// cosmetic lines; real Windows may differ where a display driver draws
// the screen itself. Wine's screen is drawn by the X server, which breaks
// ties towards the line's end, so the screen cases have no ties. Wine also
// goes wrong for coordinates beyond 27 bits (the range Windows keeps
// device coordinates in), so the far cases stay within it;
// drawing_edge_cases_test.cpp has the rest of the int range.
//
// Recording the pictures again (only from Wine): run the win32 build's
// test on an X display with ORVALIE_RECORD_PEN_PICTURES naming the file
// to write, as Wine names it, e.g. from the worktree
//   ORVALIE_RECORD_PEN_PICTURES='Z:/tmp/pictures.txt' scripts/wine-run "$PWD/build/win32/wineprefix"
//   build/win32/tests/framework/gdi/gdi_tests.exe --gtest_filter='*PenPicture*'
// (one command line), and copy the file over cosmetic_pen_pictures.txt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "framework/backend.h"
#include "framework/gdi.h"
#include "tests/framework/gdi/drawing_fixture.h"

namespace drawtest {
namespace {

using fw::TPoint;

constexpr int Width = 32;
constexpr int Height = 24;
constexpr int Far = 100'000'000;  // within Wine's 27 bits

enum class Surface { Bitmap, Screen };

struct PenCase {
  const char* Name;
  std::vector<TPoint> Points;
  bool Filled;  // a green brush, else the null brush
  Surface On = Surface::Bitmap;
};

void PrintTo(const PenCase& c, std::ostream* out) { *out << c.Name; }

// Two points make a line drawn there and back.
const std::vector<PenCase> PenCases = {
    // Every octant with a slope whose midway step is a tie (10 by 3, 3 by 10).
    {"OctantEastSouthEast", {{16, 12}, {26, 15}}, false},
    {"OctantSouthSouthEast", {{16, 12}, {19, 22}}, false},
    {"OctantSouthSouthWest", {{16, 12}, {13, 22}}, false},
    {"OctantWestSouthWest", {{16, 12}, {6, 15}}, false},
    {"OctantWestNorthWest", {{16, 12}, {6, 9}}, false},
    {"OctantNorthNorthWest", {{16, 12}, {13, 2}}, false},
    {"OctantNorthNorthEast", {{16, 12}, {19, 2}}, false},
    {"OctantEastNorthEast", {{16, 12}, {26, 9}}, false},
    // Slopes with ties at several steps, and none.
    {"TiesEveryOtherStep", {{2, 3}, {30, 17}}, false},
    {"SteepTiesEveryOtherStep", {{3, 1}, {11, 23}}, false},
    {"NoTies", {{1, 2}, {30, 13}}, false},
    {"Horizontal", {{3, 5}, {28, 5}}, false},
    {"Vertical", {{7, 2}, {7, 20}}, false},
    {"Diagonal", {{2, 2}, {20, 20}}, false},
    {"AntiDiagonal", {{25, 3}, {5, 23}}, false},
    {"OnePixelLong", {{10, 10}, {11, 10}}, false},
    {"SamePointTwice", {{10, 10}, {10, 10}}, false},
    // Edges each drawn one way: triangles wound both ways, the last edge
    // closing back to the first point.
    {"TriangleClockwise", {{4, 3}, {27, 8}, {11, 21}}, false},
    {"TriangleAnticlockwise", {{4, 3}, {11, 21}, {27, 8}}, false},
    {"OpenPathOfTies", {{2, 2}, {12, 5}, {22, 2}, {29, 12}, {19, 15}, {29, 18}}, false},
    // Cut at the bitmap's edges.
    {"AcrossTheCorners", {{-5, -3}, {40, 30}}, false},
    {"AlongTheTopRow", {{-10, 0}, {50, 0}}, false},
    {"AlongTheBottomRow", {{-3, 23}, {40, 23}}, false},
    {"AlongTheRightColumn", {{31, -4}, {31, 30}}, false},
    {"SteepOutAtTheBottom", {{20, 4}, {25, 40}}, false},
    {"ShallowOutAtTheLeft", {{12, 9}, {-30, 20}}, false},
    {"TriangleOverTheEdges", {{-6, 10}, {20, -9}, {40, 30}}, false},
    // From far away: the steps inside are the ones a whole walk would take.
    {"FarHorizontalWithATieAtTheEdge", {{-Far, 12}, {Far, 13}}, false},
    {"FarShallow", {{-Far, -Far / 3}, {Far, Far / 3 + 7}}, false},
    {"FarSteep", {{-Far / 5 + 3, -Far}, {Far / 5, Far}}, false},
    {"FarDiagonal", {{-Far + 8, -Far}, {Far + 8, Far}}, false},
    {"FarWhollyOutside", {{-Far, -Far}, {Far, -Far + 5}}, false},
    // Filled: the fill inside the outline.
    {"FilledTriangle", {{4, 3}, {27, 8}, {11, 21}}, true},
    {"FilledSliver", {{1, 1}, {30, 6}, {30, 7}}, true},
    {"FilledLeafLike", {{3, 12}, {8, 6}, {16, 3}, {25, 5}, {29, 12}, {24, 18}, {15, 21}, {7, 18}}, true},
    {"FilledStar", {{16, 1}, {23, 21}, {4, 8}, {28, 8}, {9, 21}}, true},
    {"FilledOverTheEdges", {{-8, 5}, {18, -6}, {45, 14}, {10, 35}}, true},
    {"FilledFarCorners", {{-Far, 2}, {Far, 4}, {12, Far}}, true},
    // The screen, with slopes that have no tie.
    {"ScreenHorizontal", {{3, 5}, {28, 5}}, false, Surface::Screen},
    {"ScreenVertical", {{7, 2}, {7, 20}}, false, Surface::Screen},
    {"ScreenDiagonal", {{2, 2}, {20, 20}}, false, Surface::Screen},
    {"ScreenShallow", {{1, 2}, {30, 13}}, false, Surface::Screen},
    {"ScreenSteep", {{4, 1}, {13, 22}}, false, Surface::Screen},
    {"ScreenOutAtTheTopLeft", {{-20, -7}, {15, 10}}, false, Surface::Screen},
};

using Picture = std::vector<std::string>;

// The file's pictures: a line "== NAME", then one row of letters per
// pixel row; lines starting with '#' are comments.
std::map<std::string, Picture> ReadPictures(const char* path) {
  std::map<std::string, Picture> pictures;
  std::ifstream file(path);
  std::string line;
  Picture* current = nullptr;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("== ", 0) == 0) {
      current = &pictures[line.substr(3)];
    } else if (current) {
      current->push_back(line);
    }
  }
  return pictures;
}

const std::map<std::string, Picture>& Reference() {
  static const auto pictures = ReadPictures(ORVALIE_PEN_PICTURES);
  return pictures;
}

// With ORVALIE_RECORD_PEN_PICTURES set, every case's picture is written
// there once the run ends, in the table's order.
class PictureRecorder : public ::testing::Environment {
 public:
  static std::map<std::string, Picture>& Drawn() {
    static std::map<std::string, Picture> drawn;
    return drawn;
  }
  void TearDown() override {
    const char* path = std::getenv("ORVALIE_RECORD_PEN_PICTURES");
    if (!path || Drawn().empty()) return;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "# What Wine's GDI draws for the cases of cosmetic_pen_test.cpp (32 x 24 pixels;\n"
            "# '.' black, 'R' the red pen, 'G' the green brush). Recorded by that test.\n";
    for (const PenCase& c : PenCases) {
      const auto found = Drawn().find(c.Name);
      if (found == Drawn().end()) continue;
      file << "== " << c.Name << "\n";
      for (const std::string& row : found->second) file << row << "\n";
    }
  }
};

[[maybe_unused]] const auto* const Recorder = ::testing::AddGlobalTestEnvironment(new PictureRecorder);

void SelectPenAndBrush(fw::TDC& dc, const PenCase& c) {
  dc.SelectObject(fw::TPen(fw::TColor(Red)));
  if (c.Filled) {
    dc.SelectObject(fw::TBrush(fw::TColor(Green)));
  } else {
    fw::backend::SelectGdiObject(dc.GetHandle(), fw::StockNullBrush());
  }
}

void Draw(const PenCase& c) {
  const int count = static_cast<int>(c.Points.size());
  fw::TScreenDC screen;
  if (c.On == Surface::Screen) {
    SelectPenAndBrush(screen, c);
    EXPECT_TRUE(screen.Polygon(c.Points.data(), count));
    screen.RestoreObjects();
    return;
  }
  fw::TBitmap bitmap(screen, Width, Height);
  fw::TMemoryDC memory;
  memory.SelectObject(bitmap);
  memory.SelectObject(fw::TBrush(fw::TColor(Black)));
  memory.SelectObject(fw::TPen(fw::TColor(Black)));
  memory.Rectangle(0, 0, Width, Height);
  SelectPenAndBrush(memory, c);
  EXPECT_TRUE(memory.Polygon(c.Points.data(), count));
  screen.BitBlt(0, 0, Width, Height, memory, 0, 0);
  memory.RestoreObjects();
}

class PenPictureTest : public DrawingTest, public ::testing::WithParamInterface<PenCase> {};

TEST_P(PenPictureTest, MatchesWinesGdi) {
  const PenCase& c = GetParam();
  Draw(c);
  const Picture drawn = ScreenPicture(Width, Height);
  if (std::getenv("ORVALIE_RECORD_PEN_PICTURES")) {
    PictureRecorder::Drawn()[c.Name] = drawn;
    return;
  }
  const auto expected = Reference().find(c.Name);
  ASSERT_NE(expected, Reference().end()) << "no picture of " << c.Name << " in " << ORVALIE_PEN_PICTURES;
  EXPECT_EQ(drawn, expected->second);
}

INSTANTIATE_TEST_SUITE_P(Cases, PenPictureTest, ::testing::ValuesIn(PenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace drawtest
