// The scene schema: every registered class with its fields, value types from the field tables, and
// the object keys the loader takes.
#include "engine/headless/Schema.h"

#include <gtest/gtest.h>

#include "host/Checks.h"
#include "host/Registry.h"

namespace {

using host::Json;

TEST(Schema, NamesEveryRegisteredClassAndItsFields) {
    host::RegisterGame();
    const Json schema = engine::SceneSchema(host::Components());
    // Fatal, unlike an EXPECT, because the last check of this test indexes into this entry.
    ASSERT_TRUE(schema["$defs"].contains("object"));
    std::size_t classes = 0;
    for (const host::ComponentInfo& info : host::Components().All()) {
        const Json& def = schema["$defs"]["component " + info.name];
        ASSERT_TRUE(def.is_object()) << info.name;
        EXPECT_EQ(def["properties"]["type"]["const"], info.name);
        // Under JSON Schema, false here makes a validator reject a key that properties doesn't
        // list, such as a misspelled field name.
        EXPECT_EQ(def["additionalProperties"], false) << info.name;
        // Checked in one direction only: a table field without a property fails, while extra
        // properties such as "type" pass.
        for (const host::FieldInfo& f : info.record->fields)
            EXPECT_TRUE(def["properties"].contains(f.name)) << info.name << "." << f.name;
        ++classes;
    }
    // With an empty registry the loop would check nothing and the size comparison below could pass
    // as 0 == 0; this bound rules that out.
    EXPECT_GT(classes, 20u);
    EXPECT_EQ(schema["$defs"]["object"]["properties"]["components"]["items"]["anyOf"].size(), classes);
}

TEST(Schema, ValueTypesComeFromTheFieldTables) {
    host::RegisterGame();
    const Json defs = engine::SceneSchema(host::Components())["$defs"];
    // Picks alternative 0 of a field's anyOf, the typed value; alternative 1 is the $include form,
    // checked on textArr below.
    auto value = [&](const char* type, const char* field) {
        return defs[std::string("component ") + type]["properties"][field]["anyOf"][0];
    };
    // A class's fields keep their table's types; any field may stand as {"$include": FILE}.
    const Json gm = defs["component GameManager"]["properties"];
    ASSERT_TRUE(gm.is_object());
    EXPECT_EQ(value("GameManager", "inventorys")["type"], "array");
    // Elements may be null as well as strings, and the comparison also fixes the order of the two
    // type names.
    EXPECT_EQ(value("GameManager", "inventorys")["items"]["type"], Json::array({"string", "null"}));
    EXPECT_EQ(gm["textArr"]["anyOf"][1]["required"], Json::array({"$include"}));
    EXPECT_EQ(value("AudioManager", "sfxClip")["type"], "array");
    const Json& object = defs["object"]["properties"];
    // Tests presence only, so a new object key won't fail here until it is added to this list.
    for (const char* key :
         {"name", "from", "active", "position", "rotation", "scale", "keep", "sprite", "text", "slider",
          "collider", "colliders", "camera", "components", "children", "fields"})
        EXPECT_TRUE(object.contains(key)) << key;
}

}  // namespace
