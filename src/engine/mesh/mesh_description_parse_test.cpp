/*
 * Checks the parser through the log and the parsed parts, then the builder through the merged
 * mesh. The first test feeds parsed JSON on to BuildMesh, the second runs a table of bad inputs,
 * and the last two build from hand-made parts. LogCapture collects the lines that Logged searches.
 */
#include "engine/mesh/mesh_description_parse.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/mesh/mesh_builder.h"

namespace Engine {
namespace {

// Matches a substring, so an expectation can name the problem without repeating the prefix and the
// part.
bool Logged(const LogCapture& log, std::string_view text) {
  for (const LogLine& line : log.Lines())
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

TEST(MeshDescriptionParseTest, ReadsEveryShapeWithItsPlacementAndColour) {
  LogCapture log;
  const MeshDescription description = ParseMeshDescriptionText(R"({
    "name": "Toy", "color": "#FF000080",
    "parts": [
      {"shape": "box", "size": [1, 2, 3], "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
      {"shape": "sphere", "radius": 0.25, "segments": 8, "rings": 6, "color": [0, 1, 0]},
      {"shape": "ellipsoid", "radii": [1, 0.5, 0.5]},
      {"shape": "capsule", "radius": 0.2, "height": 1},
      {"shape": "cylinder", "radius": 0.3, "topRadius": 0.1, "height": 0.5},
      {"shape": "cone", "radius": 0.3, "height": 0.6},
      {"shape": "torus", "radius": 0.5, "tubeRadius": 0.1, "tubeSegments": 8},
      {"shape": "extrude", "outline": [[0, 0], [1, 0], [0, 1]], "depth": 0.1},
      {"shape": "star", "points": 6, "outerRadius": 1, "innerRadius": 0.4},
      {"shape": "heart", "width": 2, "segments": 32},
      {"shape": "lathe", "profile": [[0, 0], [0.5, 0.5], [0, 1]], "closed": false, "caps": false}
    ]})",
                                                               "Toy.mesh.json");
  // A silent log shows that each member used above is known and well formed. The streamed front()
  // is evaluated only on failure, when there is at least one line.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  EXPECT_EQ(description.name, "Toy");
  // Stops the test on a wrong count, since the checks below index up to part 10.
  ASSERT_EQ(description.parts.size(), 11u);
  const MeshPart& box = description.parts[0];
  EXPECT_EQ(box.shape, MeshShape::Box);
  EXPECT_EQ(box.size, Vector3(1, 2, 3));
  EXPECT_EQ(box.position, Vector3(1, 2, 3));
  EXPECT_EQ(box.rotation, Vector3(0, 90, 0));
  EXPECT_EQ(box.scale, Vector3(2));
  // The box has no colour of its own and so takes "#FF000080", whose alpha byte 0x80 is 128.
  EXPECT_NEAR(box.color.a, 128.0f / 255.0f, 1e-6f) << "the description's colour is the default";
  EXPECT_EQ(description.parts[1].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(description.parts[1].segments, 8);
  EXPECT_EQ(description.parts[4].topRadius, 0.1f);
  EXPECT_EQ(description.parts[8].shape, MeshShape::Extrude);
  // A star has an outer and an inner corner for each point, so 6 points make 12.
  EXPECT_EQ(description.parts[8].points.size(), 12u);
  EXPECT_EQ(description.parts[9].points.size(), 32u);
  EXPECT_FALSE(description.parts[10].caps);

  const std::shared_ptr<Mesh> mesh = BuildMesh(description);
  // Loose limits, so that small changes to the tessellation don't break the test. The upper one is
  // the budget above which the builder logs a warning.
  EXPECT_GT(mesh->TriangleCount(), 100);
  EXPECT_LT(mesh->TriangleCount(), kTriangleBudget);
  EXPECT_EQ(mesh->Colors().size(), mesh->Vertices().size());
  EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size());
  // Looks at the log again, this time for the builder: a part that came out empty would have added
  // a line.
  EXPECT_TRUE(log.Lines().empty());
}

TEST(MeshDescriptionParseTest, BadInputIsLoggedAndFallsBackToDefaults) {
  // A row with 0 parts expects the part or the whole description to be dropped; a row with 1
  // expects the part to survive with the bad member at its default.
  const struct {
    const char* label;
    const char* json;
    std::size_t parts;
    const char* logged;
  } cases[] = {
      {"not JSON", "{parts: [", 0, "not valid JSON"},
      {"not an object", "[1, 2]", 0, "not a JSON object"},
      {"no parts", R"({"name": "x"})", 0, "no \"parts\" list"},
      {"unknown shape", R"({"parts": [{"shape": "pyramid"}]})", 0, "unknown shape \"pyramid\""},
      {"unknown shape quoted short on one line", R"({"parts": [{"shape": "a\nb"}]})", 0,
       "unknown shape \"a\\nb\""},
      {"part not an object", R"({"parts": [3]})", 0, "part 0 is not an object"},
      {"outline too short", R"({"parts": [{"shape": "extrude", "outline": [[0, 0], [1, 0]]}]})", 0,
       "needs at least 3 points"},
      {"outline point malformed", R"({"parts": [{"shape": "extrude", "outline": [[0, 0], [1], [0, 1]]}]})", 0,
       "point 1 is not [x, y]"},
      {"negative radius", R"({"parts": [{"shape": "sphere", "radius": -1}]})", 1,
       "radius: -1 is not above 0"},
      {"vector of two", R"({"parts": [{"shape": "box", "size": [1, 2]}]})", 1, "size: not [x, y, z]"},
      {"bad colour", R"({"parts": [{"shape": "box", "color": "#12"}]})", 1, "color: not"},
      {"typo in a member", R"({"parts": [{"shape": "box", "positon": [1, 2, 3]}]})", 1,
       "positon: unknown member"},
      {"text for a number", R"({"parts": [{"shape": "sphere", "segments": "many"}]})", 1,
       "segments: not a number"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    const MeshDescription description = ParseMeshDescriptionText(c.json, "case");
    EXPECT_EQ(description.parts.size(), c.parts) << c.label;
    EXPECT_TRUE(Logged(log, c.logged)) << c.label;
    // Log lines must stay single even when the input holds a line break: the JSON escape in "a\nb"
    // decodes to a real one, which has to be logged as a backslash and an n.
    for (const LogLine& line : log.Lines())
      EXPECT_EQ(line.text.find('\n'), std::string::npos) << c.label << ": " << line.text;
    if (c.parts == 1) {
      // Works because no surviving row sets a valid value for any of the fields compared here. A
      // new row that does would fail.
      const MeshPart defaults;
      EXPECT_EQ(description.parts[0].radius, defaults.radius) << c.label;
      EXPECT_EQ(description.parts[0].size, defaults.size) << c.label;
      EXPECT_EQ(description.parts[0].color, Color::white) << c.label;
      EXPECT_EQ(description.parts[0].segments, defaults.segments) << c.label;
      EXPECT_EQ(description.parts[0].position, Vector3(0)) << c.label;
    }
  }
}

TEST(MeshBuilderTest, PlacesEachPartAndColoursItsVertices) {
  MeshDescription description{"two boxes", {}};
  MeshPart left;
  left.position = {-2, 0, 0};
  left.color = Color::red;
  MeshPart right;
  right.position = {2, 0, 0};
  right.scale = {1, 3, 1};
  right.color = Color::blue;
  description.parts = {left, right};
  const std::shared_ptr<Mesh> mesh = BuildMesh(description);
  // Each box has 4 vertices and 2 triangles on each of 6 faces, 24 and 12 in all. The full mesh is
  // not welded, so two boxes give exactly 48 and 24.
  ASSERT_EQ(mesh->VertexCount(), 48);
  EXPECT_EQ(mesh->TriangleCount(), 24);
  // The boxes reach half a unit either side of x = -2 and x = 2, hence 2.5. The right one's scale
  // of 3 stretches its half height from 0.5 to 1.5.
  EXPECT_EQ(mesh->GetBounds(), Bounds::FromMinMax({-2.5f, -1.5f, -0.5f}, {2.5f, 1.5f, 0.5f}));
  EXPECT_EQ(mesh->Colors()[0], (Color32{255, 0, 0, 255}));
  // Parts are merged in list order, so vertices 0 to 23 belong to the left box and 24 to 47 to the
  // right.
  EXPECT_EQ(mesh->Colors()[47], (Color32{0, 0, 255, 255}));
  for (int i = 0; i < 24; ++i)
    EXPECT_LT(mesh->Vertices()[static_cast<std::size_t>(i)].x, 0.0f);
}

TEST(MeshBuilderTest, EmptyAndFlattenedPartsAreLeftOut) {
  LogCapture log;
  MeshPart flat;
  // A zero on one axis is enough for the builder to skip the part, which leaves an empty mesh
  // rather than a null pointer.
  flat.scale = {1, 0, 1};
  EXPECT_EQ(BuildMesh({"flat", {flat}})->VertexCount(), 0);
  EXPECT_TRUE(Logged(log, "zero scale"));
  EXPECT_EQ(BuildMesh({"nothing", {}})->VertexCount(), 0);
  EXPECT_TRUE(Logged(log, "has no parts"));
}

}  // namespace
}  // namespace Engine
