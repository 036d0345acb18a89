/*
 * Describes the tube pieces as data and wraps each one in a prefab. A helper draws the centre line
 * with a TubePath, usually starting from Lead, then Middle or End moves that line into a
 * TubePieceShape and the helper sets flags on the result. Middle pieces get their closing level
 * run from Middle, while finish pieces draw their own ending, since End adds none.
 */
#include "content/tube_pieces.h"

#include "content/finish_pool.h"
#include "content/tube_materials.h"
#include "content/tube_piece.h"

namespace content {

namespace {

// Every piece starts and ends with a short level run, so pieces meet without a kink.
constexpr float kLead = 10.0f;

// Straight returns a reference to the temporary path, so std::move lets the result take over its
// points before the temporary dies at the end of the statement.
TubePath Lead() { return std::move(TubePath().Straight(kLead)); }

TubePieceShape Middle(int index, const char* name, TubePath& path) {
    TubePieceShape shape;
    shape.name = name;
    // The closing run follows whatever heading the last turn left. The caller's path is moved from
    // here and must not be used again.
    shape.path = std::move(path.Straight(kLead));
    shape.index = index;
    return shape;
}

TubePieceShape Curve(int index, const char* name, float degrees) {
    TubePath path = Lead();
    path.Turn(degrees, 90.0f, 6.0f);
    return Middle(index, name, path);
}

TubePieceShape Straight(int index, const char* name, float length, float drop) {
    TubePath path = Lead();
    path.Straight(length, drop);
    return Middle(index, name, path);
}

TubePieceShape SCurve() {
    TubePath path = Lead();
    // The second turn undoes the first one's heading, so the piece leaves parallel to its entry,
    // about 22 to the right and 8 lower.
    path.Turn(35.0f, 60.0f, 4.0f).Turn(-35.0f, 60.0f, 4.0f);
    return Middle(4, "SCurveTube", path);
}

TubePieceShape LongBend() {
    TubePath path = Lead();
    path.Turn(-60.0f, 80.0f, 12.0f);
    return Middle(5, "LongBendTube", path);
}

TubePieceShape SpeedPiece(int index, const char* name, const engine::MaterialPtr& material) {
    TubePieceShape shape = Straight(index, name, 40.0f, 3.0f);
    shape.fixedMaterial = material;
    shape.flags.ObstaclesAvailable = false;
    return shape;
}

TubePieceShape Booster() {
    TubePieceShape shape = SpeedPiece(6, "BoosterTube", BoosterTubeMaterial());
    shape.flags.isBooster = true;
    return shape;
}

// Racers slowed down here have to time their way past two pendulums.
TubePieceShape Brake() {
    TubePieceShape shape = SpeedPiece(7, "BrakeTube", BrakeTubeMaterial());
    shape.flags.isBrake = true;
    shape.pendulumsAt = {0.4f, 0.75f};
    return shape;
}

TubePieceShape Waves() {
    TubePath path = Lead();
    path.Straight(25.0f, 5.0f).Straight(25.0f, -2.0f).Straight(25.0f, 5.0f);
    return Middle(8, "WavesTube", path);
}

TubePieceShape BackwardDrop() {
    TubePath path = Lead();
    path.Turn(45.0f, 50.0f, 14.0f);
    TubePieceShape shape = Middle(9, "BackwardDropTube", path);
    shape.backward = true;
    // The fraction counts along the spline, which on a backward piece starts at the racers' exit:
    // 0.4 would hang at 0.6 of their way. The path itself stays in travel order, as BuildTubePiece
    // does the reversing.
    shape.pendulumsAt = {0.5f};
    return shape;
}

// Open wide and kicking up at its lip: racers fly off its end and land on the next piece.
TubePieceShape CutTube(int index) {
    TubePath path = Lead();
    path.Straight(40.0f, 4.0f).Straight(15.0f, -3.0f);
    TubePieceShape shape = Middle(index, "CutTube", path);
    shape.openArcDegrees = 200.0f;
    shape.flags.isCutTube = true;
    shape.flags.ObstaclesAvailable = false;
    return shape;
}

TubePieceShape Pipe360(int index) {
    TubePath path = Lead();
    path.Turn(90.0f, 40.0f, 10.0f).Turn(-90.0f, 40.0f, 10.0f);
    TubePieceShape shape = Middle(index, "Pipe360Tube", path);
    shape.openArcDegrees = 0.0f;
    shape.flags.is360Tube = true;
    shape.flags.ObstaclesAvailable = false;
    return shape;
}

TubePieceShape BackwardSpiral(int index) {
    TubePath path = Lead();
    path.Turn(-120.0f, 30.0f, 16.0f);
    TubePieceShape shape = Middle(index, "BackwardSpiralTube", path);
    shape.backward = true;
    return shape;
}

// Unlike Middle it adds no closing run, so a path that ends climbing, as for the target, keeps
// that climb as its last stretch. The index stays at -1.
TubePieceShape End(const char* name, TubePath& path) {
    TubePieceShape shape;
    shape.name = name;
    shape.path = std::move(path);
    shape.flags.ObstaclesAvailable = false;
    shape.flags.isFinishScene = true;
    return shape;
}

}  // namespace

engine::Prefab FirstTubePiece() {
    TubePieceShape shape;
    shape.name = "FirstTube";
    shape.path.Straight(20.0f).Straight(40.0f, 10.0f).Straight(kLead);
    shape.flags.ObstaclesAvailable = false;
    shape.flags.isFirstScene = true;
    return TubePiecePrefab(std::move(shape));
}

// Ends above the finish pool.
engine::Prefab FinishTubePiece() {
    TubePath path = Lead();
    path.Straight(40.0f, 12.0f).Straight(20.0f);
    return engine::Prefab("FinishTube", [shape = End("FinishTube", path)] {
        engine::Object* piece = BuildTubePiece(shape);
        const std::vector<engine::Vector3>& points = shape.path.points();
        // The last step gives the direction out of the tube. The final 20 is walked in 4 steps, so
        // this vector is 5 long, level, and not normalised.
        AddFinishPool(*piece, points.back(), points.back() - points[points.size() - 2]);
        return piece;
    });
}

// Ends on a launch ramp that sends racers towards the target.
engine::Prefab TargetTubePiece() {
    TubePath path = Lead();
    path.Straight(40.0f, 10.0f).Straight(20.0f, -8.0f);
    TubePieceShape shape = End("TargetTube", path);
    shape.launchRamp = true;
    return TubePiecePrefab(std::move(shape));
}

// A long, gently falling lane towards the pins.
engine::Prefab BowlingTubePiece() {
    TubePath path = Lead();
    path.Straight(70.0f, 6.0f).Straight(kLead);
    return TubePiecePrefab(End("BowlingTube", path));
}

std::vector<engine::Prefab> MiddleTubePieces() {
    // The literal indices must match the order of the pushes, since a piece's index is its place
    // in this list.
    std::vector<TubePieceShape> shapes;
    shapes.push_back(Curve(0, "CurveRightTube", 30.0f));
    shapes.push_back(Curve(1, "CurveLeftTube", -30.0f));
    shapes.push_back(Straight(2, "StraightTube", 60.0f, 6.0f));
    shapes.push_back(Straight(3, "DropTube", 40.0f, 18.0f));
    shapes.push_back(SCurve());
    shapes.push_back(LongBend());
    shapes.push_back(Booster());
    shapes.push_back(Brake());
    shapes.push_back(Waves());
    shapes.push_back(BackwardDrop());
    // The patterns address these three from the end of the list.
    shapes.push_back(CutTube(static_cast<int>(shapes.size())));
    // size() is read before the push, so the last three get 10, 11 and 12 and move along if a
    // piece is inserted before them.
    shapes.push_back(Pipe360(static_cast<int>(shapes.size())));
    shapes.push_back(BackwardSpiral(static_cast<int>(shapes.size())));

    std::vector<engine::Prefab> prefabs;
    for (TubePieceShape& shape : shapes) prefabs.push_back(TubePiecePrefab(std::move(shape)));
    return prefabs;
}

}  // namespace content
