/*
 * Checks the table that names the collision layers, says which pairs report contacts and sets
 * gravity. Parse turns JSON text into a table or returns nothing with an error message, and
 * ContactWorld loads its table when it is constructed. If that fails, the world logs the reason
 * and continues with the single layer "Default". The first test reads the real game content, the
 * others use text given in the test.
 */
#include "platform/physics/CollisionLayerTable.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/ContactWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Platform
{
namespace
{

TEST(CollisionLayerTable, TheContentTableNamesTheGameLayersAndItsContactPairs)
{
    // The content folder comes from the environment; without it the test is skipped, not failed.
    const char* folder = std::getenv("ORBBURST_CONTENT_DIR");
    if (folder == nullptr)
        GTEST_SKIP() << "ORBBURST_CONTENT_DIR is not set";
    Runtime runtime(RuntimeOptions{.ContentRoot = folder});
    // Created after the runtime and before the world, so it holds what is logged from here on,
    // including the loading of the table. No lines means that the table was found and accepted.
    LogCapture log;
    ContactWorld world(runtime);
    EXPECT_TRUE(log.Lines().empty());
    // NameToLayer gives -1 for an unknown name, so zero or more proves that the layer exists.
    for (const char* name : {"Default", "Ball", "Bullet", "Missile", "ShockWave", "Barrier", "LaserBeam", "Turret", "Wall",
                             "Projectile", "Drop", "Cannon"})
        EXPECT_GE(world.NameToLayer(name), 0) << name;
    const int ball = world.NameToLayer("Ball");
    for (const char* hurts : {"Bullet", "Missile", "ShockWave", "Barrier", "LaserBeam", "Turret", "Projectile", "Cannon"})
        EXPECT_TRUE(world.ReportsContacts(ball, world.NameToLayer(hurts))) << hurts;
    EXPECT_FALSE(world.ReportsContacts(ball, ball));
    EXPECT_FALSE(world.ReportsContacts(ball, world.NameToLayer("Wall")));
    EXPECT_TRUE(world.ReportsContacts(world.NameToLayer("Bullet"), world.NameToLayer("Wall")));
    EXPECT_TRUE(world.ReportsContacts(world.NameToLayer("Drop"), world.NameToLayer("Cannon")));
    EXPECT_EQ(world.GetGravity(), (Vector2{0.0f, -9.81f}));
}

TEST(CollisionLayerTable, ParsesNamesPairsBothWaysAndGravity)
{
    std::string error;
    // A layer's index is its place in the list: Default is 0, A is 1, B is 2 and C is 3. The
    // unknown key "_comment" is ignored.
    const std::optional<CollisionLayerTable> table = CollisionLayerTable::Parse(
        R"({"_comment": "x", "Layers": ["Default", "A", "B", "C"], "Contacts": [["A", "C"], ["B", "B"]], "Gravity": [1, -3]})",
        error);
    ASSERT_TRUE(table.has_value()) << error;
    EXPECT_EQ(table->Count(), 4);
    EXPECT_EQ(table->IndexOf("C"), 3);
    EXPECT_EQ(table->IndexOf("Nope"), -1);
    EXPECT_EQ(table->NameOf(1), "A");
    EXPECT_EQ(table->NameOf(9), "");
    EXPECT_TRUE(table->Reports(1, 3));
    // The pair is listed once, as A with C, but has to hold in both directions.
    EXPECT_TRUE(table->Reports(3, 1));
    EXPECT_TRUE(table->Reports(2, 2));
    EXPECT_FALSE(table->Reports(1, 2));
    // Indices outside the table are answered with false, not treated as errors.
    EXPECT_FALSE(table->Reports(1, 40));
    EXPECT_FALSE(table->Reports(-1, 1));
    EXPECT_EQ(table->ContactsOf(1), LayerMask::Of(3));
    EXPECT_EQ(table->GetGravity(), (Vector2{1.0f, -3.0f}));
}

TEST(CollisionLayerTable, RejectsMalformedTables)
{
    struct Case
    {
        const char* Text;
        const char* Error;
    };
    // Each fault has its own message, checked word for word. The value 1e300 is valid JSON but far
    // beyond the range of a float, hence the separate check for finite gravity.
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"Contacts": []})", "\"Layers\" must be a non-empty list of names"},
        {R"({"Layers": []})", "\"Layers\" must be a non-empty list of names"},
        {R"({"Layers": ["A", 3]})", "a layer name is not a non-empty text"},
        {R"({"Layers": ["A", "A"]})", "layer \"A\" is listed twice"},
        {R"({"Layers": ["A"], "Contacts": [["A", "Z"]]})", "contact pair names unknown layer \"Z\""},
        {R"({"Layers": ["A"], "Contacts": [["A"]]})", "a contact entry is not a pair of layer names"},
        {R"({"Layers": ["A"], "Contacts": {"A": "A"}})", "\"Contacts\" must be a list of layer pairs"},
        {R"({"Layers": ["A"], "Gravity": [0]})", "\"Gravity\" must be [x, y]"},
        {R"({"Layers": ["A"], "Gravity": [0, 1e300]})", "\"Gravity\" must be finite"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_FALSE(CollisionLayerTable::Parse(c.Text, error).has_value()) << c.Text;
        EXPECT_EQ(error, c.Error) << c.Text;
    }
    // Builds a list of 33 distinct names, L0 to L32, one more than allowed. Distinct names matter,
    // as a repeated one would give the duplicate error instead.
    std::string tooMany = R"({"Layers": [)";
    for (int i = 0; i < 33; ++i)
        tooMany += (i > 0 ? ",\"L" : "\"L") + std::to_string(i) + "\"";
    tooMany += "]}";
    std::string error;
    EXPECT_FALSE(CollisionLayerTable::Parse(tooMany, error).has_value());
    EXPECT_EQ(error, "more than 32 layers");
}

TEST(CollisionLayerTable, AWorldWithoutAUsableTableKeepsOnlyTheDefaultLayer)
{
    // Both worlds share this runtime: the first finds no table, the second finds the broken one
    // registered in between.
    Runtime runtime;
    {
        LogCapture log;
        ContactWorld world(runtime);
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "Collision layer table \"CollisionLayers\" not found: only the layer \"Default\" exists"));
        EXPECT_EQ(world.GetLayerTable().Count(), 1);
        EXPECT_EQ(world.GetGravity(), CollisionLayerTable::DefaultGravity);
    }
    runtime.GetResources().RegisterText("CollisionLayers", R"({"Layers": ["A", "A"]})");
    LogCapture log;
    ContactWorld world(runtime);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Collision layer table \"CollisionLayers\" is invalid (layer \"A\" is listed "
                                              "twice): only the layer \"Default\" exists"));
    // A faulty table is dropped as a whole, so even the name A, valid by itself, is unknown.
    EXPECT_EQ(world.NameToLayer("A"), -1);
}

TEST(CollisionLayerTable, MasksAreBuiltFromNamesAndUnknownNamesAreLogged)
{
    Runtime runtime;
    runtime.GetResources().RegisterText("CollisionLayers", R"({"Layers": ["Default", "Ball", "Wall"]})");
    ContactWorld world(runtime);
    // Each layer sets the bit of its index: Ball is 1 and Wall is 2, which gives binary 110.
    EXPECT_EQ(world.GetMask({"Ball", "Wall"}).Bits, 0b110u);
    // An array of strings is accepted as well as a braced list.
    const std::string names[] = {"Wall"};
    EXPECT_EQ(world.GetMask(names).Bits, 0b100u);
    LogCapture log;
    // The unknown name adds no bit and is only logged; Ball still counts.
    EXPECT_EQ(world.GetMask({"Ball", "Ghost"}).Bits, 0b010u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown collision layer \"Ghost\""));
}

}  // namespace
}  // namespace Platform
