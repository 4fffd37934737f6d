/*
 * Checks JObject through its public interface: lookups that miss, null and duplicate stores,
 * member order, merging, copying, token sharing and parsing. Each test works on its own objects,
 * and member order is mostly checked through the JSON text, which lists members as they are
 * stored.
 */
#include "foundation/json/j_object.h"

#include <gtest/gtest.h>

#include "foundation/json/json.h"

namespace TavPlugin::Data::Json {
namespace {

TEST(JObject, MissingMemberReadsAsNamedNoneWithoutInserting) {
  auto object = std::make_shared<JObject>();
  const JTokenPtr missing = (*object)["x"];
  EXPECT_EQ(missing->OptInt(7), 7);
  EXPECT_TRUE(missing->IsNone());
  EXPECT_EQ(missing->Name(), "x");
  EXPECT_EQ(object->Count(), 0);
  // Runs after the lookup above, so a JNone left in the object by that lookup would show up here.
  EXPECT_EQ(object->Find("x"), nullptr);
}

TEST(JObject, StoringNullStoresAJNull) {
  auto object = std::make_shared<JObject>();
  object->Set("x", nullptr);
  // An empty pointer takes the JTokenPtr overload of Create, a plain nullptr the one for
  // std::nullptr_t.
  object->Set("y", JTokenPtr());
  EXPECT_TRUE((*object)["x"]->IsNull());
  EXPECT_FALSE((*object)["x"]->IsValid());
  EXPECT_EQ((*object)["y"]->ToString(), "null");
  EXPECT_EQ(object->ToString(), "{\"x\":null,\"y\":null}");
}

TEST(JObject, KeepsFirstInsertionOrderAndReplacesInPlace) {
  auto object = std::make_shared<JObject>();
  object->Set("b", 1);
  object->Add("a", 2);
  object->Set("c", 3);
  // The value changes from a number to a string, yet "a" stays between "b" and "c".
  object->Set("a", "two");
  EXPECT_EQ(object->Keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(object->ToString(), "{\"b\":1,\"a\":\"two\",\"c\":3}");
  EXPECT_EQ((*object)["a"]->Name(), "a");
  EXPECT_TRUE(object->Remove("b"));
  EXPECT_FALSE(object->Remove("b"));
  EXPECT_EQ(object->ToString(), "{\"a\":\"two\",\"c\":3}");
  object->Clear();
  EXPECT_EQ(object->Count(), 0);
}

TEST(JObject, ParsedDuplicateNameKeepsFirstPositionAndLastValue) {
  // The later 3 lands in the slot of the first "a", ahead of "b".
  EXPECT_EQ(JToken::Parse("{\"a\":1,\"b\":2,\"a\":3}")->ToString(), "{\"a\":3,\"b\":2}");
}

TEST(JObject, ManyMembersStayOrderedAndFindable) {
  auto object = std::make_shared<JObject>();
  for (int i = 0; i < 200; ++i)
    object->Set("k" + std::to_string(i), i);
  // An odd number, so k7 survives the loop below, which removes the 100 even names from k0 to
  // k198.
  object->Set("k7", -7);
  for (int i = 0; i < 200; i += 2)
    object->Remove("k" + std::to_string(i));
  ASSERT_EQ(object->Count(), 100);
  EXPECT_EQ(object->Members().front().key, "k1");
  EXPECT_EQ((*object)["k7"]->AsInt(), -7);
  EXPECT_EQ((*object)["k199"]->AsInt(), 199);
  EXPECT_TRUE((*object)["k8"]->IsNone());
  // A removed name counts as new: k8 goes to the end, not back to its old place.
  object->Set("k8", 8);
  EXPECT_EQ(object->Members().back().key, "k8");
  EXPECT_TRUE(object->Contains("k8"));
}

TEST(JObject, IntIndexUsesTheDecimalText) {
  auto object = std::make_shared<JObject>();
  object->Set(3, "three");
  EXPECT_EQ((*object)["3"]->AsString(), "three");
  EXPECT_EQ((*object)[3]->AsString(), "three");
}

TEST(JObject, IteratesValuesInOrder) {
  const auto object = JObject::Parse("{\"a\":1,\"b\":2}");
  std::string names;
  int sum = 0;
  // The range-for yields values only; the names are taken from the tokens, so this also checks
  // that parsing names them.
  for (const JTokenPtr& value : *object) {
    names += value->Name();
    sum += value->AsInt();
  }
  EXPECT_EQ(names, "ab");
  EXPECT_EQ(sum, 3);
}

TEST(JObject, MergeCombinesObjectsAndArraysInPlace) {
  const auto target = JObject::Parse("{\"a\":{\"x\":1},\"l\":[1,2,3],\"s\":1}");
  const auto source = JObject::Parse("{\"a\":{\"y\":2},\"l\":[9],\"s\":{\"n\":1},\"new\":[true]}");
  target->Merge(*source);
  // "l" merges by position, so 9 replaces 1 and the rest stays; "s" is a number against an object
  // and is replaced; "new" is appended.
  EXPECT_EQ(target->ToString(), "{\"a\":{\"x\":1,\"y\":2},\"l\":[9,2,3],\"s\":{\"n\":1},\"new\":[true]}");
  // Merged-in members are copies, not shared with the source.
  (*source)["new"]->Set(0, false);
  EXPECT_EQ(target->Get("new.0")->AsBool(), true);
  EXPECT_EQ(&target->Merge(*target), target.get());
  EXPECT_EQ(target->Count(), 4);
}

TEST(JObject, CopyIsDeep) {
  const auto original = JObject::Parse("{\"a\":{\"b\":[1]}}");
  const auto copy = original->Copy();
  // The change sits two levels down, so a shallow copy would show it in the source object too.
  copy->Get("a.b")->Set(0, 2);
  EXPECT_EQ(original->ToString(), "{\"a\":{\"b\":[1]}}");
  EXPECT_EQ(copy->ToString(), "{\"a\":{\"b\":[2]}}");
  EXPECT_EQ((*copy)["a"]->Name(), "a");
  // A token that was never stored has no name, and neither has its copy.
  EXPECT_TRUE(JToken::Create(5)->Copy()->Name().empty());
}

// A token stored in two objects carries the name of the last one; each object still writes,
// copies and merges it under its own key.
TEST(JObject, SharedTokenUsesEachObjectsOwnKey) {
  const auto shared = JToken::Create(1);
  auto first = std::make_shared<JObject>();
  auto second = std::make_shared<JObject>();
  first->Set("x", shared);
  second->Set("y", shared);
  EXPECT_EQ(shared->Name(), "y");
  EXPECT_EQ(first->ToString(), "{\"x\":1}");
  EXPECT_EQ(first->Copy()->ToString(), "{\"x\":1}");
  auto merged = std::make_shared<JObject>();
  merged->Merge(*first);
  EXPECT_EQ(merged->ToString(), "{\"x\":1}");
}

TEST(JObject, TypedParseChecksTheTopLevelKind) {
  EXPECT_EQ(JObject::Parse("[1]"), nullptr);
  EXPECT_EQ(JObject::Parse(""), nullptr);
  // Unlike empty text or a wrong kind, which give null, an unfinished object throws.
  EXPECT_THROW(JObject::Parse("{"), JsonException);
  EXPECT_EQ(JObject::OptParse("oops")->Count(), 0);
  EXPECT_EQ(JObject::OptParse("[1]", nullptr), nullptr);
  EXPECT_EQ(JObject::OptParse("{\"a\":1}")->Count(), 1);
}

}  // namespace
}  // namespace TavPlugin::Data::Json
